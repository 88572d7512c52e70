/*
 * Checks the flight model on a bare plane built from inline JSON: the states it announces, its
 * heading near the upper bound, when it turns about, and how speed and mode follow a boost or a
 * turn. The fixture records the dispatched flying states in heard, in order, while the tests set
 * modes and headings and step frames. Where height is not the subject, position is reset as the
 * frames pass, so the bounds stay out of the result.
 */
#include "planes/vehicle/plane_behaviour.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Kivo::Planes::AirVehicleFlyingState;
using Kivo::Planes::FlyingStateSignal;
using Kivo::Planes::Vehicles::PlaneBehaviour;
using Kivo::Planes::Vehicles::PlaneMode;
using Kivo::Planes::Vehicles::PlaneOrientation;
using testing::ElementsAre;

// The least that flies: the model with the parts that it requires, an animator for the flips, and no finger.
class FlightModelTest : public EngineTest {
 protected:
  // Both particle fields of the TrailController name the same child, so one idle particle system
  // serves for the two.
  FlightModelTest()
      : _plane(*Build(R"({"name": "Plane", "components": [
          {"type": "Animator", "controller": {"layers": [{"name": "Base", "start": "Idle", "states": [{"name": "Idle"}]}],
           "parameters": [{"name": "FlightStatus", "type": "Bool"}, {"name": "FlipLeft", "type": "Trigger"},
                          {"name": "FlipRight", "type": "Trigger"}, {"name": "MoveLeft", "type": "Trigger"},
                          {"name": "MoveRight", "type": "Trigger"}]}},
          {"type": "Kivo.Planes.Vehicles.PlaneController"},
          {"type": "Kivo.Planes.Vehicles.PlaneManualModeController"},
          {"type": "Kivo.Planes.Trail.TrailController", "_customParticle": "Trail", "_autopilotParticle": "Trail"},
          {"type": "Kivo.Planes.Vehicles.PlaneBehaviour"}],
        "children": [{"name": "Trail", "components": [{"type": "ParticleSystem", "playOnEnable": false}]}]})")
                    .Get<PlaneBehaviour>()) {
    // The listener is added after the build, so states sent while the plane is being made are not
    // in heard.
    FlyingStateSignal().AddListener(_plane, [this](AirVehicleFlyingState state) { heard.push_back(state); });
  }

  // Holds the plane in a mode at that height, heading that way, for so long.
  void Hold(PlaneMode mode, float angle, float seconds, float y = 50) {
    // Heading and height are set again before each frame, while x is left to the plane, so it
    // flies on along a level line. A duration of 1/60 gives exactly one frame: time starts at 0
    // and then equals the limit.
    _plane->SetMode(mode);
    for (float time = 0; time < seconds; time += 1.f / 60) {
      _plane->HoldDirection({Direction(angle), 0});
      _plane->Owner().SetPosition({_plane->Owner().Position().x, y, 0});
      RunFrames();
    }
  }

  PlaneBehaviour& Plane() { return *_plane; }
  std::vector<AirVehicleFlyingState> heard;

 private:
  Ref<PlaneBehaviour> _plane;
};

TEST_F(FlightModelTest, ASteeredPlaneSoundsCalmUntilItIsFastAndThenByItsPitch) {
  struct Case {
    float speed, angle;
    AirVehicleFlyingState state;
  };
  // Facing left, level is 180: 155 is 25 degrees above it and 210 is 30 below, and both still
  // count as Manual. One degree further, 154 climbs and 211 falls. To the right, 26 is already a
  // climb. At speed 9.9 even straight up is calm.
  for (const auto [speed, angle, state] :
       {Case{9.9f, 90, AirVehicleFlyingState::CalmFlying}, Case{12, 209.9f, AirVehicleFlyingState::Manual},
        Case{12, 211, AirVehicleFlyingState::Falling}, Case{12, 26, AirVehicleFlyingState::Climbing},
        Case{12, 155.1f, AirVehicleFlyingState::Manual}, Case{12, 155, AirVehicleFlyingState::Manual},
        Case{12, 210, AirVehicleFlyingState::Manual}, Case{12, 154, AirVehicleFlyingState::Climbing}}) {
    // Passing through Slave makes each case enter Manual afresh. The list is cleared after that,
    // since ElementsAre accepts exactly one state and leftovers would fail the case.
    Plane().SetMode(PlaneMode::Slave);
    RunFrames();
    heard.clear();
    Plane().SetMode(PlaneMode::Manual);
    Plane().Owner().SetPosition({0, 50, 0});
    Plane().SetOrientation(Direction(angle).x < 0 ? -1 : 1);  // faces the way it leans, as a steered plane does
    Plane().HoldDirection({Direction(angle), 0});
    Plane().SetVelocity(speed);
    RunFrames();
    EXPECT_THAT(heard, ElementsAre(state)) << speed << " at " << angle;
  }
  Plane().HoldDirection({Direction(90), 0});
  EXPECT_EQ(Plane().Direction().x, 0);  // straight up is on neither side
}

