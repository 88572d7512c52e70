/*
 * Flies eight aircraft prefabs outside any flight scene and checks how the pilot's seat tilts,
 * when the trails draw, which animator flags the pilot shows and what a visit to the garage does
 * to the body. Choose puts an aircraft into the shared PlaneData record and switches its parts on.
 * The helpers then read plane and seat back through the PlaneData and HeroPlanes singletons, so
 * they work only after Choose. The tests drive the plane by mode, heading, speed or signal, step
 * the engine, and look at the outcome.
 */
#include "engine/content/addressing.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/trail_renderer.h"
#include "framework/transition/scene_transition.h"
#include "planes/hero/hero_planes.h"
#include "planes/plane_data.h"
#include "planes/trail/trail_signals.h"
#include "planes/vehicle/plane_takeoff_controller.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Kivo::Planes::AirVehicleFlyingState;
using Kivo::Planes::FlyingStateSignal;
using Kivo::Planes::Controllers::HeroPlanes;
using Kivo::Planes::Outdoor::PlaneData;
using Kivo::Planes::Vehicles::PlaneBehaviour;
using Kivo::Planes::Vehicles::PlaneMode;
using Kivo::Utils::Messaging::PlanesTrailColorChangeSignal;
using Kivo::Utils::Messaging::Signals;

// The order matters to the tests that pick by index: 0 is the PropPlane, 2 the Biplane, 4 the
// Bubble. The folder prefix is what tells the helicopters from the rest.
constexpr std::array kFleet{"Standart/PropPlane.prefab",     "Standart/Jet.prefab",
                            "Standart/Biplane.prefab",       "Standart/Seaplane.prefab",
                            "Helicopters_New/Bubble.prefab", "Helicopters_New/Rescue.prefab",
                            "Helicopters_New/Tandem.prefab", "Helicopters_New/FanCopter.prefab"};

// A shipped aircraft with its pilot in the seat, switched on as the flight switches it, in no scene of its own.
class FleetTest : public EngineTest {
 protected:
  // The record has to exist before Choose, which goes through PlaneData::instance without asking
  // whether it is set.
  FleetTest() {
    Build(R"({"name": "Record", "components": [{"type": "Kivo.Planes.Outdoor.PlaneData",
              "_heroAsset": "planes/fleet/pilot_pilot", "_trackSceneName": "Planes", "_islandType": "PlaneStandart"}]})");
  }

  // The aircraft goes into the record first, because the calls after it reach its parts through
  // the record. The closing frame lets those parts run before a test reads them.
  void Choose(std::string_view address) {
    PlaneData::instance->KeepVehicle(*Instantiate(LoadTemplate(address)));
    // Tests that loop over the fleet call this again and again: the first call makes the pilot,
    // and later calls keep the one that is there.
    if (!HeroPlanes::instance) Instantiate(LoadTemplate("planes/fleet/pilot_pilot"));
    PlaneData::instance->TogglePlaneComponents(true, false);
    PlaneData::instance->ShowVehicle();
    PlaneData::instance->currentPlaneTakeoffController->SetEnabled(false);  // as the end of the climb leaves it
    RunFrames();
  }

  static PlaneBehaviour& Plane() { return *PlaneData::instance->currentPlaneBehaviour; }
  static Object& Seat() { return *HeroPlanes::instance->Owner().Parent(); }
  // Subtracting the seat's position leaves its up vector in world space. At unit length, a
  // distance of 0.05 from straight up is a tilt of about 3 degrees.
  static bool IsSeatUpright() { return Distance(Seat().ToWorld({0, 1, 0}) - Seat().Position(), Vec3(0, 1, 0)) < 0.05f; }
  static bool Emits(std::string_view trail) { return FindObject(trail)->Get<TrailRenderer>()->emitting; }
};

// Flying left is a half turn about z; the body rolls back over, and stays so frame after frame.
TEST_F(FleetTest, EveryAircraftFlyingLeftKeepsItsPilotUpright) {
  for (const char* address : kFleet) {
    Choose(address);
    Plane().SetMode(PlaneMode::Autopilot);
    Plane().SetMode(PlaneMode::Turn);
    RunSeconds(1);
    ASSERT_NEAR(DeltaAngle(Plane().Owner().Angle(), 180), 0, 5) << address;
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_TRUE(IsSeatUpright()) << address << " " << frame;
      RunFrames();
    }
    // No return to Autopilot is ordered before this second turn, so it starts from whatever mode
    // the first one ended in.
    Plane().SetMode(PlaneMode::Turn);
    RunSeconds(1);
    EXPECT_TRUE(IsSeatUpright()) << address << " facing right again";
  }
  EXPECT_TRUE(TakeErrors().empty());
}

