// Bendy palms that the child pulls the boat back against, like a slingshot, to fling it across the water.
#include "boats/boat/boat_drag.h"
#include "boats/constants_boat.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/shapes/line_renderer.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"

using Game::Games::Boats::BoatDrag;

namespace {

// Also false when there is no BoatDrag, so a boat whose drag has gone counts as let go.
bool HeldByChild() { return BoatDrag::instance && BoatDrag::instance->isDraging; }

}  // namespace

// Catches a boat that comes down on its trigger, ties it to the palm's top, and flings it once the child lets go,
// the harder the further the top was pulled.
class CatapultPalmController final : public engine::Component {
 public:
  // A palm goes from Untied to Tied when the boat has reached the top, to Done when the child lets
  // go, and back to Untied in ResetCatapultPalm. While the boat still glides to the top the state
  // is Untied, and the disabled trigger collider is what keeps a second catch from starting.
  enum class CatapultStates { Tied = 0, Untied = 1, Done = 2 };

  static void Describe(engine::Type<CatapultPalmController>& type) {
    type.Field("_tieFixedJointDelay", &CatapultPalmController::_tieFixedJointDelay)
        .Field("_releaseFixedJointDelay", &CatapultPalmController::_releaseFixedJointDelay)
        .Field("_resetCatapultPalmDelay", &CatapultPalmController::_resetCatapultPalmDelay)
        .Field("_minBoatForceSpeed", &CatapultPalmController::_minBoatForceSpeed)
        .Field("_maxBoatForceSpeed", &CatapultPalmController::_maxBoatForceSpeed)
        .Field("_topPointGameObject", &CatapultPalmController::_topPointGameObject, engine::Required)
        .Field("_topPointRigidLinearDrag", &CatapultPalmController::_topPointRigidLinearDrag)
        .Field("_topPointSpringFreq", &CatapultPalmController::_topPointSpringFreq)
        .Field("_point4Transform", &CatapultPalmController::_point4Transform, engine::Required)
        .Field("_boatRotationSpeed", &CatapultPalmController::_boatRotationSpeed)
        .Field("_wideRect", &CatapultPalmController::_wideRect)
        .Field("_leavesParticleSystem", &CatapultPalmController::_leavesParticleSystem)
        .Field("_forceOverLifeTimeX", &CatapultPalmController::_forceOverLifeTimeX)
        .Field("_stretchEvent", &CatapultPalmController::_stretchEvent)
        .Field("_stretchSoundRect", &CatapultPalmController::_stretchSoundRect)
        .Field("_boatReleaseSoundIndex", &CatapultPalmController::_boatReleaseSoundIndex)
        .Field("_stretchSoundIndex", &CatapultPalmController::_stretchSoundIndex)
        .Field("_currentState", &CatapultPalmController::_currentState, engine::ReadOnly)
        .Property("impulse", &CatapultPalmController::_lastImpulse)
        .Action("PlayStretchingSound", &CatapultPalmController::PlayStretchingSound);
  }

  // Plays once for each arming, however often it is called. OnPhysicsStep arms it while the tied
  // top is near the middle, so one long pull gives one sound.
  void PlayStretchingSound() {
    if (!_canPlayStretchSound || !_sound) return;
    if (_source) _source->Stop();
    _sound->PlaySoundByOwnAudioSourceById(_stretchSoundIndex);
    _canPlayStretchSound = false;
  }

