#include "cloud/analytics/hooks/press_hooks.h"

#include "cloud/analytics/game_state.h"
#include "cloud/analytics/hooks/gate_hooks.h"
#include "engine/ui/controls/control.h"

namespace Common::Analytics {

using namespace OrvelCore::Analytics;

void IslandPressAnalytics::Describe(engine::Type<IslandPressAnalytics>& type) {
  type.Field("_islandType", &IslandPressAnalytics::_islandType, engine::Required)
      .Action("SetIslandType", &IslandPressAnalytics::SetIslandType)
      .Action("SetType", &IslandPressAnalytics::SetType);
}

void IslandPressAnalytics::OnCreate() {
  _appTrack = Receive<AppTrack>();
  if (_appTrack) return;
  engine::LogError("AppTrack is null on: {}", engine::EnumName(_islandType));
  SetEnabled(false);
}

void IslandPressAnalytics::SetIslandType() {
  if (!_appTrack || _isSended) return;
  _isSended = true;
  SetType();
  _appTrack->SendSelectIslandEvent();
}

void IslandPressAnalytics::SetType() {
  if (_appTrack) _appTrack->CurrentIsland = _islandType;
}

ENGINE_COMPONENT(IslandPressAnalytics);

void PaintToolPressAnalytics::Describe(engine::Type<PaintToolPressAnalytics>& type) {
  type.Action("SendEvent", &PaintToolPressAnalytics::SendEvent);
}

void PaintToolPressAnalytics::OnCreate() { _appTrack = Receive<AppTrack>(); }

void PaintToolPressAnalytics::SendEvent(std::string_view nameTool) {
  if (!_appTrack || nameTool == _previousTool) return;
  _previousTool = nameTool;
  _appTrack->SendPaintTollClickEvent(nameTool);
}

ENGINE_COMPONENT(PaintToolPressAnalytics);

// Reports the taps on whichever of the game's four buttons the scene has.
class GameButtonsAnalytics final : public engine::Component {
 public:
  static void Describe(engine::Type<GameButtonsAnalytics>& type) {
    type.Field("_homeButton", &GameButtonsAnalytics::_homeButton)
        .Field("_garageButton", &GameButtonsAnalytics::_garageButton)
        .Field("_goTrackButton", &GameButtonsAnalytics::_goTrackButton)
        .Field("_settingsButton", &GameButtonsAnalytics::_settingsButton);
  }

 private:
  void OnCreate() override {
    _appTrack = Receive<AppTrack>();
    if (!_appTrack) return;
    Report(_homeButton, ConstantsAnalytics::tapon_home);
    Report(_garageButton, ConstantsAnalytics::tapon_spray_button);
    Report(_goTrackButton, ConstantsAnalytics::garage_tapon_gobutton);
    if (_settingsButton) _settingsButton->onClick.AddListener(this, &GameButtonsAnalytics::OnSettings);
  }

  void Report(const engine::Ref<engine::Button>& button, std::string_view eventName) {
    if (button) button->onClick.AddListener(this, [this, eventName] { _appTrack->SendPressButtonEvent(eventName); });
  }

  void OnSettings() {
    ParentGateAnalytics::TypeShow = "settings";
    _appTrack->SendTapOnSettings();
  }

  engine::Ref<engine::Button> _homeButton, _garageButton, _goTrackButton, _settingsButton;
  engine::Ref<AppTrack> _appTrack;
};
ENGINE_COMPONENT(GameButtonsAnalytics);

// On the vehicle's collider in the garage: reports the tool that paints it, once for each press.
class PaintCarAnalytics final : public engine::Component {
  void OnCreate() override { _tabix = Receive<ITabix>(); }
  void OnPress() override { Report(); }
  void OnHoverEnter() override { Report(); }
  void OnRelease() override { _canSendEvent = true; }

  void Report() {
    if (!_tabix || !_canSendEvent) return;
    const engine::Ref<ICurrentDepartment> garage = engine::Find<ICurrentDepartment>();
    if (!garage || garage->CurrentDepartmentIndex() != 0) return;
    _canSendEvent = false;

    const engine::Ref<ILastPaintTool> painting = engine::Find<ILastPaintTool>();
    const std::string drawMode = painting ? painting->LastDrawModeName() : "";
    if (drawMode.empty()) return;
    _tabix->SendEvent(ConstantsAnalytics::garage_paint_paint,
                      {{ConstantsAnalytics::name, TabixColumns::param_str_0, drawMode}});
  }

  bool _canSendEvent = true;
  engine::Ref<ITabix> _tabix;
};
ENGINE_COMPONENT(PaintCarAnalytics);

}  // namespace Common::Analytics
