#include "engine/content/type_info.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace {

// The winter road's props, each met by a box that stands for the car.
class WinterPropsTest : public EngineTest {
 protected:
  engine::Object& Car(engine::Vec2 at, engine::Vec2 velocity = {0, 0}) {
    engine::Object& car = Build(fmt::format(
        R"({{"name": "Car", "tag": "Car", "layer": "Cars", "position": [{}, {}], "components": [
            {{"type": "Body", "kind": "Kinematic"}}, {{"type": "BoxCollider", "size": [2, 1]}}]}})",
        at.x, at.y));
    car.Get<engine::Body>()->SetVelocity(velocity);
    return car;
  }
  // The component of that dotted type on the object.
  static engine::Component& Named(const engine::Object& object, std::string_view type) {
    for (engine::Component* component : object.Components()) {
      if (component->GetType().IsCalled(type)) return *component;
    }
    throw std::runtime_error("no " + std::string(type));
  }
};

// Hanging, an icicle lets the ice below it be; the car's touch drops it, the ice shatters it, and shattered it feels
// nothing until it is hung up again.
TEST_F(WinterPropsTest, AnIcicleFallsAtTheCarsTouchAndShattersOnlyOnTheIce) {
  engine::Object& icicle = Build(R"({"name": "Icicle", "position": [0, 6], "components": [
      {"type": "Body", "kind": "Static"}, {"type": "BoxCollider", "size": [0.6, 1.6], "isTrigger": true},
      {"type": "Roadvale.IceloopIcicleFallAndBreak"}]})");
  engine::Component& ice = Named(icicle, "Roadvale.IceloopIcicleFallAndBreak");
  engine::Object& loop = Build(R"({"name": "IceLoop", "position": [30, 6], "components": [
      {"type": "Body", "kind": "Kinematic"}, {"type": "BoxCollider", "size": [4, 0.5]}]})");
  RunFrames(2);
  const auto state = [&](std::string_view field) { return engine::Inspect(ice, field) == "true"; };
  loop.SetPosition(engine::Vec2{0, 6});
  RunFrames(3);
  EXPECT_FALSE(state("isBroken")) << "a hanging icicle does not break";
  loop.SetPosition(engine::Vec2{0, -4});
  RunFrames(3);

  engine::Object& car = Car({0, 6});
  RunFrames(3);
  EXPECT_TRUE(state("isFalling"));
  engine::Destroy(engine::Ref<engine::Entity>(&car));
  ASSERT_TRUE(RunUntil([&] { return state("isBroken"); }, 3)) << "it shatters on the ice below";
  const engine::Vec2 shattered = icicle.Get<engine::Body>()->Position();
  Car({shattered.x, shattered.y});
  RunFrames(3);
  EXPECT_TRUE(state("isBroken")) << "a shattered icicle ignores the car";
  EXPECT_LT(engine::Distance(icicle.Get<engine::Body>()->Position(), shattered), 0.01f) << "and lies still";
}

// A penguin is knocked flying once, the way the car goes and spinning clockwise for a car going right.
TEST_F(WinterPropsTest, APenguinIsKnockedFlyingTheWayTheCarGoes) {
  Build(R"({"name": "Ground", "position": [0, -0.5], "components": [{"type": "BoxCollider", "size": [60, 1]}]})");
  engine::Object& penguin = Build(R"({"name": "Penguin", "position": [0, 0.01], "components": [
      {"type": "Body", "mass": 2}, {"type": "PolygonCollider", "points": [[-0.5, 0], [0.5, 0], [0.5, 1.6], [-0.5, 1.6]]},
      {"type": "Roadvale.Penguin"}]})");
  RunSeconds(0.3f);
  engine::Component& knocked = Named(penguin, "Roadvale.Penguin");
  EXPECT_EQ(engine::Inspect(knocked, "_isAnimate"), "false");
  Car({-4, 0.8}, {12, 0});
  ASSERT_TRUE(RunUntil([&] { return engine::Inspect(knocked, "_isAnimate") == "true"; }, 2));
  const auto body = penguin.Get<engine::Body>();
  EXPECT_LT(body->AngularVelocity(), 0) << "clockwise";
  EXPECT_GT(body->Velocity().x, 10) << "away ahead of the car";
  EXPECT_GT(body->Velocity().y, 0) << "and up";
  EXPECT_FALSE(penguin.Get<engine::PolygonCollider>()) << "it no longer stands in the way";
}

// A loose ball leaves its piece of road to roll on; while that piece is switched off, road and all, it waits in the
// air where it was, and drops back onto the road when the piece is on again.
TEST_F(WinterPropsTest, ALooseBallWaitsWhileItsRoadIsSwitchedOff) {
  engine::Object& piece = Build(R"({"name": "Piece", "children": [
      {"name": "Road", "tag": "Road", "position": [0, -0.5], "components": [{"type": "BoxCollider", "size": [60, 1]}]},
      {"name": "Ball", "position": [0, 2], "components": [
        {"type": "Body"}, {"type": "CircleCollider", "radius": 1}, {"type": "Roadvale.Basketball"}]}]})");
  const engine::Ref<engine::Object> ball = piece.FindChild("Ball");
  RunSeconds(0.1f);
  piece.SetActive(false);
  const float waited = ball->Position().y;
  RunSeconds(1);
  EXPECT_NEAR(ball->Position().y, waited, 0.1f) << "it waits for its road, after the step in which its road went";
  piece.SetActive(true);
  RunSeconds(1.5f);
  EXPECT_NEAR(ball->Position().y, 1, 0.05f) << "and rests on it again";
}

// Pushed on past the end of its piece's road, the ball rolls on the next piece's: its own piece switching off behind
// the car no longer holds it in mid-road, where it would stand in the car's way like a wall. It stands in one of the
// piece's variants, as on the tracks, and the road in the piece.
TEST_F(WinterPropsTest, ALooseBallPushedOntoTheNextRoadRollsOnWhenItsOwnPieceGoes) {
  engine::Object& piece = Build(R"({"name": "Piece", "children": [
      {"name": "Road", "tag": "Road", "position": [0, -0.5], "components": [{"type": "BoxCollider", "size": [60, 1]}]},
      {"name": "Variant", "children": [{"name": "Ball", "position": [0, 2], "components": [
        {"type": "Body"}, {"type": "CircleCollider", "radius": 1}, {"type": "Roadvale.Basketball"}]}]}]})");
  Build(R"({"name": "NextRoad", "tag": "Road", "position": [60, -0.5], "components": [
      {"type": "BoxCollider", "size": [60, 1]}]})");
  const engine::Ref<engine::Object> ball = piece.FindChild("Variant")->FindChild("Ball");
  RunSeconds(0.1f);
  ball->SetPosition(engine::Vec2{45, 2});
  piece.SetActive(false);
  RunSeconds(1.5f);
  EXPECT_NEAR(ball->Position().y, 1, 0.05f) << "it rests on the next road, not in the air";
  ball->Get<engine::Body>()->SetVelocity({5, 0});
  RunSeconds(0.5f);
  EXPECT_GT(ball->Position().x, 46) << "and rolls on when pushed";
}

}  // namespace
