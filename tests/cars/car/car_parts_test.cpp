/*
 * Fits single parts onto a loaded car and checks how they react to the road and to the garage.
 * Ride() must come first, since it sets _car, which Fit() and Fall() use. Fit() builds a part from
 * JSON and hangs it on that car. Each test then sends SceneTransition signals itself to play the
 * change between track and garage, so no garage scene is loaded.
 */
#include "cars/car/car_wheel.h"
#include "cars/cars_signals.h"
#include "engine/animation/animator.h"
#include "engine/content/type_info.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "framework/signals/game_signals.h"
#include "framework/transition/scene_transition.h"
#include "tests/support/engine_test.h"

namespace {

using Roadvale::CarWheel;

// The city's roadster on a flat road, in a scene named as a track is.
class CarPartsTest : public EngineTest {
 protected:
  void Ride(std::string address) {
    Load(std::move(address));
    // Loading the scene puts its car in CarWheel::instance, so this is read after Load; a test
    // that rides twice gets the second scene's car.
    _car = CarWheel::instance;
    ASSERT_TRUE(_car);
    _car->SetUpForTrack();
    RunSeconds(0.5f);
  }
  // A part on the car, as its template would give it.
  engine::Object& Fit(std::string_view json) {
    engine::Object& part = Build(json);
    // LocalPose keeps the JSON position as an offset from the car. The frame that follows lets the
    // part run once under its new parent.
    part.SetParent(_car->Owner(), engine::Keep::LocalPose);
    RunFrames();
    return part;
  }
  // High above the road, at that speed upward.
  void Fall(float speed, float seconds = 0.2f) {
    _car->rb2d->SetPosition({0, 60});
    // At 60 frames a second, 0.2 s is 12 frames. The speed is set anew before each one, or gravity
    // would change it. At -60 the car drops about 12 units, from 60 to 48, still far above the
    // road.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      _car->rb2d->SetVelocity({0, speed});
      RunFrames();
    }
  }

  engine::Ref<CarWheel> _car;
};

TEST_F(CarPartsTest, TheLoadSpillsOnlyWhileTheCarFallsOrLoopsAndOnlyOnATrack) {
  Ride("City_PartsTest");
  engine::Object& box = Fit(R"({"name": "Load", "components": [{"type": "Roadvale.BoxShake", "particles": "Spill",
      "_playOnLoops": true}], "children": [{"name": "Spill", "active": false,
      "components": [{"type": "ParticleSystem", "rateOverTime": 7}]}]})");
  const auto spill = box.FindChild("Spill")->Get<engine::ParticleSystem>();
  SceneTransition::onCarsTrackLoaded.Dispatch();
  ASSERT_TRUE(spill->Owner().IsActiveSelf());

  // The rate is half the falling speed, up to 20: -30 gives 15, -40 gives 20 and -60 still 20. In
  // a loop, -10 gives 5 and rising gives none.
  const struct {
    float fall;  // units a second, up is positive
    bool looping;
    float rate;
  } cases[] = {{0, false, 0},    {-0.5f, false, 0}, {-30, false, 15}, {-40, false, 20},
               {-60, false, 20}, {4, true, 0},      {-10, true, 5}};
  for (const auto& each : cases) {
    // Sent for every row, false included, so that no row depends on what the one before it left.
    Kivo::Utils::Messaging::Signals::Get<Kivo::Utils::Messaging::CarsSignals::CarOnLoopSignal>().Dispatch(each.looping);
    Fall(each.fall);
    EXPECT_NEAR(spill->rateOverTime, each.rate, 0.3f) << each.fall << (each.looping ? " in a loop" : "");
  }

  SceneTransition::onPaintingSceneLoaded.Dispatch();
  EXPECT_FALSE(spill->Owner().IsActiveSelf()) << "quiet in the garage";
  // FieldOf gives the field's value as text, hence the quoted word.
  EXPECT_EQ(FieldOf(box, "Roadvale.BoxShake", "canPlay"), "false");
}

TEST_F(CarPartsTest, ASpringyWheelBouncesOnTheTrackAndRestsStiffInTheGarage) {
  Ride("City_PartsTest");
  engine::Object& front = Fit(R"({"name": "Springy", "components": [{"type": "Roadvale.MonkeyWheelAnimation",
      "wheelIndex": 0}]})");
  const auto joint = _car->wheels[0];
  // Each starts past the opposite end of the expected range, so the first frame replaces both.
  float softest = 100, stiffest = 0;
  // One second, sampled every frame, since a single look could miss either end of the swing.
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    softest = std::min(softest, joint->suspension.frequency);
    stiffest = std::max(stiffest, joint->suspension.frequency);
  }
  EXPECT_LT(softest, 3) << "it sags toward 2 Hz";
  EXPECT_GT(stiffest, 5) << "and springs back toward 6";

  SceneTransition::onPaintingSceneLoaded.Dispatch();
  RunSeconds(0.5f);
  // An exact 6, half a second later: the bounce has stopped at the stiff end.
  EXPECT_EQ(joint->suspension.frequency, 6);
  EXPECT_EQ(FieldOf(front, "Roadvale.MonkeyWheelAnimation", "_isPlayingAnimation"), "false");
}

