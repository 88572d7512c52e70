/*
 * Checks scenery that answers to a passing car or to the garage: flags, a house and gears. Each
 * test builds its object from JSON with little more than the parts it needs. For flags and house,
 * Car makes a body tagged "Car" and MoveCar puts it into or out of a trigger zone around the
 * origin; the gears are started and stopped by two signals instead. Results are read as animator
 * values, layer weights and angles, so the animators get by with empty "Idle" states.
 */
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "framework/signals/game_signals.h"
#include "tests/support/engine_test.h"
#include "vehicles/garage/garage_animations.h"

namespace {

using engine::Object;

class AnimatedSceneryTest : public EngineTest {
 protected:
  // A car, as the road's zones see it, moving at that speed and far from them.
  Object& Car(float speed) {
    // The zones are 4 wide and the car's radius is 1, so they touch within 3 of the origin and 40
    // is far outside. A kinematic body keeps the speed it is given, as forces do not act on it.
    Object& car = Build(R"({"name": "Car", "tag": "Car", "position": [40, 0],
        "components": [{"type": "Body", "kind": "Kinematic"}, {"type": "CircleCollider", "radius": 1}]})");
    car.Get<engine::Body>()->SetVelocity({speed, 0});
    return car;
  }
  // Puts the car in the zone, or far from it, keeping its speed.
  static void MoveCar(Object& car, float x) {
    // The speed is saved and set again, so that the car enters with it whatever SetPosition does
    // to the velocity.
    const engine::Vec2 velocity = car.Get<engine::Body>()->Velocity();
    car.SetPosition(engine::Vec2{x, 0});
    car.Get<engine::Body>()->SetVelocity(velocity);
  }
};

TEST_F(AnimatedSceneryTest, FlagsSwingAfterTheCarAndFlutterBackToRest) {
  Object& flags = Build(R"({"name": "Flags", "components": [{"type": "BoxCollider", "size": [4, 4], "isTrigger": true},
      {"type": "Animator", "controller": {"layers": [{"name": "Base", "start": "Idle", "states": [{"name": "Idle"}]}],
        "parameters": [{"name": "value", "type": "Float", "value": 0.5}]}},
      {"type": "Roadvale.CurveFlags"}]})");
  const auto animator = flags.Get<engine::Animator>();
  // The value runs from 0 to 1 with rest at 0.5. Driving to the right swings it to 1 and to the
  // left to 0, while a car that barely moves, at 0.005, leaves the flags at rest.
  const struct {
    float speed;
    float leaning;  // the pose just after the car has come in
  } cases[] = {{12, 1}, {-12, 0}, {0.005f, 0.5f}};
  for (const auto& each : cases) {
    Object& car = Car(each.speed);
    // One frame with the car still outside, so that the move that follows is a real entry into the
    // zone.
    RunFrames();
    MoveCar(car, 0);
    RunSeconds(0.35f);
    EXPECT_NEAR(animator->GetFloat("value"), each.leaning, 0.1f) << each.speed;
    // The car goes before the wait, so nothing is left in the zone to disturb the way back to rest
    // or the next case.
    engine::DestroyNow(car);
    RunSeconds(3.5f);
    EXPECT_NEAR(animator->GetFloat("value"), 0.5f, 0.01f) << "at rest again after " << each.speed;
  }
}

TEST_F(AnimatedSceneryTest, ALeavingCarTakesOverTheHousesFadeFromWhereItHadGot) {
  // The zone sits on the child "Near" and passes entry and exit up to the house through "..". The
  // layer that fades is "Work", index 1, which starts at weight 0.
  Object& house = Build(R"({"name": "House", "components": [
      {"type": "Animator", "controller": {"layers": [{"name": "Base", "start": "Idle", "states": [{"name": "Idle"}]},
        {"name": "Work", "start": "Idle", "weight": 0, "states": [{"name": "Idle"}]}]}},
      {"type": "Roadvale.ToysHomeController"}],
    "children": [{"name": "Near", "components": [{"type": "BoxCollider", "size": [4, 4], "isTrigger": true},
      {"type": "Roadvale._Controllers.TriggerEventController", "targetObject": "Car", "typeCheck": "Tag",
        "colliderEnter": [{"target": "..", "action": "TriggerEnter", "argument": 1}],
        "colliderExit": [{"target": "..", "action": "TriggerExit", "argument": 1}]}]}]})");
  const auto animator = house.Get<engine::Animator>();
  Object& car = Car(0);
  RunFrames();
  MoveCar(car, 0);
  RunSeconds(0.4f);
  const float halfway = animator->LayerWeight(1);
  // Guards the test itself: with hardly any fade so far, the comparison after the exit would show
  // nothing.
  EXPECT_GT(halfway, 0.3f);
  MoveCar(car, 40);
  RunFrames(2);
  EXPECT_LE(animator->LayerWeight(1), halfway) << "no jump back to full";
  RunSeconds(0.8f);
  EXPECT_EQ(animator->LayerWeight(1), 0);
}

TEST_F(AnimatedSceneryTest, TheGaragesGearsTurnOnlyWhileItSlidesAndKeepTheirAngleBetweenSlides) {
  Object& gears = Build(R"({"name": "Gears", "children": [{"name": "Big"}],
      "components": [{"type": "Roadvale.GearRotation", "gears": [{"gear": "Big", "speed": 90}]}]})");
  Object& big = *gears.FindChild("Big");
  using namespace Kivo::Utils::Messaging;
  RunSeconds(0.5f);
  EXPECT_EQ(big.LocalAngle(), 0) << "still before any slide";
  Signals::Get<DepartmentMovementSignal>().Dispatch(Kivo::Common::Painting::GarageAnimation::Next);
  RunSeconds(0.5f);
  Signals::Get<DepartmentMovementWaitSignal>().Dispatch();
  const float turned = big.LocalAngle();
  // 90 degrees a second for half a second is 45. The tolerance of 3 is worth two frames of
  // turning.
  EXPECT_NEAR(turned, 45, 3);
  RunSeconds(1);
  // Compared exactly, because a gear at rest must not creep at all during the second in between.
  EXPECT_EQ(big.LocalAngle(), turned);
}

}  // namespace
