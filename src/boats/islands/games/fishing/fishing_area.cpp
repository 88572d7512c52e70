/*
 * Moves slots along the lanes of the water and keeps them stocked with fish and junk. The area
 * hands each slot a copy of its lane, fills the empty ones and starts two tweens on each: a
 * vertical bob and a horizontal run. The first run goes from wherever the slot stands to the
 * lane's far edge, and its completion starts the endless crossing. At each far edge the slot asks
 * the area for a new catch if it has none, then jumps back to the start. Initialize must come
 * before any movement, since the edges are read from the slot's lane copy.
 */
#include "boats/hold/drop_to_boat.h"
#include "boats/islands/games/fishing/fishing.h"
#include "engine/core/random.h"

namespace Kivo::Boats::MiniGames::Fishing {

using engine::Vec2;
using engine::Vec3;

void MovementLine::Describe(engine::Type<MovementLine>& type) {
  type.Field("lineIndex", &MovementLine::lineIndex)
      .Field("leftEdgePoint", &MovementLine::leftEdgePoint, engine::Required)
      .Field("rightEdgePoint", &MovementLine::rightEdgePoint, engine::Required)
      .Field("direction", &MovementLine::direction);
}

// ---- A slot ----

void FishingSlot::Describe(engine::Type<FishingSlot>& type) {
  type.Field("fishingAreaController", &FishingSlot::fishingAreaController, engine::Required)
      .Field("fishingObject", &FishingSlot::fishingObject)
      .Field("lineIndex", &FishingSlot::lineIndex)
      .Field("hasObjectAtStart", &FishingSlot::hasObjectAtStart);
}
ENGINE_COMPONENT(FishingSlot);

// Remembers the placed pose, which ResetObject restores and whose local height is the base of the
// bob.
void FishingSlot::OnCreate() {
  const engine::Object& slot = Owner();
  _initialPosition = slot.Position();
  _initialLocalPosition = slot.LocalPosition();
  _initialRotation = slot.LocalEuler();
  _initialLocalScale = slot.LocalScale();
}

// The slot's own lineIndex picks the lane by its place in the area's list, not by the lane's
// lineIndex field; an index outside the list throws. The lane is copied, so a later change to the
// area's list is not seen until this runs again.
void FishingSlot::Initialize() {
  currentMovementLine = fishingAreaController->Line(lineIndex);
  // A slot marked as filled but holding nothing is unmarked here, so that the area stocks it.
  if (!fishingObject) hasObjectAtStart = false;
}

// The tweens are killed first, or they would go on moving the slot away from the restored pose.
// The local position is written after the world one and so has the last word if the parent has
// moved.
void FishingSlot::ResetObject() {
  StopMovement();
  engine::Object& slot = Owner();
  slot.SetPosition(_initialPosition);
  slot.SetLocalPosition(_initialLocalPosition);
  slot.SetLocalEuler(_initialRotation);
  slot.SetLocalScale(_initialLocalScale);
}

void FishingSlot::StopMovement() {
  _horizontal.Kill();
  _vertical.Kill();
}

Vec3 FishingSlot::GetSpawnPoint() const {
  const MovementLine& line = currentMovementLine;
  return (line.direction == LineDirection::Right ? line.leftEdgePoint : line.rightEdgePoint)->Position();
}

Vec3 FishingSlot::GetDestinationPoint() const {
  const MovementLine& line = currentMovementLine;
  return (line.direction == LineDirection::Right ? line.rightEdgePoint : line.leftEdgePoint)->Position();
}

float FishingSlot::GetHorizontalMoveTime(Vec3 from, Vec3 to, float speed) {
  return engine::Distance(Vec2(from), Vec2(to)) / speed;
}

// The bob ends at a height measured from the remembered one, not from the present one, so repeated
// calls do not make the slot climb. With a local height of 1 and a distance of 0.25 the far end is
// always 1.25.
void FishingSlot::MoveUpDown(float distance, float duration) {
  _vertical.Kill();
  _vertical = engine::tween::LocalMoveY(Owner(), _initialLocalPosition.y + distance, duration)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(engine::kForever, engine::LoopType::Yoyo);
}

// Moves only x, which leaves y to the bob running at the same time.
void FishingSlot::MoveTowardsPoint(Vec3 point, float duration, engine::Listener<> onComplete) {
  _horizontal.Kill();
  _horizontal =
      engine::tween::MoveX(Owner(), point.x, duration).SetEase(engine::Ease::Linear).OnComplete(std::move(onComplete));
}

// Across the lane and back to its start, for ever, with a new catch at each wrap if the last was taken.
void FishingSlot::MoveBetweenPoints(Vec3 point1, Vec3 point2, float duration) {
  _horizontal.Kill();
  _horizontal = engine::Sequence(this)
                    .Append(engine::tween::MoveX(Owner(), point2.x, duration).SetEase(engine::Ease::Linear))
                    .AppendCall(this,
                                [this, point1] {
                                  // The restocking comes before the jump: the new catch is a child
                                  // of the slot, so it is carried to the starting edge along with
                                  // it.
                                  fishingAreaController->TryInstantiateObjectAtSlot(*this);
                                  Owner().SetPosition(Vec3(point1.x, Owner().Position().y, Owner().Position().z));
                                })
                    .SetLoops(engine::kForever);
}

// ---- The area ----

void FishingAreaController::Describe(engine::Type<FishingAreaController>& type) {
  type.Field("fishingHook", &FishingAreaController::fishingHook, engine::Required)
      .Field("_collider", &FishingAreaController::_collider)
      .Field("movementLines", &FishingAreaController::movementLines)
      .Field("_upDownDistance", &FishingAreaController::_upDownDistance)
      .Field("_upDownDuration", &FishingAreaController::_upDownDuration)
      .Field("_upDownDurationDeviation", &FishingAreaController::_upDownDurationDeviation)
      .Field("slots", &FishingAreaController::slots)
      .Field("_objectHorizontalSpeed", &FishingAreaController::_objectHorizontalSpeed)
      .Field("_maxCollectingObjectsCount", &FishingAreaController::_maxCollectingObjectsCount)
      .Field("_collectingObjects", &FishingAreaController::_collectingObjects)
      .Field("_penalizingObjects", &FishingAreaController::_penalizingObjects)
      .Field("collectingObjectsCount", &FishingAreaController::collectingObjectsCount, engine::ReadOnly)
      .Field("penalizingObjectsCount", &FishingAreaController::penalizingObjectsCount, engine::ReadOnly)
      .Action("ResetDropToBoat", &FishingAreaController::ResetDropToBoat)
      .Action("ResetTouchBegan", &FishingAreaController::ResetTouchBegan);
}
ENGINE_COMPONENT(FishingAreaController);

void FishingAreaController::OnCreate() {
  // The size becomes an int before 1 is taken off, as an unsigned zero would wrap round to a huge
  // number. A list of 5 gives indices 0 to 4, and an empty one is held at 0 to 0.
  const auto bag = [this](const auto& list) {
    return URandom(0, std::max(static_cast<int>(list.size()) - 1, 0), _rolls.Fork());
  };
  _collectingObjectsRandom = bag(_collectingObjects);
  _penalizingObjectsRandom = bag(_penalizingObjects);
}

void FishingAreaController::OnEnable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(this, 11, true);
}

