/*
 * Keeps music going by polling: SwitchSong puts the next track on the source without a loop, and
 * the routine that Init starts calls it again when the source falls silent. Fades and switches act
 * on the same source while the poll runs. A looping clip holds the playlist back, since the source
 * stays busy.
 */
#include "services/sound/music/music_player.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "services/sound/audio_source_extension.h"
#include "services/sound/music/playlist_poll.h"
#include "services/sound/scene_instance.h"

namespace Kivo::Common::Audio {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kMuteSeconds = 1.5f;
constexpr float kRecoverSeconds = 1;  // back to full volume after a cancelled switch

}  // namespace

void MusicPlayer::Describe(engine::Type<MusicPlayer>& type) {
  type.Field("musicSongs", &MusicPlayer::musicSongs)
      .Field("_volumeFadeDuration", &MusicPlayer::_volumeFadeDuration)
      .Action("MuteMusic", &MusicPlayer::MuteMusic)
      .Action("ResumeOriginalMusic", &MusicPlayer::ResumeOriginalMusic)
      .Action("MusicFadeOut", &MusicPlayer::MusicFadeOut)
      .Action("SwitchToOriginalMusic", &MusicPlayer::SwitchToOriginalMusic);
}

engine::Ref<MusicPlayer> MusicPlayer::Instance() { return SceneInstance(_instance, "MusicPlayer"); }

void MusicPlayer::Init() {
  if (musicSongs.empty()) return engine::LogInfo("Music Player: {} hasn't music to play", Owner().Name());
  _counter = engine::RandomIndex(musicSongs);
  // Plays before the poll starts, so that its first look finds a track running. With three songs
  // and a draw of 2, song 2 plays and _counter wraps to 0.
  SwitchSong();
  // Init can run again with another list, and the old poll holds the old track count.
  _poll.Stop();
  _poll = Start(PollPlaylist(musicPlayer, musicSongs.size(), kPollSeconds, [this] { SwitchSong(); }));
}

void MusicPlayer::MuteMusic() { AudioSourceExtension::ChangeVolume(*musicPlayer, _minVolume, kMuteSeconds); }

void MusicPlayer::ResumeOriginalMusic() { AudioSourceExtension::ChangeVolume(*musicPlayer, _maxVolume, kMuteSeconds); }

void MusicPlayer::MusicFadeOut() {
  // The poll has to end before the source stops, or it would take the silence for the end of a
  // track and start the next one.
  AudioSourceExtension::StopSoundSmoothly(*musicPlayer, _volumeFadeDuration, {this, [this] { _poll.Stop(); }});
}

void MusicPlayer::SwitchToExternalMusic(const Clip& externalMusic, float volumeFadeDuration) {
  SwitchMusic(externalMusic, /*loop=*/true, volumeFadeDuration);
}

void MusicPlayer::SwitchToOriginalMusic(float volumeFadeDuration) {
  if (!musicSongs.empty()) SwitchMusic(engine::RandomItem(musicSongs), /*loop=*/false, volumeFadeDuration);
}

void MusicPlayer::SwitchMusic(const Clip& audioClip, bool loop, float volumeFadeDuration) {
  // The flag flips on each call: false to true starts a switch, true to false cancels it and drops
  // the new clip. The callback below clears the flag once the fade-out ends, so a request during
  // the fade-in starts a new switch.
  if (std::exchange(_isChangingPlayer, !_isChangingPlayer)) {
    _switcherTweener.Kill();
    AudioSourceExtension::ChangeVolume(*musicPlayer, _maxVolume, kRecoverSeconds);
  } else {
    _switcherTweener = AudioSourceExtension::ChangeSoundSmoothly(*musicPlayer, audioClip, loop, volumeFadeDuration,
                                                                 {this, [this] { _isChangingPlayer = false; }});
  }
}

void MusicPlayer::OnCreate() {
  musicPlayer = Owner().GetOrAdd<engine::AudioSource>();
  OnAwaken();
}

void MusicPlayer::SwitchSong() {
  AudioSourceExtension::ChangeSoundSharply(*musicPlayer, NextClip(musicSongs, _counter), /*loop=*/false);
}

ENGINE_COMPONENT(MusicPlayer);

}  // namespace Kivo::Common::Audio
