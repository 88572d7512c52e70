/*
 * Plays an object's clips by three routes. The plain methods hand a clip to the shared
 * SoundsPlayer without a place, the pooling ones add the object's position, _volume and
 * _maxDistance, and the own-source ones set up _audioSource and play on it. Many of them are
 * guarded by Check, which logs a condition that does not hold, and then play nothing.
 */
#include "services/sound/sound.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Common {
namespace {

constexpr std::string_view kNoSound = "Sound doesn't exist for ";
constexpr std::string_view kNoSource = "AudioSource doesn't exist for ";
constexpr std::string_view kNoClips = "Clip not found for ";
constexpr std::string_view kWrongIndex = "Wrong index for ";

}  // namespace

void Sound::Describe(engine::Type<Sound>& type) {
  type.Field("_volume", &Sound::_volume)
      .Field("_maxDistance", &Sound::_maxDistance)
      .Field("_audioSource", &Sound::_audioSource)
      .Field("clip", &Sound::clip)
      .Field("clips", &Sound::clips)
      .Action("PlaySound", &Sound::PlaySound)
      .Action("PlaySoundOneShot", &Sound::PlaySoundOneShot)
      .Action("PlaySoundClip", &Sound::PlaySoundClip)
      .Action("PlayRandomSound", &Sound::PlayRandomSound)
      .Action("StopSoundClip", &Sound::StopSoundClip)
      .Action("PlaySingleClipUsingAudioPooling", &Sound::PlaySingleClipUsingAudioPooling)
      .Action("PlayRandomClipUsingAudioPooling", &Sound::PlayRandomClipUsingAudioPooling)
      .Action("PlayOneClipUsingAudioPoolingByIndex", &Sound::PlayOneClipUsingAudioPoolingByIndex)
      .Action("PlaySoundByOwnAudioSource", &Sound::PlaySoundByOwnAudioSource)
      .Action("PlaySoundOneShotUsingOwnAudioSource", &Sound::PlaySoundOneShotUsingOwnAudioSource)
      .Action("PlaySoundByOwnAudioSourceById", &Sound::PlaySoundByOwnAudioSourceById)
      .Action("PlayRandomSoundByOwnAudioSource", &Sound::PlayRandomSoundByOwnAudioSource)
      .Action("LaunchLoopAudioSource", &Sound::LaunchLoopAudioSource);
}

void Sound::PlaySound() {
  if (Check(bool(clip), kNoSound)) PlaySoundOneShot(clip);
}

void Sound::PlaySoundOneShot(const Audio::Clip& audioClip) { SoundsPlayer::Instance()->PlaySoundOneShot(audioClip); }

// Plays at volume 1, not at _volume, which the pooling and own-source methods use.
void Sound::PlaySoundClip(int index) {
  if (Check(Audio::HasIndex(clips, index), kWrongIndex)) PlaySoundClip2(index, 1);
}

void Sound::PlaySoundClip2(int index, float volume) {
  // The range test has to stand first, as it keeps clips[index] in bounds. A wrong index ends
  // silently here, while PlaySoundClip logs it before calling; a missing clip is logged here.
  if (Audio::HasIndex(clips, index) && Check(bool(clips[index]), kNoSound)) {
    SoundsPlayer::Instance()->PlaySoundOneShot(clips[index], volume);
  }
}

void Sound::PlayRandomSound() { PlayRandomSound(0, static_cast<int>(clips.size())); }

void Sound::PlayRandomSound(int startIndex, int endIndex) {
  // With no clips, both ends are ignored and the single clip is played. Otherwise ClipAt makes an
  // index outside the list a missing clip: a range from 5 up on three clips plays nothing.
  PlaySoundOneShot(clips.empty() ? clip : Audio::ClipAt(clips, engine::RandomRange(startIndex, endIndex)));
}

// Acts on the shared player and does not touch _audioSource.
void Sound::StopSoundClip() { SoundsPlayer::Instance()->StopPlaying(); }

void Sound::PlaySingleClipUsingAudioPooling() { PlayAudioClip(clip, _volume, _maxDistance); }

void Sound::PlayAudioClip(const Audio::Clip& audioClip, float volume, float maxDistance) {
  SoundsPlayer::Instance()->PlaySoundOneShot(audioClip, Owner().Position(), volume, maxDistance);
}

void Sound::PlayRandomClipUsingAudioPooling() { PlayAudioClip(engine::RandomItem(clips), _volume, _maxDistance); }

void Sound::PlayOneClipUsingAudioPoolingByIndex(int index) {
  PlayAudioClip(Audio::ClipAt(clips, index), _volume, _maxDistance);
}

void Sound::PlaySoundByOwnAudioSource() {
  if (Check(bool(clip), kNoSound)) PlaySoundOneShotUsingOwnAudioSource(clip);
}

void Sound::PlaySoundOneShotUsingOwnAudioSource(const Audio::Clip& audioClip) {
  // A missing source is logged, a missing clip is not.
  if (!Check(bool(_audioSource), kNoSource) || !audioClip) return;
  PrepareOwnSource(audioClip);
  _audioSource->PlayOneShot(audioClip);
}

void Sound::PlaySoundByOwnAudioSourceById(int id) {
  if (Check(Audio::HasIndex(clips, id), kWrongIndex)) PlaySoundOneShotUsingOwnAudioSource(clips[id]);
}

void Sound::PlayRandomSoundByOwnAudioSource() {
  if (Check(!clips.empty(), kNoClips)) PlaySoundOneShotUsingOwnAudioSource(engine::RandomItem(clips));
}

void Sound::LaunchLoopAudioSource() {
  if (!Check(bool(_audioSource), kNoSource) || _audioSource->IsPlaying()) return;
  // A clip already on the source wins over the field. PrepareOwnSource leaves its clip there, so
  // once PlaySoundByOwnAudioSourceById(2) has played, a later launch loops clips[2].
  PrepareOwnSource(_audioSource->Clip() ? _audioSource->Clip() : clip);
  _audioSource->SetLoop(true);
  _audioSource->Play();
}

// Returns its condition, so that test and log fit into the caller's if. A wrong index on an object
// named Door logs "Wrong index for Door object".
bool Sound::Check(bool holds, std::string_view complaint) const {
  if (!holds) engine::LogInfo("{}{} object", complaint, Owner().Name());
  return holds;
}

// Needs a source, which both callers have checked, and runs before they play, so that volume and
// range already hold for the new sound.
void Sound::PrepareOwnSource(const Audio::Clip& audioClip) {
  _audioSource->SetVolume(_volume);
  _audioSource->SetMaxDistance(_maxDistance);
  _audioSource->SetClip(audioClip);
}

ENGINE_COMPONENT(Sound);

}  // namespace Kivo::Common
