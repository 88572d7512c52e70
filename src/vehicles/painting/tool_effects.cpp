/*
 * Keeps one particle system and one looping audio source as children of this object. SetParticle
 * and SetAudio prepare them; PlayParticlesAt and PlayAudio may then be called every frame, since
 * each starts only what is not already playing, and Stop ends both.
 */
#include "vehicles/painting/tool_effects.h"

#include "engine/engine.h"

void ToolEffects::SetParticle(engine::Ref<engine::Object> prefab, engine::Color32 color) {
  if (m_ParticlePS) engine::DestroyNow(m_ParticlePS->Owner());
  if (!prefab) return;
  m_ParticlePS = engine::Instantiate(prefab->Get<engine::ParticleSystem>(), {.parent = Owner()});
  m_ParticlePS->Stop();
  // Keeps the template's rate aside and sets the live one to 0, so nothing is emitted until
  // PlayParticlesAt derives a new rate from it.
  m_ParticleStartRate = std::exchange(m_ParticlePS->rateOverTime, 0);
  SetColor(color);
}

void ToolEffects::SetAudio(const engine::Asset<engine::AudioClip>& clip) {
  if (!m_AudioSource) m_AudioSource = engine::CreateObject("Audio", Owner()).Add<engine::AudioSource>();
  m_AudioSource->SetClip(clip);
  m_AudioSource->SetLoop(true);
}

void ToolEffects::SetColor(engine::Color32 color) {
  if (m_ParticlePS) m_ParticlePS->SetStartColor(engine::ToColor(color));
}

void ToolEffects::PlayParticlesAt(engine::Vec2 worldPoint) {
  if (!m_ParticlePS) return;
  m_ParticlePS->Owner().SetPosition(worldPoint);
  if (!m_ParticlePS->IsPlaying()) m_ParticlePS->Play();
  // A stored rate of 20 and a random value of 0.5 give 12; the 0.1 keeps some flow at a random
  // value of 0.
  m_ParticlePS->rateOverTime = m_ParticleStartRate * (engine::RandomValue() + 0.1f);  // it sputters, as paint does
}

void ToolEffects::PlayAudio() {
  if (m_AudioSource && m_AudioSource->Clip() && !m_AudioSource->IsPlaying()) m_AudioSource->Play();
}

void ToolEffects::Stop() {
  if (m_ParticlePS) {
    if (m_ParticlePS->IsPlaying()) m_ParticlePS->Stop();
    m_ParticlePS->rateOverTime = 0;
  }
  if (m_AudioSource) m_AudioSource->Stop();
}

ENGINE_COMPONENT(ToolEffects);
