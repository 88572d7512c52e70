/*
 * Adds opening an island to the download item it derives from. The base calls OnEnabled and
 * OnDisabled after handling its own signals, and these hooks add and remove listeners for three
 * more. A shown screen or a request for the rate screen clears the click flag; hiding the last
 * screen works it out again from the state.
 */
#include "framework/downloads/island_button.h"
#include "framework/downloads/settings_menu_item.h"
#include "framework/screens/screen_signals.h"

// An island of the main menu: a tap downloads its pack or, once that is there, opens it. Not while a screen is open.
class MenuIslandItem final : public SettingsMenuItem {
 public:
  static void Describe(engine::Type<MenuIslandItem>& type) {
    type.Base<SettingsMenuItem>().Field("_buttonGame", &MenuIslandItem::_buttonGame, engine::Required);
  }

 private:
  static auto& ScreenShowed() {
    return OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::ScreenShowedSignal>();
  }
  static auto& LastScreenHidden() {
    return OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::LastActiveScreenHidedSignal>();
  }
  static auto& RateStarted() { return Kivo::Utils::Messaging::Signals::Get<Kivo::Common::Rate::ShowRateStartSignal>(); }

  void OnEnabled() override {
    ScreenShowed().AddListener(this, &MenuIslandItem::DisableClick);
    RateStarted().AddListener(this, &MenuIslandItem::DisableClick);
    LastScreenHidden().AddListener(this, &MenuIslandItem::SetCanClick);
  }

  void OnDisabled() override {
    ScreenShowed().RemoveListenersOf(this);
    RateStarted().RemoveListenersOf(this);
    LastScreenHidden().RemoveListenersOf(this);
  }

  void OnCompleteClick() override { _buttonGame->PressButton(); }
  // Wider than the base rule: Complete counts as clickable too, because a tap then opens the
  // island.
  void SetCanClick() override {
    _canClick = CurrentState() != ItemState::IsLoading && CurrentState() != ItemState::Processing;
  }
  void DisableClick() { _canClick = false; }

  engine::Ref<IIslandButton> _buttonGame;
};
ENGINE_COMPONENT(MenuIslandItem);
