/*
 * Times physics steps on two scenes: a settled pile in a bin, run through the engine and again
 * through bare Box2D, and a moving car among resting triggers. Both pile benchmarks take their
 * walls from kBin and their starting places from PilePlace, and settle for the same number of
 * steps before timing, so their figures can be compared.
 */
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/runtime.h"

namespace {

using namespace engine;

// Boxes and balls piled up in a bin: the same scene for the engine and for bare Box2D.
constexpr int kPileBodies = 500;
constexpr int kSettlingSteps = 300;
const Rect kBin[] = {{{-14, -1}, {14, 0}}, {{-14, 0}, {-13, 60}}, {{13, 0}, {14, 60}}};

Vec2 PilePlace(int index) {
  // Rows hold 20 bodies, 1.2 apart, and odd rows shift by 0.5. Index 0 lands at (-12, 1.2) and
  // index 20 at (-11.5, 2.4), both between the walls' inner faces at -13 and 13.
  const int row = index / 20;
  return Vec2(index % 20 - 10, row + 1) * 1.2f + Vec2(row % 2, 0) * 0.5f;
}

// All that physics does in a frame that has a step.
void StepEngine() {
  BeginPhysicsSteps();
  StepPhysics();
  EndPhysicsSteps();
}

void CollidingBodies(benchmark::State& state) {
  const Runtime runtime({});
  theClock.physicsDebt = kPhysicsStepSeconds / 2;
  for (const Rect& wall : kBin) {
    Object& object = CreateObject("Wall");
    object.SetPosition(wall.Center());
    object.Add<BoxCollider>().SetSize(wall.Size());
  }
  for (int i = 0; i < kPileBodies; ++i) {
    Object& object = CreateObject("Thing");
    object.SetPosition(PilePlace(i));
    object.Add<Body>();
    if (i % 2 == 0) {
      object.Add<BoxCollider>();
    } else {
      object.Add<CircleCollider>();
    }
  }
  for (int i = 0; i < kSettlingSteps; ++i) StepEngine();
  for (auto _ : state) StepEngine();
}
BENCHMARK(CollidingBodies)->Unit(benchmark::kMillisecond);

void CollidingBodiesInBareBox2D(benchmark::State& state) {
  b2World world({kGravity.x, kGravity.y});
  // A settled pile would otherwise fall asleep, and the steps would then cost next to nothing.
  world.SetAllowSleeping(false);
  const auto add = [&](b2BodyType type, Vec2 position, const b2Shape& shape) {
    b2BodyDef body;
    body.type = type;
    body.position = {position.x, position.y};
    body.angularDamping = BodySettings().angularDrag;
    // CreateFixture clones the shape, so one box can be resized and used again for the next body.
    world.CreateBody(&body)->CreateFixture(&shape, 1)->SetFriction(0.4f);
  };
  b2PolygonShape box;
  for (const Rect& wall : kBin) {
    // SetAsBox takes half extents, hence the halving.
    box.SetAsBox(wall.Width() / 2, wall.Height() / 2);
    add(b2_staticBody, wall.Center(), box);
  }
  box.SetAsBox(0.5f, 0.5f);
  b2CircleShape ball;
  ball.m_radius = 0.5f;
  // The cast gives both branches the common type b2Shape, without which the conditional would not
  // compile.
  for (int i = 0; i < kPileBodies; ++i)
    add(b2_dynamicBody, PilePlace(i), i % 2 == 0 ? static_cast<b2Shape&>(box) : ball);

  for (int i = 0; i < kSettlingSteps; ++i) world.Step(kPhysicsStepSeconds, 8, 3);
  for (auto _ : state) world.Step(kPhysicsStepSeconds, 8, 3);
}
BENCHMARK(CollidingBodiesInBareBox2D)->Unit(benchmark::kMillisecond);

// A thousand stars along a track, and one car that passes through them.
void RestingTriggers(benchmark::State& state) {
  const Runtime runtime({});
  Object& track = CreateObject("Track");
  for (int i = 0; i < 1000; ++i) {
    Object& star = CreateObject("Star", track);
    star.SetPosition(Vec2(i / 4, i % 4) * 1.5f);
    star.Add<CircleCollider>().SetTrigger(true);
  }
  Object& car = CreateObject("Car");
  car.Add<Body>().kind = BodyKind::Kinematic;
  car.Add<BoxCollider>().SetSize({6, 3});
  for (auto _ : state) {
    // The stars reach from x 0 to 373.5, so wrapping at 375 sends the car back to the start just
    // after the last one.
    car.SetPosition(Vec2(Repeat(car.Position().x + 0.9f, 375), 2));
    StepEngine();
  }
}
BENCHMARK(RestingTriggers)->Unit(benchmark::kMillisecond);

}  // namespace
