#include "framework/transition/scene_transition.h"
#include "shell/menu/menu_swipe.h"

namespace Kivo::Common::MainMenu {

// Starts the menu's opening once the cover has lifted.
class MenuOpening final : public engine::Component {
 public:
  static void Describe(engine::Type<MenuOpening>& type) { type.Field("_onOpened", &MenuOpening::_onOpened); }

 private:
  void OnEnable() override { SceneTransition::onMainMenuLoaded.AddListener(this, &MenuOpening::Open); }
  void OnDisable() override { SceneTransition::onMainMenuLoaded.RemoveListener(this, &MenuOpening::Open); }

  // A menu that was loaded by itself has no cover to wait for, only the carousel's start step.
  void OnStart() override {
    if (!SceneTransition::IsLoading()) CallAfter("Open", 0, &MenuOpening::Open);
  }

  void Open() {
    OrvelCore::Utils::Signals::Get<PlacePlatformsSignal>().Dispatch();
    _onOpened.Dispatch();
  }

  engine::ActionEvent _onOpened;
};
ENGINE_COMPONENT(MenuOpening);

}  // namespace Kivo::Common::MainMenu
