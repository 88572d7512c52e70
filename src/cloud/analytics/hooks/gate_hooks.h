// Report how parents fare at the two gates. Each listens only while it is enabled.
#pragma once

#include "cloud/analytics/sender.h"
#include "engine/engine.h"

namespace Common::Analytics {

class ParentGateAnalytics final : public engine::Component {
 public:
  static inline std::string TypeShow;  // what the gate guards, such as "settings"

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnAnswer(bool passed) { Send(passed ? "true" : "false"); }
  void OnClose() { Send("close"); }
  void Send(std::string_view answer);

  engine::Ref<OrvelCore::Analytics::ITabix> _tabix;
};

// Goes on the rate-us gate's screen object.
class RatePopupAnalytics final : public engine::Component {
 public:
  static inline std::string TypeShow;  // why it was shown: "first_time", "in_the_game" or "tap_star"

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnAnswer(bool passed);
  void OnClose();
  void OnNativeRate();
  void Send(std::string_view variant);

  engine::Ref<OrvelCore::Analytics::ITabix> _tabix;
};

}  // namespace Common::Analytics
