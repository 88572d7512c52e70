// Analytics and A/B tests against a real local cloud, across restarts of the app on one data folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cloud/ab_tests/ab_tests_recipient.h"
#include "cloud/analytics/analytic_compositor.h"
#include "engine/content/addressing.h"
#include "engine/content/document.h"
#include "engine/content/reader.h"
#include "engine/net/http.h"
#include "engine/platform/disk.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/runtime.h"
#include "framework/prefs/prefs.h"
#include "tests/support/fake_connection.h"
#include "tools/local-cloud/local_cloud.h"

namespace OrvelCore::Analytics {
namespace {

using nlohmann::json;
using testing::Each;
using testing::Le;

// The cloud and the data folder belong to the fixture and the runtime is replaced by each
// StartApp, so a test can restart the app while the server keeps its events and the disk keeps its
// files.
class CloudAnalytics : public testing::Test {
 protected:
  explicit CloudAnalytics(local_cloud::Options options = {}) : cloud(std::move(options)) { cloud.Start(); }
  // The runtime is shut down first, so that errors logged on the way out are caught too. A test
  // that provokes errors has to clear the list itself, or it fails here.
  ~CloudAnalytics() override {
    runtime.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
  }

  // A run of the app on the same data folder, with the analytics object and the test's stand-in for the internet.
  void StartApp(bool online) {
    // Ends the earlier run before the next one opens the same folder; on the first call there is
    // none and this does nothing. Objects and references from the earlier run must not be used
    // afterwards.
    runtime.reset();
    runtime.emplace(engine::RuntimeOptions{.contentFolder = engine::ContentFolder(), .dataFolder = data.Path()});
    // Set before the analytics object is created, so that the object finds the address from its
    // first frame.
    engine::OverrideSetting("analyticsUrl", cloud.Url() + "/api/");
    engine::CreateObject("Internet").Add<FakeConnection>().online = online;
    engine::Instantiate(engine::LoadTemplate("common/cloud/analytics"));
  }

  engine::Object& Build(std::string_view description) {
    return engine::BuildObject(engine::RawValue::Parse(description).Read());
  }

  // Time is counted in frames, 60 to a second, not by the clock. The condition is tested before
  // each frame and once more for the result, so it must bear being called again after it has come
  // true. A condition that is always false simply runs the app for the given time: 25 seconds are
  // 1500 frames.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 60) {
    for (int frame = 0; frame < int(seconds * 60) && !condition(); ++frame) {
      runtime->RunFrame();
      engine::KeepPaceWithHttp();
    }
    return condition();
  }

  std::vector<json> Arrived(std::string_view name) const {
    std::vector<json> events;
    for (const json& event : cloud.Events()) {
      // An event without a name reads as an empty string here instead of throwing.
      if (event.value("event", "") == name) events.push_back(event);
    }
    return events;
  }

