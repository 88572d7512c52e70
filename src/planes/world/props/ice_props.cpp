// The ice of the sky: a fortress whose loose blocks the plane knocks into the sea, and penguins who slide off an
// iceberg in turn.

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "planes/plane_data.h"
#include "planes/vehicle/plane_hit_trigger.h"
#include "planes/vehicle/plane_landing_controller.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Planes {

using engine::Ref;
using engine::Vec3;

namespace IceFortress {

// A loose block of the ice fortress: knocked into the sea, it splashes and sinks.
class IceFortressPart final : public engine::Component {
 public:
  static void Describe(engine::Type<IceFortressPart>& type) {
    type.Field("soundHittingWater", &IceFortressPart::soundHittingWater)
        .Field("_immersionDistance", &IceFortressPart::_immersionDistance)
        .Field("_immersionDuration", &IceFortressPart::_immersionDuration)
        .Property("IsSunk", &IceFortressPart::IsSunk);
  }

  // True from the moment the block touches the water, while it is still sinking.
  bool IsSunk() const { return _sunk; }

  std::vector<engine::Asset<engine::AudioClip>> soundHittingWater;

 private:
  void OnCreate() override {
    _particleSystem = Get<engine::ParticleSystem>();
    // The block's own particle system is preferred and a child's is the fallback. Any of these
    // parts may be absent, so each use tests for it.
    if (!_particleSystem) _particleSystem = Owner().GetInChildren<engine::ParticleSystem>();
    _rigid = Get<engine::Body>();
    _iceCollider = Get<engine::Collider>();
  }
  void OnEnable() override {
    // Removing first keeps a single subscription to the static landing event.
    Vehicles::PlaneLandingController::onLanding.RemoveListener(this, &IceFortressPart::DisableCollisionWithPlane);
    Vehicles::PlaneLandingController::onLanding.AddListener(this, &IceFortressPart::DisableCollisionWithPlane);
    // SetEmission flips the current state instead of setting one, so the splash depends on
    // starting from off.
    if (_particleSystem) _particleSystem->SetEmission(false);
    if (_iceCollider) _iceCollider->SetEnabled(true);
  }
  void OnDisable() override {
    Vehicles::PlaneLandingController::onLanding.RemoveListener(this, &IceFortressPart::DisableCollisionWithPlane);
    _immersion.Kill();
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag("Water")) return;
    _sunk = true;
    if (_iceCollider) _iceCollider->SetEnabled(false);
    // With its axes and rotation frozen, the body no longer falls or spins by physics, and the
    // tween below alone carries the block down.
    if (_rigid) _rigid->freezeX = _rigid->freezeY = _rigid->freezeRotation = true;
    SetEmission();
    CancelCall("SetEmission");
    CallAfter("SetEmission", 0.2f, [this] { SetEmission(); });  // a splash of a fifth of a second
    _immersion.Kill();
    // The target is counted from where the block met the water: entering at height 2 with the
    // default distance of 10, it ends at -8 after five seconds.
    _immersion = engine::tween::Move(Owner(), Owner().Position() - Vec3(0, _immersionDistance, 0), _immersionDuration);
    // Only the first clip in the list is played; an empty list or an unset first entry makes no
    // sound.
    if (!soundHittingWater.empty() && soundHittingWater.front())
      Common::SoundsPlayer::Instance()->PlaySoundOneShot(soundHittingWater.front(), Owner().Position(), 1, 40);
  }

  // Called twice per splash: the first call turns emission on and the delayed one turns it off.
  void SetEmission() {
    if (_particleSystem) _particleSystem->SetEmission(!_particleSystem->emissionEnabled);
  }

  // Once the plane lands, the blocks are no longer in its way.
  void DisableCollisionWithPlane() {
    if (!_iceCollider) return;
    const auto& record = Outdoor::PlaneData::instance;
    // Each link to the plane's collider can be missing, and then nothing is ignored. Only the
    // pairing with that one collider is dropped, so the block can still meet the water.
    if (record && record->currentPlaneHitTrigger && record->currentPlaneHitTrigger->hitTriggerCollider)
      _iceCollider->Ignore(*record->currentPlaneHitTrigger->hitTriggerCollider);
  }

  float _immersionDistance = 10;
  float _immersionDuration = 5;  // seconds
  Ref<engine::Body> _rigid;
  Ref<engine::Collider> _iceCollider;
  Ref<engine::ParticleSystem> _particleSystem;
  engine::Tween _immersion;
  bool _sunk = false;
};
ENGINE_COMPONENT(IceFortressPart);

}  // namespace IceFortress

namespace PenguinSlide {

// Penguins take turns down the slide: one jumps off the end and tumbles while the next waits its turn.
class PenguinSlideJump final : public engine::Component {
 public:
  static void Describe(engine::Type<PenguinSlideJump>& type) {
    type.Field("_penguins", &PenguinSlideJump::_penguins, engine::Required)
        .Field("_startPosition", &PenguinSlideJump::_startPosition)
        .Field("_jumpHeight", &PenguinSlideJump::_jumpHeight)
        .Field("_jumpOffsetX", &PenguinSlideJump::_jumpOffsetX)
        .Field("_jumpOffsetY", &PenguinSlideJump::_jumpOffsetY)
        .Field("_jumpInvokeDelay", &PenguinSlideJump::_jumpInvokeDelay)
        .Field("_jumpDuration", &PenguinSlideJump::_jumpDuration)
        .Field("_hideOffsetY", &PenguinSlideJump::_hideOffsetY)
        .Field("_hideDuration", &PenguinSlideJump::_hideDuration)
        .Action("Tap", &PenguinSlideJump::Tap)
        .Action("StartInfinityJump", &PenguinSlideJump::StartInfinityJump)
        .Property("CurrentPenguinIndex", &PenguinSlideJump::CurrentPenguinIndex);
  }

