// The trampoline itself: its cloth, the lines that show it pressed, and the area above it that takes a tap.
#include "boats/islands/games/trampoline/trampoline.h"

#include "boats/hero/hero.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"
#include "engine/render/shapes/line_renderer.h"
#include "services/sound/sound.h"
#include "services/touch/touch_target_dispatcher.h"

using engine::Vec2;
using engine::Vec3;

// The area above the trampoline: a tap adds power, and aims the next jump where it falls.
class TrampolineInputController final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<TrampolineInputController>& type) {
    type.Field("trampolineController", &TrampolineInputController::trampolineController, engine::Required);
  }

  // Position plays no part here; ClickInRegion decides whether the point can serve as a target.
  bool TouchBegan(Vec2, int) override { return true; }
  // The bounds that ClickInRegion tests against are in world units, hence the conversion.
  void TouchClick(Vec2 position, int) override { trampolineController->ClickInRegion(engine::ScreenToWorld(position)); }

  engine::Ref<TrampolineController> trampolineController;

 private:
  void OnEnable() override {
    if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(this, 10, false);
  }
  void OnDisable() override {
    if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
  }
};
ENGINE_COMPONENT(TrampolineInputController);

// The two lines from the frame to the cloth, which thicken as the cloth is pressed down.
class TrampolineLineShape final : public engine::Component {
 public:
  static void Describe(engine::Type<TrampolineLineShape>& type) {
    type.Field("_trampolinePoint", &TrampolineLineShape::_trampolinePoint, engine::Required)
        .Field("_hoverPoint", &TrampolineLineShape::_hoverPoint, engine::Required)
        .Field("_middlePoint80", &TrampolineLineShape::_middlePoint80, engine::Required)
        .Field("_middlePoint20", &TrampolineLineShape::_middlePoint20, engine::Required)
        .Field("_lineRenderer20", &TrampolineLineShape::_lineRenderer20, engine::Required)
        .Field("_lineRenderer80", &TrampolineLineShape::_lineRenderer80, engine::Required)
        .Field("_lineRenderer20Offset", &TrampolineLineShape::_lineRenderer20Offset)
        .Field("_lineRenderer80Offset", &TrampolineLineShape::_lineRenderer80Offset)
        .Field("_hoverPointOffset", &TrampolineLineShape::_hoverPointOffset)
        .Field("_keyValueFactor20", &TrampolineLineShape::_keyValueFactor20)
        .Field("_keyValueFactor80", &TrampolineLineShape::_keyValueFactor80)
        .Field("_halfWidth", &TrampolineLineShape::_halfWidth);
  }

  // Places the points by mixing local positions, so they need a common parent. With the hover
  // start at height 0, the cloth at -1 and the default offsets, the hover point lands at -0.5, the
  // 80 point at -0.9 and the 20 point at -0.675.
  void UpdatePointPosition() {
    const Vec2 cloth = _trampolinePoint->LocalPosition();
    const Vec2 hover = glm::mix(_hoverStart, cloth, _hoverPointOffset);
    _hoverPoint->SetLocalPosition(Vec3(hover, 0));
    _middlePoint80->SetLocalPosition(Vec3(glm::mix(hover, cloth, _lineRenderer80Offset), 0));
    _middlePoint20->SetLocalPosition(Vec3(glm::mix(hover, cloth, _lineRenderer20Offset), 0));
  }

  void ChangeShape() {
    // The width in the middle grows with the distance from hover point to cloth, which
    // UpdatePointPosition must have refreshed first. By default a distance of 0.5 gives 0.1 for
    // the 80 line and 0.05 for the 20 line; from 1.2 on they stay at 0.24 and 0.12.
    const float k =
        _keyValueFactor80 *
        std::min(engine::Distance(Vec2(_hoverPoint->LocalPosition()), Vec2(_trampolinePoint->LocalPosition())), 1.2f);
    _lineRenderer80->widthCurve = engine::Curve({{0, 0.05f}, {0.5f, k}, {1, 0.05f}});
    _lineRenderer20->widthCurve = engine::Curve({{0, 0.02f}, {0.5f, k * _keyValueFactor20}, {1, 0.02f}});
    Draw();
  }

  void Reset() {
    _hoverPoint->SetLocalPosition(Vec3(_hoverStart, 0));
    _trampolinePoint->SetLocalPosition(Vec3(_clothStart, 0));
    _middlePoint80->SetLocalPosition(Vec3(_middle80Start, 0));
    _middlePoint20->SetLocalPosition(Vec3(_middle20Start, 0));
    // Zero widths make the lines vanish. HideIsland disables the component right after this,
    // otherwise the next frame would widen them again.
    _lineRenderer80->widthCurve = engine::Curve({{0, 0}, {0.5f, 0}, {1, 0}});
    _lineRenderer20->widthCurve = engine::Curve({{0, 0}, {0.5f, 0}, {1, 0}});
  }