  local_cloud::LocalCloud cloud;
  engine::ScratchFolder data;
  std::optional<engine::Runtime> runtime;
  std::vector<std::string> errors;
  // Declared after the error list, so it is destroyed before it and never writes into a dead
  // vector.
  engine::LogHook hook{[this](engine::LogLevel level, std::string_view line) {
    if (level >= engine::LogLevel::Error) errors.emplace_back(line);
  }};
};

TEST_F(CloudAnalytics, EventsMadeOfflineSurviveARestartAndArriveOnceInBatchesOfAtMost101) {
  StartApp(false);
  for (int i = 0; i < 250; ++i)
    Receive<ITabix>()->SendEvent("garage_wheel_pasted", {{"type", TabixColumns::param_str_0, std::string("star")},
                                                         {"try", TabixColumns::param_int_0, i}});
  // Long enough for a send to have happened if being offline did not hold it back.
  RunUntil([] { return false; }, 25);
  EXPECT_TRUE(cloud.Events().empty());

  StartApp(true);
  // Waits for at least 250, not exactly 250, so that duplicates end the wait as well and are then
  // caught by the exact count below.
  ASSERT_TRUE(RunUntil([&] { return Arrived("garage_wheel_pasted").size() >= 250; }, 120));
  RunUntil([] { return false; }, 25);  // and nothing comes twice

  const std::vector<json> events = Arrived("garage_wheel_pasted");
  ASSERT_EQ(events.size(), 250);
  // An event that lost its number reads as -1. With 250 events, 250 different numbers and a
  // smallest of 0, none was lost, doubled or stripped of its parameter.
  std::set<int> tries;
  for (const json& event : events) tries.insert(event.value("param_int_0", -1));
  EXPECT_EQ(tries.size(), 250);
  EXPECT_EQ(*tries.begin(), 0);
  EXPECT_THAT(cloud.BatchSizes(), Each(Le(101)));
  // 250 events at no more than 101 each need at least three batches, such as 101 + 101 + 48.
  EXPECT_GE(cloud.BatchSizes().size(), 3);

  // The user's table, the event's own members and the backend's columns, and nothing else.
  const std::set<std::string> fixed{"app_language",
                                    "country",
                                    "device_model",
                                    "device_type",
                                    "os_version",
                                    "first_launch_date",
                                    "min_app_version",
                                    "current_app_version",
                                    "all_app_versions",
                                    "event",
                                    "session",
                                    "timestamp",
                                    "index"};
  for (const json& event : cloud.Events()) {
    for (const auto& [member, value] : event.items()) {
      EXPECT_TRUE(fixed.contains(member) || member.starts_with("param_")) << member;
    }
  }
  EXPECT_EQ(events.front()["param_str_0"], "star");
  // The event never set this column, yet it is there: unused parameter columns are sent too.
  EXPECT_TRUE(events.front().contains("param_time_4"));
}

TEST_F(CloudAnalytics, WithNoAddressNothingIsQueued) {
  // Set up by hand, since StartApp would fill in the address that this test has to leave out.
  runtime.emplace(engine::RuntimeOptions{.contentFolder = engine::ContentFolder(), .dataFolder = data.Path()});
  engine::CreateObject("Internet").Add<FakeConnection>();
  engine::Instantiate(engine::LoadTemplate("common/cloud/analytics"));
  for (int i = 0; i < 5; ++i) Receive<ITabix>()->SendEvent("tap_on_settings_button");
  RunUntil([] { return false; }, 25);
  // Pushes pending writes to disk first; without this a missing file could just mean that it was
  // not written yet.
  engine::FlushFiles();
  EXPECT_EQ(cloud.Requests("/api/events"), 0);
  EXPECT_FALSE(engine::FileExists(Prefs::GetPath("user-prefs-sync")));
}

// Optional properties ride on every later event, and stand over a parameter of the same column.
TEST_F(CloudAnalytics, UserPropertiesRideAlongAndWinOverAParameterOfTheirName) {
  StartApp(true);
  const auto tabix = Receive<ITabix>();
  tabix->SetUserProperty("param_str_9", BinMsg::Value(std::string("groups")));
  // A property whose value is a table is spread out: its member "version" becomes a column of the
  // event, and the property's own name does not appear.
  BinMsg::Table version;
  version.Set("version", std::string("1.2.0"));
  tabix->SetUserProperty("current_version", version);
  tabix->SendEvent("paint_tool_click", {{"name", TabixColumns::param_str_9, std::string("brush")}});
  ASSERT_TRUE(RunUntil([&] { return !Arrived("paint_tool_click").empty(); }));
  const json event = Arrived("paint_tool_click")[0];
  EXPECT_EQ(event["param_str_9"], "groups");
  EXPECT_EQ(event["version"], "1.2.0");
  EXPECT_FALSE(event.contains("current_version"));
  EXPECT_EQ(event["index"], 1);
}

// A batch whose answer breaks off is logged and dropped, so that it never blocks those that follow.
TEST_F(CloudAnalytics, ABatchThatFailsIsDroppedAndTheNextGoesOut) {
  StartApp(true);
  cloud.SetFault(local_cloud::Fault::Drop);
  for (int i = 0; i < 3; ++i) Receive<ITabix>()->SendEvent("tapon_home");
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("Problem event data")));
  // The expected error is taken off the list, which the destructor wants empty, and the fault is
  // lifted before the next event is sent.
  errors.clear();
  cloud.SetFault(local_cloud::Fault::None);
  Receive<ITabix>()->SendEvent("tapon_spray_button");
  ASSERT_TRUE(RunUntil([&] { return !Arrived("tapon_spray_button").empty(); }));
  // Gives a resend time to arrive, so that the absence of the dropped events means something.
  RunUntil([] { return false; }, 12);
  EXPECT_TRUE(Arrived("tapon_home").empty());
}

