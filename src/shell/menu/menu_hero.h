#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/tween/tween_handle.h"

namespace Kivo::MainMenu {

// Stands at the left of the menu. A swipe carries it off with the shore, and it walks or runs back.
class MenuHero final : public engine::Component {
 public:
  static void Describe(engine::Type<MenuHero>& type);

  void StopMovement();
  void EnableMovement();
  void EnableMovementWithDelay();
  void MoveToPosition();

  void PlayRandomAnimation();
  void PlayHappyAnimation();
  void PlayAngryAnimation();

  bool IsHeroMoving() const { return _moveSequence.IsAlive(); }
  bool IsOutOfView() const;
  bool IsPlayingIdle() const { return _heroAnimator->IsInTag("Idle"); }

 private:
  void OnCreate() override { _heroAnimator = Get<engine::Animator>(); }
  void OnEnable() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;

  void PlaceMarker();
  float WayToMarker() const { return _heroPosition->Position().x - Owner().Position().x; }
  void Face(float direction);
  void StandStill();

  engine::Ref<engine::Object> _heroPosition;  // marks its place
  float _heroPositionXOffset = 3.5f;          // of that place, from the left of the screen
  float _heroScale = 1.3f;
  float _minMovementDistance = 1;
  float _walkSpeed = 5;  // units a second
  float _runSpeed = 10;
  float _runDistance = 8;
  float _walkLastStepDuration = 0.1f;  // the legs stop this long before it arrives
  float _runLastStepDuration = 0.2f;
  float _outOfViewXOffset = 3.5f;
  int _randomAnimationsCount = 4;

  engine::Ref<engine::Animator> _heroAnimator;
  bool _canMove = false;
  engine::Tween _moveDelayTween;
  engine::Tween _moveSequence;
};

}  // namespace Kivo::MainMenu
