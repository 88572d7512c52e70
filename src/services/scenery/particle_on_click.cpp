// A burst of particles that a tap sets off, once until it has stopped.

#include "engine/engine.h"
#include "engine/particles/particle_system.h"

using engine::ParticleSystem;

class ParticleOnClick final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticleOnClick>& type) {
    type.Field("_particleSystem", &ParticleOnClick::_particleSystem)
        .Field("_playDuration", &ParticleOnClick::_playDuration)
        .Field("OnTouch", &ParticleOnClick::OnTouch);
  }

 private:
  void OnPress() override {
    if (!_particleSystem || IsCallPending("Stop")) return;
    _particleSystem->Play();
    CallAfter("Stop", _playDuration, [this] { _particleSystem->Stop(); });
    OnTouch.Dispatch();
  }

  engine::Ref<ParticleSystem> _particleSystem;
  float _playDuration = 3;  // taps are ignored meanwhile
  engine::ActionEvent OnTouch;
};
ENGINE_COMPONENT(ParticleOnClick);