  int CurrentPenguinIndex() const { return _currentPenguinIndex; }

  // Starts one turn: the current penguin plays Hit at the start position, and Jump follows after
  // _jumpInvokeDelay. _jumping refuses further taps until the closing call of the jump sequence,
  // so turns do not overlap.
  void Tap() {
    if (_jumping || _penguins.empty()) return;
    _jumping = true;
    // The index is advanced after a landing without wrapping, so it can equal the list size
    // between turns. With three penguins it reads 3 after the last jump and becomes 0 here.
    if (_currentPenguinIndex >= static_cast<int>(_penguins.size())) _currentPenguinIndex = 0;
    _currentPenguin = _penguins[_currentPenguinIndex];
    // The modulo brings the last penguin's successor back to the front: index 2 of three gives 0.
    const int next = (_currentPenguinIndex + 1) % static_cast<int>(_penguins.size());
    engine::tween::LocalMoveY(_penguins[next]->Owner(), _hideOffsetY, _hideDuration);
    ResetPenguin(*_currentPenguin);
    _currentPenguin->SetTrigger("Hit");
    CancelCall("Jump");
    CallAfter("Jump", _jumpInvokeDelay, [this] { Jump(); });
  }

  // If a jump is under way, Tap returns at once, but the stored flag makes the landing start the
  // next turn. Passing false lets the current jump finish and ends the chain there.
  void StartInfinityJump(bool value) {
    _infinityJump = value;
    if (value) Tap();
  }

 private:
  static constexpr float kEndRotation = -130;

  // Stopping midway means the landing call that clears _jumping will not come, so the flag is
  // cleared by hand; otherwise Tap would refuse after the object is enabled again. The endless
  // mode also has to be asked for anew.
  void OnDisable() override {
    _jumpSequence.Kill();
    CancelCall("Jump");
    for (const Ref<engine::Animator>& penguin : _penguins)
      if (penguin) ResetPenguin(*penguin);
    _jumping = false;
    _infinityJump = false;
  }

  void ResetPenguin(engine::Animator& penguin) const {
    penguin.Owner().SetLocalPosition(_startPosition);
    penguin.Owner().SetLocalRotation(engine::FromAngle(0));
    // Jump leaves the animator switched off, so a penguin stopped in mid-air needs it turned on
    // again here.
    penguin.SetEnabled(true);
    penguin.Rebind();
  }

  void Jump() {
    if (!_currentPenguin) return;
    engine::Animator& penguin = *_currentPenguin;
    // While the animator is off it cannot write over the position and rotation that the tweens
    // set.
    penguin.SetEnabled(false);
    // One draw scales sideways distance, height and duration together, so a short hop is also low
    // and quick; the drop is not scaled. With the defaults and r = 0.5, the penguin lands 10
    // across and 5 down after 0.5 seconds, and its turn runs from 0.1 to 0.35 seconds.
    const float r = engine::RandomRange(0.3f, 1.f);
    const Vec3 from = penguin.Owner().LocalPosition();
    _jumpSequence.Kill();
    _jumpSequence =
        engine::Sequence(*this)
            .Append(engine::tween::LocalJump(penguin.Owner(), from + Vec3(r * _jumpOffsetX, _jumpOffsetY, 0),
                                             r * _jumpHeight, 1, r * _jumpDuration)
                        .SetEase(engine::Ease::OutFlash))
            .Insert(0.1f, engine::tween::LocalRotate(penguin.Owner(), kEndRotation, 0.5f * r * _jumpDuration))
            .AppendCall(this, [this] {
              if (_currentPenguin) {
                _currentPenguin->Rebind();
                // The animator has been off since the jump began, so it is switched on before it
                // is given FellDown.
                _currentPenguin->SetEnabled(true);
                _currentPenguin->SetTrigger("FellDown");
              }
              // Both the flag and the index must change before Tap: with the flag still set Tap
              // would return and break the chain, and with the old index the same penguin would go
              // again.
              _jumping = false;
              ++_currentPenguinIndex;
              if (_infinityJump) Tap();
            });
  }

  std::vector<Ref<engine::Animator>> _penguins;  // in turn order
  Vec3 _startPosition{0};
  float _jumpHeight = 10;
  float _jumpOffsetX = 20;
  float _jumpOffsetY = -5;
  float _jumpInvokeDelay = 2;  // seconds
  float _jumpDuration = 1;
  float _hideOffsetY = -1;
  float _hideDuration = 3;
  Ref<engine::Animator> _currentPenguin;
  engine::Tween _jumpSequence;
  bool _jumping = false;
  bool _infinityJump = false;
  int _currentPenguinIndex = 0;
};
ENGINE_COMPONENT(PenguinSlideJump);

}  // namespace PenguinSlide

}  // namespace Kivo::Planes