 private:
  void OnCreate() override {
    // These starting places serve Reset, and the hover start also fixes the height of the rim, so
    // they are taken before any frame moves the points.
    _hoverStart = _hoverPoint->LocalPosition();
    _clothStart = _trampolinePoint->LocalPosition();
    _middle80Start = _middlePoint80->LocalPosition();
    _middle20Start = _middlePoint20->LocalPosition();
  }
  void OnFrame() override {
    UpdatePointPosition();
    ChangeShape();
  }

  // Each line is a band of the cloth, from the frame's rim on either side down through its middle point.
  void Draw() {
    const engine::Object& frame = *_hoverPoint->Parent();
    const auto band = [&](engine::Object& middle) -> std::vector<Vec3> {
      const Vec3 at = middle.Position();
      // The rim is taken from the stored start and not from the hover point, which sinks with the
      // cloth. For a middle point at (3, -0.9), a rim at 0 and a half width of 2, the band runs
      // (1, 0), (3, -0.9), (5, 0).
      const float rim = frame.ToWorld(Vec3(_hoverStart, 0)).y;
      return {Vec3(at.x - _halfWidth, rim, at.z), at, Vec3(at.x + _halfWidth, rim, at.z)};
    };
    _lineRenderer80->worldSpace = _lineRenderer20->worldSpace = true;
    _lineRenderer80->points = band(*_middlePoint80);
    _lineRenderer20->points = band(*_middlePoint20);
  }

  engine::Ref<engine::Object> _trampolinePoint, _hoverPoint, _middlePoint80, _middlePoint20;
  engine::Ref<engine::LineRenderer> _lineRenderer20, _lineRenderer80;
  // The two line offsets are fractions of the way from the hover point to the cloth: 0 is at the
  // hover point, 1 at the cloth.
  float _lineRenderer20Offset = 0.35f;
  float _lineRenderer80Offset = 0.8f;
  float _hoverPointOffset = 0.5f;
  float _keyValueFactor20 = 0.5f;
  float _keyValueFactor80 = 0.2f;
  float _halfWidth = 2;  // from the middle of the cloth to the rim
  Vec2 _hoverStart{0}, _clothStart{0}, _middle80Start{0}, _middle20Start{0};
};
ENGINE_COMPONENT(TrampolineLineShape);

// ---- The trampoline ----

void TrampolineController::Describe(engine::Type<TrampolineController>& type) {
  type.Field("_heroController", &TrampolineController::_heroController, engine::Required)
      .Field("_heroOffsetY", &TrampolineController::_heroOffsetY)
      .Field("_trampolineMiddlePoint", &TrampolineController::_trampolineMiddlePoint, engine::Required)
      .Field("_trampolineFixedJoint", &TrampolineController::_trampolineFixedJoint, engine::Required)
      .Field("_trampolineLinesController", &TrampolineController::_trampolineLinesController)
      .Field("_minJumpForce", &TrampolineController::_minJumpForce)
      .Field("_maxJumpForce", &TrampolineController::_maxJumpForce)
      .Field("_maxJumpSteps", &TrampolineController::_maxJumpSteps)
      .Field("percentSlowDownX", &TrampolineController::percentSlowDownX)
      .Field("_trampolineSafeArea", &TrampolineController::_trampolineSafeArea)
      .Field("currentState", &TrampolineController::currentState, engine::ReadOnly)
      .Field("_currentJumpPower", &TrampolineController::_currentJumpPower, engine::ReadOnly)
      .Field("bounces", &TrampolineController::_bounces, engine::ReadOnly)
      .Action("ShowIsland", &TrampolineController::ShowIsland)
      .Action("HideIsland", &TrampolineController::HideIsland);
}
ENGINE_COMPONENT(TrampolineController);

void TrampolineController::OnCreate() {
  _sound = Get<Kivo::Common::Sound>();
  currentState = TrampolineStates::Disabled;
}

void TrampolineController::OnStart() {
  // ShowIsland does nothing while this reference is empty, so the island cannot open before the
  // hero is known here.
  _heroTransform = _heroController->heroTransform;
  _heroRigidbody2D = _heroController->heroRiggidBody;
}

