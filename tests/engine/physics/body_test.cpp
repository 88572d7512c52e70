/*
 * Puts rigid bodies through changes of state and checks where the simulation leaves them. A test
 * places objects with the fixture's helpers, writes to a body or its owner, lets simulated time
 * pass, then reads positions, angles and velocities back. Where several changes follow one
 * another, a short run between them lets the simulation take in the first before the next replaces
 * it. The expected numbers rest on a physics step of 0.02 s and a frame of 1/60 s.
 */
#include "engine/physics/joints.h"
#include "engine/physics/queries.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, IsShownAdvancingEvenlyWhateverElseIsWrittenToItsTransform) {
  Body& body = Crate({0, 0});
  body.gravityScale = 0;
  body.SetVelocity({6, 0});
  RunSeconds(0.1f);
  // At 6 units a second a frame shows 0.1 units of progress, although frames and steps do not line
  // up. Each pass writes x back as it was read, so the changes to y, z and the angle must leave
  // that pace alone.
  for (int frame = 0; frame < 30; ++frame) {
    const float before = body.Owner().Position().x;
    body.Owner().SetPosition(Vec3(before, frame, -1));
    body.Owner().SetAngle(static_cast<float>(frame));
    EXPECT_NEAR(body.Angle(), frame, 0.01f);
    RunFrames();
    EXPECT_THAT(body.Owner().Position(), IsNear(Vec2(before + 0.1f, frame), 0.001f));
  }
}

TEST_F(BodyTest, MassAndCentreSurviveChangesOfKindCollidersAndFreezing) {
  Body& body = Crate({0, 0});
  body.gravityScale = body.angularDrag = 0;
  body.mass = 4;
  body.centerOfMass = Vec2(0, -1);
  body.kind = BodyKind::Kinematic;
  body.freezeRotation = true;
  RunSeconds(0.1f);
  body.kind = BodyKind::Dynamic;
  body.freezeRotation = false;
  RunSeconds(0.1f);
  body.Get<BoxCollider>()->SetSize({3, 3});
  RunSeconds(0.1f);

  // The force acts at the centre of mass set above, so it turns nothing. Had the centre slipped
  // back to the middle of the box, the crate would spin.
  body.AddForceAt({200, 0}, {0, -1});
  RunSeconds(0.5f);
  EXPECT_THAT(body.Velocity(), IsNear(Vec2(1, 0), 0.001f)) << "200 N for one step on 4 kg";
  EXPECT_NEAR(body.AngularVelocity(), 0, 0.001f);
}

TEST_F(BodyTest, FrozenAxesHoldAgainstContactsAndFollowATeleport) {
  // The chain drops 1 unit for every 2 across, about 26.6 degrees, so a crate lying flat on it has
  // turned past 20.
  Place("Slope", {0, 0}).Add<ChainCollider>().SetPoints({{-10, 5}, {10, -5}});
  Body& body = Crate({0, 3});
  body.freezeX = true;
  RunSeconds(3);
  EXPECT_NEAR(body.Position().x, 0, 0.006f);
  EXPECT_GT(std::abs(body.Angle()), 20) << "it may still turn to lie on the slope";

  body.freezeY = true;
  // The slope is at y = -2 here, so the crate hangs in the air. Both frozen axes must hold the new
  // place and not pull it back to the old one.
  body.Owner().SetPosition(Vec2(4, 4));
  RunSeconds(1);
  EXPECT_THAT(body.Position(), IsNear(Vec2(4, 4), 0.001f));
}

TEST_F(BodyTest, KinematicChildrenRideAlongAndDynamicOnesDoNot) {
  Body& boat = Crate({0, 0});
  boat.gravityScale = 0;
  boat.SetVelocity({10, 0});
  Body& cargo = AddBody(Place("Cargo", {0, 2}, boat.Owner()), BodyKind::Kinematic);
  Body& loose = AddBody(Place("Loose", {0, 4}, boat.Owner()));
  loose.gravityScale = 0;
  RunSeconds(1);
  EXPECT_THAT(cargo.Position() - boat.Position(), IsNear(Vec2(0, 2), 0.001f));
  EXPECT_THAT(cargo.Owner().LocalPosition(), IsNear(Vec2(0, 2), 0.001f));
  EXPECT_THAT(loose.Owner().Position(), IsNear(Vec2(0, 4), 0.001f));
}

TEST_F(BodyTest, AMirroredBodyStaysMirroredAndTurnsTheWayItLooks) {
  for (const bool byScale : {false, true}) {
    Object& parent = Place("Mirror", {0, 0});
    byScale ? parent.SetLocalScale(Vec3(-1, 1, 1)) : parent.SetLocalEuler({0, 180, 0});
    Object& flag = Place("Flag", {0, 0}, parent);
    AddBox(flag, {1, 1}).SetOffset({3, 0});
    Body& body = AddBody(flag, BodyKind::Kinematic);
    EXPECT_EQ(CollidersAt({-3, 0}).size(), 1u);
    // The offset of 3 is mirrored to (-3, 0), and a quarter turn counterclockwise takes that point
    // to (0, -3).
    body.TurnTo(90);
    RunSeconds(0.2f);
    EXPECT_THAT(flag.ToWorld({3, 0, 0}), IsNear(Vec2(0, -3), 0.01f));
    EXPECT_EQ(CollidersAt({0, -3}).size(), 1u);
    // Removed at once, or the second pass would count this flag's collider along with its own.
    DestroyNow(parent);
  }
}

TEST_F(BodyTest, NothingDegenerateReachesTheSolver) {
  const float nan = std::nanf("");
  Floor();
  Body& bystander = Crate({20, 2});
  // In order: no points, one point repeated, a straight line, a NaN, a sliver, a bow tie that
  // crosses itself, and a spike of enormous height.
  const std::vector<Polygon> outlines{{},
                                      {{0, 0}, {0, 0}, {0, 0}},
                                      {{0, 0}, {1, 0}, {2, 0}},
                                      {{0, 0}, {1, 0}, {nan, 1}},
                                      {{0, 0}, {5, 0}, {5, 1e-4f}},
                                      {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
                                      {{0, 0}, {1e-3f, 0}, {1, 0}, {1, 1e30f}}};
  for (const Polygon& outline : outlines) {
    Body& body = Crate({0, 1});
    Object& object = body.Owner();
    object.Add<PolygonCollider>().SetPoints(outline);
    object.Add<ChainCollider>().SetPoints(outline, outline.size() > 3);
    object.Add<CircleCollider>().SetFriction(nan);
    auto& spring = object.Add<SpringJoint>();
    auto& pull = object.Add<TargetJoint>();
    // The ordinary 1 comes last, so a body must also carry on properly after NaN has been written
    // to it.
    for (const float odd : {0.f, 1e-6f, -1.f, nan, 1.f}) {
      object.SetLocalScale(Vec3(odd, 1, 1));
      body.mass = body.linearDrag = spring.frequency = spring.distance = pull.frequency = pull.maxForce = odd;
      body.centerOfMass = pull.target = Vec2(odd * 300);
      body.AddForceAt(Vec2(odd), Vec2(odd));
      body.SetVelocity(Vec2(odd));
      CastRayAll({Vec2(odd), Vec2(odd), odd});
      CollidersInBox(Vec2(0), Vec2(odd), odd);
      RunSeconds(0.1f);
      ASSERT_TRUE(IsFinite(body.Position()));
    }
    Destroy(object);
  }
  EXPECT_THAT(bystander.Position(), IsNear(Vec2(20, 0.5f), 0.03f));
}

}  // namespace
}  // namespace engine
