/*
 * Decides which of three popups is due, asking after scene loads outside a ride. Leaving the
 * painting scene counts as a game enter. The base class keeps the once-a-run flag and sends the
 * signal, while the stored queue and flags carry progress from run to run.
 */
#include "cloud/analytics/hooks/gate_hooks.h"
#include "framework/prefs/user_preferences.h"
#include "framework/startup/first_container.h"
#include "framework/transition/scene_transition.h"
#include "shell/rate/rate_prefs.h"
#include "shell/rate/rate_us.h"
#include "vehicles/vehicle_signals.h"

namespace OrvelCore::Common::Rate {

namespace RatePrefs = UI::Rate::RatePrefs;
using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::ScenesSignals::PaintingSceneExitSignal;

// Tries the popup after every scene load, but never in a ride.
class RateUsKivo final : public UI::Rate::RateUs {
 public:
  void TryShowRate() override {
    const std::string& scene = SceneTransition::CurrentSceneName();
    if (!SceneTransition::IsTrack() && scene != "Boats" && scene != "Planes") RateUs::TryShowRate();
  }

 private:
  void OnEnable() override {
    SceneTransition::onSceneLoadingDone.AddListener(this, &RateUsKivo::TryShowRate);
    Signals::Get<PaintingSceneExitSignal>().AddListener(this, &RateUsKivo::EnterGame);
  }

  void OnDisable() override {
    SceneTransition::onSceneLoadingDone.RemoveListenersOf(this);
    Signals::Get<PaintingSceneExitSignal>().RemoveListenersOf(this);
  }

  bool CanShowRatePopUp() override {
    // The first call of a run adds its session to the queue; exchange leaves the flag true, so
    // later calls skip this.
    if (!std::exchange(_mayDiscardSessionCheckout, true)) CheckRateShowQueue();
    if (!IsConditionReached()) return false;
    // A popup has just been marked as shown, so the queue gives up one with it.
    RatePrefs::ShowQueue.Set(RatePrefs::ShowQueue.Get() - 1);
    return true;
  }

  bool IsConditionReached() const {
    // These checks change nothing and must come before Take, which stores its mark at once.
    if (!CanReachStore() || RatePrefs::ShowQueue.Get() <= 0 || !IsMinGameForSessionReached()) return false;
    const bool playedEnough = RatePrefs::GameEnterCount.Get() >= Configuration()->ForPopupMinGameEnterAmount;
    // Stops at the first popup taken, so a call marks one at most. With the default settings,
    // session 2 and one game enter take nothing and the queue keeps its popup; after a second
    // enter the first popup can go.
    return (playedEnough && Take(0, RatePrefs::IsRateShownFirstTime, "first_time")) ||
           Take(1, RatePrefs::IsRateShownSecondTime, "in_the_game") ||
           Take(2, RatePrefs::IsRateShownThirdTime, "in_the_game");
  }

  // Marks that popup as shown, if it has not been and its session has come.
  static bool Take(int popup, const Prefs::Stored<bool>& shown, const char* type) {
    if (shown.Get() || Utils::UserPrefs::UserPreferences::Session() < Configuration()->ForPopupMinSession[popup])
      return false;
    shown.Set(true);
    ::Common::Analytics::RatePopupAnalytics::TypeShow = type;
    return true;
  }

  bool _mayDiscardSessionCheckout = false;  // this run's session has been counted toward the queue
};
ENGINE_COMPONENT(RateUsKivo);

class RateDontDestroyOnLoadContainer final : public framework::FirstContainer<RateDontDestroyOnLoadContainer> {};
ENGINE_COMPONENT(RateDontDestroyOnLoadContainer);

}  // namespace OrvelCore::Common::Rate
