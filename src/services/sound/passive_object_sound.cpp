/*
 * Turns a category index into a clip and plays it, at once or after the category's delay.
 * PlaySound takes the clip through TakeClip, and Play sends it to the object's own source or,
 * without one, to the shared SoundsPlayer at the position the object has by then. Delayed sounds
 * share one routine handle, so at most one waits at a time; undelayed ones bypass it.
 */
#include "engine/engine.h"
#include "services/sound/sounds_player.h"

namespace Common::Audio {

using Kivo::Common::Audio::Clip;

// Plays categories of clips, by their index, from animation events.
class PassiveObjectSound final : public engine::Component {
 public:
  struct AudioClipCategory {
    static void Describe(engine::Type<AudioClipCategory>& type) {
      type.Field("useRandom", &AudioClipCategory::useRandom)
          .Field("useDelay", &AudioClipCategory::useDelay)
          .Field("volume", &AudioClipCategory::volume)
          .Field("maxDistance", &AudioClipCategory::maxDistance)
          .Field("delay", &AudioClipCategory::delay)
          .Field("name", &AudioClipCategory::name)
          .Field("audioClips", &AudioClipCategory::audioClips);
    }

    // In order, three clips come out as 0, 1, 2, 0. Each category keeps its own place in _counter.
    Clip TakeClip() {
      return useRandom ? engine::RandomItem(audioClips) : Kivo::Common::Audio::NextClip(audioClips, _counter);
    }

    bool useRandom = false;
    bool useDelay = false;
    float volume = 1;  // like the range, not applied on the object's own source
    float maxDistance = 70;
    float delay = 0;   // seconds
    std::string name;  // for the reader of the content only
    Kivo::Common::Audio::ClipList audioClips;
    int _counter = 0;
  };

  static void Describe(engine::Type<PassiveObjectSound>& type) {
    type.Field("audioSource", &PassiveObjectSound::audioSource)
        .Field("audioClipCategories", &PassiveObjectSound::audioClipCategories)
        .Action("PlaySound", &PassiveObjectSound::PlaySound);
  }

  // While a delayed category waits, its repeats are dropped, and another delayed category replaces it.
  void PlaySound(int categoryID) {
    if (categoryID < 0 || categoryID >= std::ssize(audioClipCategories)) {
      engine::LogInfo(
          "You have incorrect categoryID. Please, correct the call of this method from Animation Event for: {}",
          Owner().Name());
      return;
    }
    AudioClipCategory& category = audioClipCategories[categoryID];
    if (!category.useDelay) return Play(category.TakeClip(), category);

    // Category 1 with a delay of 2 s, asked for at 0 s and at 1 s, sounds once, at 2 s. If
    // category 2, also delayed, is asked for at 1 s instead, category 1 does not sound.
    if (std::exchange(_previousCategoryID, categoryID) != categoryID) _delayedPlay.Stop();
    // TakeClip runs only when a wait starts, so a dropped repeat does not use up a clip.
    if (!_delayedPlay.IsRunning()) _delayedPlay = Start(PlayAfterDelay(category.TakeClip(), categoryID));
  }

 private:
  void Play(const Clip& clip, const AudioClipCategory& category) {
    if (audioSource) return audioSource->PlayOneShot(clip);
    Kivo::Common::SoundsPlayer::Instance()->PlaySoundOneShot(clip, Owner().Position(), category.volume,
                                                             category.maxDistance);
  }

  // The clip comes by value because the routine outlives the caller's temporary, and a reference
  // would dangle after the wait. The category is looked up again by index instead of being held by
  // reference across it.
  engine::Routine PlayAfterDelay(Clip clip, int categoryID) {
    co_await engine::Seconds(audioClipCategories[categoryID].delay);
    Play(clip, audioClipCategories[categoryID]);
  }

  int _previousCategoryID = 0;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<AudioClipCategory> audioClipCategories;
  engine::RoutineHandle _delayedPlay;
};
ENGINE_COMPONENT(PassiveObjectSound);

}  // namespace Common::Audio
