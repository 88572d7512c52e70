/*
 * Plays the hero's reactions through a single audio source, which is why one sound replaces
 * another instead of mixing with it. The reaction methods choose a list and hand it to
 * PlayRandomSound, directly or through PlayInState, which first asks the riding hero's animator
 * for its state. What is chosen ends in Play, which relies on the source that OnCreate has set.
 */
#include "vehicles/hero/hero_sound.h"

#include "engine/core/random.h"

// The strings stand apart from the C++ names, so renaming a member does not rename what is
// registered here. A new list needs its own Field, and a method that is to be called by name an
// Action below.
void HeroSound::Describe(engine::Type<HeroSound>& type) {
  type.Field("clip", &HeroSound::clip)
      .Field("clips", &HeroSound::clips)
      .Field("wow", &HeroSound::wow)
      .Field("no", &HeroSound::no)
      .Field("laught", &HeroSound::laught)
      .Field("joy", &HeroSound::joy)
      .Field("stars", &HeroSound::stars)
      .Field("longJoy", &HeroSound::longJoy)
      .Field("scare", &HeroSound::scare)
      .Field("fear", &HeroSound::fear)
      .Field("whistle", &HeroSound::whistle)
      .Field("takeWing", &HeroSound::takeWing)
      .Field("jump", &HeroSound::jump)
      .Field("cheerful", &HeroSound::cheerful)
      .Field("hi", &HeroSound::hi)
      .Field("glasses", &HeroSound::glasses)
      .Field("ought", &HeroSound::ought)
      .Field("headshaking", &HeroSound::headshaking)
      .Field("boring", &HeroSound::boring)
      .Field("sad", &HeroSound::sad)
      .Field("underwater", &HeroSound::underwater)
      .Field("openMouth", &HeroSound::openMouth)
      .Field("eating", &HeroSound::eating)
      .Field("coloringWow", &HeroSound::coloringWow)
      .Field("like", &HeroSound::like)
      .Field("glad1", &HeroSound::glad1)
      .Field("glad2", &HeroSound::glad2)
      .Field("dontLike", &HeroSound::dontLike)
      .Field("following", &HeroSound::following)
      .Field("yawn", &HeroSound::yawn)
      .Field("cough", &HeroSound::cough)
      .Field("sneeze", &HeroSound::sneeze)
      .Field("coloringBoring", &HeroSound::coloringBoring);
  // Method and list names do not always match: PlayRandomShake plays headshaking, and
  // ColoringPlayRandomBoring plays coloringBoring, not boring. PlayRandomSound is not registered,
  // as it takes the list itself.
  type.Action("PlaySoundClip", &HeroSound::PlaySoundClip)
      .Action("PlaySoundClipIndex", &HeroSound::PlaySoundClipIndex)
      .Action("StopSound", &HeroSound::StopSound)
      .Action("PlayRandomWow", &HeroSound::PlayRandomWow)
      .Action("PlayRandomNo", &HeroSound::PlayRandomNo)
      .Action("PlayRandomLaught", &HeroSound::PlayRandomLaught)
      .Action("PlayRandomJoy", &HeroSound::PlayRandomJoy)
      .Action("PlayRandomStars", &HeroSound::PlayRandomStars)
      .Action("PlayRandomLongJoy", &HeroSound::PlayRandomLongJoy)
      .Action("PlayRandomScare", &HeroSound::PlayRandomScare)
      .Action("PlayRandomFear", &HeroSound::PlayRandomFear)
      .Action("PlayRandomWhistle", &HeroSound::PlayRandomWhistle)
      .Action("PlayRandomTakeWing", &HeroSound::PlayRandomTakeWing)
      .Action("PlayRandomJump", &HeroSound::PlayRandomJump)
      .Action("PlayRandomCheerful", &HeroSound::PlayRandomCheerful)
      .Action("PlayRandomHi", &HeroSound::PlayRandomHi)
      .Action("PlayRandomGlasses", &HeroSound::PlayRandomGlasses)
      .Action("PlayRandomOught", &HeroSound::PlayRandomOught)
      .Action("PlayRandomShake", &HeroSound::PlayRandomShake)
      .Action("PlayRandomBoring", &HeroSound::PlayRandomBoring)
      .Action("PlayRandomSad", &HeroSound::PlayRandomSad)
      .Action("PlayRandomUnderwater", &HeroSound::PlayRandomUnderwater)
      .Action("PlayRandomOpenMouth", &HeroSound::PlayRandomOpenMouth)
      .Action("PlayRandomEating", &HeroSound::PlayRandomEating)
      .Action("ColoringPlayRandomWow", &HeroSound::ColoringPlayRandomWow)
      .Action("ColoringPlayRandomLike", &HeroSound::ColoringPlayRandomLike)
      .Action("ColoringPlayRandomGlad1", &HeroSound::ColoringPlayRandomGlad1)
      .Action("ColoringPlayRandomGlad2", &HeroSound::ColoringPlayRandomGlad2)
      .Action("ColoringPlayRandomDontLike", &HeroSound::ColoringPlayRandomDontLike)
      .Action("ColoringPlayRandomFollowing", &HeroSound::ColoringPlayRandomFollowing)
      .Action("ColoringPlayRandomYawn", &HeroSound::ColoringPlayRandomYawn)
      .Action("ColoringPlayRandomCough", &HeroSound::ColoringPlayRandomCough)
      .Action("ColoringPlayRandomSneeze", &HeroSound::ColoringPlayRandomSneeze)
      .Action("ColoringPlayRandomBoring", &HeroSound::ColoringPlayRandomBoring)
      .Action("PlayRandomSoundClip", &HeroSound::PlayRandomSoundClip);
}

// Nothing here remembers the last pick, so a list with one clip simply repeats it.
void HeroSound::PlayRandomSound(const Clips& list) {
  if (!list.empty()) Play(engine::RandomItem(list));
}

void HeroSound::PlaySoundClipIndex(int index) {
  // With three clips, 0 to 2 play; -1 and 3 are ignored and leave the running sound alone. The
  // signed size keeps the comparison with an int correct.
  if (index >= 0 && index < std::ssize(clips)) Play(clips[index]);
}

void HeroSound::PlaySoundClip() {
  // Plays the single `clip`, which is separate from the list `clips`; when it is not set, the
  // running sound goes on.
  if (clip) Play(clip);
}

void HeroSound::OnCreate() {
  // A source that the object already has is taken over, with its settings changed below, so
  // anything else that plays through it is cut off by a reaction as well.
  _source = Owner().GetOrAdd<engine::AudioSource>();
  // Nothing may sound before a reaction asks for it, and without looping each clip ends by itself.
  _source->SetPlayOnEnable(false);
  _source->SetLoop(false);
}

void HeroSound::Play(const engine::Asset<engine::AudioClip>& sound) {
  _source->Stop();
  _source->SetClip(sound);
  _source->Play();
}

// The animator is shared by all HeroSound components, and while it is empty these reactions stay
// silent. The state is checked only at the start: a clip begun in "OpenMouth" is not stopped here
// when the hero leaves that state.
void HeroSound::PlayInState(std::string_view state, const Clips& list) {
  if (ridingHeroAnimator && ridingHeroAnimator->IsInState(state)) PlayRandomSound(list);
}

ENGINE_COMPONENT(HeroSound);
