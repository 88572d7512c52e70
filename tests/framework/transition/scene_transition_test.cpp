/*
 * Loads scenes through SceneTransition and compares the order of its events as one string. The
 * fixture gives each static event a short label and appends it to _heard when the event fires;
 * RunToTheEnd waits until loading is over, then returns the string and clears it. The order tells
 * which path was taken: a load by address reports no 90, while one from the build list does.
 */
#include "framework/transition/scene_transition.h"

#include "tests/support/engine_test.h"

namespace {

using testing::HasSubstr;

class SceneTransitionTest : public EngineTest {
 protected:
  SceneTransitionTest() {
    Load("fixtures/core/plain");
    using T = SceneTransition;
    const std::pair<engine::Event<>*, const char*> events[] = {
        {&T::OnSceneLoadStart, "start"},
        {&T::onPaintingSceneLoadStart, "garageStart"},
        {&T::onVehicleSelectionLoadStart, "selectionStart"},
        {&T::onMainMenuLoadStart, "menuStart"},
        {&T::OnSceneLoadDone90, "90"},
        {&T::OnSceneLoadDone100, "100"},
        {&T::onSceneLoadingDone, "done"},
        {&T::onPaintingSceneLoaded, "garage"},
        {&T::onVehicleSelectionLoaded, "selection"},
    };
    for (const auto& [event, name] : events)
      event->AddListener(T::Instance(), [this, name] { _heard += std::string(name) + " "; });
  }

  std::string RunToTheEnd() {
    EXPECT_TRUE(RunUntil([] { return !SceneTransition::IsLoading(); }));
    return std::exchange(_heard, "");
  }

  std::string _heard;
};

TEST_F(SceneTransitionTest, TheOldSceneGoesBehindTheCoverAndASecondRequestIsRefused) {
  const engine::Ref<engine::Scene> old = engine::ActiveScene();
  SceneTransition::Instance()->LoadSceneAddress("fixtures/core/Garage_Selection");
  // Refused because the first load is already under way; had it been accepted, the events of a
  // second load would follow below.
  SceneTransition::Instance()->LoadSceneAddress("fixtures/core/plain");
  SceneTransition::onSceneLoadingDone.AddListener(SceneTransition::Instance(), [] {
    EXPECT_EQ(SceneTransition::CurrentSceneName(), "fixtures/core/Garage_Selection");
    // Still refused from inside the done event, as the guard is held until that event is over. The
    // two quiet seconds at the end prove it.
    SceneTransition::Instance()->LoadSceneAddress("fixtures/core/plain");
  });

  RunSeconds(0.7f);
  // At this point the old scene and the cover exist side by side; the old one is gone once loading
  // has ended.
  EXPECT_TRUE(old && engine::FindObject("Cover"));
  // The name contains both Garage and Selection, and the garage events win.
  EXPECT_EQ(RunToTheEnd(), "start garageStart 100 done garage ");
  EXPECT_FALSE(old || engine::FindScene(ConstantScenes::TransitionScene));
  RunSeconds(2);
  EXPECT_EQ(_heard, "");
}

TEST_F(SceneTransitionTest, ABuildListSceneIsLetInByTheCover) {
  SceneTransition::Instance()->LoadScene("fixtures/core/Selection", 0.5f);
  RunSeconds(0.5f);
  // Half a second after the call no event has fired yet, not even the start.
  EXPECT_EQ(_heard, "");
  EXPECT_EQ(RunToTheEnd(), "start selectionStart 90 100 done selection ");
  EXPECT_EQ(SceneTransition::CurrentSceneName(), "fixtures/core/Selection");
  EXPECT_FALSE(engine::FindScene(ConstantScenes::TransitionScene));
}

// The menu's components are not linked here, so that load fails too.
TEST_F(SceneTransitionTest, AFailedLoadTriesTheMenuOnceAndReleasesTheGuard) {
  SceneTransition::Instance()->LoadSceneAddress("Garage_Nowhere");
  // The first pair belongs to Garage_Nowhere and the second to the menu tried in its place. The
  // menu fails as well and is not tried again, so there are two errors and no done event.
  EXPECT_EQ(RunToTheEnd(), "start garageStart start menuStart ");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Garage_Nowhere"), HasSubstr("MainMenu")));

  // A guard left closed by the failures would refuse this load and leave the string empty.
  SceneTransition::Instance()->LoadSceneAddress("fixtures/core/plain");
  EXPECT_EQ(RunToTheEnd(), "start 100 done ");
}

TEST_F(SceneTransitionTest, TheLibrarysOlderLoaderChangesSceneToo) {
  engine::Object& button = Build(R"({"name": "Button", "components": [
      {"type": "OrvelCore.Utils.SceneTransition.SceneLoader"}]})");
  engine::Object& cover = Build(R"({"name": "OldCover", "children": [{"name": "Picture"}], "components": [
      {"type": "OrvelCore.Utils.SceneTransition.SceneTransitionAnimation", "_floatingShipGroup": "Picture", "_camera": "Picture"}]})");
  // The cover has to outlive the scene it was built in, since its picture is watched before and
  // after the change.
  cover.KeepAcrossScenes();
  // Calls the loader as a button in a scene would, by the method's name and with a serialized
  // argument.
  engine::BoundAction(button, "LoadScene", engine::RawValue::Parse(R"("fixtures/core/Selection")").Read()).Invoke();
  EXPECT_TRUE(RunUntil([&] { return cover.Child(0).IsActive(); }));
  EXPECT_TRUE(RunUntil([&] { return !cover.Child(0).IsActive(); }));
  EXPECT_EQ(SceneTransition::CurrentSceneName(), "fixtures/core/Selection");
}

}  // namespace