 private:
  void OnCreate() override {
    _topPointRigidbody = _topPointGameObject->Get<engine::Body>();
    _topPointSpringJoint = _topPointGameObject->Get<engine::SpringJoint>();
    _topPointFixedJoint = _topPointGameObject->Get<engine::FixedJoint>();
    _boxCollider = Get<engine::Collider>();
    _sound = Get<Kivo::Common::Sound>();
    _source = Get<engine::AudioSource>();
  }
  // Runs the same reset as after a fling, so a palm that was switched off while tied is ready for
  // a boat again once the delay is over.
  void OnEnable() override { Start(ResetCatapultPalm()); }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::boatTag) || _currentState != CatapultStates::Untied || !BoatDrag::instance) return;
    if (BoatDrag::instance->Owner().Position().y < other.Owner().Position().y) return;
    _boatRigidbody = other.AttachedBody();
    if (!_boatRigidbody) return;
    _boatGameObject = _boatRigidbody->Owner();
    // Stays off until the reset, so the boat cannot set off another catch while it glides, hangs
    // or is being flung.
    _boxCollider->SetEnabled(false);
    const float vx = _boatRigidbody->Velocity().x;
    if (vx > 0.5f) {
      _psDirectedStraight = true;
    } else if (vx < 0.5f) {
      _psDirectedStraight = false;
    }
    PlayParticles(_psDirectedStraight);
    // An earlier glide must not go on moving the boat beside the new one.
    _tieBoatTween.Kill();
    // The glide runs in the physics step because it moves an object that has a body. The joint is
    // left for its end: enabled sooner, it would hold the boat at a distance from the top.
    _tieBoatTween = engine::tween::Move(*_boatGameObject, _topPointGameObject->Position2D(), _tieFixedJointDelay)
                        .SetUpdateLoop(engine::UpdateLoop::PhysicsStep)
                        .OnComplete(this, &CatapultPalmController::TieBoatToPalm);
  }

  void TieBoatToPalm() {
    if (!_boatRigidbody) return;
    // The body goes in before the joint is enabled, so the joint comes on with the boat already
    // attached.
    _topPointFixedJoint->connectedBody = _boatRigidbody;
    _topPointFixedJoint->SetEnabled(true);
    _stretchEvent.Dispatch();
    // From here on OnPhysicsStep looks after the boat and waits for the child to let go.
    _currentState = CatapultStates::Tied;
  }

  void OnPhysicsStep() override {
    if (_currentState != CatapultStates::Tied) return;
    if (!_boatRigidbody) {
      Start(ResetCatapultPalm());
      return;
    }
    if (!HeldByChild()) {
      // Changed before the routine starts: ReleaseBoat waits first, and in the state Tied the next
      // physics step would start a second release.
      _currentState = CatapultStates::Done;
      Start(ReleaseBoat());
      return;
    }
    // Raised on each physics step of the hold, besides the once in TieBoatToPalm, so listeners
    // must bear being called many times.
    _stretchEvent.Dispatch();
    const float x = _topPointGameObject->LocalPosition().x;
    // Only x counts here. With the default bounds a top pulled to -1.2 may sound once, and has to
    // come back to within 0.3 of the middle before it may sound again.
    if (x >= _stretchSoundRect.min.x && x <= _stretchSoundRect.max.x) _canPlayStretchSound = true;
    BoatLookAt(*_point4Transform);
    ClampOnDrag();
  }

  // The torque follows from where the boat lies as seen from the target, not from the boat's own
  // angle. Straight above, the direction is 90 degrees and 90 - 90 gives no torque; level with it
  // on the right, 0 - 90 gives -90 times the speed and the step.
  void BoatLookAt(const engine::Object& target) {
    const engine::Vec2 d = engine::Normalized(_boatGameObject->Position2D() - target.Position2D());
    // A body whose rotation is frozen would not answer the torque.
    _boatRigidbody->UnfreezeAll();
    _boatRigidbody->AddTorque((engine::Degrees(std::atan2(d.y, d.x)) - 90) * _boatRotationSpeed *
                              engine::kPhysicsStepSeconds);
  }

  // Keeps the top inside _wideRect in its parent's space and sets its z to 0. With the default
  // rectangle a top dragged to x = -3 is put back at -2, which also limits how strong the fling
  // can get.
  void ClampOnDrag() {
    const engine::Vec3 local = _topPointGameObject->LocalPosition();
    _topPointGameObject->SetLocalPosition(engine::Vec3(std::clamp(local.x, _wideRect.min.x, _wideRect.max.x),
                                                       std::clamp(local.y, _wideRect.min.y, _wideRect.max.y), 0));
  }

  engine::Routine ReleaseBoat() {
    // The state is already Done, so the boat stays on the joint for this time but is no longer
    // turned or clamped.
    co_await engine::Seconds(_releaseFixedJointDelay);
    // The joint lets go before the impulse, or the push would pull on the palm's top as well as
    // the boat.
    _topPointFixedJoint->SetEnabled(false);
    AddForceToBoat();
    // Cuts off a stretching sound that may still be running, before the release sound begins.
    if (_source) _source->Stop();
    if (_sound) _sound->PlaySoundByOwnAudioSourceById(_boatReleaseSoundIndex);
    // The trigger is still off during the reset's own delay, which gives the flung boat time to
    // get clear before the palm can catch again.
    co_await ResetCatapultPalm();
  }

  // Pushes the boat from the pulled side back across the rest point, with a strength that grows
  // with the distance. With the default fields, a top 1 unit left of rest gives a pull of 1 / 2 =
  // 0.5, so the impulse is 10 + 0.5 * 40 = 30 to the right; 1 unit to the right gives -30.
  void AddForceToBoat() {
    const float topX = _topPointGameObject->Position().x;
    const float restX = _point4Transform->Position().x;
    // A top exactly at rest counts as rightwards and gives the smallest impulse.
    const bool rightwards = topX <= restX;
    const float pull = std::abs(topX - restX) / (_wideRect.Width() * 0.5f);
    _lastImpulse = engine::Lerp(_minBoatForceSpeed, _maxBoatForceSpeed, pull) * (rightwards ? 1.f : -1.f);
    // The boat may have gone during the release delay; the leaves fly all the same.
    if (_boatRigidbody) _boatRigidbody->AddImpulse({_lastImpulse, 0});
    PlayParticles(rightwards);
  }

  void PlayParticles(bool rightwards) {
    if (!_leavesParticleSystem) return;
    _leavesParticleSystem->forceX = rightwards ? _forceOverLifeTimeX : -_forceOverLifeTimeX;
    _leavesParticleSystem->Play();
  }

  // Shared by enabling, a lost boat and the end of a release. After the delay it runs through
  // without another wait, so the palm does not stay half reset between frames.
  engine::Routine ResetCatapultPalm() {
    co_await engine::Seconds(_resetCatapultPalmDelay);
    if (_topPointRigidbody) _topPointRigidbody->linearDrag = _topPointRigidLinearDrag;
    if (_topPointSpringJoint) {
      _topPointSpringJoint->frequency = _topPointSpringFreq;
      _topPointSpringJoint->SetEnabled(true);
    }
    // ReleaseBoat has done this already, but the other two ways in have not.
    _topPointFixedJoint->SetEnabled(false);
    _boxCollider->SetEnabled(true);
    _psDirectedStraight = true;
    _canPlayStretchSound = false;
    _currentState = CatapultStates::Untied;
  }

  CatapultStates _currentState = CatapultStates::Untied;
  float _tieFixedJointDelay = 1;  // seconds the boat takes to glide to the top
  // Seconds the boat stays tied after the child lets go.
  float _releaseFixedJointDelay = 0.15f;
  // Seconds before the palm is ready again, counted after a release and after enabling.
  float _resetCatapultPalmDelay = 0.15f;
  float _minBoatForceSpeed = 10;  // the impulse at no pull
  float _maxBoatForceSpeed = 50;  // at full pull
  engine::Tween _tieBoatTween;
  engine::Ref<engine::Object> _topPointGameObject;
  // This and the spring's frequency are written to the top again at each reset.
  float _topPointRigidLinearDrag = 5;
  float _topPointSpringFreq = 2.5f;  // Hz
  engine::Ref<engine::Body> _topPointRigidbody;
  engine::Ref<engine::SpringJoint> _topPointSpringJoint;
  engine::Ref<engine::FixedJoint> _topPointFixedJoint;
  engine::Ref<engine::Object> _boatGameObject;
  engine::Ref<engine::Body> _boatRigidbody;
  engine::Ref<engine::Object> _point4Transform;  // where the top rests
  float _boatRotationSpeed = 180;
  engine::Rect _wideRect{{-2, -2}, {2, 2}};  // the top's local room; half its width is the full pull
  engine::Ref<engine::ParticleSystem> _leavesParticleSystem;
  // Holds the size of the force; PlayParticles gives it the sign.
  float _forceOverLifeTimeX = 5;
  bool _psDirectedStraight = true;  // leaves fly right
  engine::Ref<Kivo::Common::Sound> _sound;
  engine::Ref<engine::AudioSource> _source;
  engine::ActionEvent _stretchEvent;
  bool _canPlayStretchSound = false;
  engine::Rect _stretchSoundRect{{-0.3f, -5}, {0.3f, 5}};  // the top re-arms the stretch while its x is in here
  int _boatReleaseSoundIndex = 0;
  int _stretchSoundIndex = 1;
  engine::Ref<engine::Collider> _boxCollider;
  // Signed, negative for a fling to the left, and kept so that the "impulse" property can show it.
  float _lastImpulse = 0;
};
ENGINE_COMPONENT(CatapultPalmController);

