#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

// The particles and the looping sound of the tool in hand. They hang under its object and run while a finger paints.
class ToolEffects final : public engine::Component {
 public:
  // Replaces the particles by a stopped copy of a template; none leaves the tool without.
  void SetParticle(engine::Ref<engine::Object> prefab, engine::Color32 color);
  void SetAudio(const engine::Asset<engine::AudioClip>& clip);
  void SetColor(engine::Color32 color);

  void PlayParticlesAt(engine::Vec2 worldPoint);
  void PlayAudio();
  void Stop();

 private:
  engine::Ref<engine::ParticleSystem> m_ParticlePS;
  float m_ParticleStartRate = 0;
  engine::Ref<engine::AudioSource> m_AudioSource;
};
