/*
 * Sends both kinds of shared sound to SoundsPlayer, at the position the object has at the time of
 * the call. SingleSound leaves the playing to its asset, which holds the clip;
 * PlayingSingleSoundCategory picks the clip itself, because the place in the list belongs to the
 * object and not to the shared asset. In both, a missing asset makes the call do nothing.
 */
#include "services/sound/single_sound.h"

#include "engine/core/random.h"
#include "services/sound/sounds_player.h"

namespace Common::Audio {

using Kivo::Common::SoundsPlayer;

void PlayingSingleSound::Describe(engine::Type<PlayingSingleSound>& type) {
  type.Field("audioClip", &PlayingSingleSound::audioClip);
}

// Changes nothing in the asset, so many objects can use the same one; place, volume and range come
// from the caller.
void PlayingSingleSound::PlaySingleClip(const engine::Object& place, float volume, float maxDistance) const {
  SoundsPlayer::Instance()->PlaySoundOneShot(audioClip, place.Position(), volume, maxDistance);
}

ENGINE_RESOURCE(PlayingSingleSound);

void SingleSoundCategory::Describe(engine::Type<SingleSoundCategory>& type) {
  type.Field("_sounds", &SingleSoundCategory::_sounds)
      .Field("_useRandom", &SingleSoundCategory::_useRandom)
      .Field("_volume", &SingleSoundCategory::_volume)
      .Field("_maxDistance", &SingleSoundCategory::_maxDistance);
}

ENGINE_RESOURCE(SingleSoundCategory);

void SingleSound::Describe(engine::Type<SingleSound>& type) {
  type.Field("_volume", &SingleSound::_volume)
      .Field("_maxDistance", &SingleSound::_maxDistance)
      .Field("playingSingleSound", &SingleSound::playingSingleSound)
      .Action("PlaySingleSoundInRange", &SingleSound::PlaySingleSoundInRange)
      .Action("PlaySingleSoundInRangeByDefault", &SingleSound::PlaySingleSoundInRangeByDefault);
}

void SingleSound::Play(float volume, float maxDistance) {
  if (playingSingleSound) playingSingleSound->PlaySingleClip(Owner(), volume, maxDistance);
}

ENGINE_COMPONENT(SingleSound);

void PlayingSingleSoundCategory::Describe(engine::Type<PlayingSingleSoundCategory>& type) {
  type.Field("_volume", &PlayingSingleSoundCategory::_volume)
      .Field("_maxDistance", &PlayingSingleSoundCategory::_maxDistance)
      .Field("singleSoundCategory", &PlayingSingleSoundCategory::singleSoundCategory)
      .Action("PlaySingleSoundInRange", &PlayingSingleSoundCategory::PlaySingleSoundInRange)
      .Action("PlaySingleSoundInRangeByDefault", &PlayingSingleSoundCategory::PlaySingleSoundInRangeByDefault);
}

// The asset is tested before its volume and range are read. Play tests it again for
// PlaySingleSoundInRange, which goes straight there.
void PlayingSingleSoundCategory::PlaySingleSoundInRangeByDefault() {
  if (singleSoundCategory) Play(singleSoundCategory->Volume(), singleSoundCategory->MaxDistance());
}

void PlayingSingleSoundCategory::Play(float volume, float maxDistance) {
  if (!singleSoundCategory) return;
  const auto& clips = singleSoundCategory->Sounds();
  // In order, two clips play as 0, 1, 0. In that mode an empty list gives a null clip, and
  // _counter stays at 0.
  const auto clip =
      singleSoundCategory->UseRandom() ? engine::RandomItem(clips) : Kivo::Common::Audio::NextClip(clips, _counter);
  SoundsPlayer::Instance()->PlaySoundOneShot(clip, Owner().Position(), volume, maxDistance);
}

ENGINE_COMPONENT(PlayingSingleSoundCategory);

}  // namespace Common::Audio
