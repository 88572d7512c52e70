/*
 * Plays a photograph as timed routines: the scene is rendered to a texture, the flash goes off,
 * the frame slides in from one side and later leaves by the other. TakePhoto runs the whole course
 * and ends by awaiting the same Hiding routine that HidePhoto starts, while ShowPhoto leaves the
 * frame in place.
 */
#include "vehicles/photo/framed_photo.h"

#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"

namespace Game::Reusable {

namespace tween = engine::tween;

engine::Asset<engine::Texture> PhotographScene() {
  return engine::Camera::Main()->Photograph(kPhotoWidth, kPhotoHeight);
}

void FramedPhoto::Describe(engine::Type<FramedPhoto>& type) {
  type.Field("_flash", &FramedPhoto::_flash, engine::Required)
      .Field("_image", &FramedPhoto::_image, engine::Required)
      .Field("_photo", &FramedPhoto::_photo, engine::Required)
      .Field("_factor", &FramedPhoto::_factor)
      .Field("_onShowEvent", &FramedPhoto::_onShowEvent);
}

void FramedPhoto::OnCreate() {
  _flash->Owner().SetActive(false);
  _photo->Owner().SetActive(false);
  HideBackground();
}

void FramedPhoto::TakePhoto(float delay, float hold, engine::Listener<> onBackground) {
  Start(Taking(delay, hold, std::move(onBackground)));
}

void FramedPhoto::ShowPhoto(float delay, float hold) {
  // Dispatched at once, before the delay has passed.
  _onShowEvent.Dispatch();
  Start(Showing(delay, hold));
}

void FramedPhoto::HidePhoto(float delay, engine::Listener<> onComplete) { Start(Hiding(delay, std::move(onComplete))); }

engine::Routine FramedPhoto::Taking(float delay, float hold, engine::Listener<> onBackground) {
  co_await engine::Seconds(delay);
  RenderPhoto();
  // As long as the flash lasts, 0.1 s up and 0.3 s down, so the frame comes in after it. Showing
  // slides it in under the flash instead.
  co_await engine::Seconds(0.4f);
  SlideIn();
  ShowBackground(hold);
  // Counted from the start of the slide, which takes 1 s: a hold of 3 leaves the frame at rest for
  // 2 s before the action runs.
  co_await engine::Seconds(hold);
  onBackground();
  co_await Hiding(1, {});
}

engine::Routine FramedPhoto::Showing(float delay, float hold) {
  co_await engine::Seconds(delay);
  RenderPhoto();
  SlideIn();
  ShowBackground(hold);
}

engine::Routine FramedPhoto::Hiding(float delay, engine::Listener<> onComplete) {
  co_await engine::Seconds(delay);
  SlideOut();
  // An override of FadeBackground that returns less than kSlideOutSeconds would have PutAway hide
  // the frame in mid-slide.
  co_await engine::Seconds(FadeBackground());
  HideBackground();
  PutAway();
  onComplete();
}

void FramedPhoto::Flash(engine::Listener<> action) {
  _flash->Owner().SetActive(true);
  tween::Fade(*_flash, 1, 0.1f).OnComplete(this, [this, action] {
    action();
    tween::Fade(*_flash, 0, 0.3f).OnComplete(this, [this] { _flash->Owner().SetActive(false); });
  });
}

void FramedPhoto::RenderPhoto() {
  _image->texture = PhotographScene();
  _flash->color.a = 0;
  Flash({});
}

float FramedPhoto::SlideDistance() const {
  // A factor of 1 under a parent 768 units high gives 768.
  return _factor * _photo->Owner().Parent()->Get<engine::RectTransform>()->Size().y;
}

void FramedPhoto::SlideIn() {
  _photo->SetAnchoredPosition({_photo->AnchoredPosition().x, -SlideDistance()});
  _photo->Owner().SetActive(true);
  tween::AnchoredMoveY(*_photo, 0, kSlideInSeconds);
}

void FramedPhoto::SlideOut() { tween::AnchoredMoveY(*_photo, SlideDistance(), kSlideOutSeconds); }

void FramedPhoto::PutAway() {
  _photo->Owner().SetActive(false);
  // Emptied before it runs, so an action that sets another leaves that one for the next photo.
  std::exchange(_onOut, {})();
}

}  // namespace Game::Reusable
