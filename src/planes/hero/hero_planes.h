/*
 * Declares the pilot component that gathers every reaction behind one interface, so that callers
 * need not know the animator's parameter names. Most Play methods only set parameters, and the
 * animator decides when the change shows. Scene objects reach him through the static instance,
 * while signals arrive at the private handlers once he is enabled. The animator reference is
 * filled in OnCreate and used unchecked by the inline methods, so none of them may be called
 * before that.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/tween/tween_handle.h"
#include "planes/vehicle/flying_state.h"
#include "planes/world/reactions/hero_reaction.h"
#include "vehicles/hero/hero_head_animation.h"

namespace Kivo::Planes::Controllers {

using ObjectAndHeroReaction::HeroAnimationType;

// The pilot. He is kept with the plane from scene to scene, and acts out what the flight, the sky and the garage do.
class HeroPlanes final : public engine::Component, public ITicklishHero {
 public:
  // These must match the state names in the animator exactly; the paste reaction and the garage
  // eyes compare against them.
  static constexpr std::string_view _followingEnter = "Follow_Enter", _followingInside = "Follow_Inside";

  static void Describe(engine::Type<HeroPlanes>& type);

  // --- In flight ---

  void PlayAnimation(HeroAnimationType heroAnimation);
  // Jumps straight to a state by name, without setting a trigger or any other parameter.
  void PlayAnimation(std::string_view state) { _animator->Play(state); }
  void PlayRandomLaughAnimation();
  void PlayClashAnimation();
  void PlayStunAnimation() { SetHeroTrigger("Stunning"); }
  void PlayFlipAnimation();
  void PlayTurnAnimation();
  void PlayHappyAnimation();
  void PlayTapAnimation() { SetHeroTrigger("Tap"); }
  void StartHoldCycle();
  void ExitHoldCycle();
  // Clears only the hold flag; the other parameters keep their values. Landing calls it.
  void ResetAnimatorParameters() { SetHeroBool("IsHolding", false); }

  // --- In the garage ---

  void SetUpColoring();
  void ExitFromColoring();
  // The animator parameter is the only record of garage mode, so a rebind changes this answer too.
  bool IsInColoring() const { return _animator->GetBool("IsInColoring"); }
  void PlayHelloAnimation() { SetHeroTrigger("HelloColoring"); }
  void PlayOnPaintAnim(bool tapped) override;
  void PlayAnimOnPaste();
  void ResetColoringTriggerParameters();

  // --- At the finish ---

  void ShowFinishStars();
  void HideFinishStars();
  void ShowSticker();
  // Runs on every scene load start, whether or not a sticker is being shown.
  void StopShowSticker() { _showStickerCoroutine.Stop(); }
  engine::Ref<engine::Object> StickerPoint() const { return _stickerPoint; }

  // --- His eyes, his place and his animator ---

  void EnableStalking(engine::Ref<engine::Object> target);
  void DisableStalking();

  float HeroScale() const { return _heroScale; }
  void ResetTransform();
  void ResetScale();
  void SetHeroSortingOrder();

  // The eating code tests this for null before it resets a flag, as it may be cleaning up while
  // the pilot is going away.
  engine::Ref<engine::Animator> heroAnimator() const { return _animator; }
  engine::StateInfo currentAnimatorState() const { return _animator->State(); }
  void SetHeroTrigger(std::string_view triggerName) { _animator->SetTrigger(triggerName); }
  void SetHeroBool(std::string_view boolName, bool value) { _animator->SetBool(boolName, value); }
  void SetHeroInt(std::string_view intName, int value) { _animator->SetInt(intName, value); }
  void SetHeroFloat(std::string_view floatName, float value) { _animator->SetFloat(floatName, value); }

  // Empty until a pilot has been created, so callers check it before use.
  static inline engine::Ref<HeroPlanes> instance;

  engine::Ref<engine::Object> heroFocusPoint;  // what others look at
  engine::Ref<engine::Component> heroFaceCollider;
  float finishJumpEndHeight = -5.4f;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void PlayVariant(std::string_view trigger, std::string_view choice, int count);
  void PlaySpeedAnimation(AirVehicleFlyingState planeState);
  void EnableStalkingColoring(engine::Ref<engine::Object> target);
  void DisableStalkingColoring();
  void SetGaragePartsEnabled(bool enabled);

  // Used for both width and height; the flip and ResetTransform return to it.
  float _heroScale = 1.4f;
  // A share from 0 to 1, compared with a fresh random draw on each turn.
  float _playTurnAnimationChance = 0.5f;
  // Has to agree with the number of Clash variations in the animator, as the choice is drawn from
  // this count.
  int _clashAnimationCount = 1;
  int _sortingOrder = -5;  // among the plane's parts
  engine::Ref<engine::Object> _stickerPoint;

  engine::Ref<engine::Animator> _animator;
  // Held so that a new flip or OnDisable can kill a squash still running.
  engine::Tween _scaleSequence;
  engine::RoutineHandle _showStickerCoroutine;
};

}  // namespace Kivo::Planes::Controllers
