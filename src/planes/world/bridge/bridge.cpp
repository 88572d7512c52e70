/*
 * Lets the player drag loose parts from a crane's hooks to their places in a bridge. SetState is
 * the hub: for each state it sets the body, the dragging, the constraint to the hook and the rope.
 * A part let go over its supported place glides in and is reported to CraneController, while one
 * dropped elsewhere falls until it meets the level bounds and is hung again. Bridge slides the
 * whole set in, starts the crane, and restores the parts and the support of their places once it
 * has slid out.
 */
#include "engine/animation/constraint.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/gestures.h"
#include "planes/world/bridge/bridge_construction.h"

namespace Kivo::Planes::BridgeConstruction {

void BridgePartPlace::Describe(engine::Type<BridgePartPlace>& type) {
  type.Field("hasSupport", &BridgePartPlace::hasSupport).Field("_dependents", &BridgePartPlace::_dependents);
}
ENGINE_COMPONENT(BridgePartPlace);

// Support passes on one step only: a dependent hands it further when it is itself accepted. A
// place without support passes on nothing.
void BridgePartPlace::OnAccept() {
  if (!hasSupport) return;
  for (const auto& dependent : _dependents) dependent->hasSupport = true;
}

void Bridge::Describe(engine::Type<Bridge>& type) {
  type.Field("_scrollXOffset", &Bridge::_scrollXOffset)
      .Field("_bridgeParts", &Bridge::_bridgeParts, engine::Required)
      .Field("_levelBounds", &Bridge::_levelBounds, engine::Required);
}
ENGINE_COMPONENT(Bridge);

// An earlier slide is ended first, so that two don't pull at the same x. The crane starts only
// when the bridge has arrived.
void Bridge::ScrollIn(float duration) {
  _scroll.Kill();
  _scroll = engine::tween::LocalMoveX(Owner(), 0, duration).OnComplete(this, [] {
    if (CraneController::instance) CraneController::instance->StartBridge();
  });
}

// It leaves on the side opposite to where it is parked: with an offset of 20 it slides from 0 to
// -20, and ResetBridge then puts it at 20 for the next ScrollIn.
void Bridge::ScrollOut(float duration) {
  _scroll.Kill();
  _scroll = engine::tween::LocalMoveX(Owner(), -_scrollXOffset, duration).OnComplete(this, &Bridge::ResetBridge);
}

// Parked off to the right, whole again for its next round: every part back among the loose ones and every place as
// the bridge was made.
void Bridge::ResetBridge() {
  _scroll.Kill();
  ResetParts();
  Owner().SetLocalPosition(engine::Vec3(_scrollXOffset, 0, 0));
  Owner().SetActive(false);
}

void Bridge::ResetParts() {
  for (const auto& part : _bridgeParts) {
    // Ended before the reset, or a part still gliding would go on moving and report itself
    // accepted.
    part->KillTweens();
    part->SetState(PartState::Reset);
    // Has to follow SetState, since the Reset state switches dragging off.
    part->EnableDrag();
    part->Owner().SetLocalPosition(engine::Vec3(0));
    part->Owner().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (const auto place = part->PartTargetPlace()) place->hasSupport = place->_initialSupport;
  }
}

void BridgePart::Describe(engine::Type<BridgePart>& type) {
  type.Field("_partTargetPlace", &BridgePart::_partTargetPlace, engine::Required)
      .Field("_rope", &BridgePart::_rope)
      .Field("_alignDuration", &BridgePart::_alignDuration)
      .Field("_currentState", &BridgePart::_currentState, engine::ReadOnly)
      .Field("_accepted", &BridgePart::_accepted, engine::ReadOnly)
      .Field("_overPlace", &BridgePart::_overPlace, engine::ReadOnly)
      .Field("hookIndex", &BridgePart::hookIndex, engine::ReadOnly)
      .Action("OnDragStart", &BridgePart::OnDragStart)
      .Action("OnDragEnd", &BridgePart::OnDragEnd);
}
ENGINE_COMPONENT(BridgePart);

void BridgePart::OnCreate() {
  _drag = Get<engine::DragGesture>();
  partRigidbody = Get<engine::Body>();
  _posConstraint = Get<engine::PositionConstraint>();
  _rotConstraint = Get<engine::RotationConstraint>();
  // Sources set up beforehand are dropped, so that a part hangs from nothing until
  // EnableConstraint gives it a hook.
  if (_posConstraint) _posConstraint->sources.clear();
  if (_rotConstraint) _rotConstraint->sources.clear();
  // Comes last, as it works on the components fetched above.
  SetState(PartState::Reset);
}

// Does not check which state it comes from; that is up to the callers. Hinged needs OnHingeStart
// first, because without a hinge place EnableConstraint does nothing.
void BridgePart::SetState(PartState state) {
  // Stored before the steps below, so that whatever they set off already sees the new state.
  _currentState = state;
  const auto rope = [&](bool shown) {
    if (_rope) _rope->SetActive(shown);
  };
  switch (state) {
    case PartState::Hinged:
      EnableDrag();
      rope(true);
      SetKinematic(true);
      EnableConstraint();
      break;
    case PartState::Falling: SetKinematic(false); break;
    case PartState::Drag:
      rope(false);
      SetKinematic(true);
      DisableConstraint();
      break;
    // The body is left as it was: coming from Drag it is kinematic, so the part hangs still
    // instead of falling.
    case PartState::Unhinged: DisableConstraint(); break;
    case PartState::Accepting:
      SetKinematic(true);
      DisableDrag();
      if (CraneController::instance) CraneController::instance->BeginAcception();
      DisableConstraint();
      break;
    case PartState::Accepted:
      if (CraneController::instance) CraneController::instance->Accept(*this);
      break;
    case PartState::Reset:
      rope(false);
      DisableConstraint();
      DisableDrag();
      SetKinematic(true);
      break;
  }
}

void BridgePart::OnHingeStart(engine::Ref<engine::Object> hingePlace, int index) {
  _partHingePlace = hingePlace;
  hookIndex = index;
}

void BridgePart::OnDragStart() {
  if (IsHinged() && CraneController::instance) CraneController::instance->Unhinge(*this);
  SetState(PartState::Drag);
}

void BridgePart::OnDragEnd() {
  // Another step may have changed the state during the drag, and a late end must not override it.
  if (_currentState != PartState::Drag) return;
  // Its place may have been held up since the part came over it, as a part hanging above its place does.
  _accepted = _overPlace && _partTargetPlace && _partTargetPlace->hasSupport;
  const engine::Ref<CraneController> crane = CraneController::instance;
  if (_accepted && crane && !crane->IsAccepting()) return AcceptOnAlign();
  // Over its place while another part snaps in: it stays where it was let go until the parts are hung again.
  if (_accepted) return SetState(PartState::Unhinged);
  SetState(PartState::Falling);
}

// The part stays in Drag until the move starts, which turns it to Accepting; Accepted follows when
// move and rotation, running side by side, are both done. It is kinematic so that physics doesn't
// pull it off its way.
void BridgePart::AcceptOnAlign() {
  DisableDrag();
  SetKinematic(true);
  KillTweens();
  const engine::Vec3 slot = _partTargetPlace->Owner().Position();
  _alignPosTween =
      engine::tween::Move(Owner(), slot, _alignDuration).OnStart(this, [this] { SetState(PartState::Accepting); });
  _alignRotTween = engine::tween::Rotate(Owner(), engine::Vec3(0), _alignDuration);
  _alignSequence = engine::Sequence(this).Append(_alignPosTween).Join(_alignRotTween);
  _alignSequence.OnComplete(this, [this] { SetState(PartState::Accepted); });
}

void BridgePart::Respawn(engine::Vec3 position) {
  SetKinematic(true);
  Owner().SetRotation(engine::Quat(1, 0, 0, 0));
  Owner().SetPosition(position);
}

// Velocities are cleared on each call, so a part let go falls from rest rather than being thrown
// by the drag, and one that is caught doesn't drift on.
void BridgePart::SetKinematic(bool kinematic) {
  if (!partRigidbody) return;
  ResetVelocity();
  partRigidbody->kind = kinematic ? engine::BodyKind::Kinematic : engine::BodyKind::Dynamic;
}

void BridgePart::EnableDrag() {
  if (_drag) _drag->SetEnabled(true);
}

void BridgePart::DisableDrag() {
  if (!_drag) return;
  _drag->StopDrag();
  _drag->SetEnabled(false);
}

void BridgePart::EnableConstraint() {
  if (!_partHingePlace) return;
  for (const auto& constraint :
       std::initializer_list<engine::Constraint*>{_posConstraint.Get(), _rotConstraint.Get()}) {
    if (!constraint) continue;
    // Cleared first, so that the new hook is the only source and a former one can't pull the part
    // between the two.
    constraint->sources.clear();
    constraint->AddSource(_partHingePlace, 1);
    constraint->SetEnabled(true);
  }
  engine::LogInfo("{} constraint enabled", Owner().Name());
}

void BridgePart::DisableConstraint() {
  if (_posConstraint && !_posConstraint->sources.empty())
    _posConstraint->sources.erase(_posConstraint->sources.begin());
  if (_rotConstraint) _rotConstraint->sources.clear();
  if (_posConstraint) _posConstraint->SetEnabled(false);
  if (_rotConstraint) _rotConstraint->SetEnabled(false);
}

void BridgePart::ResetVelocity() {
  if (!partRigidbody) return;
  partRigidbody->SetVelocity({0, 0});
  partRigidbody->SetAngularVelocity(0);
}

void BridgePart::KillTweens() {
  _alignSequence.Kill();
  _alignPosTween.Kill();
  _alignRotTween.Kill();
}

void BridgePart::OnTriggerEnter(engine::Collider& other) {
  const engine::Ref<CraneController> crane = CraneController::instance;
  if (crane && crane->LevelBounds() == engine::Ref(&other.Owner())) {
    if (_currentState != PartState::Falling && _currentState != PartState::Unhinged) return;  // not under a finger
    // Reset comes before Hinge because it takes off the rope and the constraint and disables
    // dragging.
    SetState(PartState::Reset);
    crane->Hinge(this);
    return;
  }
  if (!_partTargetPlace || &other.Owner() != &_partTargetPlace->Owner()) return;
  // Noted even without support, so that OnDragEnd can still accept the part if support arrives
  // while it is held here.
  _overPlace = true;
  if (_partTargetPlace->hasSupport) _accepted = true;
}

// Leaving some other collider changes nothing; only leaving its own place withdraws the
// acceptance.
void BridgePart::OnTriggerExit(engine::Collider& other) {
  if (!_partTargetPlace || &other.Owner() != &_partTargetPlace->Owner()) return;
  _overPlace = false;
  _accepted = false;
}

}  // namespace Kivo::Planes::BridgeConstruction
