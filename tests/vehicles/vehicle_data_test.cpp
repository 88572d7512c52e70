/*
 * Checks what the vehicle record keeps and what it lets go of on the ways between selection,
 * garage, track and main menu. The tests go there through the fixture's helpers, then look at what
 * is left: refs that turn false once their object is gone, the count of unloads, and the number of
 * records, vehicles and heroes found.
 */
#include "tests/vehicles/garage/van_game.h"
#include "vehicles/garage/sponge_trigger.h"
#include "vehicles/painting/brushwick.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using VehicleDataTest = VanGameTest;

TEST_F(VehicleDataTest, TheWayBackReleasesVehicleAndHeroAndKeepsOneRecord) {
  const Ref<VanData> record = VanData::instance;
  const int unloads = VanData::unloads;
  EnterGarage();
  EXPECT_EQ(record->driver->Parent(), Ref(Van().Owner()));
  // Off the vehicle, the hero no longer goes when the vehicle does, so the record has to release
  // it separately.
  record->driver->SetParent(nullptr);  // as at the finish, where it jumps out

  TapOn("Back");
  ASSERT_TRUE(Reach(kSelection));
  RunFrames();
  EXPECT_FALSE(record->view || record->driver);
  EXPECT_EQ(VanData::unloads, unloads + 1);
  EXPECT_THAT(FindAll<VanData>(Search::IncludeInactive), ElementsAre(record));
}

TEST_F(VehicleDataTest, TheMainMenuTakesTheRecordAndAllThatItLoaded) {
  EnterGarage();
  const Ref<VanData> record = VanData::instance;
  const Ref<Entity> view = record->view, driver = record->driver;
  const int unloads = VanData::unloads;
  record->driver->SetParent(nullptr);

  SceneTransition::onMainMenuLoadStart.Dispatch();
  EXPECT_FALSE(VanData::instance);
  // instance is already cleared within the dispatch, while the objects get a frame in which to go.
  RunFrames();
  EXPECT_FALSE(record || view || driver);
  EXPECT_EQ(VanData::unloads, unloads + 1);
}

TEST_F(VehicleDataTest, AfterAFailedLoadOrASecondChoiceThereIsOneVehicleWithOneHero) {
  VanData::instance->SetVehicleInMemoryAddress("Nowhere/Van.prefab");
  RunSeconds(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere/Van.prefab")));
  EXPECT_FALSE(SceneTransition::IsLoading());

  VanData::instance->SetVehicleInMemoryAddress(kVan);
  ASSERT_TRUE(RunUntil([] { return bool(VanData::instance->view); }));  // its hero is on the way now
  // Chooses the van a second time while the first one's hero is still loading; a late hero must
  // not join as a second.
  EnterGarage();
  EXPECT_EQ(FindAll<VanView>(Search::IncludeInactive).size(), 1u);
  EXPECT_EQ(std::ranges::count(Van().Owner().Children(), "Driver(Clone)", &Object::Name), 1);
}

TEST_F(VehicleDataTest, PaintSurvivesARideButTheToolsStayBehind) {
  EnterGarage();
  Stroke(OnVan(-3, 1), OnVan(-1, 0));
  // A copy, since the garage is left and entered again before the comparison.
  const Image painted = Van().MainTexture()->Pixels();
  const int paintedPixels = Van().PaintedPixels();
  ASSERT_GT(paintedPixels, 0);

  Slide("RightArrow");
  TapOn("RaceButton");
  ASSERT_TRUE(Reach(kTrack));
  EXPECT_FALSE(Van().Owner().GetInChildren<Brushwick>(Search::IncludeInactive));
  EXPECT_FALSE(Van().Get<Kivo::Common::Painting::SpongeTrigger>());

  SceneTransition::Instance()->LoadSceneAddress(kGarage);
  ASSERT_TRUE(Reach(kGarage));
  EXPECT_TRUE(Van().BodySprite()->sprite->ReadPixels().pixels == painted.pixels);
  EXPECT_EQ(Van().PaintedPixels(), paintedPixels);
}

}  // namespace
