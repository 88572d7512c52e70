/*
 * Switches between the settings pages and moves the title bar and close button with the scrolling.
 * Opening the popup starts listening to the scroll view and selects the default tab. From then on
 * scroll events decide through HideTitleBar whether the bar is hidden, and closing puts it back
 * without animation. `_titleBarHide` is the state all of these share.
 */
#include "engine/tween/tween.h"
#include "shell/settings/settings_menu_content.h"

namespace Kivo::Common::Screens::SettingsMenu {

// The settings popup's tab bar. Its title slides out of the way while a long page is scrolled down.
class SettingsMenuTabs final : public engine::Component {
 public:
  static void Describe(engine::Type<SettingsMenuTabs>& type) {
    type.Field("_rect", &SettingsMenuTabs::_rect, engine::Required)
        .Field("_titleBar", &SettingsMenuTabs::_titleBar, engine::Required)
        .Field("_closeButton", &SettingsMenuTabs::_closeButton, engine::Required)
        .Field("_defaultTabIndex", &SettingsMenuTabs::_defaultTabIndex)
        .Field("_tabs", &SettingsMenuTabs::_tabs, engine::Required)
        .Field("_titleBarOffsetY", &SettingsMenuTabs::_titleBarOffsetY)
        .Field("_closeButtonOffsetY", &SettingsMenuTabs::_closeButtonOffsetY)
        .Field("_titleBarHide", &SettingsMenuTabs::_titleBarHide, engine::ReadOnly)
        .Action("SwitchTabBIndex", &SettingsMenuTabs::SwitchTabBIndex);
  }

  void SwitchTabBIndex(int index) {
    // `index` has to be a valid position in `_tabs`: any other value matches no page in this loop
    // and makes at() below throw.
    for (int i = 0; i < std::ssize(_tabs); ++i) _tabs[i]->SetActiveTab(i == index);
    // A page that cannot scroll gives no scroll to the top that would bring a hidden bar back.
    if (!_tabs.at(index)->CanScroll()) HideTitleBar(false);
  }

 private:
  void OnCreate() override {
    // Both resting heights are read once, before any slide, and every later target is worked out
    // from them.
    _titleBarPositionY = _titleBar->AnchoredPosition().y;
    _closeButtonPositionY = _closeButton->AnchoredPosition().y;
  }

  void OnEnable() override {
    _rect->onValueChanged.AddListener(this, &SettingsMenuTabs::ScrollValueChanged);
    SwitchTabBIndex(_defaultTabIndex);
  }

  void OnDisable() override {
    _rect->onValueChanged.RemoveListenersOf(this);
    ResetPopup();
  }

  // The gap between the two limits keeps the bar from flickering.
  void ScrollValueChanged() {
    // The position falls as the page is scrolled down. At 0.93 neither test holds, so a hidden bar
    // stays hidden and a shown one stays shown.
    const float nearTop = _rect->NormalizedPosition().y;
    if (nearTop < 0.9f) HideTitleBar(true);
    if (nearTop > 0.95f) HideTitleBar(false);
  }

  void HideTitleBar(bool hide) {
    // Scroll events repeat while the page moves; without this check each would restart the
    // half-second slide.
    if (std::exchange(_titleBarHide, hide) == hide) return;
    constexpr float kSeconds = 0.5f;
    using engine::tween::AnchoredMoveY;
    _titleBarSequence.Kill();
    // Targets start from the resting heights, so a slide interrupted halfway adds no error. A
    // title bar resting at -50 hides at 90 with the default offset of 140.
    _titleBarSequence =
        engine::Sequence(this)
            .Append(AnchoredMoveY(*_titleBar, _titleBarPositionY + (hide ? _titleBarOffsetY : 0), kSeconds))
            .Join(AnchoredMoveY(*_closeButton, _closeButtonPositionY + (hide ? _closeButtonOffsetY : 0), kSeconds));
  }

  void ResetPopup() {
    _titleBarSequence.Kill();
    // Set directly, since HideTitleBar would animate. It must agree with the positions restored
    // below, or the next request to hide would return early.
    _titleBarHide = false;
    _titleBar->SetAnchoredPosition({_titleBar->AnchoredPosition().x, _titleBarPositionY});
    _closeButton->SetAnchoredPosition({_closeButton->AnchoredPosition().x, _closeButtonPositionY});
  }

  engine::Ref<engine::ScrollView> _rect;
  engine::Ref<engine::RectTransform> _titleBar;
  engine::Ref<engine::RectTransform> _closeButton;
  int _defaultTabIndex = 0;
  std::vector<engine::Ref<SettingsMenuContent>> _tabs;
  float _titleBarOffsetY = 140;
  float _closeButtonOffsetY = 50;

  float _titleBarPositionY = 0;
  float _closeButtonPositionY = 0;
  bool _titleBarHide = false;
  engine::Sequence _titleBarSequence;
};
ENGINE_COMPONENT(SettingsMenuTabs);

}  // namespace Kivo::Common::Screens::SettingsMenu