// Works out the limits for the hero's position, which also bound the taps that may aim a jump.
// Sideways they are centred on the trampoline: at x 10, with an area offset of 0 and a width of 6,
// they are 7 and 13. The heights come from the area alone, and the lower one is raised by
// `_heroOffsetY`.
void TrampolineController::GetHeroBounds() {
  const float cx = Owner().Position().x;
  const SafeArea& area = _trampolineSafeArea;
  _heroMinPosX = cx + area.x - area.width / 2;
  _heroMaxPosX = cx + area.x + area.width / 2;
  _heroMinPosY = _heroOffsetY + area.y - area.height / 2;
  _heroMaxPosY = area.y + area.height / 2;
}

void TrampolineController::ShowIsland() {
  if (!_heroTransform) return;
  // The bounds must be ready before the state leaves Disabled, since each active physics step
  // clamps the hero to them.
  GetHeroBounds();
  // The hero starts in the air, so the first contact goes through OnLanded like any later one.
  currentState = TrampolineStates::Landing;
  _bounces = 0;
  if (const auto hero = Game::Games::Boats::Hero::instance) hero->Owner().SetActive(false);
  _heroController->ResetHero();
  _heroController->SetActiveHero(true, _heroOffsetY, ClothY());
  if (_trampolineLinesController) _trampolineLinesController->SetEnabled(true);
}

void TrampolineController::HideIsland() {
  // With this state set, physics steps and taps are ignored while the rest is taken down.
  currentState = TrampolineStates::Disabled;
  if (const auto hero = Game::Games::Boats::Hero::instance) {
    hero->RebindHeroAnimator();
    hero->Owner().SetActive(true);
  }
  // Power, target and the pending drag flag are cleared so that nothing left from this visit sets
  // off a jump in the next.
  _currentJumpPower = 0;
  heroDestinationPosition = Vec2(0);
  _isNeedGetPowerAferDrag = false;
  AttachHeroToTrampoline(false);
  _heroController->SetActiveHero(false, 0, 0);
  if (_trampolineLinesController) {
    _trampolineLinesController->Reset();
    _trampolineLinesController->SetEnabled(false);
  }
}

void TrampolineController::ClickInRegion(Vec2 point) {
  if (currentState == TrampolineStates::Disabled) return;
  // Power is added even for a tap outside the bounds; such a tap merely leaves the earlier target
  // as it was.
  IncreaseJumpPower();
  if (point.x >= _heroMinPosX && point.x <= _heroMaxPosX && point.y >= _heroMinPosY && point.y <= _heroMaxPosY) {
    heroDestinationPosition = point;
  }
}

// Runs the bounce as a cycle: Jumping turns to Landing once the hero falls, Landing to Landed on
// contact, and Landed back to Jumping while power is left, or to Standing when the hero settles.
// From Standing, new power starts the cycle again. The animator and the clamp come last, so they
// see the state and power that this step ended with.
void TrampolineController::OnPhysicsStep() {
  if (currentState == TrampolineStates::Disabled || !_heroRigidbody2D) return;
  const float vy = _heroRigidbody2D->Velocity().y;
  switch (currentState) {
    case TrampolineStates::Jumping:
      if (vy < 0) OnLanding();
      break;
    case TrampolineStates::Landing:
      if (IsHeroOnTrampoline()) OnLanded();
      break;
    case TrampolineStates::Landed:
      if (IsHeroAtTopPoint()) {
        if (_currentJumpPower > 0) {
          JumpHero(false);
          // Taken off after the jump, because JumpHero reads the power and may replace it. Power 3
          // without a target jumps with 3 and leaves 2, so untapped bounces get weaker until none
          // is left.
          --_currentJumpPower;
        } else {
          _currentJumpPower = 0;
        }
      }
      // The state is tested again because JumpHero may just have changed it to Jumping, which must
      // not be overwritten.
      if (currentState == TrampolineStates::Landed && IsHeroStaying()) currentState = TrampolineStates::Standing;
      break;
    case TrampolineStates::Standing:
      if (_currentJumpPower > 0) {
        JumpHero(false);
        --_currentJumpPower;
      } else {
        _currentJumpPower = 0;
      }
      break;
    case TrampolineStates::Dragging: OnDragging(); break;
    case TrampolineStates::DragEnded: OnDragEnd(); break;
    case TrampolineStates::Disabled: break;
  }
  _heroController->SetAnimatorState(currentState, _currentJumpPower);
  ClampHeroPosition();
}

void TrampolineController::OnLanding() {
  if (currentState == TrampolineStates::Landing || currentState == TrampolineStates::Landed) return;
  // A hero let go while rising gets its power here, where it has just begun to fall and its height
  // is near the peak.
  if (_isNeedGetPowerAferDrag) {
    _currentJumpPower = GetJumpPowerByHeroHeight();
    _isNeedGetPowerAferDrag = false;
  }
  currentState = TrampolineStates::Landing;
}