void FishingAreaController::OnDisable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
  // A finger still down when the area is disabled is forgotten, otherwise its missing end would
  // make TouchBegan refuse every later touch.
  _touchBegan = false;
}

void FishingAreaController::Initialize() {
  // Every slot needs its lane and a corrected hasObjectAtStart before the second loop, which reads
  // both. Slots that already carry something are skipped there and keep their facing.
  for (const auto& slot : slots) slot->Initialize();
  for (const auto& slot : slots) {
    if (slot->hasObjectAtStart) continue;
    NewObjectAtSlot(*slot);
    RotateObjectInDirection(slot->fishingObject->Owner(), slot->Direction());
    slot->hasObjectAtStart = true;
  }
  MoveSlots(_objectHorizontalSpeed);
}

void FishingAreaController::ResetObject() {
  for (const auto& slot : slots) slot->ResetObject();
}

void FishingAreaController::ResetDropToBoat() {
  if (const auto hold = Game::Games::Boats::DropToBoat::Instance) hold->canDropInOrDropOut = true;
}

// Seven fish in ten, unless the fish are all out or junk holds every slot that a fish may not take.
engine::Ref<engine::Object> FishingAreaController::GetRandomObject() {
  const int roll = _rolls.Range(1, 11);
  // What the fish limit leaves over for junk. With 12 slots and a limit of 8 that is 4, so once 4
  // pieces of junk are counted the next pick is a fish whatever the roll. With 8 slots or fewer
  // there is no room for junk at all.
  const int junkRoom = static_cast<int>(slots.size()) - _maxCollectingObjectsCount;
  const bool fish = _penalizingObjects.empty() || penalizingObjectsCount >= junkRoom ||
                    (roll <= 7 && collectingObjectsCount < _maxCollectingObjectsCount);
  if (fish && !_collectingObjects.empty()) {
    ++collectingObjectsCount;
    return _collectingObjects[static_cast<size_t>(_collectingObjectsRandom->Next())];
  }
  ++penalizingObjectsCount;
  return _penalizingObjects[static_cast<size_t>(_penalizingObjectsRandom->Next())];
}

