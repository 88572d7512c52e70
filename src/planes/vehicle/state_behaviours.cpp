#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "planes/vehicle/plane_behaviour.h"

namespace Kivo::Planes::Vehicles::StateMachine {

// Tells the plane that its wheels are out for as long as the state lasts.
class ChassisBehaviour final : public engine::StateBehaviour {
  void OnStateEnter(engine::Animator&) override { Get<PlaneBehaviour>()->ChangeChassisState(true); }
  void OnStateExit(engine::Animator&) override { Get<PlaneBehaviour>()->ChangeChassisState(false); }
};
ENGINE_COMPONENT(ChassisBehaviour);

class TurnBehaviour final : public engine::StateBehaviour {
  void OnStateExit(engine::Animator& animator) override { animator.SetBool("Turn", false); }
};
ENGINE_COMPONENT(TurnBehaviour);

}  // namespace Kivo::Planes::Vehicles::StateMachine

namespace Kivo::Planes::StateMachine {

// Opens a state with a sound from the object's own source, and perhaps with particles.
class SoundsAndParticlesSwitcher final : public engine::StateBehaviour {
 public:
  static void Describe(engine::Type<SoundsAndParticlesSwitcher>& type) {
    type.Base<engine::StateBehaviour>()
        .Field("_audio", &SoundsAndParticlesSwitcher::_audio)
        .Field("_particles", &SoundsAndParticlesSwitcher::_particles);
  }

 private:
  void OnStateEnter(engine::Animator&) override {
    const auto source = Get<engine::AudioSource>();
    if (!source) return;
    source->SetClip(_audio);
    source->Play();
    if (_particles) _particles->Play();
  }

  engine::Asset<engine::AudioClip> _audio;
  engine::Ref<engine::ParticleSystem> _particles;
};
ENGINE_COMPONENT(SoundsAndParticlesSwitcher);

}  // namespace Kivo::Planes::StateMachine
