#pragma once

#include "vehicles/photo/framed_photo.h"

namespace Kivo::Planes::Common {

// The flash that hides the cut into a mini-game and out of it. It can also show a photo before a plain colour.
class Photograph final : public Game::Reusable::FramedPhoto {
 public:
  static void Describe(engine::Type<Photograph>& type);

  static inline engine::Ref<Photograph> instance;

 private:
  void OnCreate() override;
  void ShowBackground(float hold) override;
  void HideBackground() override { _backlayer->Owner().SetActive(false); }

  engine::Ref<engine::UiImage> _backlayer;
  engine::Color _bgStartColor;
};

}  // namespace Kivo::Planes::Common
