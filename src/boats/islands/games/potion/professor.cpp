// The professor at the boiler: greets the boat, follows a carried ingredient with his eyes, throws up his arms as a
// gift comes out, and is delighted by a good one and sorry about a bad one. His voice has a list for each mood.
#include <array>

#include "boats/islands/games/potion/potion.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/camera/camera.h"
#include "services/sound/clip_list.h"
#include "vehicles/hero/eye.h"

namespace Boats::MiniGame::PotionRecipeMiniGame {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using OrvelCore::Utils::Signals;

// Drag signals steer the eyes, and GiftGenerated stores which kind of gift is coming. The reaction
// itself comes later, through OnGiftReaction, so the stored value must be in place by then. The
// moods share React, which takes the eyes off the finger first.
class PotionRecipeAnimations final : public engine::Component {
 public:
  static void Describe(engine::Type<PotionRecipeAnimations>& type) {
    type.Field("_animator", &PotionRecipeAnimations::_animator, engine::Required)
        .Field("_eyeSpeed", &PotionRecipeAnimations::_eyeSpeed)
        .Field("_eyes", &PotionRecipeAnimations::_eyes)
        .Field("_eyesResetDuration", &PotionRecipeAnimations::_eyesResetDuration)
        .Field("_enableStalking", &PotionRecipeAnimations::_enableStalking, engine::ReadOnly)
        .Field("_isGiftEdible", &PotionRecipeAnimations::_isGiftEdible, engine::ReadOnly)
        .Action("OnOpenIslandAnimator", &PotionRecipeAnimations::OnOpenIslandAnimator)
        .Action("OnCloseIslandAnimator", &PotionRecipeAnimations::OnCloseIslandAnimator)
        .Action("ForThrowProfessor", &PotionRecipeAnimations::ForThrowProfessor)
        .Action("OnGiftReaction", &PotionRecipeAnimations::OnGiftReaction)
        .Action("SurprisedProfessor", &PotionRecipeAnimations::SurprisedProfessor)
        .Action("SadProfessor", &PotionRecipeAnimations::SadProfessor)
        .Action("StrongBoiling", &PotionRecipeAnimations::StrongBoiling)
        .Action("WintSpeed", &PotionRecipeAnimations::WintSpeed);
  }

  void OnOpenIslandAnimator() {
    _animator->SetTrigger(kOpenIsland);
    _enableStalking = true;
    _isGiftEdible = false;
  }
  // StopStalking does not look at _enableStalking, so it works whatever the flag says. Once the
  // flag is false, a drag that is still going on can't bring the eyes back to life.
  void OnCloseIslandAnimator() {
    _animator->Rebind();
    StopStalking({});
    _enableStalking = false;
    _isGiftEdible = false;
  }

  void ForThrowProfessor() { React(kThrow); }
  void SurprisedProfessor() { React(kSurprised); }
  void SadProfessor() { React(kSad); }
  // Uses the kind stored by the last GiftGenerated. Opening or closing the island sets it to
  // false, so without a new gift the reaction is the sad one.
  void OnGiftReaction() { _isGiftEdible ? SurprisedProfessor() : SadProfessor(); }
  void UpdateGiftEdibility(bool edible) { _isGiftEdible = edible; }
  void StrongBoiling() { _animator->SetTrigger(kStrongBoil); }
  void WintSpeed(float speed) { _animator->SetFloat(kWintsSpeed, speed); }
  void SetTarget(Vec3 point) { _stalkTarget = point; }

 private:
  static constexpr std::string_view kOpenIsland = "OpenIsland", kThrow = "Throw", kSurprised = "Surprised",
                                    kSad = "Sad", kStrongBoil = "StrongBoil", kWintsSpeed = "WintsSpeed",
                                    kStalk = "Stalk";

  // Listening lasts from start to destruction, not just while enabled, so a gift signalled while
  // this component is disabled is still recorded.
  void OnStart() override {
    Signals::Get<BeginDragPotionIngredient>().AddListener(this, &PotionRecipeAnimations::StartStalking);
    Signals::Get<KeepDragPotionIngredient>().AddListener(this, &PotionRecipeAnimations::KeepStalking);
    Signals::Get<EndDragPotionIngredient>().AddListener(this, &PotionRecipeAnimations::StopStalking);
    Signals::Get<GiftGenerated>().AddListener(this, &PotionRecipeAnimations::UpdateGiftEdibility);
  }
  void OnDestroy() override {
    Signals::Get<BeginDragPotionIngredient>().RemoveListener(this, &PotionRecipeAnimations::StartStalking);
    Signals::Get<KeepDragPotionIngredient>().RemoveListener(this, &PotionRecipeAnimations::KeepStalking);
    Signals::Get<EndDragPotionIngredient>().RemoveListener(this, &PotionRecipeAnimations::StopStalking);
    Signals::Get<GiftGenerated>().RemoveListener(this, &PotionRecipeAnimations::UpdateGiftEdibility);
  }

  // Not while he throws up his arms, gasps or is sorry.
  bool StalkingIsValid() const {
    // These are names of animator states, not of triggers: the trigger "Throw" goes with a state
    // called "ForThrow" here. Renaming a state in the animator without changing this line would
    // let the eyes wander during that reaction.
    return !_animator->IsInState("Sad") && !_animator->IsInState("Surprised") && !_animator->IsInState("ForThrow");
  }

