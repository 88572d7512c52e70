/*
 * Takes a free sticker out of the chest, shows it and sends it on to the palette. Opening and
 * delivering can each be set off by an action or by a timer, so _stage, which runs from Closed
 * through Opening and Showing to Delivering, makes sure that each happens once. Each flight's
 * completion callback leads to the next step, and Finish holds the photo back until the last one
 * has reported.
 */
#include "boats/finish/sticker_chest.h"

#include "boats/hero/hero.h"
#include "boats/ride/boat_scene_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/prefs/user_preferences.h"

namespace {

namespace tween = engine::tween;

constexpr float kAutoOpenSeconds = 11;
// Counted from the opening in AutoPlay, but from the moment the sticker is shown in ShowSticker.
constexpr float kAutoGetSeconds = 4;
constexpr float kGrowAt = 0.5f;  // seconds after the chest opens
constexpr float kLeaveChestAt = 1;
constexpr float kShownScale = 2;
constexpr int kShownOrder = 9;
constexpr float kSettleSeconds = 1.2f;

void Reveal(engine::Object& part) {
  part.SetActive(true);
  part.Get<engine::Animator>()->SetEnabled(true);
}

void Trigger(const engine::Object& part, std::string_view trigger) {
  part.Get<engine::Animator>()->SetTrigger(trigger);
}

void StopTaps(const engine::Object& part) { part.Get<engine::Collider>()->SetEnabled(false); }

}  // namespace

void StickerChest::Describe(engine::Type<StickerChest>& type) {
  type.Field("canOpen", &StickerChest::canOpen)
      .Field("_chestGameObject", &StickerChest::_chestGameObject, engine::Required)
      .Field("_startStickerPoint", &StickerChest::_startStickerPoint, engine::Required)
      .Field("_stickerPoint", &StickerChest::_stickerPoint, engine::Required)
      .Field("_paintingPoint", &StickerChest::_paintingPoint, engine::Required)
      .Field("_stickerRenderOrder", &StickerChest::_stickerRenderOrder)
      .Field("_chestTrigger", &StickerChest::_chestTrigger)
      .Field("_stickerPlaceTrigger", &StickerChest::_stickerPlaceTrigger)
      .Field("_paintingTrigger", &StickerChest::_paintingTrigger)
      .Field("_flyToStickerPointTime", &StickerChest::_flyToStickerPointTime)
      .Field("_flyToPaintingPointTime", &StickerChest::_flyToPaintingPointTime)
      .Field("_onChestClick", &StickerChest::_onChestClick)
      .Field("_onStickerClick", &StickerChest::_onStickerClick)
      .Action("OpenChest", &StickerChest::OpenChest)
      .Action("PlayStickerToPaintAnimation", &StickerChest::PlayStickerToPaintAnimation);
}
ENGINE_COMPONENT(StickerChest);

void StickerChest::OnStart() {
  for (const auto& part : {_stickerPoint, _paintingPoint, _chestGameObject}) part->SetActive(false);
}

void StickerChest::EnabeChest(engine::Listener<> onComplete) {
  isChestEnabled = BoatSceneController::CanGiveFreeSticker();
  // Returns without registering the listener, so onComplete is never called for a chest that is
  // not offered; the caller has to ask IsOffered instead of waiting.
  if (!isChestEnabled) return;
  Reveal(*_chestGameObject);
  gotStickerEvent.AddListenerOnce(onComplete);
  Start(AutoPlay());
}

engine::Routine StickerChest::AutoPlay() {
  co_await engine::Seconds(kAutoOpenSeconds);
  // The chest was opened before the time ran out, so ShowSticker's own timer takes care of the
  // delivery.
  if (_stage != Stage::Closed) co_return;
  StopTaps(*_stickerPoint);
  OpenChest();
  co_await engine::Seconds(kAutoGetSeconds);
  // Usually ahead of ShowSticker's timer. With a flight of 1 second the sticker is shown 2 seconds
  // after the opening and that timer would end at 6, while this call comes at 4; the later one
  // finds Delivering and returns.
  PlayStickerToPaintAnimation();
}

void StickerChest::OpenChest() {
  if (!canOpen || !isChestEnabled || _stage != Stage::Closed) return;
  _stage = Stage::Opening;
  StopTaps(*_chestGameObject);
  Trigger(*_chestGameObject, _chestTrigger);
  auto& prefs = *Kivo::Common::UserPreferences::Instance();
  // Counted at the opening, not at the sticker's arrival.
  prefs.SetEarnedStickersAmout(prefs.EarnedStickersAmout() + 1);
  _onChestClick.Dispatch();
  GetSticker();
}

void StickerChest::GetSticker() {
  const auto original = BoatSceneController::instance->GetFreeSticker();
  if (!original) return GotSticker();  // nothing to show, and the finish must not wait for it

  _sticker = engine::Instantiate(original, {.position = _startStickerPoint->Position()});
  _sticker->SetLocalScale(1);
  _sticker->Get<engine::SpriteRenderer>()->sortingOrder = _stickerRenderOrder;
  // Growth runs from 0.5 to 1.5 seconds and the flight starts at 1, so the sticker is still
  // growing as it leaves the chest.
  _tweener =
      engine::Sequence(*this)
          .Insert(kGrowAt, tween::Scale(*_sticker, kShownScale, 1))
          .Insert(kLeaveChestAt, tween::Jump(*_sticker, _stickerPoint->Position(), 0.8f, 1, _flyToStickerPointTime))
          .OnComplete(this, &StickerChest::ShowSticker);
}

void StickerChest::ShowSticker() {
  _stage = Stage::Showing;
  _sticker->Get<engine::SpriteRenderer>()->sortingOrder = kShownOrder;
  Reveal(*_stickerPoint);
  CallAfter("AutoGet", kAutoGetSeconds, &StickerChest::PlayStickerToPaintAnimation);
}

void StickerChest::PlayStickerToPaintAnimation() {
  // The sticker is tested first, so without one the stage stays as it is. The exchange marks the
  // delivery and tells in the same step whether it had already begun.
  if (!_sticker || std::exchange(_stage, Stage::Delivering) == Stage::Delivering) return;
  StopTaps(*_stickerPoint);
  Reveal(*_paintingPoint);
  Trigger(*_chestGameObject, _chestTrigger);
  Trigger(*_stickerPoint, _stickerPlaceTrigger);
  Trigger(*_paintingPoint, _paintingTrigger);
  _onStickerClick.Dispatch();
  // The flight out of the chest may still be running when AutoPlay calls. Left alive, it would
  // pull against the new jump, and its ShowSticker would set the stage back to Showing.
  _tweener.Kill();
  _tweener = tween::Jump(*_sticker, _paintingPoint->Position(), 2, 1, _flyToPaintingPointTime)
                 .OnComplete(this, &StickerChest::OnStickerArrived);
}

void StickerChest::OnStickerArrived() {
  _sticker->SetActive(false);
  _stickerPoint->SetActive(true);
  // Ends the hero's cheer for the moment; Finish starts it again before the photo.
  if (const auto hero = Game::Games::Boats::Hero::instance) hero->SetBoolAnimation("isFinish", false);
  // Finish is still waiting here, so this pause also delays the photo.
  CallAfter("GotSticker", kSettleSeconds, &StickerChest::GotSticker);
}