TEST_F(FlightModelTest, NearTheTopTheHeadingIsBentTowardLevelAndTheBoundHolds) {
  Plane().SetMode(PlaneMode::Slave);
  Plane().Owner().SetPosition({0, 100.5f, 0});
  Plane().HoldDirection({Direction(80), 0});  // steeper than the limit there
  RunFrames();
  // The steepest heading expected at this height: (0.3, 0.7) scaled to unit length is about (0.39,
  // 0.92), or 67 degrees, so the 80 asked for is lowered to it.
  const Vec3 bent = Normalized(Lerp(Vec3(0, 1, 0), Vec3(1, 0, 0), 0.3f));
  EXPECT_LT(Distance(Plane().Direction(), bent), 0.03f);

  Plane().SetVelocity(24);
  for (int frame = 0; frame < 300; ++frame) {
    Plane().SetDirectionTarget({0, 1, 0});
    RunFrames();
    // Checked on each frame, as a brief overshoot would no longer show at the end.
    EXPECT_LE(Plane().Owner().Position().y, Plane().MaxY());
  }
  EXPECT_LT(Plane().Direction().y, 0.05f);
}

TEST_F(FlightModelTest, AHeadingOverTheTopTurnsThePlaneAboutOnlyWhenItMayFlip) {
  Hold(PlaneMode::Manual, 95, 2);  // a finger just past straight above leaves it be
  EXPECT_EQ(Plane().Orientation(), PlaneOrientation::Right);

  Plane().DisablePlane(PlaneMode::Slave);
  // 200 degrees points left and slightly down, yet three seconds of it in Slave must not turn the
  // plane about.
  Hold(PlaneMode::Slave, 200, 3);
  EXPECT_EQ(Plane().Orientation(), PlaneOrientation::Right);
  Plane().EnablePlane(PlaneMode::Autopilot, false);
  // A single frame in Autopilot is enough for the same heading to flip it.
  Hold(PlaneMode::Autopilot, 200, 1.f / 60);
  EXPECT_EQ(Plane().Orientation(), PlaneOrientation::Left);
  // heard is not cleared in this test, so a count of one also shows that the two earlier holds
  // sent no flip.
  EXPECT_EQ(std::ranges::count(heard, AirVehicleFlyingState::Flip), 1);
}

// Facing left the body is rolled over, so the top of the plane points up when the heading leans the way it faces.
TEST_F(FlightModelTest, AFingerCirclingThePlaneNeverHangsThePilotUnderIt) {
  Plane().SetMode(PlaneMode::Manual);
  Plane().SetVelocity(12);
  // The second round goes the other way round and starts from the heading and side that the first
  // one left.
  for (const float turn : {1.f, -1.f}) {
    int flips = 0;
    PlaneOrientation facing = Plane().Orientation();
    for (float time = 0; time < 4; time += 1.f / 60) {
      // Half a turn each second, so four seconds take the finger round twice.
      Plane().SetDirectionTarget({Direction(turn * time * 180), 0});
      Plane().Owner().SetPosition({Plane().Owner().Position().x, 50, 0});
      RunFrames();
      // Positive while the top points up: heading 120 has x = -0.5, and facing left makes that
      // 0.5. The limit of -0.2 lets the heading pass the vertical by about 11 degrees before the
      // plane must have turned about.
      const float topUp = Plane().Direction().x * Plane().GetPlaneDirection();
      ASSERT_GT(topUp, -0.2f) << "on its back at " << time << " s, turning " << turn;
      flips += std::exchange(facing, Plane().Orientation()) != facing;
    }
    EXPECT_GE(flips, 2) << "turning " << turn;  // it turned about, and back again
  }
}

TEST_F(FlightModelTest, ABoostLetGoStartsAtItsSpeedAndCalmsDownAfterItsDelay) {
  Plane().SetMode(PlaneMode::Slave);
  // The 20 becomes the current speed, while the target is Turbo's own 24. The last two arguments
  // name the mode that follows and the delay, so the checks at 0.5 and 1.1 seconds stand on either
  // side of it.
  Plane().EnablePlane(PlaneMode::Turbo, 20, PlaneMode::Autopilot, 1);
  EXPECT_EQ(Plane().Velocity(), 20);
  EXPECT_EQ(Plane().VelocityTarget(), 24);
  RunSeconds(0.5f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Turbo);
  RunSeconds(0.6f);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_EQ(Plane().VelocityTarget(), 4);

  // In this form the number sets the target speed, not the current one as above.
  Plane().EnablePlane(PlaneMode::Slave, 7, true);
  EXPECT_EQ(Plane().VelocityTarget(), 7);
}

TEST_F(FlightModelTest, ATurnFacesTheOtherWayOnTheNextFrame) {
  Plane().SetMode(PlaneMode::Autopilot);
  Plane().SetOrientation(-1);
  Plane().HoldDirection({-1, 0, 0});
  Plane().SetMode(PlaneMode::Turn);
  // The turn sets the speed at once, before a frame has run; the facing, the angle and the return
  // to Autopilot come with the next frame.
  EXPECT_EQ(Plane().Velocity(), 15);
  RunFrames();
  EXPECT_EQ(Plane().Orientation(), PlaneOrientation::Right);
  EXPECT_EQ(Plane().Mode(), PlaneMode::Autopilot);
  EXPECT_NEAR(DeltaAngle(Plane().Owner().Angle(), 0), 0, 1e-3f);
  EXPECT_EQ(Plane().VelocityTarget(), 4);
}

}  // namespace
