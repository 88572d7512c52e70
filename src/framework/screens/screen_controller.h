#pragma once

#include <map>

#include "framework/screens/screen_configuration.h"

namespace OrvelCore::UI {

// A scene's screens: builds them up front, shows them on the signals of screen_signals.h, keeps the open ones on a
// stack for the back key, and puts the parental gate or the internet check in front of those that ask for it.
class ScreenController final : public engine::Component {
 public:
  static void Describe(engine::Type<ScreenController>& type);

  // Builds the screens of that set; the empty name is the default set's.
  void SetScreenSetName(std::string_view screenSetName);
  // An id that is already built keeps its first screen.
  void AddScreenSet(engine::Asset<ScreenSet> screenSet);
  int GetActiveScreensCount() const { return static_cast<int>(_activeScreens.size()); }

 private:
  using Screen = engine::Ref<BaseScreen>;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { _updateRoutine = Start(ShowHideScreensUpdate()); }
  void OnFrame() override;
  void OnDisable() override;

  void Show(int id);
  void HideLastActive();
  void HideAllScreens();
  void SetCanShowScreens(bool allowed) { _canShowScreens = allowed; }
  void OnParentalGatePassed(bool passed);
  void ResetCurrentScreenType() { _currentScreenType = 0; }
  void OnRateSignal() { ShowScreen(FindScreen(_rateParentalGateScreenID.ID())); }
  void OnShowProcessingSignal(bool show);

  engine::Routine ShowHideScreensUpdate();
  engine::Routine ShowScreenRoutine(int id);
  void ShowScreen(Screen screen);
  void BringToFront(BaseScreen& screen);
  Screen FindScreen(int id) const;
  bool IsOpen(const Screen& screen) const;
  engine::Object& LayerFor(engine::SortingLayer layer);

  ScreenInternalID _parentalGateScreenID;
  ScreenInternalID _rateParentalGateScreenID;
  ScreenInternalID _connectionAlertScreenID;
  ScreenInternalID _exitScreenID;
  ScreenInternalID _processingScreenID;
  bool _processBackButtonPress = true;
  bool _initilizeSelf = false;
  bool _isOnMainScene = false;  // where the back key asks to leave the app
  engine::Ref<engine::Object> _screensLayerPrefab;

  engine::Asset<ScreenConfiguration> _config;
  std::map<int, Screen> _screens;
  std::map<engine::SortingLayer, engine::Ref<engine::Object>> _screensLayers;
  Screen _parentalGateScreen;
  Screen _connectionAlertScreen;
  Screen _exitScreen;
  Screen _processingScreen;

  std::vector<Screen> _activeScreens;  // the last is on top
  std::vector<int> _screensToShowQueue;
  std::vector<Screen> _screensToHideQueue;
  engine::RoutineHandle _updateRoutine;
  engine::RoutineHandle _screenShowRoutine;  // the one started last
  int _currentScreenType = 0;                // the screen that waits behind the gate; 0 for none
  int _screenSiblingIndexCounter = 100;
  bool _canShowScreens = true;
  bool _enableBackButtonProcessing = true;
};

}  // namespace OrvelCore::UI
