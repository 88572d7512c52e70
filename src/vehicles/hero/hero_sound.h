#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

// The hero's voice: a list of clips for each kind of reaction, mostly played by animation events. A new reaction cuts
// off the one that is playing; an empty list leaves it alone.
class HeroSound final : public engine::Component {
 public:
  using Clips = std::vector<engine::Asset<engine::AudioClip>>;

  static void Describe(engine::Type<HeroSound>& type);

  void PlayRandomSound(const Clips& list);
  void PlaySoundClipIndex(int index);  // of `clips`
  void PlaySoundClip();
  void StopSound() { _source->Stop(); }

  void PlayRandomWow() { PlayRandomSound(wow); }
  void PlayRandomNo() { PlayRandomSound(no); }
  void PlayRandomLaught() { PlayRandomSound(laught); }
  void PlayRandomJoy() { PlayRandomSound(joy); }
  void PlayRandomStars() { PlayRandomSound(stars); }
  void PlayRandomLongJoy() { PlayRandomSound(longJoy); }
  void PlayRandomScare() { PlayRandomSound(scare); }
  void PlayRandomFear() { PlayRandomSound(fear); }
  void PlayRandomWhistle() { PlayRandomSound(whistle); }
  void PlayRandomTakeWing() { PlayRandomSound(takeWing); }
  void PlayRandomJump() { PlayRandomSound(jump); }
  void PlayRandomCheerful() { PlayRandomSound(cheerful); }
  void PlayRandomHi() { PlayRandomSound(hi); }
  void PlayRandomGlasses() { PlayRandomSound(glasses); }
  void PlayRandomOught() { PlayRandomSound(ought); }
  void PlayRandomShake() { PlayRandomSound(headshaking); }
  void PlayRandomSad() { PlayRandomSound(sad); }
  void PlayRandomEating() { PlayRandomSound(eating); }
  void ColoringPlayRandomWow() { PlayRandomSound(coloringWow); }
  void ColoringPlayRandomLike() { PlayRandomSound(like); }
  void ColoringPlayRandomGlad1() { PlayRandomSound(glad1); }
  void ColoringPlayRandomGlad2() { PlayRandomSound(glad2); }
  void ColoringPlayRandomDontLike() { PlayRandomSound(dontLike); }
  void ColoringPlayRandomYawn() { PlayRandomSound(yawn); }
  void ColoringPlayRandomCough() { PlayRandomSound(cough); }
  void ColoringPlayRandomSneeze() { PlayRandomSound(sneeze); }
  void ColoringPlayRandomBoring() { PlayRandomSound(coloringBoring); }
  void PlayRandomSoundClip() { PlayRandomSound(clips); }

  // These sound only while the hero of the boat ride is in the state that they belong to.
  void PlayRandomBoring() { PlayInState("BoringEnter", boring); }
  void PlayRandomUnderwater() { PlayInState("UnderWaterStart", underwater); }
  void PlayRandomOpenMouth() { PlayInState("OpenMouth", openMouth); }
  void ColoringPlayRandomFollowing() { PlayInState("Follow_Enter", following); }

  static inline engine::Ref<engine::Animator> ridingHeroAnimator;  // set by that hero

  engine::Asset<engine::AudioClip> clip;
  Clips clips, wow, no, laught, joy, stars, longJoy, scare, fear, whistle, takeWing, jump, cheerful, hi, glasses, ought,
      headshaking, boring, sad, underwater, openMouth, eating;
  Clips coloringWow, like, glad1, glad2, dontLike, following, yawn, cough, sneeze, coloringBoring;  // in the garage

 private:
  void OnCreate() override;

  void Play(const engine::Asset<engine::AudioClip>& sound);
  void PlayInState(std::string_view state, const Clips& list);

  engine::Ref<engine::AudioSource> _source;
};