// A palm that bends with a boat held in its trigger, and flings it back the way it came when the child lets go.
class Catapult final : public engine::Component {
 public:
  static void Describe(engine::Type<Catapult>& type) {
    type.Field("anim", &Catapult::anim, engine::Required)
        .Field("root", &Catapult::root, engine::Required)
        .Field("_particleSystem", &Catapult::_particleSystem)
        .Field("maxSpeed", &Catapult::maxSpeed)
        .Field("directionFromLeftToRight", &Catapult::directionFromLeftToRight, engine::ReadOnly);
  }

 private:
  void OnStart() override {
    play = Get<Kivo::Common::Sound>();
    ResetCatapult();
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsBoat::boatTag) || !BoatDrag::instance) return;
    _boat = other.Owner();
    _boatBody = BoatDrag::instance->rigid;
    const float vx = _boatBody->Velocity().x;
    // Leaves before Draw is set, so OnFrame does not bend the palm for a boat this fast.
    if (std::abs(vx) > maxSpeed) return;
    // A boat without sideways speed counts as coming from the right.
    directionFromLeftToRight = vx > 0;
    if (!HeldByChild()) return;
    anim->SetBool(_draw, true);
    _boatSize = other.WorldBounds().Width();
    // Half the boat's width sets how quickly the power grows as the boat nears the foot.
    _offset = _boatSize / 2;
  }

  void OnTriggerExit(engine::Collider& other) override {
    if (other.HasTag(ConstantsBoat::boatTag)) ResetCatapult();
  }

  // Works while Draw is set, which happens when a held boat enters, and bends the palm until the
  // child lets go. The power of that last frame is the one that flings the boat.
  void OnFrame() override {
    if (!anim->GetBool(_draw) || !_boat || !_boatBody) return;
    const float bx = _boat->Position().x;
    const float rx = root->Position().x;
    float power;
    // Both cases come to the offset divided by the distance to the foot plus the offset. With an
    // offset of 1, a boat 3 units short of the foot gives 1/4, 1 unit short gives 1/2, and one at
    // the foot gives 1.
    if (directionFromLeftToRight) {
      power = engine::InverseLerp(bx - _offset, rx, bx);
    } else {
      power = 1 - engine::InverseLerp(rx, bx + _offset, bx);
    }
    // At full power the palm aims for 0.7 or 0.3, to either side of straight.
    const float aim = directionFromLeftToRight ? 0.5f + 0.2f * power : 0.5f - 0.2f * power;
    // Goes a tenth of the remaining way each frame: from 0.5 towards 0.7 the first steps give 0.52
    // and 0.538.
    anim->SetFloat(_bend, engine::Lerp(anim->GetFloat(_bend), aim, 0.1f));
    if (!HeldByChild()) ApplyForce(power);
  }

  void ApplyForce(float power) {
    const float p = std::abs(power);
    // Sideways against the way the boat came in, and upwards. A boat from the left at power 0.5
    // gets -20 across and 15 up.
    const engine::Vec2 impulse{p * (directionFromLeftToRight ? -40.f : 40.f), p * 30};
    _boatBody->AddImpulse(impulse);
    if (_particleSystem) {
      _particleSystem->forceX = engine::FloatRange(1.5f, impulse.x);
      _particleSystem->forceY = engine::FloatRange(1.5f, impulse.y);
      _particleSystem->Play();
    }
    PlaySound();
    // Clears Draw, without which OnFrame would push the boat again on the next frame.
    ResetCatapult();
  }

  void PlaySound() {
    if (play) play->PlaySoundClip2(0, 1);
  }

  // Lets the palm swing back to straight from whatever bend it has. It runs at the start, when the
  // boat leaves and after a fling, so an earlier swing is killed first, or two tweens would write
  // the same parameter.
  void ResetCatapult() {
    anim->SetBool(_draw, false);
    _tween.Kill();
    _tween = engine::tween::Value(*this, anim->GetFloat(_bend), 0.5f, 2, [this](float bend) {
               anim->SetFloat(_bend, bend);
             }).SetEase(engine::Ease::OutElastic);
  }

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> root;  // the palm's foot
  engine::Ref<engine::ParticleSystem> _particleSystem;
  float maxSpeed = 10;  // a boat faster than this sails through
  engine::Ref<Kivo::Common::Sound> play;
  std::string _draw = "Draw";
  std::string _bend = "Bend";  // 0.5 is straight
  engine::Ref<engine::Object> _boat;
  engine::Ref<engine::Body> _boatBody;
  float _boatSize = 0;
  float _offset = 0;
  // Taken from the speed at entry; it picks the side the palm bends to and the way the boat is
  // pushed.
  bool directionFromLeftToRight = true;
  engine::Tween _tween;
};
ENGINE_COMPONENT(Catapult);