void TrampolineController::OnLanded() {
  if (currentState == TrampolineStates::Landed) return;
  // The joint ties the hero to the cloth, so that the two move together until the next jump
  // detaches them.
  AttachHeroToTrampoline(true);
  _heroTransform->SetLocalEuler(Vec3(0));
  currentState = TrampolineStates::Landed;
  if (_heroRigidbody2D->Velocity().y < 1 && _sound) _sound->PlayRandomSound(0, 8);
}

// True when the cloth has carried the hero back up far enough to jump: it no longer sinks, and its
// feet are above the cloth or at most 1 below it. With the cloth at 0, feet at -0.8 pass and feet
// at -1.5 must wait.
bool TrampolineController::IsHeroAtTopPoint() const {
  return currentState == TrampolineStates::Landed && _heroRigidbody2D->Velocity().y >= 0 &&
         (Feet() > ClothY() || std::abs(Feet() - ClothY()) <= 1);
}

bool TrampolineController::IsHeroStaying() {
  const float s = engine::Sign(_heroRigidbody2D->Velocity().y);
  // Settled means that the speed has turned from up to down since the last call, or that the
  // height has not changed. When the first test holds, the second is skipped and the stored height
  // stays as it was. Both keep values between calls, so extra calls within a step would change the
  // answer.
  const bool staying = (_heroLastSpeed > 0 && s < 0) || IsHeroStopping();
  _heroLastSpeed = s;
  return staying;
}

bool TrampolineController::IsHeroStopping() {
  const float y = _heroTransform->Position().y;
  // The exchange stores the new height and hands back the previous one; the match must be exact.
  return std::exchange(_heroLastPositionY, y) == y;
}

void TrampolineController::AttachHeroToTrampoline(bool attach) {
  if (!attach) {
    _trampolineFixedJoint->connectedBody = nullptr;
    _trampolineFixedJoint->SetEnabled(false);
    return;
  }
  // Both anchors name the same spot, the feet: one in the joint's own space, the other in the
  // hero's, `_heroOffsetY` below its origin. If they differed, the joint would pull the hero
  // towards the cloth when enabled. It is enabled last, once it is fully set.
  const Vec3 feet = _heroTransform->Position() - Vec3(0, _heroOffsetY, 0);
  _trampolineFixedJoint->anchor = Vec2(_trampolineFixedJoint->Owner().ToLocal(feet));
  _trampolineFixedJoint->connectedBody = _heroRigidbody2D;
  _trampolineFixedJoint->connectedAnchor = Vec2(0, -_heroOffsetY);
  _trampolineFixedJoint->SetEnabled(true);
}

void TrampolineController::DetachHeroFromTrampolineAndJump() {
  // A hero already in the air is left alone, so a takeoff is not counted twice in `_bounces`.
  if (currentState == TrampolineStates::Landing || currentState == TrampolineStates::Jumping) return;
  AttachHeroToTrampoline(false);
  _heroRigidbody2D->freezeRotation = true;
  currentState = TrampolineStates::Jumping;
  ++_bounces;
}

void TrampolineController::JumpHero(bool isNeedIncrease) {
  if (currentState != TrampolineStates::Landed && currentState != TrampolineStates::Standing) return;
  if (isNeedIncrease) IncreaseJumpPower();
  // Clearing the speed makes the jump depend on the impulse alone, not on how the cloth was
  // moving.
  _heroRigidbody2D->SetVelocity(Vec2(0));
  // Keeps the division below from having a zero divisor.
  _maxJumpSteps = std::max(_maxJumpSteps, 1);
  // The force uses the power from before the target is looked at, so a target changes this jump's
  // direction and the power left for later ones. With forces 5 to 15, ten steps and power 4, it is
  // 5 + 10 * 0.4 = 9.
  const float force = engine::Lerp(_minJumpForce, _maxJumpForce,
                                   static_cast<float>(_currentJumpPower) / static_cast<float>(_maxJumpSteps));
  // A destination of exactly (0, 0) stands for no target.
  if (heroDestinationPosition != Vec2(0)) _currentJumpPower = GetJumpPower();
  // Read after GetJumpPower, which sets the aim, and put back to straight up so that an aim serves
  // one jump only.
  const Vec2 direction = std::exchange(_currentjumpVector, Vec2(0, 1));
  DetachHeroFromTrampolineAndJump();
  _heroRigidbody2D->AddImpulse(force * direction);
}

