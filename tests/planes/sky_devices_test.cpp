#include <algorithm>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/content/addressing.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera/camera.h"
#include "engine/render/shapes/trail_renderer.h"
#include "framework/transition/scene_transition.h"
#include "planes/plane_data.h"
#include "planes/vehicle/plane_hit_trigger.h"
#include "planes/vehicle/plane_manual_mode_controller.h"
#include "planes/world/bots/following_bot.h"
#include "planes/world/jelly/jelly_monster.h"
#include "planes/world/spawning/spawned_object.h"
#include "planes/world/spawning/spawner_base.h"
#include "tests/planes/shipped_flight.h"

namespace {

using namespace engine;
using Kivo::Planes::Bots::FollowingBot;
using Kivo::Planes::Environment::Spawning::SpawnedObject;
using Kivo::Planes::JellyMonster::JellyMonsterMediator;
using Kivo::Planes::Outdoor::PlaneData;
using Kivo::Planes::Vehicles::PlaneBehaviour;
using Kivo::Planes::Vehicles::PlaneManualModeController;
using Kivo::Planes::Vehicles::PlaneMode;
using Kivo::Planes::Vehicles::PlaneOrientation;

// The shipped flight, and the shipped devices of its sky put in its way.
class SkyDevicesTest : public ShippedFlightTest {
 protected:
  // Cruising right at that height, with nothing of the sky near it: the spawners would send things into its way in a
  // turbo or while a device has it.
  void Cruise(float height) {
    Kivo::Planes::Environment::Spawning::SpawnerBase::isSpawningAllowed = false;
    Plane().Owner().SetPosition({Plane().Owner().Position().x, height, 0});
    Plane().SetOrientation(1);
    Plane().PlayDirectionAnimation(1);
    Plane().HoldDirection({1, 0, 0});
    Plane().SetVelocity(4);
    RunFrames(2);
  }

  // A copy of the sky's original, at `offset` from the plane.
  static Object& PutAhead(std::string_view device, Vec2 offset) {
    const Ref<Object> original = FindObject(device, Search::IncludeInactive);
    const Vec3 at = Plane().Owner().Position() + Vec3(offset, 0);
    return *Instantiate(*original, {.position = at});
  }

