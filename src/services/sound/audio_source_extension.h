#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_handle.h"
#include "services/sound/clip_list.h"

// Fades and changes of clip. Where there is nothing to fade, the tween that is returned is not alive.
namespace Kivo::Common::Audio::AudioSourceExtension {

engine::Tween ChangeVolume(engine::AudioSource& source, float targetVolume, float volumeFadeDuration);

void ChangeSoundSharply(engine::AudioSource& source, const Clip& sound);
void ChangeSoundSharply(engine::AudioSource& source, const Clip& sound, bool loop);
void ChangeSoundWithIncreasedVolume(engine::AudioSource& source, const Clip& sound, bool loop,
                                    float volumeFadeDuration);

// These fade out, call `action`, and then change the clip and fade in, or stop. A silent source skips the fade-out.
// Killing the tween cancels all that would follow it.
engine::Tween ChangeSoundSmoothly(engine::AudioSource& source, const Clip& sound, bool loop, float volumeFadeDuration,
                                  const engine::Listener<>& action = {});
engine::Tween StopSoundSmoothly(engine::AudioSource& source, float volumeFadeDuration,
                                const engine::Listener<>& action = {});

}  // namespace Kivo::Common::Audio::AudioSourceExtension
