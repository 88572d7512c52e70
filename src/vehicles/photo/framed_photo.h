#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/ui_image.h"
#include "vehicles/photo/photograph.h"

namespace Game::Reusable {

// What the main camera sees now, at the photo's size whatever the screen. Overlay canvases are not in it.
engine::Asset<engine::Texture> PhotographScene();

// The flash and the sliding frame that the games' photographs share. A subclass adds what lies behind the frame.
class FramedPhoto : public engine::Component, public IPhotograph {
 public:
  static void Describe(engine::Type<FramedPhoto>& type);

  void TakePhoto(float delay, float hold, engine::Listener<> onBackground) override;
  void ShowPhoto(float delay, float hold) override;
  void HidePhoto(float delay, engine::Listener<> onComplete) override;
  void Flash(engine::Listener<> action) final;
  void SetOnOutAction(engine::Listener<> action) final { _onOut = std::move(action); }

 protected:
  static constexpr float kSlideInSeconds = 1, kSlideOutSeconds = 0.5f;

  // As the frame starts to come in; as it starts to leave, giving the seconds until all is gone; and then.
  virtual void ShowBackground(float /*hold*/) {}
  virtual float FadeBackground() { return kSlideOutSeconds; }
  virtual void HideBackground() {}

  void OnCreate() override;  // hides everything

  void RenderPhoto();  // with the flash
  void SlideIn();
  void SlideOut();
  void PutAway();  // hides the frame, and runs the out action

 private:
  engine::Routine Taking(float delay, float hold, engine::Listener<> onBackground);
  engine::Routine Showing(float delay, float hold);
  engine::Routine Hiding(float delay, engine::Listener<> onComplete);
  float SlideDistance() const;

  engine::Ref<engine::UiImage> _flash;
  engine::Ref<engine::UiImage> _image;
  engine::Ref<engine::RectTransform> _photo;  // the frame
  float _factor = 1;                          // screen heights that it slides
  engine::ActionEvent _onShowEvent;
  engine::Listener<> _onOut;
};

}  // namespace Game::Reusable
