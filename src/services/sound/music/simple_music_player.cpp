/*
 * Picks a random starting index on creation and, after the start delay, runs SwitchSong, which
 * plays a track and starts the poll. From then on the poll calls PlayNext whenever it finds the
 * source silent, until StopPlaying has faded the music out. The methods share one source, one poll
 * handle and one index, which PlayNext moves on and wraps.
 */
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "services/sound/clip_list.h"
#include "services/sound/music/playlist_poll.h"

namespace OrvelCore::Utils::Sounds {

// A playlist for scenes that never switch their music.
class MusicPlayer final : public engine::Component {
 public:
  static void Describe(engine::Type<MusicPlayer>& type) {
    type.Field("_musicClips", &MusicPlayer::_musicClips)
        .Field("_musicPlayer", &MusicPlayer::_musicPlayer, engine::Required)
        .Field("_volume", &MusicPlayer::_volume)
        .Field("_waitStepDuration", &MusicPlayer::_waitStepDuration)
        .Field("_fadeOutDuration", &MusicPlayer::_fadeOutDuration)
        .Field("_delayBeforeStartPlaying", &MusicPlayer::_delayBeforeStartPlaying)
        .Action("SwitchSong", &MusicPlayer::SwitchSong)
        .Action("StartPlay", &MusicPlayer::StartPlay)
        .Action("StopPlaying", &MusicPlayer::StopPlaying);
  }

  void SwitchSong() {
    // Plays first, so that the new poll finds the source busy and does not skip a track.
    PlayNext();
    StartPlay();
  }

  void StartPlay() {
    // Keeps to one poll at a time. Called on its own, StartPlay leaves a running track alone, as
    // the poll acts only on silence.
    _poll.Stop();
    _poll = Start(
        Kivo::Common::Audio::PollPlaylist(_musicPlayer, _musicClips.size(), _waitStepDuration, [this] { PlayNext(); }));
  }

  void StopPlaying() {
    engine::tween::Volume(*_musicPlayer, 0, _fadeOutDuration).OnComplete(this, [this] {
      // Without this the next poll step, 0.01 s later by default, would find the source stopped
      // and play on.
      _poll.Stop();
      _musicPlayer->Stop();
    });
  }

 private:
  void OnCreate() override {
    if (_musicClips.empty()) {
      engine::LogError("Add sound tracks please!!!");
      SetEnabled(false);
    }
    _currentClipIndex = engine::RandomIndex(_musicClips);
    _musicPlayer->SetPlayOnEnable(false);
    // A looping track would not end, and the poll would never move on.
    _musicPlayer->SetLoop(false);
    _musicPlayer->SetVolume(_volume);
  }

  void OnStart() override { CallAfter("SwitchSong", _delayBeforeStartPlaying, &MusicPlayer::SwitchSong); }

  void PlayNext() {
    _musicPlayer->SetClip(Kivo::Common::Audio::NextClip(_musicClips, _currentClipIndex));
    _musicPlayer->Play();
  }

  Kivo::Common::Audio::ClipList _musicClips;
  engine::Ref<engine::AudioSource> _musicPlayer;
  float _volume = 1;
  float _waitStepDuration = 0.01f;  // seconds, like the next two
  float _fadeOutDuration = 1.5f;
  float _delayBeforeStartPlaying = 0;
  engine::RoutineHandle _poll;
  int _currentClipIndex = 0;
};
ENGINE_COMPONENT(MusicPlayer);

}  // namespace OrvelCore::Utils::Sounds
