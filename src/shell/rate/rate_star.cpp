/*
 * Shows the rating star and answers taps on it. At its start the star asks RateUs whether it may
 * appear, and records that it has. A tap reaches ShowRateScreen, which opens the gate and
 * announces it; passing that gate sends DiscardStarSignal, on which the star hides for good. The
 * two components do not know each other and meet only through signals and stored flags.
 */
#include "engine/animation/animator.h"
#include "framework/downloads/island_button.h"
#include "framework/screens/screen_buttons.h"
#include "shell/rate/rate_prefs.h"
#include "shell/rate/rate_us.h"

namespace OrvelCore::UI::Rate {

using ScreensSignals::DiscardStarSignal;

// The star that invites a rating, until a parent has gone to the store through it. Its parts start switched off.
class RateStar final : public engine::Component {
 public:
  static void Describe(engine::Type<RateStar>& type) {
    type.Field("_starParts", &RateStar::_starParts, engine::Required)
        .Field("_animator", &RateStar::_animator, engine::Required);
  }

  void Show() {
    SetStarPartsActive(true);
    _animator->SetEnabled(true);
    _animator->Rebind();
  }

  void Hide() {
    SetStarPartsActive(false);
    _animator->SetEnabled(false);
  }

  void DiscardStarButton() {
    // A repeated signal ends here, so the flag is written and the parts are switched off once.
    if (RatePrefs::IsStarDiscarded.Get()) return;
    RatePrefs::IsStarDiscarded.Set(true);
    Hide();
  }

 private:
  // Listening is tied to being enabled, so a disabled star does not hear the signal and its flag
  // stays unset.
  void OnEnable() override { Utils::Signals::Get<DiscardStarSignal>().AddListener(this, &RateStar::DiscardStarButton); }
  void OnDisable() override { Utils::Signals::Get<DiscardStarSignal>().RemoveListenersOf(this); }

  void OnStart() override {
    const engine::Ref<RateUs> rateUs = RateUs::Instance();
    if (!rateUs || !rateUs->CanShowRateStarButton()) return;
    Show();
    // From now on CanShowRateStarButton skips the game enter count, though the session, link and
    // connection must still fit.
    RatePrefs::IsStarShown.Set(true);
  }

  void SetStarPartsActive(bool isActivate) {
    for (const auto& part : _starParts) {
      // Empty entries in the list are passed over.
      if (part) part->SetActive(isActivate);
    }
  }

  std::vector<engine::Ref<engine::Object>> _starParts;
  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(RateStar);

}  // namespace OrvelCore::UI::Rate

// What the star's button is bound to.
class ShowRateScreen final : public engine::Component {
 public:
  static void Describe(engine::Type<ShowRateScreen>& type) {
    type.Field("_showRateScreen", &ShowRateScreen::_showRateScreen).Action("ShowRate", &ShowRateScreen::ShowRate);
  }

  void ShowRate() {
    // This field is not marked as required, so it may be empty; the signal goes out either way.
    if (_showRateScreen) _showRateScreen->OpenScreen();
    Kivo::Utils::Messaging::Signals::Get<Kivo::Common::Rate::ShowRateStartSignal>().Dispatch();
  }

 private:
  engine::Ref<OrvelCore::UI::ShowScreenSignalProxy> _showRateScreen;
};
ENGINE_COMPONENT(ShowRateScreen);