// Turns its object to face away from a target.
class CatapultPalmLookAt final : public engine::Component {
 public:
  static void Describe(engine::Type<CatapultPalmLookAt>& type) {
    type.Field("_target", &CatapultPalmLookAt::_target, engine::Required);
  }

 private:
  void OnFrame() override {
    diff = engine::Normalized(Owner().Position() - _target->Position());
    rot_z = engine::Degrees(std::atan2(diff.y, diff.x));
    // The 90 degrees are taken off so that the object's up axis points away from the target:
    // straight above it the angle is 90 and the object stands upright, level on its right it turns
    // to -90.
    Owner().SetEuler({0, 0, rot_z - 90});
  }

  engine::Ref<engine::Object> _target;
  engine::Vec3 diff{0};
  float rot_z = 0;
};
ENGINE_COMPONENT(CatapultPalmLookAt);

// The catapult's vine: a line from the palm's crown to the ring on the water, wherever the boat has pulled the ring.
class CatapultVine final : public engine::Component {
 public:
  static void Describe(engine::Type<CatapultVine>& type) {
    type.Field("_from", &CatapultVine::_from, engine::Required)
        .Field("_to", &CatapultVine::_to, engine::Required)
        .Field("_sag", &CatapultVine::_sag);
  }

 private:
  void OnCreate() override {
    _line = Get<engine::LineRenderer>();
    // The points below are world positions, so the line must not add its own object's transform to
    // them.
    _line->worldSpace = true;
  }
  // Drawn late in the frame, so that the ends are read after the frame's ordinary updates have
  // moved them.
  void OnLateFrame() override {
    const engine::Vec3 from = _from->Position(), to = _to->Position();
    constexpr int kPoints = 6;
    _line->points.resize(kPoints);
    for (int i = 0; i < kPoints; ++i) {
      const float t = static_cast<float>(i) / (kPoints - 1);
      // It hangs slack at rest and pulls straight as the ring is drawn away.
      const float slack = std::max(0.f, _sag - 0.25f * engine::Distance(from, to) + 1.5f);
      // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the ends stay on their
      // objects. With the default sag, ends 6 units apart hang by 0.6 - 1.5 + 1.5 = 0.6, and from
      // 8.4 units on the line is straight.
      _line->points[i] = engine::Lerp(from, to, t) - engine::Vec3(0, slack * 4 * t * (1 - t), 0);
    }
  }

  engine::Ref<engine::Object> _from, _to;
  float _sag = 0.6f;  // units, at the middle of a vine at rest
  engine::Ref<engine::LineRenderer> _line;
};
ENGINE_COMPONENT(CatapultVine);
