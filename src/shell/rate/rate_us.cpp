/*
 * Holds the rules shared by the popup and the star: enough sessions, enough game enters and a
 * store that can be reached. Game enters are counted twice, in a member for this run and in
 * RatePrefs across runs. The derived class decides whether a popup is due, and TryShowRate turns a
 * yes into a signal.
 */
#include "shell/rate/rate_us.h"

#include "framework/connection.h"
#include "framework/prefs/user_preferences.h"
#include "framework/screens/screen_signals.h"
#include "shell/rate/rate_prefs.h"

namespace OrvelCore::UI::Rate {

using Utils::UserPrefs::UserPreferences;

engine::Asset<RateConfiguration> RateUs::Configuration() {
  return engine::RequireAsset<RateConfiguration>("RateConfiguration");
}

void RateUs::EnterGame() {
  ++gameEntersInSession;
  RatePrefs::GameEnterCount.Set(RatePrefs::GameEnterCount.Get() + 1);
}

bool RateUs::CanShowRateStarButton() const {
  return CanReachStore() && !RatePrefs::IsStarDiscarded.Get() &&
         UserPreferences::Session() >= Configuration()->ForStarMinSession &&
         (IsMinGameForStarReached() || RatePrefs::IsStarShown.Get());
}

void RateUs::TryShowRate() {
  // The flag is tested first because CanShowRatePopUp uses up a due popup when it says yes.
  if (_isRateInSessionShown || !CanShowRatePopUp()) return;
  _isRateInSessionShown = true;
  Utils::Signals::Get<ScreensSignals::ShowRateSignal>().Dispatch();
}

void RateUs::CheckRateShowQueue() {
  // With sessions 2, 8 and 16, session 8 adds one popup and session 9 none. Each call adds again,
  // so the caller must make it once a run.
  const auto due = std::ranges::count(Configuration()->ForPopupMinSession, UserPreferences::Session());
  if (due > 0) RatePrefs::ShowQueue.Set(RatePrefs::ShowQueue.Get() + static_cast<int>(due));
}

bool RateUs::CanReachStore() {
  return !Configuration()->StoreUrl().empty() && Utils::InternetConnection::Connection()->IsInternetAvailable();
}

bool RateUs::IsMinGameForSessionReached() const {
  return gameEntersInSession >= Configuration()->MinGameEnterForSession;
}

bool RateUs::IsMinGameForStarReached() {
  return RatePrefs::GameEnterCount.Get() >= Configuration()->ForStarMinGameEnterAmount;
}

}  // namespace OrvelCore::UI::Rate
