/*
 * Runs the crane game: hooks lower the parts, and the crane decides which part goes on which hook
 * and which bridge comes next. StartBridge copies the current bridge's parts into _bridgeParts,
 * and SetBridgeParts offers each to a free hook. A hook travels by tweens on its midpoint, and the
 * end of a rise hangs the waiting part. Accept takes a placed part off the list, refills the hooks
 * and, once the list is empty, brings on the next bridge. Init has to number the hooks before the
 * first parts are given out.
 */
#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "planes/world/bridge/bridge_construction.h"

namespace Kivo::Planes::BridgeConstruction {

void HookController::Describe(engine::Type<HookController>& type) {
  type.Field("_partHingePlace", &HookController::_partHingePlace, engine::Required)
      .Field("_midPoint", &HookController::_midPoint, engine::Required)
      .Field("_ropeShakeForce", &HookController::_ropeShakeForce)
      .Field("_shakeDuration", &HookController::_shakeDuration)
      .Field("_minYOffset", &HookController::_minYOffset)
      .Field("_maxYOffset", &HookController::_maxYOffset)
      .Field("_ascendDuration", &HookController::_ascendDuration)
      .Field("_descendDuration", &HookController::_descendDuration)
      .Field("hookIndex", &HookController::hookIndex, engine::ReadOnly)
      .Field("_currentState", &HookController::_currentState, engine::ReadOnly);
}
ENGINE_COMPONENT(HookController);

void HookController::Hinge(engine::Ref<BridgePart> part) {
  // Stored before any rise begins, so Holds and IsPartHinged already count the part while the hook
  // travels, and the crane does not give it to a second hook.
  _hingedPart = part;
  part->OnHingeStart(_partHingePlace, hookIndex);
  if (_currentState == HookState::Ascended) {
    HangPart();
  } else {
    Ascend();
  }
}

void HookController::HangPart() {
  if (_hingedPart) _hingedPart->OnHingeEnd();
  _currentState = HookState::Ascended;
  Descend();
}

void HookController::Unhinge() {
  // The field is emptied before the part is told, so a call back into this hook finds it free
  // already. The rope itself does not move.
  if (const engine::Ref<BridgePart> part = std::exchange(_hingedPart, nullptr)) part->OnUnhinge();
}

void HookController::Ascend() {
  KillTweens();
  _currentState = HookState::Ascending;
  _ascensionTween = engine::tween::LocalMoveY(*_midPoint, _maxYOffset, _ascendDuration)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdateLoop(engine::UpdateLoop::PhysicsStep)
                        .OnComplete(this, [this] {
                          // A hook that has lost its part on the way up stays up.
                          if (_hingedPart) return HangPart();
                          _currentState = HookState::Ascended;
                        });
}

void HookController::Descend() {
  KillTweens();
  _currentState = HookState::Descending;
  _descensionTween = engine::tween::LocalMoveY(*_midPoint, _minYOffset, _descendDuration)
                         .SetEase(engine::Ease::Linear)
                         .SetUpdateLoop(engine::UpdateLoop::PhysicsStep);
  // The shake runs sideways only, and weakens as the descent gets longer: with the defaults its
  // strength is 1 / 1.2, about 0.83.
  _shakeTween = engine::tween::ShakePosition(*_midPoint, {_ropeShakeForce / _descendDuration, 0, 0}, _shakeDuration,
                                             {.vibrato = 10, .randomness = 90, .fadeOut = true})
                    .SetEase(engine::Ease::Linear)
                    .SetUpdateLoop(engine::UpdateLoop::PhysicsStep);
  _descensionSequence = engine::Sequence(this).Append(_descensionTween).Append(_shakeTween);
  // Descended is reached only after both steps, with the defaults 1.2 + 0.6 = 1.8 seconds after
  // the start.
  _descensionSequence.SetUpdateLoop(engine::UpdateLoop::PhysicsStep).OnComplete(this, [this] {
    _currentState = HookState::Descended;
  });
}

// The rise starts with no part, so the hook stays up at its end unless Hinge gives it one
// meanwhile.
void HookController::Reset() {
  Unhinge();
  Ascend();
}

// Jumps to the top without a tween and stops the body's motion, so that an old swing does not
// carry on. A part on the hook is not released.
void HookController::ResetMidPoint() {
  KillTweens();
  _midPoint->SetLocalPosition(engine::Vec2(_midPoint->LocalPosition().x, _maxYOffset));
  if (const auto body = _midPoint->Get<engine::Body>()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  _currentState = HookState::Ascended;
}

void HookController::KillTweens() {
  _descensionSequence.Kill();
  _descensionTween.Kill();
  _shakeTween.Kill();
  _ascensionTween.Kill();
}

void CraneController::Describe(engine::Type<CraneController>& type) {
  type.Field("_hooks", &CraneController::_hooks, engine::Required)
      .Field("_bridges", &CraneController::_bridges, engine::Required)
      .Field("_currentBridgeIndex", &CraneController::_currentBridgeIndex, engine::ReadOnly)
      .Field("_currentState", &CraneController::_currentState, engine::ReadOnly)
      .Action("Init", &CraneController::Init)
      .Action("ResetCrane", &CraneController::ResetCrane);
}
ENGINE_COMPONENT(CraneController);

engine::Ref<engine::Object> CraneController::LevelBounds() const {
  return _currentBridge ? _currentBridge->LevelBounds() : nullptr;
}

void CraneController::Init() {
  engine::LogInfo("Init");
  for (const auto& hook : _hooks) hook->ResetMidPoint();
  IndexHooks();
  ScrollNewBridge(false);
}

void CraneController::ResetCrane() {
  engine::LogInfo("Reset");
  ResetHooks(false);
  _bridgeParts.clear();
  _currentBridgeIndex = 0;
  _currentState = CraneState::Idle;
  for (const auto& bridge : _bridges) bridge->ResetBridge();
  _currentBridge = _bridges.front();
  // At the game's own place, not the world's origin, where the runway is.
  _currentBridge->Owner().SetLocalPosition(engine::Vec3(0));
  _currentBridge->Owner().SetActive(true);
}

void CraneController::ScrollNewBridge(bool scrollIn) {
  // The index is raised after use and wrapped here: with three bridges it stands at 3 after the
  // last, and the next call begins again at 0.
  if (_currentBridgeIndex >= static_cast<int>(_bridges.size())) _currentBridgeIndex = 0;
  const engine::Ref<Bridge> next = _bridges[_currentBridgeIndex];
  // The bridge about to start is never the one that goes: after a reset both are the first.
  if (_currentBridge && _currentBridge != next) _currentBridge->ScrollOut(2);
  _currentBridge = next;
  next->Owner().SetActive(true);
  if (scrollIn) {
    next->ScrollIn(2);
  } else {
    next->Owner().SetLocalPosition(engine::Vec3(0));
    StartBridge();
  }
  ++_currentBridgeIndex;
}

void CraneController::StartBridge() {
  ResetHooks(false);
  // A copy: Accept removes parts from it, and the bridge's own list stays whole for its next
  // round.
  _bridgeParts = _currentBridge->BridgeParts();
  SetBridgeParts();
}

void CraneController::SetBridgeParts() {
  for (const auto& part : _bridgeParts) Hinge(part);
}

void CraneController::Hinge(engine::Ref<BridgePart> part) {
  // A part that hangs already, that a finger holds, that snaps in, or that a hook is rising to fetch stays as it is.
  if (!part || part->IsHinged() || part->State() == PartState::Drag || part->State() == PartState::Accepting) return;
  for (const auto& hook : _hooks) {
    if (hook->Holds(part)) return;
  }
  // The first free hook in order takes the part. With three hooks and five parts, the last two
  // find none, stay in _bridgeParts and are tried again at the next Accept.
  for (const auto& hook : _hooks) {
    if (hook->IsPartHinged()) continue;
    hook->Hinge(part);
    _currentState = CraneState::Hinging;
    return;
  }
}

void CraneController::Unhinge(BridgePart& part) {
  if (part.hookIndex >= 0 && part.hookIndex < static_cast<int>(_hooks.size())) _hooks[part.hookIndex]->Unhinge();
}

void CraneController::Accept(BridgePart& part) {
  // The part leaves the list first, or SetBridgeParts could hang it up again right after it was
  // placed.
  Remove(part);
  SetBridgeParts();
  if (const auto place = part.PartTargetPlace()) place->OnAccept();
  if (_bridgeParts.empty()) ScrollNewBridge(true);
  _currentState = CraneState::Idle;
}

void CraneController::Remove(BridgePart& part) {
  std::erase_if(_bridgeParts, [&](const engine::Ref<BridgePart>& each) { return each == engine::Ref(&part); });
}

// With initReset the hooks jump to the top and keep their parts; without it they let them go and
// rise by tween.
void CraneController::ResetHooks(bool initReset) {
  for (const auto& hook : _hooks) {
    if (initReset) {
      hook->ResetMidPoint();
    } else {
      hook->Reset();
    }
  }
}

void CraneController::IndexHooks() {
  // Unhinge looks up a hook by this number, so it has to match the place in _hooks.
  for (int i = 0; i < static_cast<int>(_hooks.size()); ++i) _hooks[i]->hookIndex = i;
}

}  // namespace Kivo::Planes::BridgeConstruction
