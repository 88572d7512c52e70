// Content binds these to the controls that choose an island or a tool.
#pragma once

#include "cloud/analytics/app_track.h"

namespace Common::Analytics {

class IslandPressAnalytics final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandPressAnalytics>& type);

  void SetIslandType();  // makes it the current island and reports the press, the first time only
  void SetType();        // only makes it the current island

 private:
  void OnCreate() override;

  IslandType _islandType = IslandType::None;
  engine::Ref<OrvelCore::Analytics::AppTrack> _appTrack;
  bool _isSended = false;
};

class PaintToolPressAnalytics final : public engine::Component {
 public:
  static void Describe(engine::Type<PaintToolPressAnalytics>& type);

  void SendEvent(std::string_view nameTool);  // not for the same tool twice in a row

 private:
  void OnCreate() override;

  engine::Ref<OrvelCore::Analytics::AppTrack> _appTrack;
  std::string _previousTool;
};

}  // namespace Common::Analytics
