// The parental gates that lead to the store.

#include "cloud/analytics/hooks/gate_hooks.h"
#include "engine/platform/device.h"
#include "framework/screens/gate/parent_gate_screen.h"
#include "framework/screens/screen_signals.h"
#include "shell/rate/rate_us.h"

namespace OrvelCore::UI {

class RateParentGateScreen : public ParentGateScreen {
 protected:
  // The step a derived gate overrides to add its own work to the trip to the store.
  virtual void AppRated() { GoToStore(); }

 private:
  void OnQuizComplete(bool isPassed) override {
    // The base screen deals with the result first, whether passed or failed; a pass then leads on
    // to the store.
    ParentGateScreen::OnQuizComplete(isPassed);
    if (isPassed) AppRated();
  }

  static void GoToStore() { engine::CurrentDevice().OpenUrl(Rate::RateUs::Configuration()->StoreUrl()); }
};
ENGINE_COMPONENT(RateParentGateScreen);

class FromStarRateScreen : public RateParentGateScreen {
  void AppRated() override {
    RateParentGateScreen::AppRated();
    // RateStar listens for this signal: it hides the star and stores that it is discarded.
    Utils::Signals::Get<ScreensSignals::DiscardStarSignal>().Dispatch();
  }
};
ENGINE_COMPONENT(FromStarRateScreen);

}  // namespace OrvelCore::UI

namespace OrvelCore::Common::Rate {

class FromStarRateScreenKivo final : public UI::FromStarRateScreen {
  void OnShow() override {
    // TypeShow is shared with RateUsKivo, which writes its own label there when a popup comes due,
    // so this show must set it again.
    FromStarRateScreen::OnShow();
    ::Common::Analytics::RatePopupAnalytics::TypeShow = "tap_star";
  }
};
ENGINE_COMPONENT(FromStarRateScreenKivo);

}  // namespace OrvelCore::Common::Rate
