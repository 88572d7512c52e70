/*
 * Chooses what the exhaust shows: cruising puffs, picked-up sprites for a while, or nothing once
 * the line has taken over. PlaneBehaviour calls SetIsTrail on each change of mode, while signals
 * bring pickups, flying states and scaling. `_customTimer` arbitrates between the two particle
 * systems: while it is alive the puffs may not start, and when it runs out it asks for them again.
 * The pickup's sounds run in a routine of their own, which has to be stopped separately.
 */
#include "planes/trail/trail_controller.h"

#include "engine/tween/tween.h"
#include "planes/vehicle/plane_behaviour.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Planes::Trail {
namespace {

namespace Messaging = Utils::Messaging;
namespace tween = engine::tween;
using Vehicles::PlaneBehaviour;
using Vehicles::PlaneMode;

// Together with the delay this sets how long a pickup lasts: 10 * 0.7 = 7 seconds, for the sprites
// as for the sounds.
constexpr int ParticlesCount = 10;
constexpr float ParticleSoundDelay = 0.7f;  // seconds
constexpr float kTrailDelay = 0.3f;

}  // namespace

void TrailController::Describe(engine::Type<TrailController>& type) {
  type.Field("_customParticle", &TrailController::_customParticle, engine::Required)
      .Field("_autopilotParticle", &TrailController::_autopilotParticle, engine::Required)
      .Field("_delayEatParticle", &TrailController::_delayEatParticle)
      .Property("IsTrail", &TrailController::IsTrail);
}

void TrailController::OnEnable() {
  FlyingStateSignal().AddListener(this, &TrailController::PlaneModeChanged);
  Signals::Get<Messaging::TrailParticleChangeSignal>().AddListener(this, &TrailController::TakeParticles);
  Signals::Get<Messaging::TrailParticlesScaleSignal>().AddListener(this, &TrailController::ScaleParticles);
  Signals::Get<Messaging::PlanesTrailInitializeSignal>().AddListener(this, &TrailController::SetParticlesState);
}

void TrailController::OnDisable() {
  FlyingStateSignal().RemoveListenersOf(this);
  Signals::Get<Messaging::TrailParticleChangeSignal>().RemoveListenersOf(this);
  Signals::Get<Messaging::TrailParticlesScaleSignal>().RemoveListenersOf(this);
  Signals::Get<Messaging::PlanesTrailInitializeSignal>().RemoveListenersOf(this);
  _soundRoutine.Stop();
  StopParticles();
}

void TrailController::SetParticlesState(bool on) {
  // Switching on begins clean as well; the puffs then wait for a change of mode or the end of a
  // pickup.
  StopParticles();
  SetParticleEmissionState(on);
  if (!on) _soundRoutine.Stop();
}

void TrailController::SetParticleEmissionState(bool on) {
  if (!on) StopParticles();
  // Scale hides the systems without switching their objects off: 0 is unseen, 1 is full size.
  for (const auto& system : {_customParticle, _autopilotParticle}) system->Owner().SetLocalScale(on ? 1.f : 0.f);
}

void TrailController::StopParticles() {
  CancelCall("PlayCustomParticle");
  // Left running, the timer would end by starting the puffs again.
  _customTimer.Kill();
  _customParticle->Stop();
  _autopilotParticle->Stop();
}

void TrailController::PlaneModeChanged(AirVehicleFlyingState state) {
  // Only the puffs end at take-off; a pickup's sprites play on. None silences everything.
  if (state == AirVehicleFlyingState::TakeOff) _autopilotParticle->Stop();
  if (state != AirVehicleFlyingState::None) return;
  StopParticles();
  _soundRoutine.Stop();
}

void TrailController::SetIsTrail(bool isTrail) {
  // Each call starts from false, so IsTrail drops for 0.3 seconds even if it was already true.
  // Slowing down within that time kills the wait, and the line never takes over.
  _isTrail = false;
  _trailDelay.Kill();
  if (!isTrail) return PlayAutopilotParticle();
  _trailDelay = tween::After(this, kTrailDelay, this, [this] {
    _autopilotParticle->Stop();
    _isTrail = true;
  });
}

void TrailController::PlayAutopilotParticle() {
  // PlaneBehaviour stores its new mode before it calls SetIsTrail, so this reads the mode just
  // entered.
  const PlaneMode mode = Get<PlaneBehaviour>()->Mode();
  if (!_customTimer.IsAlive() && (mode == PlaneMode::Autopilot || mode == PlaneMode::Turn)) _autopilotParticle->Play();
}

void TrailController::TakeParticles(const Sprites& sprites, const Kivo::Common::Audio::Clip& sound) {
  _customParticle->sprites = sprites;
  // The sprites change at once but play only after the delay, while the sound routine starts
  // counting now.
  CallAfter("PlayCustomParticle", _delayEatParticle, &TrailController::PlayCustomParticle);
  if (!sound) return;
  _soundRoutine.Stop();
  _soundRoutine = Start(PlayParticleSound(sound));
}

void TrailController::PlayCustomParticle() {
  _autopilotParticle->Stop();
  _customParticle->Play();
  _customTimer.Kill();
  _customTimer = tween::After(this, ParticlesCount * ParticleSoundDelay, this, [this] {
    // Cleared first, because PlayAutopilotParticle refuses to start the puffs while this handle
    // counts as alive.
    _customTimer = {};
    _customParticle->Stop();
    PlayAutopilotParticle();
  });
}

// Takes the clip by value, since the routine outlives the signal's reference. It waits before each
// sound, so they fall at 0.7, 1.4 and so on up to 7 seconds.
engine::Routine TrailController::PlayParticleSound(Kivo::Common::Audio::Clip sound) {
  for (int i = 0; i < ParticlesCount; ++i) {
    co_await engine::Seconds(ParticleSoundDelay);
    Kivo::Common::SoundsPlayer::Instance()->PlaySoundOneShot(sound);
  }
}

void TrailController::ScaleParticles(float scale) {
  _scaling.Kill();
  _scaling = engine::Sequence(*this)
                 .Append(tween::Scale(_customParticle->Owner(), scale, 0.5f))
                 .Join(tween::Scale(_autopilotParticle->Owner(), scale, 0.5f))
                 .OnComplete(this, [this, scale] { SetParticleEmissionState(scale > 0.1f); });
}

ENGINE_COMPONENT(TrailController);

}  // namespace Kivo::Planes::Trail
