/*
 * Grows a star from nothing after a delay, then leaves it swinging and pulsing until it is hidden
 * or the painting scene starts to load.
 */
#include "planes/finish/finish_stars.h"

#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"

namespace Kivo::Planes {

void FinishStars::Describe(engine::Type<FinishStars>& type) {
  type.Base<RotatingStar>().Field("_scaleTime", &FinishStars::_scaleTime);
}

void FinishStars::OnStart() {
  star->SetLocalScale(0);
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &FinishStars::DisableStar);
}

void FinishStars::Animate() {
  InitStar();
  // The pulse takes the scale it finds as its base, so it waits for full size.
  _scaleTween = engine::tween::Scale(*star, 1, _scaleTime).OnComplete(this, &FinishStars::ScaleAnimation);
  if (particle) particle->Play();
}

void FinishStars::HideStar() {
  _scaleTween.Kill();
  engine::tween::Scale(*star, 0, _scaleTime).OnComplete(this, [this] { _rotateTween.Kill(); });
}

void FinishStars::DisableStar() {
  // Stops a star that is still waiting out its delay and would pop up later; the name must match
  // the one in ShowStar.
  CancelCall("Animate");
  engine::tween::KillAll(*star);
  if (particle) particle->Stop();
  star->SetLocalScale(0);
}

ENGINE_COMPONENT(FinishStars);

}  // namespace Kivo::Planes
