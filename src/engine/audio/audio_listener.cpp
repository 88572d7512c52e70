/*
 * Listeners are in the mixer's list just while enabled; enabling one again puts it last, where the
 * mixer looks.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"
#include "engine/core/service.h"

namespace engine {

void AudioListener::OnEnable() { Service<Mixer>().AddListener(*this); }
void AudioListener::OnDisable() { Service<Mixer>().RemoveListener(*this); }

ENGINE_COMPONENT(AudioListener);
ENGINE_COMPONENT(AudioLowPassFilter);

}  // namespace engine
