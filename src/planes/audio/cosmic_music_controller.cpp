/*
 * Switches the shared music player to a space tune when the selected plane climbs to a set height,
 * and back to the original music when it drops below. The height is compared on every frame, but
 * _isPlaying holds the last answer, so the player is called just at a crossing.
 */
#include "planes/plane_data.h"
#include "services/sound/music/music_player.h"

namespace Planes::Audio {

using Kivo::Common::Audio::Clip;
using Kivo::Common::Audio::ClipList;
using Kivo::Common::Audio::MusicPlayer;

// Changes to the music of space while the plane is up there, to another tune each time if it has several.
class CosmicMusicController final : public engine::Component {
 public:
  static void Describe(engine::Type<CosmicMusicController>& type) {
    type.Field("_clips", &CosmicMusicController::_clips)
        .Field("_cosmosHeight", &CosmicMusicController::_cosmosHeight)
        .Property("_isPlaying", &CosmicMusicController::_isPlaying);
  }

 private:
  static constexpr float kFadeSeconds = 1.5f;

  void OnFrame() override {
    const auto plane = Kivo::Planes::SelectedPlane();
    // Without a plane _isPlaying stays as it was, so nothing switches until there is a plane
    // again.
    if (!plane || _clips.empty()) return;
    const bool isInSpace = plane->Owner().Position().y >= _cosmosHeight;
    // The exchange stores the new answer and returns the old one. With a height of 60, going from
    // 59 to 60 starts the tune, 61 does nothing, and 59 ends it.
    if (std::exchange(_isPlaying, isInSpace) != isInSpace) isInSpace ? PlayCosmicMusic() : StopCosmicMusic();
  }

  void PlayCosmicMusic() {
    ChangeCurrentAudioClip();
    MusicPlayer::Instance()->SwitchToExternalMusic(_currentAudioClip, kFadeSeconds);
  }

  void StopCosmicMusic() { MusicPlayer::Instance()->SwitchToOriginalMusic(kFadeSeconds); }

  void ChangeCurrentAudioClip() {
    ClipList others = _clips;
    // Leaves out the last tune so that it can't come twice running. If it was the sole clip,
    // nothing is left to draw from and it stays the current one.
    std::erase(others, _currentAudioClip);
    if (!others.empty()) _currentAudioClip = engine::RandomItem(others);
  }

  ClipList _clips;
  float _cosmosHeight = 60;
  bool _isPlaying = false;
  Clip _currentAudioClip;
};
ENGINE_COMPONENT(CosmicMusicController);

}  // namespace Planes::Audio
