/*
 * Fades a coloured sheet in behind the framed photo, tints it slowly while the photo is held, and
 * fades it out again. Both animated steps share one tween handle and kill what it holds before
 * they start their own change, so two of them never pull at the sheet's colour together.
 */
#include "engine/tween/tween.h"
#include "vehicles/photo/framed_photo.h"

namespace Kivo::Boats {

// The boats' photo slides in before a sheet of colour, which slowly changes while it is shown.
class BoatsPhotograph final : public Game::Reusable::FramedPhoto {
 public:
  static void Describe(engine::Type<BoatsPhotograph>& type) {
    type.Base<FramedPhoto>()
        .Field("_backlayer", &BoatsPhotograph::_backlayer, engine::Required)
        .Field("_bgStartColor", &BoatsPhotograph::_bgStartColor)
        .Field("_bgEndColor", &BoatsPhotograph::_bgEndColor);
  }

 private:
  void ShowBackground(float hold) override {
    _backlayer->color = _bgStartColor;
    // Made transparent before the sheet is switched on, so it cannot flash up at full strength.
    _backlayer->color.a = 0;
    _backlayer->Owner().SetActive(true);
    _change.Kill();
    // The tint starts only after the fade-in, so the colour goes on changing for `hold` seconds
    // beyond kSlideInSeconds.
    _change = engine::Sequence(*this)
                  .Append(engine::tween::Fade(*_backlayer, 1, kSlideInSeconds))
                  .Append(engine::tween::Tint(*_backlayer, _bgEndColor, hold));
  }

  float FadeBackground() override {
    _change.Kill();
    _change = engine::tween::Fade(*_backlayer, 0, kSlideOutSeconds);
    return kSlideOutSeconds;
  }

  void HideBackground() override { _backlayer->Owner().SetActive(false); }

  engine::Ref<engine::UiImage> _backlayer;
  engine::Color _bgStartColor;
  engine::Color _bgEndColor;
  engine::Tween _change;
};
ENGINE_COMPONENT(BoatsPhotograph);

}  // namespace Kivo::Boats
