/*
 * Lets a thing be eaten in bites, either by a tap or by the plane, as its configuration chooses.
 * OnPress and OnTriggerEnter both turn away the kind of contact that is not configured and pass
 * the other on to EatPart. There the state moves one trigger on and goes to the animator before
 * sound and particles. Disabling the object forgets the state, so the next bite is the first
 * again.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace Kivo::Planes {
namespace Environment {

enum class InteractionType { ByTap, ByPlane };

}  // namespace Environment

namespace Eatable {

using engine::LogInfo;
using engine::LogWarning;
using Environment::InteractionType;

// Is eaten bite by bite: each bite sets the next of its triggers, round and round.
class Eatable final : public engine::Component {
 public:
  static void Describe(engine::Type<Eatable>& type) {
    type.Field("_playerTag", &Eatable::_playerTag)
        .Field("_eatAudio", &Eatable::_eatAudio)
        .Field("_currentState", &Eatable::_currentState)
        .Field("_stateMachine", &Eatable::_stateMachine)
        .Field("_stateTriggers", &Eatable::_stateTriggers, engine::Required)
        .Field("_audioSource", &Eatable::_audioSource)
        .Field("_particles", &Eatable::_particles)
        .Field("_interactionType", &Eatable::_interactionType)
        .Action("EatPart", &Eatable::EatPart);
  }

  // The animator is the one thing a bite cannot do without. Sound and particles come after the
  // trigger, so a missing reference there does not undo the bite.
  void EatPart() {
    if (!_stateMachine) return LogInfo("Can't be eated");
    _currentState = NextState();
    _stateMachine->SetTrigger(_currentState);

    if (!_audioSource) return LogWarning("Audio source missing reference");
    if (!_eatAudio) return;
    _audioSource->SetClip(_eatAudio);
    _audioSource->Play();
    if (!_particles) return LogWarning("Particles missing reference");
    _particles->Play();
  }

 private:
  // Its animator starts over when it is put away, and so must the bites.
  void OnDisable() override { _currentState.clear(); }

  void OnPress() override {
    if (_interactionType != InteractionType::ByTap) return LogInfo("Eatable logic Can be processed only by plane");
    EatPart();
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (_interactionType != InteractionType::ByPlane) return LogInfo("Eatable logic can be processed only by tap");
    const bool isPlayer = other.HasTag(_playerTag);
    if (!_stateMachine) LogWarning("State machine reference missing");
    if (!isPlayer) LogInfo("This is not a player");
    // Without an animator the call still goes on to EatPart, which stops at its own test.
    if (_stateMachine && !isPlayer) return LogInfo("Can't be processed");
    EatPart();
  }

  // With triggers A, B, C, a cleared state matches none and gives A; A gives B, and C runs off the
  // end and gives A again. The list must not be empty, and its names must differ: find stops at
  // the first match, so A, B, A, C would never reach C.
  const std::string& NextState() const {
    auto state = std::ranges::find(_stateTriggers, _currentState);
    if (state != _stateTriggers.end()) ++state;
    return state == _stateTriggers.end() ? _stateTriggers.front() : *state;
  }

  std::string _playerTag;
  engine::Asset<engine::AudioClip> _eatAudio;
  std::string _currentState;  // the last trigger set
  engine::Ref<engine::Animator> _stateMachine;
  std::vector<std::string> _stateTriggers;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::ParticleSystem> _particles;
  InteractionType _interactionType = InteractionType::ByTap;
};
ENGINE_COMPONENT(Eatable);

}  // namespace Eatable
}  // namespace Kivo::Planes