  static bool IsSteerable() { return Plane().Get<PlaneManualModeController>()->IsEnabled(); }
};

// Each device takes the plane from the child, carries it its own way and gives it back, and a finger steers it again
// at once. The hit trigger stays with the plane all the while, or it would meet nothing after the ride.
TEST_F(SkyDevicesTest, EachDeviceTakesThePlaneCarriesItAndGivesItBackToTheFinger) {
  TakeOff();
  const struct {
    const char* device;
    Vec2 offset;      // of the device from the plane, which flies right at 4 units a second
    PlaneMode taken;  // while it has the plane
    Vec2 carried;     // at least so far, along each axis with its sign
    float seconds;    // to give the plane back, at most
  } cases[] = {
      {"PortalPair", {6, 0}, PlaneMode::None, {0, 25}, 8}, {"BubbleMachine", {10, 0}, PlaneMode::Slave, {6, 2}, 8},
      {"Whale", {8, 0}, PlaneMode::Slave, {0, 5}, 6},      {"ThunderCloud", {6, 0}, PlaneMode::Autopilot, {0, 0}, 5},
      {"BoostRing", {6, 0}, PlaneMode::Turbo, {8, 0}, 5},
  };
  for (const auto& [device, offset, taken, carried, seconds] : cases) {
    SCOPED_TRACE(device);
    Cruise(30);
    Object& placed = PutAhead(device, offset);
    ASSERT_TRUE(RunUntil([] { return Plane().Mode() != PlaneMode::Autopilot || !IsSteerable(); }, 4));
    EXPECT_EQ(Plane().Mode(), taken);
    if (taken != PlaneMode::Turbo) EXPECT_FALSE(IsSteerable());
    const Vec3 from = Plane().Owner().Position();

    ASSERT_TRUE(RunUntil([] { return Plane().Mode() == PlaneMode::Autopilot && IsSteerable(); }, seconds));
    const Vec3 moved = Plane().Owner().Position() - from;
    for (const int axis : {0, 1}) {
      if (carried[axis] > 0) EXPECT_GE(moved[axis], carried[axis]) << "along " << axis;
      if (carried[axis] < 0) EXPECT_LE(moved[axis], carried[axis]) << "along " << axis;
    }
    EXPECT_EQ(Plane().Orientation(), PlaneOrientation::Right);
    EXPECT_LT(FromHitTrigger(), 1e-3f);

    Press({1150, 360});
    EXPECT_EQ(Plane().Mode(), PlaneMode::Manual);
    Release();
    DestroyNow(placed);
    RunFrames(2);
  }
}

// A trail's width does not follow the plane's scale: shrunk into a portal and carried to its other end, the plane would
// leave a line across the sky unless its trails thin away with it, and come back with it.
TEST_F(SkyDevicesTest, APortalThinsThePlanesTrailsAwayWhileItCarriesThePlane) {
  TakeOff();
  Cruise(30);
  const auto trails = Plane().Owner().GetAllInChildren<TrailRenderer>(Search::IncludeInactive);
  ASSERT_EQ(trails.size(), 3u);
  const float width = trails.front()->width;
  const auto allAre = [&](float expected) {
    return std::ranges::all_of(trails, [&](const Ref<TrailRenderer>& trail) { return trail->width == expected; });
  };
  ASSERT_GT(width, 0);
  ASSERT_TRUE(allAre(width));

  Object& portal = PutAhead("PortalPair", {6, 0});
  ASSERT_TRUE(RunUntil([&] { return allAre(0); }, 5));
  EXPECT_FALSE(IsSteerable());
  ASSERT_TRUE(RunUntil(IsSteerable, 8));
  EXPECT_TRUE(allAre(width));
  DestroyNow(portal);
}

TEST_F(SkyDevicesTest, ATeleportPutsThePlaneAheadWithoutTakingItAndABoostWaitsForItsTurboToEnd) {
  TakeOff();
  Cruise(30);
  const float x = Plane().Owner().Position().x;
  Object& teleport = PutAhead("Teleport", {5, 0});
  ASSERT_TRUE(RunUntil([&] { return Plane().Owner().Position().x > x + 20; }, 4));
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_TRUE(IsSteerable());
  EXPECT_GT(Plane().Owner().Position().y, 35);
  EXPECT_LT(FromHitTrigger(), 1e-3f);
  DestroyNow(teleport);

  // A second ring met during the first one's turbo leaves it as it is; the turbo then ends on time.
  Cruise(30);
  PutAhead("BoostRing", {4, 0});
  PutAhead("BoostRing", {30, 0});
  ASSERT_TRUE(RunUntil([] { return Plane().Mode() == PlaneMode::Turbo; }, 3));
  RunSeconds(2.7f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
}

// Taken away with the plane inside, a device lets it go where it is, flying.
TEST_F(SkyDevicesTest, ADeviceSwitchedOffWithThePlaneInsideGivesItBackAtOnce) {
  TakeOff();
  const struct {
    const char* device;
    Vec2 offset;
  } cases[] = {
      {"PortalPair", {6, 0}}, {"BubbleMachine", {10, 0}}, {"ThunderCloud", {6, 0}}, {"JellyMonster", {12, -3.5f}}};
  for (const auto& [device, offset] : cases) {
    SCOPED_TRACE(device);
    Cruise(30);
    Object& placed = PutAhead(device, offset);
    ASSERT_TRUE(RunUntil([] { return !IsSteerable(); }, 4));
    RunSeconds(0.5f);
    placed.SetActive(false);
    RunFrames();
    EXPECT_THAT(Plane().Mode(), testing::AnyOf(PlaneMode::Autopilot, PlaneMode::Turbo));  // the jelly spits it out
    EXPECT_TRUE(IsSteerable());
    DestroyNow(placed);
  }
}

// The jelly monster swallows the plane that flies by its head and spits it out in turbo, which ends by itself: after
// five seconds untouched, or at the third tap that comes after a finished wobble.
TEST_F(SkyDevicesTest, TheJellyMonsterHoldsThePlaneFiveSecondsOrThreeTapsAndSpitsItOutFast) {
  TakeOff();
  for (const bool tapping : {false, true}) {
    SCOPED_TRACE(tapping ? "tapped" : "waited");
    Cruise(30);
    Object& monster = PutAhead("JellyMonster", {12, -3.5f});
    ASSERT_TRUE(RunUntil([] { return Plane().Mode() == PlaneMode::Slave; }, 6));
    EXPECT_FALSE(IsSteerable());
    ASSERT_TRUE(RunUntil([] { return JellyMonsterMediator::Instance()->IsHolding(); }, 2));
    const auto spat = [] {
      EXPECT_EQ(Plane().Mode(), PlaneMode::Turbo);
      EXPECT_TRUE(IsSteerable());
      EXPECT_GT(Plane().Velocity(), 19);
    };
    if (tapping) {
      RunSeconds(1);  // the body settles back, and taps count from then on
      const auto at = [] {
        const Vec3 touch = Camera::Main()->WorldToScreen(FindObject("Touch")->Position());
        return Vec2(touch.x, touch.y);
      };
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Plane().Mode(), PlaneMode::Slave) << "before tap " << i;
        Tap(at());
        Tap(at());  // during the wobble: not counted
        RunSeconds(1);
      }
      EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
      Press(at());  // the third: out it comes, and the finger that freed it steers it
      spat();
      Release();
      // A tap on the monster is the monster's: it never turns the plane round, and the spit's turbo runs out.
      ASSERT_TRUE(RunUntil([] { return Plane().Mode() == PlaneMode::Autopilot; }, 2));
      EXPECT_EQ(Plane().Orientation(), PlaneOrientation::Right);
    } else {
      RunSeconds(4.8f);
      EXPECT_EQ(Plane().Mode(), PlaneMode::Slave);
      ASSERT_TRUE(RunUntil([] { return Plane().Mode() == PlaneMode::Turbo; }, 0.5f));
      spat();
      ASSERT_TRUE(RunUntil([] { return Plane().Mode() == PlaneMode::Autopilot; }, 2));
    }
    EXPECT_LT(FromHitTrigger(), 1e-3f);
    DestroyNow(monster);
    RunFrames(2);
  }
}

