/*
 * Keeps the hero at a marker near the left edge of the screen. MenuSwipe's events switch its
 * movement: a swipe's start stops it, the end of the opening scroll allows it at once, the end of
 * a swipe after a delay. While movement is allowed, OnLateFrame places the marker anew and starts
 * a tween sequence if the hero is idle and too far from it; a living sequence is what counts as
 * moving.
 */
#include "shell/menu/menu_hero.h"

#include "engine/platform/device.h"
#include "engine/tween/tween.h"
#include "shell/menu/menu_swipe.h"
#include "shell/world_view.h"

namespace Kivo::MainMenu {
namespace {

using Utils::Scroll::MenuSwipe;

constexpr float kSecondsToSetOff = 0.6f;
constexpr float kSecondsAfterSwipe = 2;

// The screen's left edge in the world, clear of a notch.
float LeftPoint() {
  // Comes to the left inset plus half the right one. A screen 2000 pixels wide with a safe area
  // from 100 to 1900 gives (100 - 1800 + 2000) / 2 = 150; with no insets it gives 0.
  const engine::Rect safe = engine::CurrentDevice().SafeArea();
  return engine::ScreenToWorld({(safe.min.x - safe.Width() + engine::ScreenSize().x) / 2, 0}).x;
}

}  // namespace

void MenuHero::Describe(engine::Type<MenuHero>& type) {
  type.Field("_heroPosition", &MenuHero::_heroPosition, engine::Required)
      .Field("_heroPositionXOffset", &MenuHero::_heroPositionXOffset)
      .Field("_heroScale", &MenuHero::_heroScale)
      .Field("_minMovementDistance", &MenuHero::_minMovementDistance)
      .Field("_walkSpeed", &MenuHero::_walkSpeed)
      .Field("_runSpeed", &MenuHero::_runSpeed)
      .Field("_runDistance", &MenuHero::_runDistance)
      .Field("_walkLastStepDuration", &MenuHero::_walkLastStepDuration)
      .Field("_runLastStepDuration", &MenuHero::_runLastStepDuration)
      .Field("_outOfViewXOffset", &MenuHero::_outOfViewXOffset)
      .Field("_randomAnimationsCount", &MenuHero::_randomAnimationsCount)
      .Property("IsHeroMoving", &MenuHero::IsHeroMoving)
      .Property("IsOutOfView", &MenuHero::IsOutOfView)
      .Action("PlayRandomAnimation", &MenuHero::PlayRandomAnimation)
      .Action("PlayHappyAnimation", &MenuHero::PlayHappyAnimation)
      .Action("PlayAngryAnimation", &MenuHero::PlayAngryAnimation);
}
ENGINE_COMPONENT(MenuHero);

void MenuHero::OnEnable() {
  MenuSwipe::OnBeginSwipe.AddListener(this, &MenuHero::StopMovement);
  MenuSwipe::OnScrollEnd.AddListener(this, &MenuHero::EnableMovement);
  MenuSwipe::OnSwipeEnd.AddListener(this, &MenuHero::EnableMovementWithDelay);
}

void MenuHero::OnStart() {
  PlaceMarker();
  Owner().SetPosition(_heroPosition->Position());
  Owner().SetLocalScale({_heroScale, _heroScale, 1});
}

void MenuHero::OnLateFrame() {
  if (!_canMove || IsHeroMoving()) return;
  PlaceMarker();  // the window may have been resized
  if (std::abs(WayToMarker()) >= _minMovementDistance && IsPlayingIdle()) MoveToPosition();
}

void MenuHero::OnDisable() {
  MenuSwipe::OnBeginSwipe.RemoveListenersOf(this);
  MenuSwipe::OnScrollEnd.RemoveListenersOf(this);
  MenuSwipe::OnSwipeEnd.RemoveListenersOf(this);
  // Both tweens call back into this hero, so they end when it is disabled.
  _moveDelayTween.Kill();
  _moveSequence.Kill();
}

void MenuHero::PlaceMarker() {
  // The marker keeps its own height but takes the hero's depth, so moving to it never changes the
  // hero's z.
  _heroPosition->SetPosition({LeftPoint() + _heroPositionXOffset, _heroPosition->Position().y, Owner().Position().z});
}

// A way of -12 is run: 12 / 10 = 1.2 seconds, legs still at 0.6 + 1.2 - 0.2 = 1.6, arrival at 1.8.
// A way of 5 is walked in 1 second, with the legs still at 1.5 and arrival at 1.6.
void MenuHero::MoveToPosition() {
  const float way = WayToMarker();
  const bool runs = std::abs(way) >= _runDistance;
  const float seconds = std::abs(way) / (runs ? _runSpeed : _walkSpeed);
  const float lastStep = runs ? _runLastStepDuration : _walkLastStepDuration;

  Face(way);
  _heroAnimator->SetBool(runs ? "IsRunning" : "IsWalking", true);

  _moveSequence.Kill();
  _moveSequence =
      engine::Sequence(*this)
          .AppendInterval(kSecondsToSetOff)
          .Append(engine::tween::MoveX(Owner(), _heroPosition->Position().x, seconds).SetEase(engine::Ease::Linear))
          .InsertCall(kSecondsToSetOff + seconds - lastStep, this, &MenuHero::StandStill)
          .OnComplete(this, [this] { Face(1); });  // toward the islands
}

void MenuHero::Face(float direction) {
  const engine::Vec3 scale = Owner().LocalScale();
  // The old sign is dropped first, so facing the same way twice does not flip the hero back.
  Owner().SetLocalScale({std::abs(scale.x) * engine::Sign(direction), scale.y, 1});
}

void MenuHero::StandStill() {
  _heroAnimator->SetBool("IsRunning", false);
  _heroAnimator->SetBool("IsWalking", false);
}

void MenuHero::StopMovement() {
  // A delay left from an earlier swipe would otherwise allow walking in the middle of this one.
  _moveDelayTween.Kill();
  _moveSequence.Kill();
  _canMove = false;
  // The killed sequence no longer makes this call itself.
  StandStill();
}

void MenuHero::EnableMovement() {
  _moveDelayTween.Kill();
  _canMove = true;
}

void MenuHero::EnableMovementWithDelay() {
  _moveDelayTween.Kill();
  _moveDelayTween = engine::tween::After(*this, kSecondsAfterSwipe, [this] { _canMove = true; }).IgnoreTimeScale();
}

void MenuHero::PlayRandomAnimation() {
  _heroAnimator->SetInt("RandomID", engine::RandomRange(0, _randomAnimationsCount));
}

void MenuHero::PlayHappyAnimation() {
  if (!IsPlayingIdle()) return;
  _heroAnimator->SetInt("RandomID", engine::RandomRange(0, 2));
  _heroAnimator->SetTrigger("Happy");
}

void MenuHero::PlayAngryAnimation() {
  if (IsPlayingIdle()) _heroAnimator->SetTrigger("Angry");
}

bool MenuHero::IsOutOfView() const {
  const float x = Owner().Position().x;
  // With the left edge at -9 and an offset of 3.5, the hero is out of view from -12.5 on.
  return x >= shell::View().max.x + _outOfViewXOffset || x <= LeftPoint() - _outOfViewXOffset;
}

}  // namespace Kivo::MainMenu
