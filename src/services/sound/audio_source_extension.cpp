/*
 * Swaps, stops and fades sounds on a source that the caller provides. The sharp changes act at
 * once, while the smooth ones go through OnceSilent, which brings the volume to zero and then runs
 * the caller's action, followed by the swap or the stop.
 */
#include "services/sound/audio_source_extension.h"

#include "engine/tween/tween.h"

namespace Kivo::Common::Audio::AudioSourceExtension {
namespace {

// At zero volume ChangeVolume would return an empty tween with no end to wait for, so `then` runs
// here directly, before the caller gets its empty tween back.
engine::Tween OnceSilent(engine::AudioSource& source, float fadeDuration, const engine::Listener<>& then) {
  if (source.Volume() != 0) return ChangeVolume(source, 0, fadeDuration).OnComplete(then);
  then();
  return {};
}

}  // namespace

engine::Tween ChangeVolume(engine::AudioSource& source, float targetVolume, float volumeFadeDuration) {
  if (source.Volume() == targetVolume) return {};
  return engine::tween::Volume(source, targetVolume, volumeFadeDuration);
}

void ChangeSoundSharply(engine::AudioSource& source, const Clip& sound) {
  ChangeSoundSharply(source, sound, source.Loops());
}

void ChangeSoundSharply(engine::AudioSource& source, const Clip& sound, bool loop) {
  source.Stop();
  source.SetLoop(loop);
  source.SetClip(sound);
  source.Play();
}

void ChangeSoundWithIncreasedVolume(engine::AudioSource& source, const Clip& sound, bool loop,
                                    float volumeFadeDuration) {
  ChangeSoundSharply(source, sound, loop);
  // The fade starts from the present volume, so a source already at 1 plays the new sound at full
  // volume from the start.
  ChangeVolume(source, 1, volumeFadeDuration);
}

engine::Tween ChangeSoundSmoothly(engine::AudioSource& source, const Clip& sound, bool loop, float volumeFadeDuration,
                                  const engine::Listener<>& action) {
  // The clip and the action are copied, so they may be temporaries, but the source is held by
  // reference and must still exist when the fade ends.
  return OnceSilent(source, volumeFadeDuration, [=, &source] {
    action();
    ChangeSoundWithIncreasedVolume(source, sound, loop, volumeFadeDuration);
  });
}

engine::Tween StopSoundSmoothly(engine::AudioSource& source, float volumeFadeDuration,
                                const engine::Listener<>& action) {
  return OnceSilent(source, volumeFadeDuration, [action, &source] {
    action();
    source.Stop();
  });
}

}  // namespace Kivo::Common::Audio::AudioSourceExtension
