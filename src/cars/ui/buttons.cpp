// The cars game's small button helpers: a pulse, a click sound, and touches given back to a panel.
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/sound/clip_list.h"
#include "services/sound/sounds_player.h"

namespace Roadvale::_UI {

// Swells by `delta` and back, over and over, until told to stop.
class ButtonAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<ButtonAnimation>& type) {
    type.Field("delta", &ButtonAnimation::delta)
        .Action("ScaleAnimation", &ButtonAnimation::ScaleAnimation)
        .Action("StopAnimation", &ButtonAnimation::StopAnimation);
  }

  // The loop is made of callbacks: grow, on completion shrink, and on completion of that this
  // method again, so one swell and return takes 1.4 seconds. Until OnStart has found the button,
  // the call does nothing.
  void ScaleAnimation() {
    if (!button) return;
    SizeTo(_scaledState, kPulseSeconds).SetEase(engine::Ease::InSine).OnComplete(this, [this] {
      SizeTo(_defaultState, kPulseSeconds)
          .SetEase(engine::Ease::OutSine)
          .OnComplete(this, &ButtonAnimation::ScaleAnimation);
    });
  }

  void StopAnimation() {
    if (!button) return;
    // The kill comes first: a pulse left running would resize the button against the settling
    // tween and then start the loop again. The settling tween has no completion callback, so
    // nothing follows it.
    engine::tween::KillAll(button);
    SizeTo(_defaultState, kSettleSeconds);
  }

 private:
  static constexpr float kPulseSeconds = 0.7f;
  static constexpr float kSettleSeconds = 0.3f;

  // Callers check `button` first, since it is dereferenced here untested. The tween is tied to
  // `button`, which is how KillAll finds it, and the lambdas refer to the transform itself, so
  // they stay valid after this returns.
  engine::Tween SizeTo(engine::Vec2 size, float seconds) {
    engine::RectTransform& rect = *button;
    return engine::tween::To(
        button, [&rect] { return rect.Size(); }, [&rect](engine::Vec2 value) { rect.SetSize(value); }, size, seconds);
  }

  void OnStart() override {
    button = Get<engine::RectTransform>();
    if (!button) return;
    // The resting size is measured once, so both targets stay fixed however often the pulse starts
    // and stops. A button of 200 by 80 with a delta of 100 swells to 300 by 180.
    _defaultState = button->Size();
    _scaledState = _defaultState + engine::Vec2(delta);
  }

  float delta = 100;  // pixels added to the width and the height
  engine::Vec2 _defaultState{0}, _scaledState{0};
  engine::Ref<engine::RectTransform> button;
};
ENGINE_COMPONENT(ButtonAnimation);

// Clicks when tapped.
class BtnSound final : public engine::Component, public engine::IClickHandler {
 public:
  static void Describe(engine::Type<BtnSound>& type) { type.Field("clickSound", &BtnSound::clickSound); }

  void OnPointerClick(const engine::PointerEvent&) override {
    // Without a clip, or while there is no player, the tap is silent.
    if (!clickSound) return;
    if (auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(clickSound);
  }

 private:
  Kivo::Common::Audio::Clip clickSound;
};
ENGINE_COMPONENT(BtnSound);

// Each time it is shown, its buttons answer again and its pictures and texts take touches again.
class ResetInteractable final : public engine::Component {
 public:
  static void Describe(engine::Type<ResetInteractable>& type) {
    type.Field("buttons", &ResetInteractable::buttons)
        .Field("images", &ResetInteractable::images)
        .Field("texts", &ResetInteractable::texts);
  }

 private:
  // Works one way: nothing here switches touches off, so code that blocks them has to do it again
  // after each show. Empty entries are skipped.
  void OnEnable() override {
    for (const auto& button : buttons) {
      if (button) button->SetInteractable(true);
    }
    for (const auto& image : images) {
      if (image) image->tappable = true;
    }
    for (const auto& text : texts) {
      if (text) text->tappable = true;
    }
  }

  std::vector<engine::Ref<engine::Button>> buttons;
  std::vector<engine::Ref<engine::Graphic>> images;
  std::vector<engine::Ref<engine::Text>> texts;
};
ENGINE_COMPONENT(ResetInteractable);

}  // namespace Roadvale::_UI