// A companion comes out of its area as the plane flies through, keeps near it and leaves; while it is out, another
// area keeps its own. The landing sends the drone and the phoenix off at once, but the fox stays until his time is up.
TEST_F(SkyDevicesTest, CompanionsComeOneAtATimeKeepNearThePlaneAndLeave) {
  TakeOff();
  const auto companion = [] {
    const auto bot = Plane().Get<Kivo::Planes::Vehicles::PlaneController>()->currentFollowingBot;
    return bot ? bot.As<FollowingBot>() : nullptr;
  };
  const struct {
    const char* area;
    const char* other;
    bool leavesAtLanding;
  } cases[] = {{"DroneArea", "PhoenixArea", true}, {"PhoenixArea", "FoxArea", true}, {"FoxArea", "DroneArea", false}};
  for (const auto& [area, other, leavesAtLanding] : cases) {
    SCOPED_TRACE(area);
    Cruise(30);
    Object& first = PutAhead(area, {3, 0});
    ASSERT_TRUE(RunUntil([&] { return companion() && companion()->IsInitalized(); }, 3));
    const Ref<FollowingBot> bot = companion();
    Object& second = PutAhead(other, {12, 0});
    RunSeconds(4);
    EXPECT_EQ(companion(), bot);
    EXPECT_LT(Distance(bot->Owner().Position(), Plane().Owner().Position()), 12);
    EXPECT_GE(bot->Owner().Position().y, 3);

    Kivo::Planes::FlyingStateSignal().Dispatch(Kivo::Planes::AirVehicleFlyingState::Landing);
    RunFrames();
    EXPECT_EQ(bot->IsLeaving(), leavesAtLanding);
    ASSERT_TRUE(RunUntil([&] { return !bot->Owner().IsActive(); }, 25));
    EXPECT_FALSE(companion());
    DestroyNow(first);
    DestroyNow(second);
    RunFrames(2);
  }
}

