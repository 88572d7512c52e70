#include <set>

#include <fmt/format.h>

#include "engine/content/addressing.h"
#include "engine/core/screen.h"
#include "framework/transition/scene_transition.h"
#include "planes/camera/plane_camera.h"
#include "planes/plane_data.h"
#include "planes/runway/runway_manager.h"
#include "planes/station/station_view.h"
#include "planes/vehicle/plane_hit_trigger.h"
#include "planes/vehicle/plane_takeoff_controller.h"
#include "planes/world/blocks/block_manager_new.h"
#include "planes/world/spawning/spawned_object.h"
#include "tests/planes/shipped_flight.h"

namespace {

using namespace engine;
using Kivo::Planes::PlaneCamera;
using Kivo::Planes::StationView;
using Kivo::Planes::Blocks::BlockManagerNew;
using Kivo::Planes::Environment::Spawning::SpawnedObject;
using Kivo::Planes::Outdoor::PlaneData;
using Kivo::Planes::Runway::Runway;
using Kivo::Planes::Vehicles::PlaneBehaviour;
using Kivo::Planes::Vehicles::PlaneMode;

using FlightTest = ShippedFlightTest;

TEST_F(FlightTest, TheHitTriggerKeepsToThePlaneThroughTheDepartureTheBoundsAndTheNextFlight) {
  Depart();
  RunSeconds(2.5f);  // rolling out of the hangar, moved by tweens alone
  EXPECT_LT(FromHitTrigger(), 1e-3f);
  RunSeconds(2);
  Tap({640, 360});
  RunSeconds(3);

  Plane().Owner().SetPosition(Plane().Owner().Position() + Vec3(0, 500, 0));  // far above the upper bound
  RunFrames(2);
  EXPECT_LE(Plane().Owner().Position().y, Plane().MaxY());
  EXPECT_LT(FromHitTrigger(), 1e-3f);

  TakeOff();
  EXPECT_LT(FromHitTrigger(), 1e-3f);
}

// A child presses as soon as she sees her plane, while it still rolls out of the hangar: that press is not lost.
TEST_F(FlightTest, APressDuringTheDepartureTakesOffOnceThePlaneStandsReady) {
  PlaneData::instance->Init();
  PlaneData::instance->TogglePlaneComponents(false, false);  // parked for the painting, as the garage leaves it
  SceneTransition::Instance()->LoadSceneAddress("Planes");
  ASSERT_TRUE(RunUntil([] { return SceneTransition::CurrentSceneName() == "Planes"; }, 30));
  RunSeconds(1);
  ASSERT_FALSE(PlaneData::instance->currentPlaneTakeoffController->IsEnabled());  // still departing
  Tap({640, 360});
  RunSeconds(8);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_TRUE(Plane().FlightStatus());
}

TEST_F(FlightTest, ASecondFlightHasItsOwnCameraStripAndHangar) {
  TakeOff();
  const Ref<PlaneCamera> firstCamera = PlaneCamera::instance;
  TakeOff();
  EXPECT_TRUE(PlaneCamera::instance);
  EXPECT_NE(PlaneCamera::instance, firstCamera);
  ASSERT_TRUE(BlockManagerNew::instance);
  EXPECT_TRUE(BlockManagerNew::GetCurrentBlockHangar());
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FlightTest, TheRunwayIsLaidAgainUnderAPlaneThatJumpedAlong) {
  TakeOff();
  for (const float jump : {800.f, -2500.f}) {
    Object& plane = Plane().Owner();
    plane.SetPosition(plane.Position() + Vec3(jump, 0, 0));
    RunFrames(3);
    const std::vector<Ref<Runway>> tiles = FindAll<Runway>();
    EXPECT_EQ(tiles.size(), 9u);
    EXPECT_TRUE(std::ranges::any_of(
        tiles, [&](const Ref<Runway>& tile) { return std::abs(tile->Owner().Position().x - plane.Position().x) < 10; }))
        << "after a jump of " << jump;
  }
}

// Things come into the sky ahead of a steered plane, whichever way it flies, and never while it cruises by itself.
TEST_F(FlightTest, ThingsComeAheadOfTheSteeredPlaneOnly) {
  TakeOff();
  const std::vector<Ref<SpawnedObject>> fromTheTakeOff = FindAll<SpawnedObject>();
  RunSeconds(6);
  for (const Ref<SpawnedObject>& thing : FindAll<SpawnedObject>())
    EXPECT_NE(std::ranges::find(fromTheTakeOff, thing), fromTheTakeOff.end());

  for (const float side : {1.f, -1.f}) {
    const float from = Plane().Owner().Position().x;
    Press({640 + side * 500, 420});
    RunSeconds(8);
    Release();
    const auto ahead = [&](const Ref<SpawnedObject>& thing) { return side * (thing->Owner().Position().x - from) > 0; };
    EXPECT_GE(std::ranges::count_if(FindAll<SpawnedObject>(), ahead), 2) << "flying toward " << side;
    Tap({640 - side * 600, 360});  // a quick tap behind turns the plane round
    RunSeconds(1);
  }
}

// Stars and presents lie in front of the sky: a finger held on one steers the plane to it, as the open sky around it
// would. A quick tap on a thing behind the plane is the thing's, and leaves the plane facing the way it flew.
TEST_F(FlightTest, AFingerOnAThingInTheSkySteersThePlaneAndATapOnItIsTheThings) {
  TakeOff();
  const auto place = [&](std::string_view components, Vec2 fromPlane) -> Object& {
    Object& thing = Build(fmt::format(R"({{"name": "Thing", "components": [{{"type": "CircleCollider", "radius": 1.5,
        "isTrigger": true}}, {}]}})",
                                      components));
    thing.SetPosition(Vec3(Vec2(Plane().Owner().Position()) + fromPlane, 0));
    return thing;
  };
  const auto onScreen = [](const Object& thing) { return Vec2(Camera::Main()->WorldToScreen(thing.Position())); };

  Object& present = place(R"({"type": "DragGesture"})", {6, 4});
  Press(onScreen(present));
  RunSeconds(0.5f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Manual);
  EXPECT_GT(Plane().Direction().y, 0.1f) << "climbing toward the finger";
  Release();
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);

  Object& knob =
      place(R"({"type": "TapGesture", "onTap": [{"target": ".", "action": "SetActive", "argument": false}]})", {-6, 0});
  Tap(onScreen(knob));
  EXPECT_FALSE(knob.IsActiveSelf());
  RunSeconds(0.5f);
  EXPECT_EQ(Plane().Orientation(), Kivo::Planes::Vehicles::PlaneOrientation::Right);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
}

