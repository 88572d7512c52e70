#pragma once

#include "framework/signals/signals.h"
#include "framework/singleton.h"
#include "shell/rate/rate_configuration.h"

namespace OrvelCore::UI::ScreensSignals {
struct DiscardStarSignal final : Utils::ASignal<> {};  // the star's gate has been passed
}  // namespace OrvelCore::UI::ScreensSignals

namespace OrvelCore::UI::Rate {

// Decides when the rate popup and the rate star show. The instance is the RateUsKivo of the first scene.
class RateUs : public Utils::MonoBehaviourSingleton<RateUs> {
 public:
  static engine::Asset<RateConfiguration> Configuration();

  void EnterGame();
  bool CanShowRateStarButton() const;
  // At most one popup a run.
  virtual void TryShowRate();
  bool IsRateInSessionShown() const { return _isRateInSessionShown; }

 protected:
  // True uses up a popup that was due.
  virtual bool CanShowRatePopUp() = 0;
  static void CheckRateShowQueue();
  static bool CanReachStore();
  bool IsMinGameForSessionReached() const;
  static bool IsMinGameForStarReached();

 private:
  int gameEntersInSession = 0;
  bool _isRateInSessionShown = false;
};

}  // namespace OrvelCore::UI::Rate