  void StartStalking(Vec2 point) {
    if (!_enableStalking) return;
    // A drag that begins during a reaction ends any following instead of starting it.
    if (!StalkingIsValid()) return StopStalking(point);
    _stalkTarget = engine::ScreenToWorld(point);
    _animator->SetBool(kStalk, true);
    // A second finger may begin a drag while the eyes are already following. It moves the shared
    // target, but must not start a second routine that would turn the eyes twice a frame.
    if (!_eyeRoutine.IsRunning()) _eyeRoutine = Start(FollowWithEyes());
  }
  // Moves the target and does not start the routine. If a reaction stopped the following in the
  // middle of a drag, the eyes stay at rest until the next drag begins.
  void KeepStalking(Vec2 point) {
    if (!_enableStalking) return;
    if (!StalkingIsValid()) return StopStalking(point);
    _stalkTarget = engine::ScreenToWorld(point);
  }
  void StopStalking(Vec2) {
    _animator->SetBool(kStalk, false);
    _eyeRoutine.Stop();
    ResetEyes();
  }

  // The wait inside the loop hands control back once a frame; without it the loop would never
  // return. The routine ends by itself when the component is disabled, and the next drag starts a
  // new one.
  engine::Routine FollowWithEyes() {
    while (IsActiveAndEnabled()) {
      co_await engine::EndOfFrame();
      for (const Eye& eye : _eyes) eye.Follow(_stalkTarget, _eyeSpeed);
    }
  }

  void ResetEyes() {
    for (const Eye& eye : _eyes) eye.Recenter(_eyesResetDuration);
  }

  // The routine has to be stopped, or it would go on pulling the eyes to the finger while they
  // recenter. The stalking flag is cleared before the trigger is set, so the animator is not asked
  // for both at once.
  void React(std::string_view trigger) {
    ResetEyes();
    _eyeRoutine.Stop();
    _animator->SetBool(kStalk, false);
    _animator->SetTrigger(trigger);
  }

  Ref<engine::Animator> _animator;
  float _eyeSpeed = 1;
  std::vector<Eye> _eyes;
  engine::RoutineHandle _eyeRoutine;
  float _eyesResetDuration = 0.5f;
  Vec3 _stalkTarget{0};
  bool _enableStalking = false;
  bool _isGiftEdible = false;
};
ENGINE_COMPONENT(PotionRecipeAnimations);

// The professor's voice: a list of takes for each of his moods, which his animation's events name.
class CustomSoundsPotionRecipe final : public engine::Component {
 public:
  // The numbers are positions in the array in ListOf, so a new mood needs its list added there at
  // the same place.
  enum class PotionRecipeReaction {
    Back = 0,
    Finding = 1,
    ForThrow = 2,
    Happy = 3,
    Hello = 4,
    Reading = 5,
    Surprised = 6,
    Sad = 7,
    Talking = 8
  };

  static void Describe(engine::Type<CustomSoundsPotionRecipe>& type) {
    type.Field("_back", &CustomSoundsPotionRecipe::_back)
        .Field("_finding", &CustomSoundsPotionRecipe::_finding)
        .Field("_forThrow", &CustomSoundsPotionRecipe::_forThrow)
        .Field("_happy", &CustomSoundsPotionRecipe::_happy)
        .Field("_hello", &CustomSoundsPotionRecipe::_hello)
        .Field("_reading", &CustomSoundsPotionRecipe::_reading)
        .Field("_surprised", &CustomSoundsPotionRecipe::_surprised)
        .Field("_sad", &CustomSoundsPotionRecipe::_sad)
        .Field("_talking", &CustomSoundsPotionRecipe::_talking)
        .Field("_source", &CustomSoundsPotionRecipe::_source, engine::Required)
        .Action("PlaySoundForAnimation", &CustomSoundsPotionRecipe::PlaySoundForAnimation)
        .Action("ToggleAudioSource", &CustomSoundsPotionRecipe::ToggleAudioSource);
  }

  // Called from the animation's events. A mood with no takes, or a draw that gives an empty clip,
  // leaves the source as it is, so a line already being spoken goes on. Otherwise the new take
  // cuts off the old one.
  void PlaySoundForAnimation(PotionRecipeReaction reaction) {
    const Kivo::Common::Audio::ClipList& clips = ListOf(reaction);
    if (clips.empty()) return;
    _audioClip =
        clips[static_cast<size_t>(engine::Random::Named("boats potion").Range(0, static_cast<int>(clips.size())))];
    if (!_audioClip) return;
    _source->Stop();
    _source->SetClip(_audioClip);
    _source->Play();
  }

  // The clip is dropped whether the voice goes on or off, so switching it on again starts in
  // silence and not with the last line.
  void ToggleAudioSource(bool on) {
    _source->SetClip(nullptr);
    _source->Stop();
    _source->SetEnabled(on);
  }

 private:
  const Kivo::Common::Audio::ClipList& ListOf(PotionRecipeReaction reaction) const {
    // The order must match PotionRecipeReaction: Surprised is 6, and the seventh entry is
    // _surprised. The array holds pointers, so no list is copied.
    const std::array lists{&_back, &_finding, &_forThrow, &_happy, &_hello, &_reading, &_surprised, &_sad, &_talking};
    // With at, a number outside 0 to 8 throws std::out_of_range instead of reading past the array.
    return *lists.at(static_cast<size_t>(reaction));
  }

  Kivo::Common::Audio::ClipList _back, _finding, _forThrow, _happy, _hello, _reading, _surprised, _sad, _talking;
  Kivo::Common::Audio::Clip _audioClip;
  Ref<engine::AudioSource> _source;
};
ENGINE_COMPONENT(CustomSoundsPotionRecipe);

}  // namespace Boats::MiniGame::PotionRecipeMiniGame
