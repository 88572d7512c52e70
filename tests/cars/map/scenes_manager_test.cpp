#include "cars/map/scenes_manager.h"

#include "engine/render/camera/camera.h"
#include "framework/prefs/user_preferences.h"
#include "tests/support/touch_test.h"

namespace {

using Roadvale::ScenesManager;

TEST(ScenesManager, NamesAScenePathByItsLastPartWithoutItsEnding) {
  const struct {
    std::string_view path;
    std::string name;
  } cases[] = {{"levels/old/Map.scene", "Map"}, {"Map.scene", "Map"}, {"a.b/Race", "Race"}, {"Start", "Start"}};
  for (const auto& each : cases) EXPECT_EQ(ScenesManager::GetSceneNameFromScenePath(each.path), each.name) << each.path;
}

// The map's pieces lead from the start screen to the map, the garage and the track behind the loading screen.
class ScenesManagerTest : public TouchTest {
 protected:
  ScenesManagerTest() {
    const auto note = [this](std::string name) { return [this, name] { heard.push_back(name); }; };
    Watch(ScenesManager::onBeginLoadScene, note("begin"));
    Watch(ScenesManager::onloadingDone, note("done"));
    Watch(ScenesManager::onMainMenuLoaded, note("main menu"));
    Watch(ScenesManager::onMapLoaded, note("map"));
    Watch(ScenesManager::onGarageLoad, note("garage load"));
    Watch(ScenesManager::onGarageLoaded, note("garage"));
    Watch(ScenesManager::onTrackLoad, note("track load"));
    Watch(ScenesManager::onTrackLoaded, note("track"));
  }
  ~ScenesManagerTest() override {
    for (auto& [event, listener] : _watched) event->RemoveListener(listener);
  }

  void Watch(engine::Event<>& event, std::function<void()> call) {
    engine::Listener<> listener(std::move(call));
    event.AddListener(listener);
    _watched.emplace_back(&event, listener);
  }

  void TapPiece(std::string_view name) {
    const auto piece = engine::FindObject(name);
    ASSERT_TRUE(piece) << name;
    Tap(engine::Vec2(engine::Camera::Main()->WorldToScreen(piece->Position())));
  }
  [[nodiscard]] bool ArriveAt(std::string_view scene) {
    return RunUntil(
        [&] { return ScenesManager::currentSceneName() == scene && !ScenesManager::instance->IsLoading(); });
  }

  std::vector<std::string> heard;

 private:
  std::vector<std::pair<engine::Event<>*, engine::Listener<>>> _watched;
};

TEST_F(ScenesManagerTest, MapPiecesSwitchScenesAndRaiseTheirEventsInOrder) {
  Load("Start");
  ASSERT_TRUE(ScenesManager::instance);
  TapPiece("ToMap");
  TapPiece("ToMap");  // a second tap while the first switch runs is dropped
  ASSERT_TRUE(ArriveAt("Map"));
  EXPECT_EQ(heard, (std::vector<std::string>{"begin", "done", "map"}));
  EXPECT_EQ(Kivo::Common::UserPreferences::Instance()->currentGameLocation, "map");
  EXPECT_EQ(Kivo::Common::UserPreferences::Instance()->currentGameLocationKey, "map_map");

  heard.clear();
  TapPiece("Garage");
  ASSERT_TRUE(ArriveAt("Garage_Standart"));
  EXPECT_EQ(heard, (std::vector<std::string>{"begin", "done", "garage"}));

  heard.clear();
  TapPiece("ToTrack");  // leaving a garage for a track says so as it begins
  ASSERT_TRUE(ArriveAt("City_Map"));
  EXPECT_EQ(heard, (std::vector<std::string>{"begin", "track load", "done", "track"}));
  EXPECT_TRUE(ScenesManager::IsTrack());
  EXPECT_FALSE(ScenesManager::isChristmasScene());

  heard.clear();
  ScenesManager::instance->LoadPreviousScene();  // the scene before it in the build list
  ASSERT_TRUE(ArriveAt("Race"));
  EXPECT_EQ(heard, (std::vector<std::string>{"begin", "done"}));
  EXPECT_EQ(engine::FindAll<ScenesManager>().size(), 1u) << "the one that switched has retired";

  // The race's own buttons go round again, or back to the garage, past the manager and the loading screen.
  const engine::Ref<ScenesManager> before = ScenesManager::instance;
  TapPiece("Again");
  ASSERT_TRUE(RunUntil([&] { return ScenesManager::instance && ScenesManager::instance != before; }));
  EXPECT_EQ(ScenesManager::currentSceneName(), "Race");
  TapPiece("ToGarage");
  ASSERT_TRUE(ArriveAt("Garage_Standart"));
}

}  // namespace
