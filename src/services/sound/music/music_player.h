#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_handle.h"
#include "services/sound/clip_list.h"

namespace Kivo::Common::Audio {

// Plays the scene's playlist in order, from a random track on, on its object's source, which it adds if there is none.
class MusicPlayer : public engine::Component {
 public:
  static void Describe(engine::Type<MusicPlayer>& type);
  static engine::Ref<MusicPlayer> Instance();

  void Init();

  int Counter() const { return _counter; }  // the next track
  void SetCounter(int counter) { _counter = IndexOrFirst(musicSongs, counter); }

  void MuteMusic();  // the playlist runs on silently
  void ResumeOriginalMusic();
  void MusicFadeOut();  // for the rest of the scene

  void SwitchToExternalMusic(const Clip& externalMusic, float volumeFadeDuration);  // it loops
  void SwitchToOriginalMusic(float volumeFadeDuration);
  // Asked while a switch is fading out, it cancels that one instead, and the old track plays on.
  void SwitchMusic(const Clip& audioClip, bool loop, float volumeFadeDuration);

  ClipList musicSongs;
  engine::Ref<engine::AudioSource> musicPlayer;

 protected:
  virtual void OnAwaken() {}  // the end of the creation step

 private:
  static constexpr float _minVolume = 0;
  static constexpr float _maxVolume = 1;

  void OnCreate() final;
  void OnStart() final { Init(); }
  void SwitchSong();

  static inline engine::Ref<MusicPlayer> _instance;

  engine::RoutineHandle _poll;
  float _volumeFadeDuration = 1.5f;  // seconds, of MusicFadeOut
  engine::Tween _switcherTweener;
  bool _isChangingPlayer = false;
  int _counter = 0;
};

}  // namespace Kivo::Common::Audio
