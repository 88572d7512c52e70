// What changes around the settings popup's pages.

#include "engine/render/camera/camera.h"
#include "shell/settings/settings_menu_content.h"

namespace Kivo::Common::Screens::SettingsMenu {

using namespace Utils::Messaging;

// Gives each tab its own picture beside the popup, where the screen is wide enough for one.
class TabBackgroundChanger final : public engine::Component {
 public:
  // Pairs a picture with the tab it belongs to.
  struct TabsBackground {
    static void Describe(engine::Type<TabsBackground>& type) {
      type.Field("Background", &TabsBackground::Background, engine::Required).Field("TabType", &TabsBackground::Tab);
    }

    engine::Ref<engine::Object> Background;
    TabType Tab = TabType::Account;
  };

  static void Describe(engine::Type<TabBackgroundChanger>& type) {
    type.Field("_backgrounds", &TabBackgroundChanger::_backgrounds)
        .Field("_defaultBackground", &TabBackgroundChanger::_defaultBackground, engine::Required)
        .Field("_activeTab", &TabBackgroundChanger::_activeTab);
  }

 private:
  static bool CanShow() {
    const auto camera = engine::Camera::Main();
    // A 16:9 screen has an aspect of about 1.78 and gets pictures; a 4:3 one, at about 1.33, does
    // not. Without a main camera the answer is no.
    return camera && camera->Aspect() >= 1.7f;
  }

  // Decided once at creation, so a later change of the window's shape has no effect.
  void OnCreate() override { _canShowBackground = CanShow(); }
  void OnEnable() override {
    Signals::Get<SettingsMenuTabChangedSignal>().AddListener(this, &TabBackgroundChanger::TabChanged);
    // Signals sent before this component was listening are missed, so the pictures start from the
    // configured tab. TabChanged does not write `_activeTab`.
    TabChanged(_activeTab);
  }
  void OnDisable() override { Signals::Get<SettingsMenuTabChangedSignal>().RemoveListenersOf(this); }

  void TabChanged(TabType type) {
    // On a narrow screen nothing is switched at all, and the objects keep the state they had.
    if (!_canShowBackground) return;
    for (const TabsBackground& each : _backgrounds) each.Background->SetActive(each.Tab == type);
    // The order of the list matters, as only its last entry can switch the default picture off.
    // With Account and then Downloads listed, Account shows its own picture along with the
    // default, and Downloads only its own. The check for an empty list must come first, because
    // back() needs an element.
    _defaultBackground->SetActive(_backgrounds.empty() || _backgrounds.back().Tab != type);
  }

  std::vector<TabsBackground> _backgrounds;
  engine::Ref<engine::Object> _defaultBackground;  // shown with every tab but the last one listed
  TabType _activeTab = TabType::Main;
  bool _canShowBackground = false;
};
ENGINE_COMPONENT(TabBackgroundChanger);

// Lifts the main page's two buttons while it is shown.
class MainTabContent final : public engine::Component {
 public:
  static void Describe(engine::Type<MainTabContent>& type) {
    type.Field("_rateButton", &MainTabContent::_rateButton, engine::Required)
        .Field("_contactButton", &MainTabContent::_contactButton, engine::Required)
        .Field("_shownY", &MainTabContent::_shownY)
        .Field("_hiddenY", &MainTabContent::_hiddenY);
  }

 private:
  // Both heights are absolute, so opening the page repeatedly does not add up. The default lift is
  // 16, from 300 to 316.
  void OnEnable() override { SetPositions(_shownY); }
  void OnDisable() override { SetPositions(_hiddenY); }

  void SetPositions(float y) {
    // Only y changes; each button keeps its own x.
    for (const auto& button : {_rateButton, _contactButton})
      button->SetAnchoredPosition({button->AnchoredPosition().x, y});
  }

  engine::Ref<engine::RectTransform> _rateButton;
  engine::Ref<engine::RectTransform> _contactButton;
  float _shownY = 316;
  float _hiddenY = 300;
};
ENGINE_COMPONENT(MainTabContent);

}  // namespace Kivo::Common::Screens::SettingsMenu
