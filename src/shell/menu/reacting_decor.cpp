// Small things of the menu that scenes and animations call on.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_event.h"
#include "services/sound/clip_list.h"

class HeroTap final : public engine::Component, public engine::IClickHandler {
 public:
  static void Describe(engine::Type<HeroTap>& type) {
    type.Field("onClick", &HeroTap::onClick)
        .Action("PlayAnimation", &HeroTap::PlayAnimation)
        .Action("PlayRandom", &HeroTap::PlayRandom);
  }

  void PlayAnimation() { PlayIfIdle("No"); }
  void PlayRandom() { PlayIfIdle(engine::RandomRange(0, 2) == 0 ? "Jump" : "Laughing"); }

 private:
  void OnPointerClick(const engine::PointerEvent&) override { onClick.Dispatch(); }

  void PlayIfIdle(std::string_view state) const {
    if (const auto animator = Get<engine::Animator>(); animator->IsInTag("Idle")) animator->Play(state);
  }

  engine::ActionEvent onClick;
};
ENGINE_COMPONENT(HeroTap);

class LogoController final : public engine::Component {
 public:
  static void Describe(engine::Type<LogoController>& type) {
    type.Field("curve", &LogoController::curve)
        .Action("ShowAfter", &LogoController::ShowAfter)
        .Action("Hide", &LogoController::Hide);
  }

  void SetActiveLogo(bool enable, float delay) {
    engine::tween::KillAll(Owner());
    if (enable) {
      engine::tween::Scale(Owner(), 1, 0.6f).SetEase(curve).SetDelay(delay);
    } else {
      engine::tween::Scale(Owner(), 0, 0.5f).SetEase(engine::Ease::OutSine);
    }
  }

  static inline engine::Ref<LogoController> instance;

 private:
  void OnCreate() override { instance = this; }

  // A binding carries one argument at most.
  void ShowAfter(float delay) { SetActiveLogo(true, delay); }
  void Hide() { SetActiveLogo(false, 0); }

  engine::Curve curve;  // of its entrance
};
ENGINE_COMPONENT(LogoController);

// Shows one of several things, another at each visit.
class MenuItemController final : public engine::Component {
 public:
  static void Describe(engine::Type<MenuItemController>& type) {
    type.Field("Things", &MenuItemController::Things)
        .Field("animator", &MenuItemController::animator)
        .Action("OnJumpMenuItem", &MenuItemController::OnJumpMenuItem);
  }

  void OnJumpMenuItem() {
    if (Owner().Name() != "Boats") animator->Play("Jumping");
  }

 private:
  // Each island's things draw from a stream of their own, so that the number of islands on the menu, and the order
  // their starts run in, never changes what another island shows.
  void OnStart() override {
    if (Things.empty()) return;
    engine::Random& choice = engine::Random::Named("menu things " + Owner().Path());
    if (const auto& thing = Things[choice.Range(0, static_cast<int>(Things.size()))]) thing->SetActive(true);
  }

  std::vector<engine::Ref<engine::Object>> Things;
  engine::Ref<engine::Animator> animator;
};
ENGINE_COMPONENT(MenuItemController);