TEST_F(CarPartsTest, TheDrillAndTheWashingRigChangeOnlyOnTheSnowyCitysRoad) {
  for (const auto& [scene, snowy] : {std::pair{"City_PartsTest", false}, std::pair{"City_Christmas_PartsTest", true}}) {
    SCOPED_TRACE(scene);
    Ride(scene);
    // Cover and Folded start active, Bit and Out inactive. On the plain road nothing should
    // change; on the snowy one both parts must swap.
    engine::Object& drill = Fit(R"({"name": "Drill", "components": [{"type": "Roadvale.Cars.DrillAnimation",
        "_material": "Bit", "mask": "Cover", "drill": "Bit", "offset": [0.1, 0]}],
        "children": [{"name": "Cover"}, {"name": "Bit", "active": false, "components": [{"type": "LineRenderer"}]}]})");
    engine::Object& rig = Fit(R"({"name": "Rig", "components": [{"type": "Roadvale.CityWashCar",
        "animationObject": "Folded", "defaultObject": "Out"}],
        "children": [{"name": "Folded"}, {"name": "Out", "active": false}]})");
    SceneTransition::onCarsTrackLoaded.Dispatch();
    RunFrames(3);
    EXPECT_EQ(drill.FindChild("Bit")->IsActiveSelf(), snowy);
    EXPECT_EQ(drill.FindChild("Cover")->IsActiveSelf(), !snowy);
    EXPECT_EQ(rig.FindChild("Out")->IsActiveSelf(), snowy);

    // The swap back comes when the garage begins to load, not when it is ready, and the checks
    // follow without a frame between.
    SceneTransition::onPaintingSceneLoadStart.Dispatch();
    EXPECT_FALSE(drill.FindChild("Bit")->IsActiveSelf()) << "the garage sees the cover";
    EXPECT_TRUE(drill.FindChild("Cover")->IsActiveSelf());
    EXPECT_TRUE(rig.FindChild("Folded")->IsActiveSelf());
    EXPECT_FALSE(rig.FindChild("Out")->IsActiveSelf());
  }
}

TEST_F(CarPartsTest, ATrolleyIsStraightenedOnceASecondAfterTheLastGarageLoadBegins) {
  Ride("City_PartsTest");
  engine::Object& trolley = Fit(R"({"name": "Trolley", "position": [-4, 0.5],
      "components": [{"type": "Roadvale.Cars.TrolleyReset"}]})");
  trolley.SetLocalPosition(engine::Vec2{-5, 1.5f});
  SceneTransition::onPaintingSceneLoadStart.Dispatch();
  RunSeconds(0.6f);
  SceneTransition::onPaintingSceneLoadStart.Dispatch();  // again, before the first had its way
  RunSeconds(0.6f);
  // At 1.2 s the first wait, due at 1.0, would already have put it back at -4. The second began at
  // 0.6 and is due at 1.6, just before the next check at 1.7.
  EXPECT_EQ(trolley.LocalPosition().x, -5) << "the first was cancelled";
  RunSeconds(0.5f);
  EXPECT_EQ(trolley.LocalPosition().x, -4);
}

TEST_F(CarPartsTest, ABalloonNamedB5FloatsAtHalfStrengthAndTurnsItsStringToTheCar) {
  Ride("City_PartsTest");
  // The JSON gives the balloon a gravityScale of 0 and the anchor no kind, so the values checked
  // below are the script's doing.
  engine::Object& balloon = Fit(R"({"name": "BalloonB5", "components": [{"type": "Roadvale.BalloonScript",
      "RotationSpeed": 20, "_carConnect": "Anchor", "_balloonConnect": "Balloon"}],
      "children": [{"name": "Anchor", "components": [{"type": "Body"}]},
        {"name": "Balloon", "position": [3, 3], "components": [{"type": "Body", "gravityScale": 0}]}]})");
  RunFrames();
  const auto body = balloon.FindChild("Balloon")->Get<engine::Body>();
  EXPECT_EQ(body->gravityScale, -0.5f);
  EXPECT_EQ(balloon.FindChild("Anchor")->Get<engine::Body>()->kind, engine::BodyKind::Kinematic);
  body->kind = engine::BodyKind::Kinematic;  // held still, to see it turn
  RunSeconds(1);
  // The balloon's lower side, as a direction in the world. Both vectors have length 1, so their
  // dot product is the cosine of the angle between them, and above 0.99 means within about 8
  // degrees. From (3, 3) the turn to the anchor is about 45 degrees.
  const engine::Vec3 down = balloon.FindChild("Balloon")->Rotation() * engine::Vec3(0, -1, 0);
  const engine::Vec3 toCar =
      glm::normalize(balloon.FindChild("Anchor")->Position() - balloon.FindChild("Balloon")->Position());
  EXPECT_GT(glm::dot(down, toCar), 0.99f);

  // No frame runs before the check, so the balloon is set upright at once, not turned back bit by
  // bit.
  SceneTransition::onPaintingSceneLoaded.Dispatch();
  EXPECT_NEAR(balloon.FindChild("Balloon")->Angle(), 0, 0.01f);
}

}  // namespace