// The crab, the candy cloud and the bubble cannon play with the plane and never take it from the child.
TEST_F(SkyDevicesTest, TheCrabAndTheCandyCloudRideAlongAndTheCannonsBubblesPopUnderAFinger) {
  TakeOff();
  Cruise(20);
  Object& perch = PutAhead("CrabPerch", {8, 3});
  Object& crab = *FindObject("Crab");
  ASSERT_TRUE(RunUntil([&] { return crab.Parent() && crab.Parent()->Name() == "Hook"; }, 4));
  RunSeconds(1.5f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_TRUE(IsSteerable());
  EXPECT_LT(Distance(crab.Position(), Plane().Owner().Position()), 3);
  Tap({60, 360});  // a quick tap behind the plane turns it round, and the crab lets go
  ASSERT_TRUE(RunUntil([&] { return !FindObject("Crab") || !crab.Parent() || crab.Parent() == perch; }, 3));
  DestroyNow(perch);

  Cruise(30);
  Object& cloud = PutAhead("CandyCloud", {8, 1.6f});
  Object& mini = *FindObject("MiniCloud");
  ASSERT_TRUE(RunUntil([&] { return mini.Parent() && mini.Parent() != cloud; }, 4));
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_GT(mini.Position().y, Plane().Owner().Position().y + 1);
  ASSERT_TRUE(RunUntil([&] { return mini.Parent() == cloud; }, 12));
  DestroyNow(cloud);

  Cruise(30);
  Object& cannon = PutAhead("BubbleCannon", {14, 0});
  RunSeconds(2);
  ParticleSystem& bubbles = *cannon.GetInChildren<ParticleSystem>();
  ASSERT_GT(bubbles.Count(), 0);
  const Vec3 at = Camera::Main()->WorldToScreen(bubbles.WorldPosition(bubbles.Particles()[0]));
  ParticleSystem& pop = *bubbles.Owner().Child(0).Get<ParticleSystem>();
  ASSERT_EQ(pop.Count(), 0);
  Press({at.x, at.y});
  EXPECT_GT(pop.Count(), 0);  // the bubble under the finger burst
  Release();
  DestroyNow(cannon);
}

// The penguins slide in turn, one at a time, at a tap on their iceberg; the balloon pops on the plane but not from
// inside the jelly monster; the sprout grows only while a finger holds its cloud raining over it; and the plane knocks
// the ice fortress into its pond.
TEST_F(SkyDevicesTest, PenguinsTakeTurnsBalloonsWaitForTheJellySproutsGrowInTheRainAndIceSinks) {
  TakeOff();
  const auto onScreen = [](const Object& thing) {
    const Vec3 at = Camera::Main()->WorldToScreen(thing.Position());
    return Vec2(at.x, at.y);
  };
  Cruise(30);
  Object& slide = PutAhead("PenguinSlide", {0, 9});
  const Ref<Object> penguins = FindObject("Penguins");
  for (const int expected : {0, 1, 2, 0}) {
    const Vec3 before = penguins->Child(expected).LocalPosition();
    Tap(onScreen(*FindObject("Iceberg")));
    Tap(onScreen(*FindObject("Iceberg")));  // while one slides, the others wait
    RunSeconds(2.2f);
    EXPECT_GT(Distance(penguins->Child(expected).LocalPosition(), before), 1) << "penguin " << expected;
    Cruise(30);
    slide.SetPosition(Plane().Owner().Position() + Vec3(0, 9, 0));
  }
  DestroyNow(slide);

  Cruise(30);
  Object& monster = PutAhead("JellyMonster", {12, -3.5f});
  ASSERT_TRUE(RunUntil([] { return JellyMonsterMediator::Instance()->IsHolding(); }, 8));
  Object& held = PutAhead("Balloon", {0, 0});
  RunSeconds(0.5f);
  EXPECT_TRUE(held.Get<Animator>()->IsInState("Idle"));
  DestroyNow(held);
  DestroyNow(monster);
  RunFrames(2);
  Cruise(30);
  Object& free = PutAhead("Balloon", {3, 0});
  ASSERT_TRUE(RunUntil([&] { return free.Get<Animator>()->IsInState("Pop"); }, 2));
  DestroyNow(free);

  Cruise(30);
  Object& plant = PutAhead("RainyPlant", {0, 8});
  const Animator& sprout = *FindObject("Plant")->Get<Animator>();
  RunSeconds(1);
  EXPECT_LT(sprout.GetFloat("growth"), 0.05f);
  const Vec2 cloud = onScreen(*FindObject("RainCloud"));
  Press(cloud);
  MoveTo(cloud + Vec2(30, 0), 6);
  RunSeconds(3);
  Release();
  const float grown = sprout.GetFloat("growth");
  EXPECT_GT(grown, 0.3f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(sprout.GetFloat("growth"), grown);
  DestroyNow(plant);

  // Each squirt of the ketchup hamster sounds, and never as the one before.
  Cruise(30);
  Object& ketchup = PutAhead("KetchupHamster", {0, 8});
  const AudioSource& voice = *ketchup.Get<AudioSource>();
  const auto squirt = [&](const Asset<AudioClip> after) {
    return RunUntil(
        [&] {
          Tap(onScreen(ketchup));
          return voice.IsPlaying() && voice.Clip() && voice.Clip() != after;
        },
        5);
  };
  ASSERT_TRUE(squirt({}));
  for (int round = 0; round < 4; ++round) EXPECT_TRUE(squirt(voice.Clip())) << "squirt " << round;
  DestroyNow(ketchup);

  // The plane shoves blocks of the ice fortress off their floe, and they splash into the pond and sink.
  Cruise(30);
  Object& fortress = PutAhead("IceFortress", {8, -1.5f});
  const auto sunk = [&] {
    return std::ranges::count_if(fortress.GetAllInChildren<Component>(), [](const Ref<Component>& part) {
      return part->Owner().Name().starts_with("Block") &&
             part->Owner().Position().y < part->Owner().Parent()->Position().y - 4.5f;
    });
  };
  ASSERT_TRUE(RunUntil([&] { return sunk() > 0; }, 10));
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  DestroyNow(fortress);
}

// The plane's bump sets the owl off and makes it hop; a finger on it just after, while it would not take the plane
// again, makes it hop once more.
TEST_F(SkyDevicesTest, TheOwlAnswersAFingerJustAfterThePlanesBump) {
  TakeOff();
  Cruise(30);
  Object& owl = PutAhead("Owl", {2, 0});
  const Animator& hop = *owl.Get<Animator>();
  ASSERT_TRUE(RunUntil([&] { return hop.IsInState("Hit"); }, 3)) << "bumped";
  ASSERT_TRUE(RunUntil([&] { return hop.IsInState("Idle"); }, 2));
  const Vec3 at = Camera::Main()->WorldToScreen(owl.Position() + Vec3(0, 0.8f, 0));  // above the plane that met it
  Tap({at.x, at.y});
  EXPECT_TRUE(RunUntil([&] { return hop.IsInState("Hit"); }, 0.2f)) << "tapped";
  DestroyNow(owl);
}

// Flown level at the devices' heights for a minute, each thing that comes into the sky comes clear of the big ones:
// twelve apart from a device, whichever spawner sent the newcomer, and never over the runway.
TEST_F(SkyDevicesTest, TheBigThingsComeFarFromEverythingAndHighAboveTheRunway) {
  TakeOff();
  Press({1150, 650});
  ASSERT_TRUE(RunUntil([] { return Plane().Owner().Position().y > 26; }, 30));
  MoveTo({1150, 331});  // about level
  const auto isDevice = [](const SpawnedObject& thing) { return thing.Owner().Parent()->Name() == "SkyDevices"; };
  std::set<const SpawnedObject*> seen;
  int devices = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    RunFrames(1);
    const std::vector<Ref<SpawnedObject>> sky = FindAll<SpawnedObject>();
    for (const Ref<SpawnedObject>& newcomer : sky) {
      if (!seen.insert(newcomer.Get()).second) continue;
      if (isDevice(*newcomer)) {
        ++devices;
        EXPECT_GE(newcomer->Owner().Position().y, 16) << newcomer->Owner().Name();
      }
      for (const Ref<SpawnedObject>& other : sky) {
        if (other == newcomer || !(isDevice(*newcomer) || isDevice(*other))) continue;
        EXPECT_GE(Distance(newcomer->Owner().Position(), other->Owner().Position()), 12)
            << newcomer->Owner().Name() << " beside " << other->Owner().Name();
      }
    }
  }
  Release();
  EXPECT_GE(devices, 3);
}

}  // namespace
