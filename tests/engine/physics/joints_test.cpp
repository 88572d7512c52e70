/*
 * Hangs crates on joints, lets them settle under gravity and compares where they rest with the
 * value worked out by hand. Joint fields are changed between runs, so the tests also cover how a
 * live joint takes up new settings, a new partner or the loss of one.
 */
#include "engine/physics/joints.h"

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using JointsTest = PhysicsTest;

TEST_F(JointsTest, ASpringSagsByItsFrequencyWhateverTheMass) {
  Body& weight = Crate({0, -2});
  auto& spring = weight.Owner().Add<SpringJoint>();
  spring.dampingRatio = 1;
  for (const auto& [mass, frequency] : {std::pair{1.f, 1.f}, {50.f, 1.f}, {50.f, 2.f}}) {
    weight.mass = mass;
    spring.frequency = frequency;
    RunSeconds(4);
    // Stiffness grows with the mass, so the mass cancels out and the sag is g / (2 pi f)^2:
    // doubling the frequency quarters it.
    EXPECT_NEAR(weight.Position().y, -2 + kGravity.y / std::pow(2 * kPi * frequency, 2.f), 0.005f);
  }
}

TEST_F(JointsTest, ATargetJointTakesHoldWhereTheBodyIsEachTimeItIsEnabled) {
  Body& boat = Crate({3, 3});
  auto& joint = boat.Owner().Add<TargetJoint>();
  joint.target = {8, 5};
  RunSeconds(1);
  EXPECT_THAT(boat.Position(), IsNear(Vec2(8, 5), 0.02f));

  joint.SetEnabled(false);
  RunSeconds(1);
  const Vec2 fallenTo = boat.Position();
  ASSERT_LT(fallenTo.y, 1);
  // Enabling moves the target to where the body is now. The earlier target of (8, 5) is forgotten,
  // and the boat stays where it fell to.
  joint.SetEnabled(true);
  RunSeconds(1);
  EXPECT_THAT(boat.Position(), IsNear(fallenTo, 0.02f));
}

TEST_F(JointsTest, AFixedJointCanBeReconnectedAndGoesSlackWhenItsPartnerIsGone) {
  Body& load = Crate({0, 0});
  auto& joint = load.Owner().Add<FixedJoint>();
  RunSeconds(0.5f);
  Body& crane = AddBody(Place("Crane", {0, 5}), BodyKind::Kinematic);
  joint.connectedBody = crane;
  crane.SetVelocity({2, 0});
  RunSeconds(1);
  EXPECT_THAT(load.Position() - crane.Position(), IsNear(Vec2(0, -5), 0.01f));
  EXPECT_GT(load.Position().x, 1.9f);

  // Before it had a partner the joint held the load to the world. Losing the partner must not
  // bring that back: the load falls freely.
  Destroy(crane.Owner());
  RunSeconds(1);
  EXPECT_LT(load.Position().y, -4);
}

TEST_F(JointsTest, HingesStopAtTheirLimitsAndRopesAtTheirLength) {
  Body& flap = Crate({0, 0});
  auto& hinge = flap.Owner().Add<HingeJoint>();
  hinge.anchor = {-2, 0};
  hinge.useLimits = true;
  hinge.lowerAngle = -30;
  hinge.upperAngle = 45;
  Body& bucket = Crate({10, 0});
  auto& rope = bucket.Owner().Add<DistanceJoint>();
  // The crate starts 1 above this point, which sets the rope's length. It drops through the slack
  // and hangs 1 below, at y = -2.
  rope.connectedAnchor = {10, -1};
  rope.isRope = true;
  RunSeconds(2);
  EXPECT_NEAR(flap.Angle(), -30, 2.5f);
  EXPECT_THAT(bucket.Position(), IsNear(Vec2(10, -2), 0.02f));

  hinge.useMotor = true;
  hinge.motor.speed = 90;
  RunSeconds(2);
  EXPECT_NEAR(flap.Angle(), 45, 2.5f);
}

}  // namespace
}  // namespace engine
