/*
 * Fades graphics to one colour when a pointer goes down and to another when it comes up. PressTint
 * holds the colours and the running tweens, while its subclasses say which graphics take part and
 * how a single fade is made. Each change kills the earlier fades first, so _doColor holds only
 * those of the latest one.
 */
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/text.h"

namespace Kivo::Common {

// Tints graphics while a finger is down on the object.
class PressTint : public engine::Component, public engine::IPressHandler {
 public:
  static void Describe(engine::Type<PressTint>& type) {
    type.Field("_defaultColor", &PressTint::_defaultColor).Field("_toColor", &PressTint::_toColor, engine::Required);
  }

 private:
  virtual std::vector<engine::Ref<engine::Graphic>> Graphics() const = 0;
  virtual engine::Tween Tint(engine::Graphic& graphic, engine::Color color) const = 0;

  void OnPointerDown(const engine::PointerEvent&) override { TintAll(_toColor); }
  void OnPointerUp(const engine::PointerEvent&) override { TintAll(_defaultColor); }

  // A pointer up may not arrive once the object is disabled, so the colour is put back here, at
  // once and without a tween. The fades are killed first, or one still running could write over
  // it.
  void OnDisable() override {
    KillTints();
    for (const auto& graphic : Graphics()) {
      if (graphic) graphic->color = _defaultColor;
    }
  }

  void TintAll(engine::Color color) {
    KillTints();
    for (const auto& graphic : Graphics()) _doColor.push_back(Tint(*graphic, color));
  }

  void KillTints() {
    // The member is emptied before the first Kill, so whatever a Kill sets off finds no old tweens
    // in it.
    for (const engine::Tween& tint : std::exchange(_doColor, {})) tint.Kill();
  }

  // The colour after a release. It is configured, not read from the graphics, so it has to match
  // their normal look or they change after the first press.
  engine::Color _defaultColor;
  engine::Color _toColor;
  std::vector<engine::Tween> _doColor;
};

// Tints a list of graphics together, over a duration that can be set.
class ButtonPressTint final : public PressTint {
 public:
  static void Describe(engine::Type<ButtonPressTint>& type) {
    // Base brings in the two colours that PressTint describes.
    type.Base<PressTint>()
        .Field("_images", &ButtonPressTint::_images, engine::Required)
        .Field("_duration", &ButtonPressTint::_duration);
  }

 private:
  std::vector<engine::Ref<engine::Graphic>> Graphics() const override { return _images; }
  engine::Tween Tint(engine::Graphic& image, engine::Color color) const override {
    return engine::tween::Tint(image, color, _duration);
  }

  std::vector<engine::Ref<engine::Graphic>> _images;
  float _duration = 0.5f;
};
ENGINE_COMPONENT(ButtonPressTint);

// Tints a single text with a fixed linear fade of 0.1 seconds.
class ButtonFontPressTint final : public PressTint {
 public:
  static void Describe(engine::Type<ButtonFontPressTint>& type) {
    type.Base<PressTint>().Field("_text", &ButtonFontPressTint::_text, engine::Required);
  }

 private:
  // Wraps the text in a list of one, so the base class can treat it like any other graphics.
  std::vector<engine::Ref<engine::Graphic>> Graphics() const override { return {_text}; }
  engine::Tween Tint(engine::Graphic& text, engine::Color color) const override {
    return engine::tween::Tint(text, color, 0.1f).SetEase(engine::Ease::Linear);
  }

  engine::Ref<engine::Text> _text;
};
ENGINE_COMPONENT(ButtonFontPressTint);

}  // namespace Kivo::Common