// The slot's fishingObject is set only at the end, once the copy proves to have a FishingObject; a
// copy without one is destroyed and the slot stays as it was.
void FishingAreaController::NewObjectAtSlot(FishingSlot& slot) {
  const engine::Ref<engine::Object> prefab = GetRandomObject();
  if (!prefab) return;
  const engine::Ref<engine::Object> copy = engine::Instantiate(*prefab, {.parent = &slot.Owner()});
  copy->SetActive(true);
  const auto fish = copy->Get<FishingObject>();
  if (!fish) {
    engine::Destroy(copy);
    return;
  }
  fish->SetWasCaught(false);
  fish->Initialize();
  slot.fishingObject = fish;
}

void FishingAreaController::TryInstantiateObjectAtSlot(FishingSlot& slot) {
  if (slot.fishingObject) return;
  NewObjectAtSlot(slot);
  // Turned only when just created, because the turn is added to the present angle and a second one
  // would undo it: 0 becomes 180, then 360.
  if (slot.fishingObject) RotateObjectInDirection(slot.fishingObject->Owner(), slot.Direction());
}

void FishingAreaController::RotateObjectInDirection(engine::Object& object, LineDirection direction) {
  if (direction != LineDirection::Left) return;
  const Vec3 euler = object.LocalEuler();
  object.SetLocalEuler({euler.x, euler.y + 180, euler.z});
}

void FishingAreaController::MoveSlots(float speed) {
  for (const auto& held : slots) {
    FishingSlot& slot = *held;
    const Vec3 spawn = slot.GetSpawnPoint();
    const Vec3 destination = slot.GetDestinationPoint();
    // The first leg is timed from where the slot stands, so that it keeps the pace of the later
    // full crossings. On a level lane 10 long at speed 2, a slot 4 short of the edge takes 2
    // seconds, then 5 for each crossing. The speed is a divisor and must not be zero.
    const float first = FishingSlot::GetHorizontalMoveTime(slot.Owner().Position(), destination, speed);
    const float full = FishingSlot::GetHorizontalMoveTime(spawn, destination, speed);
    // Each slot draws its own bob time, 1.9 to 2.1 seconds with the default values, so that they
    // drift out of step.
    slot.MoveUpDown(_upDownDistance, _rolls.Range(_upDownDuration - _upDownDurationDeviation,
                                                  _upDownDuration + _upDownDurationDeviation));
    slot.MoveTowardsPoint(destination, first, engine::Listener<>(&slot, [&slot, spawn, destination, full] {
                            slot.fishingAreaController->TryInstantiateObjectAtSlot(slot);
                            const Vec3 at = slot.Owner().Position();
                            slot.Owner().SetPosition(Vec3(spawn.x, at.y, at.z));
                            slot.MoveBetweenPoints(spawn, destination, full);
                          }));
  }
}

// One finger at a time: while it is down others are refused, and only the end of that same finger
// frees the area again.
bool FishingAreaController::TouchBegan(Vec2, int fingerId) {
  if (_touchBegan) return false;
  _touchBegan = true;
  _touchId = fingerId;
  return true;
}

void FishingAreaController::TouchEnded(Vec2, int fingerId) {
  if (fingerId == _touchId) _touchBegan = false;
}

// A tap while the hook cannot catch is dropped, not kept for later.
void FishingAreaController::TouchClick(Vec2 position, int) {
  if (fishingHook->CanCatch()) fishingHook->TryCatchObjectAtPosition(position);
}

}  // namespace Kivo::Boats::MiniGames::Fishing
