/*
 * Plays the engine's sound for the current flying state, cross-fading from one audio source to
 * another. A state signal reaches ChangeSoundState, which looks up the category and then mutes,
 * plays a one-shot or calls PlaySound. VolumeTarget is the shared bookkeeping: at most one source
 * has 1, and the sources at 0 are free to take the next sound.
 */
#include "planes/audio/air_vehicle_sound.h"

#include "engine/tween/tween.h"
#include "services/sound/audio_source_extension.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Planes::Audio::AirVehicle {

namespace AudioSourceExtension = Kivo::Common::Audio::AudioSourceExtension;

void AirVehicleSoundCategory::Describe(engine::Type<AirVehicleSoundCategory>& type) {
  type.Field("_flyingState", &AirVehicleSoundCategory::_flyingState)
      .Field("_loop", &AirVehicleSoundCategory::_loop)
      .Field("_playOneShot", &AirVehicleSoundCategory::_playOneShot)
      .Field("_sound", &AirVehicleSoundCategory::_sound);
}
ENGINE_RESOURCE(AirVehicleSoundCategory);

void AirVehicleAudioSource::Describe(engine::Type<AirVehicleAudioSource>& type) {
  type.Field("audioSource", &AirVehicleAudioSource::audioSource, engine::Required);
}

void AirVehicleSound::Describe(engine::Type<AirVehicleSound>& type) {
  type.Field("_volumeDuration", &AirVehicleSound::_volumeDuration)
      .Field("_airVehicleAudioSources", &AirVehicleSound::_airVehicleAudioSources)
      .Field("_airSoundCategories", &AirVehicleSound::_airSoundCategories);
}

void AirVehicleSound::OnEnable() {
  FlyingStateSignal().AddListener(this, &AirVehicleSound::ChangeSoundState);
  // Starts silent with all targets at 0, so the first sound waits for a state signal.
  TurnOffAudioSources();
}

void AirVehicleSound::OnDisable() {
  FlyingStateSignal().RemoveListener(this, &AirVehicleSound::ChangeSoundState);
  TurnOffAudioSources();
}

engine::Asset<AirVehicleSoundCategory> AirVehicleSound::GetAirSoundCategory(AirVehicleFlyingState state) const {
  // If two categories name the same state, the first in the list wins.
  const auto found =
      std::ranges::find(_airSoundCategories, state, [](const auto& each) { return each->FlyingState(); });
  return found == _airSoundCategories.end() ? nullptr : *found;
}

void AirVehicleSound::ChangeSoundState(AirVehicleFlyingState state) {
  const auto category = GetAirSoundCategory(state);
  // A state without a category or without a clip is a silent one: the running sound fades out.
  if (!category || !category->Sound()) return MuteAllAudioSources();
  if (category->PlayOneShot()) return Kivo::Common::SoundsPlayer::Instance()->PlaySoundOneShot(category->Sound());
  PlaySound(category->Sound(), category->Loop());
}

void AirVehicleSound::PlaySound(const Kivo::Common::Audio::Clip& sound, bool loop) {
  // Must be looked up before the muting, which sets all targets to 0 and would make the first
  // source look idle every time. With A at 1 and B at 0, B takes the new sound while A fades, and
  // the next change picks A again. A cross-fade thus needs at least two sources.
  const auto idle = std::ranges::find(_airVehicleAudioSources, 0.f, &AirVehicleAudioSource::VolumeTarget);
  MuteAllAudioSources();
  if (idle == _airVehicleAudioSources.end()) return;
  idle->VolumeTarget = 1;
  // Ends the fade to 0 that the muting has just begun on this source, which would otherwise pull
  // against the fade of the new sound.
  idle->fade.Kill();
  idle->fade = AudioSourceExtension::ChangeSoundSmoothly(*idle->audioSource, sound, loop, _volumeDuration);
}

// Every earlier fade ends here, so none can bring up a source that has been given up.
void AirVehicleSound::MuteAllAudioSources() {
  for (AirVehicleAudioSource& each : _airVehicleAudioSources) {
    each.VolumeTarget = 0;
    each.fade.Kill();
    // Comes before the new fade is made, or it would end that one too.
    engine::tween::KillAll(*each.audioSource);
    each.fade = AudioSourceExtension::ChangeVolume(*each.audioSource, 0, _volumeDuration);
  }
}

void AirVehicleSound::TurnOffAudioSources() {
  // Called for its resets: it sets the targets to 0 and ends the earlier tweens. The fades that it
  // begins are then killed below, since here the sources must fall silent at once and a live fade
  // would go on writing the volume.
  MuteAllAudioSources();
  for (AirVehicleAudioSource& each : _airVehicleAudioSources) {
    each.fade.Kill();
    each.audioSource->SetVolume(0);
    each.audioSource->Stop();
  }
}

ENGINE_COMPONENT(AirVehicleSound);

}  // namespace Kivo::Planes::Audio::AirVehicle