// A helicopter's frame points where it flies, but what is seen of it stays near level, to either side, climbing or
// diving; and it draws no line across the sky. The other aircraft show their heading whole.
TEST_F(FleetTest, AHelicopterKeepsItsBodyNearLevelAndLeavesNoTrail) {
  for (const char* address : kFleet) {
    Choose(address);
    const bool helicopter = std::string_view(address).starts_with("Helicopters_New/");
    // 60 and -50 climb and dive to the right; 120 and 230 have a negative cosine, so they climb
    // and dive to the left.
    for (const float angle : {60.f, -50.f, 120.f, 230.f}) {
      Plane().SetMode(PlaneMode::Manual);
      for (int frame = 0; frame < 90; ++frame) {
        // Pinned anew on each frame, so that a long climb or dive cannot bring the plane near a
        // height bound that would bend its heading.
        Plane().Owner().SetPosition({0, 40, 0});
        Plane().SetDirectionTarget({std::cos(Radians(angle)), std::sin(Radians(angle)), 0});
        RunFrames();
      }
      const Vec3 seatUp = Seat().ToWorld({0, 1, 0}) - Seat().Position();
      // The y of a unit up vector is the cosine of its lean: 0.5 means 60 degrees. The clamp
      // matters because rounding can push y just past 1, where acos gives NaN.
      const float lean = Degrees(std::acos(Clamp(Normalized(seatUp).y, -1.f, 1.f)));
      if (helicopter) {
        EXPECT_LT(lean, 20) << address << " heading " << angle;
        for (const Ref<TrailRenderer>& line : Plane().Owner().GetAllInChildren<TrailRenderer>())
          EXPECT_FALSE(line->emitting) << address << " " << line->Owner().Name();
      } else {
        // A heading shown whole leans the seat by its distance from level: 60 degrees for 60 and
        // 120, 50 for -50 and 230. The limits of 20 and 30 leave a gap between the two kinds.
        EXPECT_GT(lean, 30) << address << " heading " << angle;
      }
    }
  }
}

TEST_F(FleetTest, AFlipBreaksTheLineForAMomentAndABlotPaintsItForTenSeconds) {
  Choose(kFleet[0]);
  FlyingStateSignal().Dispatch(AirVehicleFlyingState::Manual);
  EXPECT_TRUE(Emits("Trail"));
  FlyingStateSignal().Dispatch(AirVehicleFlyingState::Flip);
  EXPECT_FALSE(Emits("Trail"));
  // No further signal is sent: the line has to come back by itself within this time.
  RunSeconds(0.35f);
  EXPECT_TRUE(Emits("Trail"));

  Signals::Get<PlanesTrailColorChangeSignal>().Dispatch(Gradient{{{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 1)}}});
  EXPECT_FALSE(Emits("Trail"));
  // Either paint trail may take the colour, so the test accepts both but wants the plain line off
  // meanwhile.
  EXPECT_TRUE(Emits("PaintTrail1") || Emits("PaintTrail2"));
  RunSeconds(10.1f);
  EXPECT_TRUE(Emits("Trail"));
  EXPECT_FALSE(Emits("PaintTrail1") || Emits("PaintTrail2"));
}

TEST_F(FleetTest, ThePilotSulksWhileThePlaneDawdlesAndHoldsOnOnlyWhenItIsNotRushing) {
  Choose(kFleet[4]);
  const Ref<Animator> pilot = HeroPlanes::instance->heroAnimator();
  Plane().SetMode(PlaneMode::Autopilot);
  Plane().SetVelocity(4);
  RunFrames(2);
  EXPECT_TRUE(pilot->GetBool("IsSad"));
  Plane().SetVelocity(4.8f);  // between the moods, nothing changes
  RunFrames(2);
  EXPECT_TRUE(pilot->GetBool("IsSad"));

  Plane().SetMode(PlaneMode::Turbo);
  // The hold cycle is started while the plane is already in Turbo, and half a second later the
  // pilot must still not be holding on.
  HeroPlanes::instance->StartHoldCycle();
  RunSeconds(0.5f);
  EXPECT_FALSE(pilot->GetBool("IsSad"));
  EXPECT_TRUE(pilot->GetBool("IsFast"));
  EXPECT_FALSE(pilot->GetBool("IsHolding"));
  // The flags can be set before the animator has changed state, so the state gets up to two
  // seconds to follow.
  EXPECT_TRUE(RunUntil([&] { return pilot->State().name == "Fast"; }, 2));
}

// The garage gives the body a collider for stickers the first time, and finds it again on every later visit.
TEST_F(FleetTest, EachVisitToTheGarageFindsTheOneBodyCollider) {
  // Chosen once, outside the loop, so that the second visit meets the body that the first one
  // already changed.
  Choose(kFleet[2]);
  for (int visit = 0; visit < 2; ++visit) {
    SceneTransition::Instance()->LoadSceneAddress("PaintingGarageIndoorPlanes");
    // On the second visit the scene's name matches even before the load, so only the IsLoading
    // check can hold the test back until the scene is ready.
    ASSERT_TRUE(RunUntil(
        [] {
          return SceneTransition::CurrentSceneName() == "PaintingGarageIndoorPlanes" && !SceneTransition::IsLoading();
        },
        30));
    RunSeconds(1);
    const Object& body = *PlaneData::instance->planeBodyObject;
    EXPECT_EQ(body.GetAll<PolygonCollider>().size(), 1u) << visit;
    EXPECT_TRUE(PlaneData::instance->planeBodyCollider->IsEnabled()) << visit;
    EXPECT_EQ(Plane().Mode(), PlaneMode::None);
    EXPECT_TRUE(HeroPlanes::instance->IsInColoring());
  }
}

}  // namespace