// Besides returning a power, this sets the aim for the next jump and uses up the target. The power
// grows with the squared distance: from feet at (0, 0) to (3, 4) that is 25, so with an area
// height of 50 and ten steps it is halfway from 2 to 10, which is 6. The aim is then (0.6, 0.8).
int TrampolineController::GetJumpPower() {
  const Vec2 feet(_heroTransform->Position().x, Feet());
  _currentjumpVector = engine::Normalized(heroDestinationPosition - feet);
  const Vec2 away = heroDestinationPosition - feet;
  const float d2 = glm::dot(away, away);
  heroDestinationPosition = Vec2(0);
  return static_cast<int>(engine::Lerp(2.f, static_cast<float>(_maxJumpSteps), d2 / _trampolineSafeArea.height));
}

int TrampolineController::GetJumpPowerByHeroHeight() const {
  // With ten steps and an upper bound of 6.5, a hero at height 3 gets 3 / 6 of the steps, so 5.
  // The cast drops any fraction.
  return static_cast<int>(
      engine::Lerp(0.f, static_cast<float>(_maxJumpSteps), _heroTransform->Position().y / (_heroMaxPosY - 0.5f)));
}

void TrampolineController::OnDragging() {
  // The joint is switched only when the feet cross the cloth; attaching on every step would keep
  // moving its anchors to wherever the hero is.
  const bool above = Feet() > ClothY();
  if (above && _trampolineFixedJoint->IsEnabled()) AttachHeroToTrampoline(false);
  if (!above && !_trampolineFixedJoint->IsEnabled()) AttachHeroToTrampoline(true);
}

void TrampolineController::OnDragEnd() {
  if (Feet() > ClothY()) {
    const float vy = _heroRigidbody2D->Velocity().y;
    if (vy < 0) {
      // A falling hero is rated by its speed: -15 gives half of 10, so 5.
      _currentJumpPower = static_cast<int>(engine::Lerp(0.f, 10.f, vy / -30.f));
    } else {
      // While the hero still rises its peak is unknown, so OnLanding sets the power later.
      _isNeedGetPowerAferDrag = true;
    }
    currentState = TrampolineStates::Jumping;
  } else {
    // Let go on or below the cloth, the hero is shot like a stone from a sling, and Landed lets
    // the next fitting step make the jump.
    GetDraggingTargetVector();
    currentState = TrampolineStates::Landed;
  }
}

void TrampolineController::GetDraggingTargetVector() {
  const float cx = Owner().Position().x, cloth = ClothY();
  // How far the cloth was pulled, as a share of the way down to the lower bound: cloth at 0, feet
  // at -1 and a bound of -2 give 0.5. The small minimum keeps the divisor above zero.
  const float depth = (cloth - Feet()) / std::max(cloth - _heroMinPosY, 1e-3f);
  // The target lies mirrored across the middle: pulled 2 to the left, the hero flies towards 2 on
  // the right. A deeper pull raises it towards the upper bound.
  heroDestinationPosition = {2 * cx - _heroTransform->Position().x,
                             _heroOffsetY + Owner().Position().y + engine::Lerp(cloth, _heroMaxPosY, depth)};
  // This also stores the aim and clears the target, so JumpHero later uses both without working
  // them out again.
  _currentJumpPower = GetJumpPower();
}

// Keeps the hero between the side bounds and above the lower one; its height has no upper limit
// here.
void TrampolineController::ClampHeroPosition() {
  engine::Object& hero = *_heroTransform;
  Vec3 at = hero.Position();
  const float x = std::clamp(at.x, _heroMinPosX, _heroMaxPosX);
  const bool floored = at.y < _heroMinPosY;
  // The position is written only when it has to change, so an ordinary step leaves the movement to
  // physics.
  if (x != at.x || floored) {
    at.x = x;
    at.y = std::max(at.y, _heroMinPosY);
    hero.SetPosition(at);
  }
  Vec2 velocity = _heroRigidbody2D->Velocity();
  // Without this the hero would go on falling against the floor and pick up speed.
  if (floored) velocity.y = 0;
  const float cx = Owner().Position().x;
  // Differing signs mean that the hero is moving away from the middle; the way back is not slowed.
  // With the middle at 0, the right bound at 5, the hero at 4 and a factor of 0.5, the sideways
  // speed is multiplied by (5 - 2) / 5 = 0.6 in each such step. The second test keeps the divisor
  // above zero.
  if (engine::Sign(cx - at.x) != engine::Sign(velocity.x) && _heroMaxPosX > cx) {
    velocity.x *= (_heroMaxPosX - cx - std::abs(cx - at.x) * percentSlowDownX) / (_heroMaxPosX - cx);
  }
  _heroRigidbody2D->SetVelocity(velocity);
}
