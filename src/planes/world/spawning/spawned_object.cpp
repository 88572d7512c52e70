/*
 * Carries one pooled copy through its lives in the sky. Init records the item and the pose of its
 * parts, Reset readies it for a new life, and Spawn places and activates it. Hits and distance
 * then lead to OnAway, which tells the listeners that the copy is done. Reset has to come before
 * each life, because it clears isAway and Spawn doesn't.
 */
#include "planes/world/spawning/spawned_object.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "planes/world/spawning/spawned_childs_collision_bridge.h"

namespace Kivo::Planes::Environment::Spawning {
namespace {

constexpr float kAnimationPause = 0.5f;  // seconds
constexpr float kLeavingDelay = 1;       // seconds after the last hit

}  // namespace

using engine::Object;
using engine::Vec3;

void SpawnItem::Describe(engine::Type<SpawnItem>& type) {
  type.Field("type", &SpawnItem::type)
      .Field("item", &SpawnItem::item, engine::Required)
      .Field("triggerName", &SpawnItem::triggerName)
      .Field("hitCount", &SpawnItem::hitCount)
      .Field("backStateDelay", &SpawnItem::backStateDelay)
      .Field("backStateTime", &SpawnItem::backStateTime)
      .Field("enablePhysics", &SpawnItem::enablePhysics)
      .Field("changeOpacity", &SpawnItem::changeOpacity)
      .Field("move", &SpawnItem::move)
      .Field("speed", &SpawnItem::speed)
      .Field("isLongObject", &SpawnItem::isLongObject)
      .Field("pastOffset", &SpawnItem::pastOffset)
      .Field("islandType", &SpawnItem::islandType);
}

void SpawnedObjectBase::Init(Object& camera, const Spawning::SpawnItem& item, float awayDistance,
                             std::string playerTag) {
  _cameraGo = camera;
  _item = item;
  _awayDistance = awayDistance;
  _playerTag = std::move(playerTag);
}

void SpawnedObjectBase::Reset() {
  if (const auto animator = Get<engine::Animator>()) animator->Rebind();
}

ENGINE_COMPONENT(SpawnedObject);

void SpawnedObject::Init(Object& camera, const Spawning::SpawnItem& item, float awayDistance, std::string playerTag) {
  SpawnedObjectBase::Init(camera, item, awayDistance, std::move(playerTag));
  if (item.type != SpawnItemType::PHYSICS) return;
  // The callback returns false for each part so that the search runs through the whole tree. Poses
  // are local, so they hold wherever the copy is placed.
  Owner().AnyInTree(engine::Search::IncludeInactive, [this](Object& part) {
    if (&part != &Owner()) _parts.push_back({part, part.LocalPosition(), part.LocalRotation()});
    return false;
  });
  // Without a delay above 0 the parts get no bridge, and Spawn likewise starts no routine to bring
  // them back.
  if (item.backStateDelay <= 0) return;
  for (const Part& part : _parts) {
    part.object->Add<SpawnedChildsCollisionBridge>().Init(*this, item.changeOpacity, item.enablePhysics);
  }
}

void SpawnedObject::Reset() {
  SpawnedObjectBase::Reset();
  isAway = isPauseAway = false;
  hitCounter = 0;
  _drift = 0;
  // A departure still pending from the last life would otherwise end the new one early.
  CancelCall("DisableThisObject");
  _childsCollectingRoutine.Stop();
  childsHitted.clear();
  for (const Part& part : _parts) {
    // Comes before the pose is restored, because a return still in progress would go on moving the
    // part.
    if (const auto bridge = part.object->Get<SpawnedChildsCollisionBridge>()) bridge->ForgetHit();
    part.object->SetLocalPosition(part.position);
    part.object->SetLocalRotation(part.rotation);
  }
  OnReset.Dispatch(*this);
}

void SpawnedObject::Spawn(Vec3 position, engine::Quat rotation, Vec3 moveDirection) {
  Owner().SetPosition(position);
  Owner().SetRotation(rotation);
  // Only the sign and size of x count: -1 at speed 3 gives -3 along the copy's own right, so a
  // turned copy drifts another way.
  if (_item.move) _drift = moveDirection.x * _item.speed;
  Owner().SetActive(true);
  if (_item.backStateDelay > 0) _childsCollectingRoutine = Start(ChildsMoveBackRoutine());
}

void SpawnedObject::OnFrame() {
  if (_drift != 0) Owner().Move(Owner().Right() * _drift * engine::DeltaTime());
}

void SpawnedObject::OnLateFrame() {
  if (isAway || isPauseAway || engine::Distance(_cameraGo->Position(), Owner().Position()) < _awayDistance) return;
  // Set first so that OnAway is raised once, even if the copy remains active.
  isAway = true;
  OnAway.Dispatch(*this);
}

void SpawnedObject::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other.Owner())) TapAction();
}

// Plays the hit animation and counts the hit, at most once in each kAnimationPause. Without an
// animator or trigger name nothing is counted.
void SpawnedObject::SetAnimationTrigger() {
  if (!_delayIsOver) return engine::LogInfo("Double Animation Detected: {}", Owner().Name());
  const auto animator = Get<engine::Animator>();
  if (!animator || _item.triggerName.empty()) return;
  animator->SetTrigger(_item.triggerName);
  _delayIsOver = false;
  CheckHitCounter();
  CallAfter("OverTheDelay", kAnimationPause, &SpawnedObject::OverTheDelay);
}

// Counts a hit directly, with neither the pause nor the need for an animator.
void SpawnedObject::OnItemTouched() {
  engine::LogInfo("Updated Click");
  CheckHitCounter();
}

void SpawnedObject::CheckHitCounter() {
  // The order matters: the counter rises only for MULTIPLE_HIT items that aren't leaving yet. With
  // a hitCount of 3, the first two hits return here and the third goes on.
  if (_item.type != SpawnItemType::MULTIPLE_HIT || isAway || ++hitCounter < _item.hitCount) return;
  // Silences further hits and the distance check during the delay, so OnAway isn't raised twice.
  // SetPauseAway doesn't hold this departure back.
  isAway = true;
  CallAfter("DisableThisObject", kLeavingDelay, &SpawnedObject::DisableThisObject);
}

void SpawnedObject::OnChildTriggerEnter2D(SpawnedChildsCollisionBridge& child) { childsHitted.emplace_back(child); }

// Sends one part home each frame, in the order of the hits: three parts hit together start back
// over three successive frames. The delay itself is counted inside MoveBack, so a waiting part
// doesn't hold up the next.
engine::Routine SpawnedObject::ChildsMoveBackRoutine() {
  for (;; co_await engine::NextFrame()) {
    if (childsHitted.empty()) continue;
    childsHitted.front()->MoveBack(_item.backStateTime, _item.backStateDelay);
    childsHitted.pop_front();
  }
}

}  // namespace Kivo::Planes::Environment::Spawning
