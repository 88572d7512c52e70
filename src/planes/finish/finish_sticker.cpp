/*
 * Runs the reward at the finish as one timed routine: the stars go, a sticker pops up at the
 * pilot's point, and Take sends it to the painting icon and reloads the scene. A tap stops the
 * routine and calls the same Take early. When the painting scene starts to load, DisableSticker
 * switches the parts off and destroys the sticker.
 */
#include "planes/finish/finish_sticker.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/gestures.h"
#include "framework/prefs/user_preferences.h"
#include "framework/transition/scene_transition.h"
#include "planes/hero/hero_planes.h"
#include "planes/session/plane_game_session.h"
#include "planes/vehicle/plane_landing_controller.h"

namespace Kivo::Planes::Controllers {

namespace tween = engine::tween;
using engine::Animator;

void FinishSticker::Describe(engine::Type<FinishSticker>& type) {
  type.Field("_paintingIsland", &FinishSticker::_paintingIsland, engine::Required)
      .Field("_star", &FinishSticker::_star, engine::Required)
      .Field("_lightParticles", &FinishSticker::_lightParticles, engine::Required)
      .Action("OnStickerTap", &FinishSticker::OnStickerTap);
}

void FinishSticker::OnCreate() {
  _heroPlanes = Owner().GetInParents<HeroPlanes>();
  SetTappable(false);
}

void FinishSticker::OnEnable() {
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &FinishSticker::DisableSticker);
}

void FinishSticker::OnDisable() {
  SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &FinishSticker::DisableSticker);
}

engine::Routine FinishSticker::ShowSticker() {
  // Untouched, the sticker pops up 1.5 seconds after the start and is taken at 6.5.
  co_await engine::Seconds(1);
  _heroPlanes->HideFinishStars();
  co_await engine::Seconds(0.5f);
  Pop();
  co_await engine::Seconds(5);
  Take();
}

void FinishSticker::Pop() {
  const auto preferences = Kivo::Common::UserPreferences::Instance();
  // Counted as the sticker appears, not when it is taken, so the count does not depend on a tap or
  // on the flight to the icon.
  preferences->SetEarnedStickersAmout(preferences->EarnedStickersAmout() + 1);

  engine::Object& point = *_heroPlanes->StickerPoint();
  // Shrunk before the sticker becomes its child, so that the sticker starts from nothing instead
  // of showing at full size first.
  point.SetLocalScale(0);
  _sticker = engine::Instantiate(PlaneGameSession::instance->GetFreeSticker(), {.parent = point});
  _star->SetActive(true);
  _lightParticles->SetActive(true);
  Get<Animator>()->SetEnabled(true);
  // Swells to 2, dips to 1.8 and returns, 0.35 seconds in all; taps count only after that, so the
  // sticker cannot fly off while it is still popping up.
  engine::Sequence(*this)
      .Append(tween::Scale(point, 2, 0.25f))
      .Append(tween::Scale(point, 1.8f, 0.05f))
      .Append(tween::Scale(point, 2, 0.05f))
      .AppendCall(this, [this] { SetTappable(true); });
}

void FinishSticker::OnStickerTap() {
  // Left running, the routine would reach its own Take and collect the sticker a second time.
  _heroPlanes->StopShowSticker();
  Take();
}

void FinishSticker::Take() {
  // Off before anything else, so that a second tap during the flight does not start another.
  SetTappable(false);
  GetSticker();
  Vehicles::PlaneLandingController::ReloadScene();
}

void FinishSticker::GetSticker() {
  Get<Animator>()->SetTrigger("GetSticker");
  _paintingIsland->SetActive(true);
  _paintingIsland->Get<Animator>()->SetEnabled(true);
  // The icon reacts and the pilot cheers when the sticker lands, half a second later, and not at
  // the tap.
  tween::Jump(*_sticker, _paintingIsland->Position(), 2, 1, 0.5f).OnComplete(this, [this] {
    _sticker->SetActive(false);
    _paintingIsland->Get<Animator>()->SetTrigger("GetSticker");
    _heroPlanes->PlayHappyAnimation();
  });
}

void FinishSticker::DisableSticker() {
  for (const auto& animator : {Get<Animator>(), _paintingIsland->Get<Animator>()}) {
    animator->Rebind();
    animator->SetEnabled(false);
  }
  for (const auto& part : {_paintingIsland, _star, _lightParticles}) part->SetActive(false);
  SetTappable(false);
  engine::Destroy(_sticker);
}

void FinishSticker::SetTappable(bool tappable) {
  Get<engine::TapGesture>()->SetEnabled(tappable);
  Get<engine::Collider>()->SetEnabled(tappable);
}

ENGINE_COMPONENT(FinishSticker);

}  // namespace Kivo::Planes::Controllers
