// Rows of sounds that scene events play: the first of a row, or from the third row on, any of it.
#include "engine/engine.h"
#include "services/sound/clip_list.h"
#include "services/sound/sounds_player.h"

namespace Roadvale {

struct SoundData {
  static void Describe(engine::Type<SoundData>& type) { type.Field("_clips", &SoundData::_clips); }
  const Kivo::Common::Audio::ClipList& Clips() const { return _clips; }

  Kivo::Common::Audio::ClipList _clips;
};

// The rows live in an asset, so several components can share them. Events name a row by its
// position, so reordering soundData changes what they play.
class SoundSO final : public engine::Resource {
 public:
  static void Describe(engine::Type<SoundSO>& type) { type.Field("soundData", &SoundSO::soundData); }

  std::vector<SoundData> soundData;
};
ENGINE_RESOURCE(SoundSO);

class SoundRandom final : public engine::Component {
 public:
  static void Describe(engine::Type<SoundRandom>& type) {
    type.Field("_soundSO", &SoundRandom::_soundSO, engine::Required)
        .Action("PlayRandomClip", &SoundRandom::PlayRandomClip);
  }

  void PlayRandomClip(int row) {
    // A row outside the list plays nothing, and neither does a row without clips.
    if (row < 0 || row >= int(_soundSO->soundData.size())) return;
    const auto& clips = _soundSO->soundData[row].Clips();
    if (clips.empty()) return;
    // Rows 0 and 1 stay with their first clip. The upper bound is the clip count itself, which
    // relies on RandomRange leaving it out: three clips give 0, 1 or 2.
    const int index = row < 2 ? 0 : engine::RandomRange(0, int(clips.size()));
    if (auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(clips[index]);
  }

 private:
  engine::Asset<SoundSO> _soundSO;
};
ENGINE_COMPONENT(SoundRandom);

}  // namespace Roadvale