// On a narrow screen a station's game is too wide to stand beside the way in: the button waits until the game is
// wholly in the picture, where it came while the workshop's crates still ran off the right edge.
TEST_F(FlightTest, OnANarrowScreenTheWayInWaitsUntilTheGameIsWhollyInThePicture) {
  SetScreenSize(1024, 768);
  TakeOff();
  Object& station = *Instantiate(*FindObject("RocketWorkshop", Search::IncludeInactive), {.parent = nullptr});
  const StationView& view = *station.GetInChildren<StationView>(Search::IncludeInactive);
  station.SetPosition(Plane().Owner().Position() + Vec3(30, 0, 0));
  station.SetPosition(station.Position() - Vec3(0, view.Area().Center().y - Plane().Owner().Position().y, 0));
  station.SetActive(true);
  const Object& enter = *FindObject("StationEnter", Search::IncludeInactive);
  ASSERT_TRUE(RunUntil([&] { return enter.IsActive(); }, 20));
  const Camera& lens = *Camera::Main();
  EXPECT_GE(lens.WorldToScreen({view.Area().min, 0}).x, 0);
  EXPECT_LE(lens.WorldToScreen({view.Area().max, 0}).x, ScreenSize().x);
  SetScreenSize(1280, 720);
}

// While a station's game is played the plane is out of the sky, held in the middle of a turn or not, and nothing new
// comes into it until the plane flies on.
TEST_F(FlightTest, NothingIsSpawnedWhileAStationsGameIsPlayed) {
  TakeOff();
  Press({1100, 400});
  RunSeconds(2);
  Object& station = *Instantiate(*FindObject("BridgeStation", Search::IncludeInactive), {.parent = nullptr});
  station.SetPosition(Plane().Owner().Position() + Vec3(150, 0, 0));  // the camera jumps well over a view's width
  station.SetActive(true);
  RunFrames(2);
  const std::vector<Ref<SpawnedObject>> before = FindAll<SpawnedObject>();
  CallAction(station, "Init");
  RunSeconds(8);
  for (const Ref<SpawnedObject>& thing : FindAll<SpawnedObject>())
    EXPECT_NE(std::ranges::find(before, thing), before.end()) << thing->Owner().Name();
  Release();

  CallAction(station, "Exit");
  Press({1100, 400});
  RunSeconds(8);
  Release();
  EXPECT_GT(FindAll<SpawnedObject>().size(), before.size());
}

