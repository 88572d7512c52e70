/*
 * Plays histories of sessions and finished games through the rating prompt and checks which popup
 * is shown, what stays in the queue and whether the star button is offered. Each history fills the
 * saved preferences first, then the prompt is built, and signals for left games and loaded scenes
 * drive it. The connection is replaced by one that answers at once, so no network is involved.
 */
#include "shell/rate/rate_us.h"

#include "cloud/analytics/hooks/gate_hooks.h"
#include "engine/platform/settings.h"
#include "framework/connection.h"
#include "framework/prefs/user_preferences.h"
#include "framework/screens/screen_signals.h"
#include "framework/transition/scene_transition.h"
#include "shell/rate/rate_prefs.h"
#include "tests/support/engine_test.h"
#include "vehicles/vehicle_signals.h"

namespace OrvelCore::UI::Rate {
namespace {

class AlwaysOnline final : public engine::Component, public Utils::InternetConnection::IConnection {
  // Answers within the call, so the outcome does not depend on frames being run.
  void CheckConnection(engine::Listener<bool> answer) override { answer(true); }
  void InvokeOnConnection(engine::Listener<> action) override { action(); }
  bool IsInternetAvailable() const override { return true; }
};
ENGINE_COMPONENT(AlwaysOnline);

// The first group of fields is the state before and during the run, the second what is expected of
// it. Fields with defaults can be left out of a history, and designated initializers must keep the
// order of declaration.
struct History {
  const char* name;
  int session;
  int earlierGames;
  int gamesNow;
  int earlierQueue = 0;
  bool firstWasShown = false;
  bool hasStore = true;

  const char* popup;  // its type, or empty
  int queueAfter;
  bool star;
};

// So that a failure and the test's listing name the history, not its bytes.
void PrintTo(const History& history, std::ostream* out) { *out << history.name; }

class RateUsTest : public EngineTest, public testing::WithParamInterface<History> {};

TEST_P(RateUsTest, AsksOnlyThoseWhoHavePlayedAndAtMostOnceARun) {
  const History& history = GetParam();
  engine::CreateObject("Network").Add<AlwaysOnline>();
  if (history.hasStore) engine::OverrideSetting("storeUrl", "https://store.example/kivo");
  // The saved state has to be complete before the component is built below, so that it starts from
  // this history.
  Utils::UserPrefs::UserPreferences::SetSession(history.session);
  RatePrefs::GameEnterCount.Set(history.earlierGames);
  RatePrefs::ShowQueue.Set(history.earlierQueue);
  RatePrefs::IsRateShownFirstTime.Set(history.firstWasShown);
  Build(R"({"name": "RateUs", "components": [{"type": "OrvelCore.Common.Rate.RateUsKivo"}]})");

  std::string shown;
  // Adds up the types instead of keeping the last one, so a second popup in the same run would
  // give a longer string and fail.
  Utils::Signals::Get<ScreensSignals::ShowRateSignal>().AddListener(
      [&] { shown += ::Common::Analytics::RatePopupAnalytics::TypeShow; });
  using namespace Kivo::Utils::Messaging;
  for (int game = 0; game < history.gamesNow; ++game) Signals::Get<ScenesSignals::PaintingSceneExitSignal>().Dispatch();
  // Three loads offer three chances to ask; one popup at most may come of them.
  for (int load = 0; load < 3; ++load) SceneTransition::onSceneLoadingDone.Dispatch();

  EXPECT_EQ(shown, history.popup);
  EXPECT_EQ(RatePrefs::ShowQueue.Get(), history.queueAfter);
  EXPECT_EQ(RateUs::Instance()->CanShowRateStarButton(), history.star);
}

// A request falls due in sessions 2 and 8 and waits in the queue until it is shown. First has 1 +
// 1 = 2 games and is asked, so the queue returns to 0. TooFewGames has 0 + 1 and NoGameThisRun has
// 9 + 0, with none in this run, so their requests stay queued. TwoDue starts with 1, gains 1 and
// shows 1, which leaves 1. NoStore keeps its request too, and has no star button.
const History kHistories[] = {
    {.name = "FirstSession",
     .session = 1,
     .earlierGames = 0,
     .gamesNow = 5,
     .popup = "",
     .queueAfter = 0,
     .star = false},
    {.name = "First",
     .session = 2,
     .earlierGames = 1,
     .gamesNow = 1,
     .popup = "first_time",
     .queueAfter = 0,
     .star = true},
    {.name = "TooFewGames", .session = 2, .earlierGames = 0, .gamesNow = 1, .popup = "", .queueAfter = 1, .star = true},
    {.name = "NoGameThisRun",
     .session = 2,
     .earlierGames = 9,
     .gamesNow = 0,
     .popup = "",
     .queueAfter = 1,
     .star = true},
    {.name = "Second",
     .session = 8,
     .earlierGames = 9,
     .gamesNow = 1,
     .firstWasShown = true,
     .popup = "in_the_game",
     .queueAfter = 0,
     .star = true},
    {.name = "TwoDue",
     .session = 8,
     .earlierGames = 9,
     .gamesNow = 1,
     .earlierQueue = 1,
     .popup = "first_time",
     .queueAfter = 1,
     .star = true},
    {.name = "NoStore",
     .session = 2,
     .earlierGames = 9,
     .gamesNow = 1,
     .hasStore = false,
     .popup = "",
     .queueAfter = 1,
     .star = false},
};
// The name becomes part of the test's name, so it has to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Histories, RateUsTest, testing::ValuesIn(kHistories),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace OrvelCore::UI::Rate
