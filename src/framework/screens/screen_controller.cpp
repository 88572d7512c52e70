/*
 * Runs a scene's screens from request to closing. A show signal queues an ID; a routine takes it
 * up on a later frame, passes it through the connection check and the parental gate, and puts the
 * screen on the stack. Closing takes a screen off the stack at once but leaves the actual Hide to
 * the same routine. The sibling counter goes up with each screen brought to the front and down
 * with each one hidden, which keeps the newest on top.
 */
#include "framework/screens/screen_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/canvas.h"
#include "framework/connection.h"
#include "framework/screens/back_key.h"
#include "framework/screens/screen_signals.h"

namespace OrvelCore::UI {

using namespace ScreensSignals;
using Utils::Signals;

void ScreenController::Describe(engine::Type<ScreenController>& type) {
  type.Field("_parentalGateScreenID", &ScreenController::_parentalGateScreenID)
      .Field("_rateParentalGateScreenID", &ScreenController::_rateParentalGateScreenID)
      .Field("_connectionAlertScreenID", &ScreenController::_connectionAlertScreenID)
      .Field("_exitScreenID", &ScreenController::_exitScreenID)
      .Field("_processingScreenID", &ScreenController::_processingScreenID)
      .Field("_processBackButtonPress", &ScreenController::_processBackButtonPress)
      .Field("_initilizeSelf", &ScreenController::_initilizeSelf)
      .Field("_isOnMainScene", &ScreenController::_isOnMainScene)
      .Field("_screensLayerPrefab", &ScreenController::_screensLayerPrefab, engine::Required)
      .Property("ActiveScreensCount", &ScreenController::GetActiveScreensCount)
      .Action("SetScreenSetName", &ScreenController::SetScreenSetName);
}

void ScreenController::OnCreate() {
  _config = engine::LoadAsset<ScreenConfiguration>("ScreenConfiguration");
  if (_initilizeSelf) SetScreenSetName("");
}

void ScreenController::OnEnable() {
  Signals::Get<ShowScreenSignal>().AddListener(this, &ScreenController::Show);
  Signals::Get<ParentalGatePassedSignal>().AddListener(this, &ScreenController::OnParentalGatePassed);
  Signals::Get<ParentGateCloseSignal>().AddListener(this, &ScreenController::ResetCurrentScreenType);
  Signals::Get<ShowRateSignal>().AddListener(this, &ScreenController::OnRateSignal);
  Signals::Get<HideActiveScreenSignal>().AddListener(this, &ScreenController::HideLastActive);
  Signals::Get<HideAllScreensSignal>().AddListener(this, &ScreenController::HideAllScreens);
  Signals::Get<EnableScreenControllerSignal>().AddListener(this, &ScreenController::SetCanShowScreens);
  Signals::Get<ShowProcessingSignal>().AddListener(this, &ScreenController::OnShowProcessingSignal);
}

// Must mirror OnEnable signal for signal: a listener left behind would be added a second time on
// the next enable.
void ScreenController::OnDisable() {
  Signals::Get<ShowScreenSignal>().RemoveListenersOf(this);
  Signals::Get<ParentalGatePassedSignal>().RemoveListenersOf(this);
  Signals::Get<ParentGateCloseSignal>().RemoveListenersOf(this);
  Signals::Get<ShowRateSignal>().RemoveListenersOf(this);
  Signals::Get<HideActiveScreenSignal>().RemoveListenersOf(this);
  Signals::Get<HideAllScreensSignal>().RemoveListenersOf(this);
  Signals::Get<EnableScreenControllerSignal>().RemoveListenersOf(this);
  Signals::Get<ShowProcessingSignal>().RemoveListenersOf(this);
}

void ScreenController::OnFrame() {
  if (!_updateRoutine.IsRunning()) _updateRoutine = Start(ShowHideScreensUpdate());  // it was inactive for a while

  // The key is the open screens' first, and on the menu it asks to leave; elsewhere the scene's way back takes it.
  if (!_processBackButtonPress || (_activeScreens.empty() && !_isOnMainScene && _enableBackButtonProcessing)) return;
  // The key is taken before the flag is checked, so a press while the processing screen is up is
  // used up and does nothing. A top screen that refuses the key uses it up as well.
  if (!TakeBackKey() || !_enableBackButtonProcessing) return;
  if (_activeScreens.empty()) {
    ShowScreen(_exitScreen);
  } else if (_activeScreens.back()->AllowProcessBackButton()) {
    HideLastActive();
  }
}

void ScreenController::SetScreenSetName(std::string_view screenSetName) {
  if (_config) AddScreenSet(_config->GetScreenSet(screenSetName));
}

void ScreenController::AddScreenSet(engine::Asset<ScreenSet> screenSet) {
  for (const ScreenData& data : screenSet->ScreenDatas()) {
    const Screen screen =
        engine::Instantiate(data.ScreenPrefab(), {.parent = LayerFor(data.ScreenPrefab()->SortingLayer())});
    _screens.try_emplace(data.ID(), screen);
  }
  // Looked up again after each set, because any set may bring these screens. One that no set has
  // brought yet stays null.
  _parentalGateScreen = FindScreen(_parentalGateScreenID.ID());
  _connectionAlertScreen = FindScreen(_connectionAlertScreenID.ID());
  _exitScreen = FindScreen(_exitScreenID.ID());
  _processingScreen = FindScreen(_processingScreenID.ID());
}

// Makes one canvas per sorting layer, when the first screen of that layer is built, and returns
// the same one from then on.
engine::Object& ScreenController::LayerFor(engine::SortingLayer layer) {
  engine::Ref<engine::Object>& object = _screensLayers[layer];
  if (!object) {
    object = engine::Instantiate(_screensLayerPrefab, {.parent = Owner()});
    object->SetName(std::string(engine::SortingLayerName(layer.rank)));
    engine::Canvas& canvas = *object->Get<engine::Canvas>();
    canvas.camera = engine::Camera::Main();
    canvas.sortingLayer = layer;
  }
  return *object;
}

ScreenController::Screen ScreenController::FindScreen(int id) const {
  const auto found = _screens.find(id);
  return found == _screens.end() ? nullptr : found->second;
}

bool ScreenController::IsOpen(const Screen& screen) const {
  return std::ranges::find(_activeScreens, screen) != _activeScreens.end();
}

// Requests made while showing is switched off are dropped, not kept for later.
void ScreenController::Show(int id) {
  if (_canShowScreens) _screensToShowQueue.push_back(id);
}

// One round takes two frames: first the hides, then, a frame later, the shows. Each queue is
// emptied before it is walked, so a request made during the walk waits for the next round instead
// of changing the list underfoot.
engine::Routine ScreenController::ShowHideScreensUpdate() {
  while (true) {
    for (const Screen& screen : std::exchange(_screensToHideQueue, {})) {
      engine::Guarded(screen.Get(), [&] { screen->Hide(); });
      --_screenSiblingIndexCounter;
      // A show that is still waiting for its connection answer is given up when a screen closes.
      // The handle reaches only the one started last.
      _screenShowRoutine.Stop();
    }
    co_await engine::NextFrame();
    for (const int id : std::exchange(_screensToShowQueue, {})) _screenShowRoutine = Start(ShowScreenRoutine(id));
    co_await engine::NextFrame();
  }
}

engine::Routine ScreenController::ShowScreenRoutine(int id) {
  const Screen screen = FindScreen(id);
  if (screen && screen->NeedConnectionCheckout()) {
    const auto online = std::make_shared<std::optional<bool>>();  // the answer may outlive this routine
    Utils::InternetConnection::Connection()->CheckConnection([online](bool answer) { *online = answer; });
    co_await engine::Until([&] { return online->has_value(); });
    if (!**online) co_return ShowScreen(_connectionAlertScreen);
  }
  if (screen && screen->IsThroughParentGate()) {
    ShowScreen(_parentalGateScreen);
    // Stored after the gate is shown, because ShowScreen clears it while the gate is not yet open.
    // For ID 7, the call resets the field to 0 and then 7 is kept; the other way round, passing
    // the gate would open nothing.
    _currentScreenType = id;
  } else {
    ShowScreen(screen);
  }
}

void ScreenController::ShowScreen(Screen screen) {
  if (!screen) return engine::LogError("Screen is null");
  // What waited behind a gate that has closed must not open when some other gate is passed.
  if (!IsOpen(_parentalGateScreen)) ResetCurrentScreenType();
  Signals::Get<ScreenShowedSignal>().Dispatch();

  if (!IsOpen(screen)) {
    // One that is still on its way out opens afresh: its buttons unlock, and a gate asks a new question.
    if (std::erase(_screensToHideQueue, screen) > 0) --_screenSiblingIndexCounter;
    // Switched off first so that BringToFront really enables it again, which is what runs the
    // OnEnable steps of its components.
    screen->Owner().SetActive(false);
    _activeScreens.push_back(screen);
  }
  BringToFront(*screen);
}

void ScreenController::BringToFront(BaseScreen& screen) {
  screen.Owner().SetActive(true);
  // Counts up before use: from 100, the first screen gets 101 and the next 102.
  screen.Owner().SetSiblingIndex(++_screenSiblingIndexCounter);
  screen.Show();
}

// The stack shrinks at once, so the count and the back key already see the screen below while this
// one waits for its Hide.
void ScreenController::HideLastActive() {
  if (_activeScreens.empty()) return;
  _screensToHideQueue.push_back(_activeScreens.back());
  _activeScreens.pop_back();
  if (_activeScreens.empty()) Signals::Get<LastActiveScreenHidedSignal>().Dispatch();
}

void ScreenController::HideAllScreens() {
  _screensToShowQueue.clear();
  // Queued from the top of the stack down, the order in which closing them one by one would go.
  // The signal below is sent even if no screen was open.
  _screensToHideQueue.insert(_screensToHideQueue.end(), _activeScreens.rbegin(), _activeScreens.rend());
  _activeScreens.clear();
  Signals::Get<LastActiveScreenHidedSignal>().Dispatch();
}

void ScreenController::OnParentalGatePassed(bool passed) {
  // A wrong answer leaves the waiting ID in place, so a later right one still opens the screen. It
  // goes straight to ShowScreen, past the gate and the connection check, and the ID is cleared
  // first so that it opens once. As 0 means none, a screen with ID 0 cannot wait here.
  if (passed && _currentScreenType != 0) ShowScreen(FindScreen(std::exchange(_currentScreenType, 0)));
}

// Works directly, without the queues or the stack, so the processing screen is not counted as
// active and HideAllScreens leaves it up. The back key follows the signal even when there is no
// such screen.
void ScreenController::OnShowProcessingSignal(bool show) {
  _enableBackButtonProcessing = !show;
  if (!_processingScreen) return engine::LogError("ProcessingScreen is null");
  if (show) {
    BringToFront(*_processingScreen);
  } else {
    _processingScreen->Hide();
    --_screenSiblingIndexCounter;
  }
}

ENGINE_COMPONENT(ScreenController);

}  // namespace OrvelCore::UI
