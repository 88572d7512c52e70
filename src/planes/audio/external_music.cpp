/*
 * Offers actions that put a clip on the shared music player, return to the original music or mute
 * it. The methods that start music all pass through PlayExternalMusic, whose check covers an empty
 * clip for all of them.
 */
#include "planes/audio/external_music.h"

#include "services/sound/music/music_player.h"

namespace Planes::Audio {

using Kivo::Common::Audio::MusicPlayer;

void ExternalMusic::Describe(engine::Type<ExternalMusic>& type) {
  type.Field("_clips", &ExternalMusic::_clips)
      .Action("PlayMusic", &ExternalMusic::PlayMusic)
      .Action("PlayRandomMusic", &ExternalMusic::PlayRandomMusic)
      .Action("PlayExternalMusic", &ExternalMusic::PlayExternalMusic)
      .Action("ContinueMusic", &ExternalMusic::ContinueMusic)
      .Action("MuteMusic", &ExternalMusic::MuteMusic);
}

void ExternalMusic::PlayExternalMusic(const Kivo::Common::Audio::Clip& clip) {
  if (clip) MusicPlayer::Instance()->SwitchToExternalMusic(clip, 0.5f);
}

// Doesn't ask whether this object's clip is the one playing, so it also ends music that another
// component has put on.
void ExternalMusic::ContinueMusic() { MusicPlayer::Instance()->SwitchToOriginalMusic(1.5f); }

void ExternalMusic::MuteMusic() { MusicPlayer::Instance()->MuteMusic(); }

ENGINE_COMPONENT(ExternalMusic);

}  // namespace Planes::Audio