// The invoker of the menu's test: the parents' button shows its family or its gear.
constexpr std::string_view kInvoker = R"({"name": "Button", "children": [{"name": "Family", "active": false},
  {"name": "Gear", "active": false}], "components": [{"type": "OrvelCore.AbTest.AbTestVariantInvoker",
  "Configuration": "AbTestConfiguration", "IdAbTest": 0, "WaitInitAbTest": true, "InitBySelf": true, "Variants": [
  {"AbTestVariantName": "parents_icon_family", "OnRightAbTestVariant": [{"target": "Family", "action": "SetActive", "argument": true}]},
  {"AbTestVariantName": "parents_icon_gear", "OnRightAbTestVariant": [{"target": "Gear", "action": "SetActive", "argument": true}]}]}]})";

class CloudAbTests : public CloudAnalytics {
 protected:
  // The plain "parents_icon_android" is on offer as well, but a new device is expected to pick one
  // of the two variants with a longer name.
  CloudAbTests()
      : CloudAnalytics(
            {.availableGroups = {"parents_icon_android", "parents_icon_family_android", "parents_icon_gear_android"}}) {
  }

  std::string Variant() const {
    return AbTest::AbTestsRecipient::Instance()->PrefsAbTest().GetAbTestVariant("parents_icon");
  }
  bool Initialized() {
    return RunUntil([] { return AbTest::AbTestsRecipient::Instance()->IsInitialized(); });
  }
};

TEST_F(CloudAbTests, TheServicesGroupWinsAndTheVariantIsKeptReportedAndApplied) {
  // The group is assigned before the app starts, so the device's first question is already
  // answered with it.
  cloud.SetDeviceGroups({"parents_icon_gear_android"});
  StartApp(true);
  engine::Object& button = Build(kInvoker);
  ASSERT_TRUE(Initialized());
  RunUntil([] { return false; }, 1);
  EXPECT_EQ(Variant(), "parents_icon_gear_android");
  // The stored variant ends in "_android" while the invoker lists "parents_icon_gear", so the
  // match has to get past the platform's ending.
  EXPECT_TRUE(button.FindChild("Gear")->IsActiveSelf());
  EXPECT_FALSE(button.FindChild("Family")->IsActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return !Arrived("ab_test_parents_icon").empty(); }));
  EXPECT_EQ(Arrived("ab_test_parents_icon")[0]["param_str_0"], "parents_icon_gear_android");

  // Offline in the next run, the stored variant is applied at once, and goes with every batch.
  StartApp(false);
  // The first button went with its run, so the new run needs one of its own. It gets about six
  // frames and no connection, which leaves the stored variant as the source.
  engine::Object& again = Build(kInvoker);
  RunUntil([] { return false; }, 0.1f);
  EXPECT_TRUE(again.FindChild("Gear")->IsActiveSelf());
  EXPECT_EQ(Variant(), "parents_icon_gear_android");
}

TEST_F(CloudAbTests, ANewDevicePicksAVariantAndKeepsIt) {
  StartApp(true);
  ASSERT_TRUE(Initialized());
  const std::string picked = Variant();
  EXPECT_THAT(picked, testing::AnyOf("parents_icon_family_android", "parents_icon_gear_android"));

  StartApp(true);
  ASSERT_TRUE(Initialized());
  EXPECT_EQ(Variant(), picked);
  // The result is ignored on purpose: a second report would end the wait early, and the count
  // below decides. The cloud outlives both runs, so it still holds the first run's report.
  RunUntil([&] { return Arrived("ab_test_parents_icon").size() > 1; }, 25);
  EXPECT_EQ(Arrived("ab_test_parents_icon").size(), 1);  // reported when it was picked, and not again
}

}  // namespace
}  // namespace OrvelCore::Analytics
