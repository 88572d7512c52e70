/*
 * Sends one-shots down two routes. Plain ones share the single source that Source() finds or adds
 * on first use, so StopPlaying can silence them together; positional ones each ask the pool for a
 * source, which is given its place, range and volume before it plays.
 */
#include "services/sound/sounds_player.h"

#include "services/sound/audio_pooling.h"
#include "services/sound/scene_instance.h"

namespace Kivo::Common {

void SoundsPlayer::Describe(engine::Type<SoundsPlayer>& type) {
  type.Action("PlaySoundOneShot", &SoundsPlayer::PlaySoundOneShot).Action("StopPlaying", &SoundsPlayer::StopPlaying);
}

engine::Ref<SoundsPlayer> SoundsPlayer::Instance() { return Audio::SceneInstance(_instance, "SoundsPlayer"); }

void SoundsPlayer::PlaySoundOneShot(const Audio::Clip& clip, float volume) { Source().PlayOneShot(clip, volume); }

void SoundsPlayer::PlaySoundOneShot(const Audio::Clip& clip, engine::Vec3 position, float maxDistance) {
  PlaySoundOneShot(clip, position, 1, maxDistance);
}

void SoundsPlayer::PlaySoundOneShot(const Audio::Clip& clip, engine::Vec3 position, float volume, float maxDistance) {
  // Tested before the pool is asked, since the clip's name is read below.
  if (!clip) return;
  auto& source = ::Common::Audio::AudioPooling::Instance()->SetAudioSourceProperties(position, maxDistance, volume);
  source.Owner().SetName(std::string(clip->Name()));
  // The volume is already on the source.
  source.PlayOneShot(clip);
}

void SoundsPlayer::StopPlaying() { Source().Stop(); }

// Not taken in the creation step, since an object created before this one may already play.
engine::AudioSource& SoundsPlayer::Source() {
  if (!_audioSource) _audioSource = Owner().GetOrAdd<engine::AudioSource>();
  return *_audioSource;
}

ENGINE_COMPONENT(SoundsPlayer);

}  // namespace Kivo::Common
