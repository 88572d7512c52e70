/*
 * Watches one end of a strand for the wheel or road it waits for, and puts that end back
 * afterwards. Creation records two places: a rest place, which Init can renew, and an origin,
 * which stays fixed. ResetParent and MoveToLastPosition use the first, ResetTrigger the second. A
 * contact goes out through OnEnter, and the sticking is left to its listeners.
 */
#include "cars/goo/goo_stick_trigger.h"

#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale::Goo {

std::string_view NameOf(StickToObjects target) { return engine::EnumName(target); }

void GooStickTrigger::Describe(engine::Type<GooStickTrigger>& type) {
  type.Field("_isActive", &GooStickTrigger::_isActive)
      .Field("_collider", &GooStickTrigger::_collider)
      .Field("_unstickParticle", &GooStickTrigger::_unstickParticle)
      .Field("targetStickObject", &GooStickTrigger::targetStickObject);
}

void GooStickTrigger::SetIsActive(bool active) {
  _isActive = active;
  if (_collider) _collider->SetEnabled(active);
}

void GooStickTrigger::Init() {
  _tempParent = Owner().Parent();
  _tempLocalPosition = Owner().LocalPosition();
}

void GooStickTrigger::ResetParent() {
  Owner().SetParent(_tempParent);
  ShowParticle();
}

void GooStickTrigger::ResetTrigger() {
  // A move still running would go on writing the position after it is put back here.
  engine::tween::KillAll(Owner());
  Owner().SetParent(_originParent);
  Owner().SetLocalPosition(_originLocalPosition);
  SetIsActive(_originIsActive);
  targetStickObject = _originTargetStickObject;
}

void GooStickTrigger::ShowParticle() {
  if (!_unstickParticle) return;
  const auto puff = engine::Instantiate(_unstickParticle, {.position = Owner().Position()});
  if (puff) puff->SetActive(true);
}

// The target was recorded under `_tempParent`, so the end reaches its rest place only if it is
// under that parent again.
void GooStickTrigger::MoveToLastPosition(engine::Listener<> onComplete, float seconds) {
  engine::tween::LocalMove(Owner(), _tempLocalPosition, seconds).OnComplete(std::move(onComplete));
}

void GooStickTrigger::DestroyObject() { engine::Destroy(Owner()); }

void GooStickTrigger::OnCreate() {
  if (!_collider) _collider = Get<engine::Collider>();
  // Has to come before the origin copies below, which take the parent and place it records.
  Init();
  SetIsActive(_isActive);
  _originParent = _tempParent;
  _originLocalPosition = _tempLocalPosition;
  _originIsActive = _isActive;
  _originTargetStickObject = targetStickObject;
}

// No end that rode away on the car survives into the garage.
void GooStickTrigger::OnEnable() {
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &GooStickTrigger::DestroyObject);
}
void GooStickTrigger::OnDisable() {
  SceneTransition::onPaintingSceneLoaded.RemoveListener(this, &GooStickTrigger::DestroyObject);
}

void GooStickTrigger::OnTriggerEnter(engine::Collider& other) {
  // Matched from the start of the name: a RearWheel target takes RearWheel2 but not
  // MiddleRearWheel.
  if (other.Owner().Name().starts_with(NameOf(targetStickObject))) OnEnter.Dispatch(Owner(), other);
}

}  // namespace Roadvale::Goo
ENGINE_COMPONENT(Roadvale::Goo::GooStickTrigger);