// Each airfield's aircraft fly over islands and land at hangars that are its own, meet things in the sky that only
// they meet, and see a horizon, glints on the waves and a sun of their own, so no two flights look alike.
struct Airfield {
  const char* island;
  const char* plane;
  std::set<std::string> below;  // the islands, sub-islands and hangars that the flight holds
  std::set<std::string> sky;    // the things of its own that the day's spawner sends
  std::set<std::string> far;    // the skylines at the horizon, the glint on the waves and the sun that it shows
};
const Airfield airfields[] = {
    {"PlaneStandart",
     "Standart/PropPlane.prefab",
     {"Farm(Clone)", "LighthouseRock(Clone)", "barn(Clone)", "Funfair(Clone)", "MillIsle(Clone)", "arch(Clone)"},
     {},
     {"farHills", "glint", "sun"}},
    {"PlaneHelicopter",
     "Helicopters_New/Rescue.prefab",
     {"Volcano(Clone)", "PalmBeach(Clone)", "Town(Clone)", "Harbour(Clone)", "rescue(Clone)"},
     {},
     {"rescueFells", "cableMountain", "sunGlint", "rescueSun"}},
    {"PlanesChristmas",
     "Planes/ReindeerSleigh.prefab",
     {"Snow(Clone)", "IceFloe(Clone)", "ToyTown(Clone)", "GiftBay(Clone)", "gingerbread(Clone)"},
     {"FlyingReindeer(Clone)", "Bauble(Clone)", "SnowCloud(Clone)"},
     {"snowRidges", "snowVillage", "iceGlint", "winterSun"}},
    {"PlanesHalloween",
     "Planes/PumpkinPlane.prefab",
     {"Desert(Clone)", "Oasis(Clone)", "SpookyHill(Clone)", "PumpkinPatch(Clone)", "spooky(Clone)"},
     {"Bat(Clone)", "SkyGhost(Clone)", "PumpkinBalloon(Clone)"},
     {"spookyHills", "spookyMill", "moonGlint", "moon"}},
    {"PlaneFuture",
     "Future_new/Saucer.prefab",
     {"DomeCity(Clone)", "SolarIsle(Clone)", "Spaceport(Clone)", "RobotPier(Clone)", "future(Clone)"},
     {"HoverCar(Clone)", "SkyDrone(Clone)", "JetRobot(Clone)"},
     {"glassTowers", "launchPad", "neonGlint", "futureSun"}},
    {"PlaneSuperhero",
     "Sup_H_planes_NEW/CapeJet.prefab",
     {"HeroCity(Clone)", "StatueIsle(Clone)", "HeroHarbour(Clone)", "BeaconRock(Clone)", "hero(Clone)"},
     {"MaskedCloud(Clone)", "ShieldStar(Clone)", "KittenBalloons(Clone)"},
     {"harbourCity", "heroBridge", "goldGlint", "heroSun"}},
    {"PlaneWonderPlane",
     "Wonder_Planes/CloudShip.prefab",
     {"Kingdom(Clone)", "Toadstools(Clone)", "RainbowVale(Clone)", "FlowerGarden(Clone)", "toadstool(Clone)"},
     {"FlyingFish(Clone)", "Teacup(Clone)", "Dandelion(Clone)"},
     {"candyHills", "iceCreamHills", "sparkleGlint", "sunsetSun"}},
};

class AirfieldTest : public TouchTest, public testing::WithParamInterface<Airfield> {};

TEST_P(AirfieldTest, HoldsItsOwnIslandsHangarsAndThingsInTheSky) {
  Build(fmt::format(R"({{"name": "Record", "components": [{{"type": "Kivo.Planes.Outdoor.PlaneData",
                       "_heroAsset": "planes/fleet/pilot_pilot", "_trackSceneName": "Planes", "_islandType": "{}"}}]}})",
                    GetParam().island));
  PlaneData::instance->KeepVehicle(*Instantiate(LoadTemplate(GetParam().plane)));
  PlaneData::instance->Init();
  SceneTransition::Instance()->LoadSceneAddress("Planes");
  ASSERT_TRUE(
      RunUntil([] { return SceneTransition::CurrentSceneName() == "Planes" && !SceneTransition::IsLoading(); }, 30));

  std::set<std::string> below;
  for (const Ref<Object>& each : FindObject("Islands")->Children()) below.insert(each->Name());
  EXPECT_EQ(below, GetParam().below);

  std::set<std::string> anyIslands, sky;
  for (const Airfield& airfield : airfields) anyIslands.insert(airfield.sky.begin(), airfield.sky.end());
  for (const Ref<Object>& each : FindObject("DayThings")->Children())
    if (anyIslands.contains(each->Name())) sky.insert(each->Name());
  EXPECT_EQ(sky, GetParam().sky);

  // The open water's stretches come in as the camera reaches them.
  std::set<std::string> anyFar;
  for (const Airfield& airfield : airfields) anyFar.insert(airfield.far.begin(), airfield.far.end());
  const auto shownFar = [&] {
    std::set<std::string> shown;
    AnyObject(Search::Active, [&](const Object& each) {
      if (anyFar.contains(std::string(each.Name()))) shown.insert(std::string(each.Name()));
      return false;
    });
    return shown;
  };
  (void)RunUntil([&] { return shownFar() == GetParam().far; }, 5);  // and if it never comes, says what it shows
  EXPECT_EQ(shownFar(), GetParam().far);
}

INSTANTIATE_TEST_SUITE_P(EveryAirfield, AirfieldTest, testing::ValuesIn(airfields),
                         [](const testing::TestParamInfo<Airfield>& info) { return std::string(info.param.island); });

}  // namespace
