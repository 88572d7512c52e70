#include "cars/car/car_data.h"
#include "cars/car/car_view.h"
#include "cars/car/car_wheel.h"
#include "cars/car/get_on_road.h"
#include "cars/driver/hero_animation.h"
#include "cars/race/end_of_race.h"
#include "engine/animation/animator.h"
#include "engine/content/addressing.h"
#include "engine/content/store.h"
#include "engine/core/service.h"
#include "engine/physics/queries.h"
#include "engine/scene/instantiate.h"
#include "framework/transition/scene_transition.h"
#include "tests/support/touch_test.h"

namespace {

using engine::Vec2;
using Roadvale::CarWheel;

TEST(CarData, GarageIsNamedForTheIsland) {
  using Roadvale::Cars::CarData;
  EXPECT_EQ(CarData::GarageSceneNameOf(IslandType::Car_City), "Garage_City");
  EXPECT_EQ(CarData::GarageSceneNameOf(IslandType::Car_MonsterTrucks), "Garage_MonsterTrucks");
  EXPECT_EQ(CarData::GarageSceneNameOf(IslandType::Car_Christmas1), "Garage_Christmas1");
}

class RoadTest : public EngineTest {};

// Where one piece of road ends and the next begins, the wheel touches both for a moment; letting go of the first
// must not count as leaving the road.
TEST_F(RoadTest, AWheelCrossingFromOnePieceToTheNextStaysOnTheRoad) {
  Build(R"({"name": "RoadA", "components": [{"type": "ChainCollider", "points": [[-20, 0], [0, 0]]}]})");
  Build(R"({"name": "RoadB", "components": [{"type": "ChainCollider", "points": [[0, 0], [20, 0]]}]})");
  engine::Object& wheel = Build(R"({"name": "Wheel", "position": [-3, 1.3], "components": [
      {"type": "Body", "mass": 1}, {"type": "CircleCollider", "radius": 1.3, "friction": 2},
      {"type": "Roadvale.GetOnRoad"}]})");
  auto body = wheel.Get<engine::Body>();
  RunSeconds(0.5f);
  const auto sensor = wheel.Get<Roadvale::GetOnRoad>();
  ASSERT_TRUE(sensor->onRoad);
  body->SetVelocity({4, 0});
  bool everOff = false;
  while (body->Position().x < 3) {
    body->SetAngularVelocity(-engine::Degrees(4 / 1.3f));
    RunFrames();
    everOff = everOff || !sensor->onRoad;
  }
  EXPECT_FALSE(everOff);
  body->SetVelocity({0, 8});  // off it, up into the air
  RunSeconds(0.1f);
  EXPECT_FALSE(sensor->onRoad);
}

TEST(CarView, RemovingAnUpgradePassesOverTheOneThatTakesItsPlace) {
  const struct {
    std::vector<std::string> keys;
    std::vector<std::string> left;
  } cases[] = {
      {{"horn", "fin", "horn"}, {"fin"}},
      {{"horn", "horn", "fin"}, {"horn", "fin"}},
      {{"fin"}, {"fin"}},
  };
  for (const auto& each : cases) {
    Roadvale::CarView view;
    for (const auto& key : each.keys) view.upgrades.push_back({key, "Top", {}});
    view.RemoveUpgrade("horn");
    std::vector<std::string> left;
    for (const auto& upgrade : view.upgrades) left.push_back(upgrade.key);
    EXPECT_EQ(left, each.left);
  }
}

// The city's roadster on the test road: a wall at x = -22, a hill, a jump and a long run.
class DrivingTest : public TouchTest {
 protected:
  void SetUp() override { Drive("fixtures/drive"); }

  void Drive(std::string address) {
    if (_scene) engine::UnloadSceneNow(_scene);
    _scene = Load(std::move(address));
    _car = CarWheel::instance;
    ASSERT_TRUE(_car);
    SceneTransition::onCarsTrackLoaded.Dispatch();  // as when a track has loaded
    RunSeconds(1.5f);
  }

  Vec2 Screen(float x, float y = 0.5f) const {
    return {x * static_cast<float>(engine::ScreenWidth()), y * static_cast<float>(engine::ScreenHeight())};
  }
  Vec2 Velocity() const { return _car->rb2d->Velocity(); }
  float X() const { return _car->rb2d->Position().x; }

  // The road's height under a point, from above.
  static float RoadUnder(float x) {
    for (const auto& hit : engine::CastRayAll(engine::Ray2{.origin = {x, 100}, .direction = {0, -1}})) {
      if (hit.collider->Owner().Name() == "RoadMain") return hit.point.y;
    }
    return -1000;
  }
  // Its wheels stand on the road, not in it, and its body above them.
  void ExpectOnTheRoad() const {
    for (const auto& joint : _car->wheels) {
      const Vec2 wheel = joint->connectedBody->Position();
      EXPECT_GT(wheel.y, RoadUnder(wheel.x) + 1) << "through the road at x = " << wheel.x;
    }
    EXPECT_GT(_car->rb2d->Position().y, RoadUnder(X()) + 0.5f);
  }

  engine::Ref<engine::Scene> _scene;
  engine::Ref<CarWheel> _car;
};

TEST_F(DrivingTest, AFingerNearTheRightEdgeDrivesRightAndTheCarCoastsWhenItLifts) {
  ExpectOnTheRoad();
  EXPECT_TRUE(_car->CheckWheelOnRoad());
  Press(Screen(0.9f));
  ASSERT_TRUE(RunUntil([&] { return Velocity().x > 25; }, 8)) << Velocity().x;
  EXPECT_TRUE(_car->accelerate);
  EXPECT_LT(_car->curSpeed, 0);  // a negative motor speed rolls toward +x
  EXPECT_NEAR(_car->currentTouchPosition, 0.8f, 0.01f);
  EXPECT_GT(_car->Get<engine::Animator>()->GetFloat("Velocity"), 0.7f);  // the body leans back
  ASSERT_TRUE(RunUntil([&] { return X() > 200; }, 20));
  EXPECT_LT(Velocity().x, 45);
  ExpectOnTheRoad();

  Release();
  RunFrames(2);
  EXPECT_FALSE(_car->accelerate);
  EXPECT_FLOAT_EQ(_car->rb2d->linearDrag, 0.5f);
  for (const auto& joint : _car->wheels) EXPECT_FALSE(joint->useMotor);
}

TEST_F(DrivingTest, TheOtherHalfBrakesUntilTheFingerLiftsAndThenReversesToTheWall) {
  Press(Screen(0.95f));
  ASSERT_TRUE(RunUntil([&] { return Velocity().x > 15; }, 8));
  Release();
  Press(Screen(0.1f));
  RunFrames(3);
  EXPECT_TRUE(_car->breaks);
  MoveTo(Screen(0.9f), 5);  // a latched brake ignores the finger until it lifts
  EXPECT_TRUE(_car->breaks);
  EXPECT_FALSE(_car->accelerate);
  ASSERT_TRUE(RunUntil([&] { return std::abs(Velocity().x) < 0.5f; }, 8));
  Release();

  Press(Screen(0.05f));  // standing, the left half now drives left
  ASSERT_TRUE(RunUntil([&] { return Velocity().x < -5; }, 6));
  RunSeconds(12);
  EXPECT_GT(X(), -22) << "through the wall";
  EXPECT_LT(X(), -12);
  ExpectOnTheRoad();
  Release();
}

// Once the window has grown, a finger right of the old middle but left of the new one heads left.
TEST_F(DrivingTest, ALeanPastTheLimitStopsThereAndKeepsItsNudgeBack) {
  engine::Body& body = *_car->rb2d;
  _car->Owner().SetPosition({X(), 40, _car->Owner().Position().z});  // in the air, where nothing else turns it
  body.SetAngle(70);
  body.SetAngularVelocity(0);
  RunFrames(2);
  EXPECT_LT(body.Angle(), 50);
  EXPECT_LT(body.AngularVelocity(), -1);
}

TEST_F(DrivingTest, TheMiddleOfTheScreenMovesWithTheWindow) {
  engine::SetScreenSize(2560, 720);
  Press(Vec2(1000, 360));
  ASSERT_TRUE(RunUntil([&] { return Velocity().x < -3; }, 6)) << Velocity().x;
  EXPECT_TRUE(_car->accelerate);
  Release();
}

// Knocked props roll down into the hollows, where a car stopping comes down on one with its belly and stands on it,
// its wheels spinning in the air. Whatever lies under it and whichever way the finger sends it, it drives off.
TEST_F(DrivingTest, ACarStandingOnALooseThingDrivesOffItEitherWay) {
  const struct {
    const char* thing;
    float carX;  // on the flat before the hill, or on the hill's far slope with the hill behind it
    float finger;
  } cases[] = {
      {R"({"type": "CircleCollider", "radius": 0.75, "friction": 0.6})", 0, 0.05f},
      {R"({"type": "CircleCollider", "radius": 0.75, "friction": 0.6})", 0, 0.95f},
      {R"({"type": "BoxCollider", "size": [1.4, 1.2], "friction": 0.6})", 33, 0.05f},
      {R"({"type": "BoxCollider", "size": [1.4, 1.2], "friction": 0.6})", 33, 0.95f},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.thing) + " at " + std::to_string(each.carX) + ", finger at " +
                 std::to_string(each.finger));
    Drive("fixtures/drive");
    const float ground = RoadUnder(each.carX);
    _car->Owner().SetPosition({each.carX, ground + 4, 0});
    _car->rb2d->SetAngle(0);
    engine::Object& prop =
        Build(R"({"name": "Tyre", "components": [{"type": "Body", "mass": 1}, )" + std::string(each.thing) + "]}");
    prop.SetPosition({each.carX, ground + 0.8f, 0});
    RunSeconds(3);
    const float start = X();
    Press(Screen(each.finger));
    RunSeconds(6);
    Release();
    EXPECT_GT(std::abs(X() - start), 12) << "stuck on it";
    ExpectOnTheRoad();
    EXPECT_FALSE(_car->Get<engine::Collider>()->Ignores(*prop.Get<engine::Collider>()))
        << "left behind, still let through";
    engine::Destroy(prop);
  }
}

// A mud wallow as the tracks dig one, 26 wide and 3 deep, off the end of the test road. The car comes at it at full
// speed, from a few places, flies over its near lip and comes down hard in the mud; the mud soaks that up, and it rolls
// out over the far lip rather than being thrown high out of it.
TEST_F(DrivingTest, ACarComingDownHardInMudRollsOutOfIt) {
  constexpr float kMiddle = 1100, kWidth = 26, kDepth = 3, kRim = kWidth / 2 + 4, kLip = 0.8f;
  const auto sink = [&](float t) { return t <= kLip ? t * t / kLip : 1 - (1 - t) * (1 - t) / (1 - kLip); };
  std::string points = "[[900, 0]";
  for (int i = 0; i <= 80; ++i) {
    const float x = kMiddle - kRim + 2 * kRim * static_cast<float>(i) / 80;
    points += fmt::format(", [{}, {}]", x, -kDepth * sink(1 - std::abs(x - kMiddle) / kRim));
  }
  points += ", [1300, 0]]";
  Build(R"({"name": "RoadMud", "tag": "Road", "components": [{"type": "ChainCollider", "friction": 1, "points": )" +
        points + "}]}");
  Build(fmt::format(R"({{"name": "Sticky", "position": [{}, {}], "components": [
      {{"type": "BoxCollider", "isTrigger": true, "size": [{}, {}]}}, {{"type": "Roadvale.OffRoad", "forceDown": -30}}]}})",
                    kMiddle, -kDepth / 2, kWidth, kDepth + 0.5f));
  for (const float start : {940.f, 947.f, 953.f, 960.f, 966.f}) {
    SCOPED_TRACE("from " + std::to_string(start));
    _car->Owner().SetPosition({start, 3, 0});
    _car->rb2d->Halt();
    RunSeconds(2);
    Press(Screen(0.9f));
    float fastest = 0, highest = 0;
    const float began = engine::Time();
    while (X() < kMiddle + kRim + 40 && engine::Time() < began + 20) {
      RunFrames();
      if (X() < kMiddle - kRim) fastest = std::max(fastest, Velocity().x);
      if (X() > kMiddle + kRim) {
        for (const auto& joint : _car->wheels) highest = std::max(highest, joint->connectedBody->Position().y - 1.25f);
      }
    }
    Release();
    EXPECT_GT(fastest, 33) << "not at full speed";
    EXPECT_GT(X(), kMiddle + kRim + 40) << "stuck in the mud";
    EXPECT_LT(highest, 1.5f) << "thrown out of the mud";
  }
}

// A car that has lost its driver still drives, brakes, lands hard and is lifted: only the driver's part is skipped.
TEST_F(DrivingTest, ACarWithoutADriverStillDrives) {
  _car->heroAnimation = nullptr;
  Press(Screen(0.95f));
  ASSERT_TRUE(RunUntil([&] { return Velocity().x > 20; }, 8));
  Release();
  Press(Screen(0.05f));
  RunSeconds(1);
  EXPECT_TRUE(_car->breaks);
  Release();
  RunSeconds(1);
  const auto camera = engine::Camera::Main();
  Press(Vec2(camera->WorldToScreen(_car->rb2d->Owner().Position())));
  RunFrames(2);
  EXPECT_TRUE(_car->isDragging());
  MoveTo(Vec2(camera->WorldToScreen(_car->rb2d->Owner().Position() + engine::Vec3(0, 8, 0))), 10);
  Release();
  ASSERT_TRUE(RunUntil([&] { return _car->CheckWheelOnRoad(); }, 8));
  RunSeconds(16);  // long enough to be left alone
  ExpectOnTheRoad();
}

// The fire engine's ladder rattles once the car is fast, and lies still again once it has slowed down.
TEST_F(DrivingTest, TheLadderRattlesOnlyAtSpeed) {
  Drive("fixtures/drive/City/FireEngine");
  const auto animator = _car->Get<engine::Animator>();
  const auto ladder = _car->Owner().FindChild("cabin/Ladder");
  ASSERT_TRUE(ladder);
  const auto rattle = [&] { return std::abs(engine::DeltaAngle(ladder->Parent()->Angle(), ladder->Angle())) > 0.5f; };
  EXPECT_FALSE(animator->GetBool("IsMoving"));
  Press(Screen(0.9f));
  ASSERT_TRUE(RunUntil([&] { return Velocity().x > 25; }, 10));
  RunSeconds(0.6f);
  EXPECT_TRUE(animator->GetBool("IsMoving"));
  EXPECT_TRUE(RunUntil(rattle, 1));
  Release();
  ASSERT_TRUE(RunUntil([&] { return Velocity().x < 15; }, 20));
  RunSeconds(1.5f);
  EXPECT_FALSE(animator->GetBool("IsMoving"));
  EXPECT_FALSE(RunUntil(rattle, 1));
}

TEST_F(DrivingTest, ALeftAloneDriverWhistlesOrYawnsEveryFifteenSeconds) {
  const auto driver = _car->heroAnimation;
  ASSERT_TRUE(driver);
  const auto state = [&] { return std::string(driver->heroAnimator->State(0).name); };
  RunSeconds(12);
  EXPECT_EQ(state(), "Idle");
  EXPECT_TRUE(RunUntil([&] { return state() == "Whistles" || state() == "Yawns"; }, 4));
  Press(Screen(0.5f, 0.95f));  // the middle column, above the car, drives nowhere but counts as a touch
  EXPECT_FALSE(_car->isDragging());
  Release();
  RunSeconds(13);
  EXPECT_EQ(state(), "Idle");
  EXPECT_LT(std::abs(Velocity().x), 0.5f);
}

TEST_F(DrivingTest, AFingerOnTheCarLiftsItAndLetsItFall) {
  const auto camera = engine::Camera::Main();
  Press(Vec2(camera->WorldToScreen(_car->rb2d->Owner().Position())));
  RunFrames(2);
  EXPECT_TRUE(_car->isDragging());
  MoveTo(Vec2(camera->WorldToScreen(_car->rb2d->Owner().Position() + engine::Vec3(0, 6, 0))), 20);
  RunSeconds(0.3f);
  EXPECT_GT(_car->rb2d->Position().y, 3);
  EXPECT_FALSE(_car->CheckWheelOnRoad());
  Release();
  RunFrames(2);
  EXPECT_FALSE(_car->isDragging());
  RunFrames(2);
  ASSERT_TRUE(RunUntil([&] { return _car->CheckWheelOnRoad(); }, 8));
  RunSeconds(2);
  ExpectOnTheRoad();
  EXPECT_LT(std::abs(_car->rb2d->Angle()), 30);
}

// Every car of every island, held at full throttle: over the hill, the rough ground, the ramp and the boost pad, past
// the cone and the crate, it keeps its wheels on the road and its roof up, and gets along quickly.
TEST_F(DrivingTest, EveryCarDrivesTheRoadWithoutGettingStuckOrSinkingIntoIt) {
  std::vector<std::string> cars;
  for (const auto& [address, entry] : engine::Service<engine::ContentStore>().Entries()) {
    if (address.starts_with("fixtures/drive/")) cars.push_back(address);
  }
  ASSERT_GE(cars.size(), 12u);
  for (const std::string& address : cars) {
    SCOPED_TRACE(address);
    Drive(address);
    Press(Screen(0.9f));
    float steepest = 0, lowest = 100;
    const float start = engine::Time();
    while (X() < 300 && engine::Time() - start < 25) {
      RunFrames();
      steepest = std::max(steepest, std::abs(_car->rb2d->Angle()));
      for (const auto& joint : _car->wheels) {
        const Vec2 wheel = joint->connectedBody->Position();
        lowest = std::min(lowest, wheel.y - RoadUnder(wheel.x));
      }
    }
    Release();
    EXPECT_GE(X(), 300) << "stuck";
    EXPECT_LT(engine::Time() - start, 16) << "too slow";
    EXPECT_GT(lowest, 0.8f) << "a wheel sank into the road";
    EXPECT_LE(steepest, 61) << "it tipped";
  }
}

}  // namespace

namespace {

class DriverTest : public EngineTest {
 protected:
  void SetUp() override {
    _driver = engine::Instantiate(engine::LoadTemplate("cars/driver/hero_city"))->Get<Roadvale::HeroAnimation>();
    RunFrames(2);
  }
  std::string State() const { return std::string(_driver->heroAnimator->State(0).name); }

  engine::Ref<Roadvale::HeroAnimation> _driver;
};

TEST_F(DriverTest, HasEveryStateThatTheCarAndTheGarageAskFor) {
  for (const std::string_view state :
       {"Hello", "StopEnter", "StopInside", "Stun", "Cake", "BreathShort", "Scary1", "Scary2", "BadRoad", "Whistles",
        "Yawns", "JumpOut", "Cough", "Sneeze", "Wow", "Smile"}) {
    EXPECT_TRUE(_driver->heroAnimator->HasState(state)) << state;
  }
}

TEST_F(DriverTest, ATapOnTheHeadDuringACoughAnswersAtOnceWithASneezeButABrushLetsItRunOn) {
  _driver->PlayOnPaintAnim(false);
  RunFrames();
  const std::string first = State();
  ASSERT_THAT(first, testing::AnyOf("Cough", "Sneeze"));
  RunFrames(5);
  _driver->PlayOnPaintAnim(false);
  RunFrames();
  EXPECT_EQ(State(), first);
  _driver->PlayOnPaintAnim(true);
  RunFrames();
  EXPECT_EQ(State(), first == "Cough" ? "Sneeze" : "Cough");
}

TEST_F(DriverTest, SomeMoodsPlayOutBeforeAnotherBegins) {
  _driver->PlayStun();
  RunFrames();
  _driver->PlayHello();  // a stunned driver does not wave
  RunFrames();
  EXPECT_EQ(State(), "Stun");
  _driver->PlayScary(5);  // no such fright
  RunFrames();
  EXPECT_EQ(State(), "Stun");
  _driver->PlayWait();  // waiting is not held back
  RunFrames();
  EXPECT_THAT(State(), testing::AnyOf("Whistles", "Yawns"));
  _driver->PlayScary(-1);
  RunFrames();
  EXPECT_THAT(State(), testing::AnyOf("Scary1", "Scary2"));
  ASSERT_TRUE(RunUntil([&] { return State() == "Idle"; }, 8));
}

TEST_F(DriverTest, SpeedAndTheFinishReachTheAnimator) {
  _driver->SetSpeedUp(true);
  const int variant = _driver->heroAnimator->GetInt("SpeedId");
  for (int i = 0; i < 20; ++i) _driver->SetSpeedUp(true);  // the same value draws no new variant
  EXPECT_EQ(_driver->heroAnimator->GetInt("SpeedId"), variant);
  RunSeconds(0.5f);
  EXPECT_EQ(State(), variant == 0 ? "Speed0" : "Speed1");
  _driver->PlayHighSpeed(true);
  RunSeconds(0.5f);
  EXPECT_EQ(State(), "HighSpeed");

  _driver->ChangeSortingOrder(4);
  RunSeconds(1);
  _driver->ChangeSortingOrder(9);  // only the later one is kept
  RunSeconds(1);
  EXPECT_EQ(_driver->sortingGroup->sortingOrder, -5);
  RunSeconds(0.7f);
  EXPECT_EQ(_driver->sortingGroup->sortingOrder, 9);

  _driver->Final();
  RunFrames();
  EXPECT_EQ(State(), "JumpOut");
  ASSERT_TRUE(RunUntil([&] { return State().starts_with("Final"); }, 4));

  _driver->ResetHero();  // as the garage does: the head that answers fingers stays a trigger, not part of the car
  for (const auto& collider : _driver->Owner().GetAllInChildren<engine::Collider>()) EXPECT_TRUE(collider->IsTrigger());
  EXPECT_EQ(State(), "Idle");
}

}  // namespace

namespace {

class StuckBoxTest : public EngineTest {
 protected:
  void SetUp() override {
    engine::Object& car = Build(R"({"name": "Car", "layer": "Cars", "position": [0, 50], "components": [
        {"type": "Body", "kind": "Static"}, {"type": "BoxCollider"}, {"type": "Roadvale.CarWheel"}]})");
    engine::Object& box = Build(R"({"name": "Box", "position": [0, -50], "components": [
        {"type": "Body", "kind": "Kinematic"}, {"type": "BoxCollider", "size": [2, 2]},
        {"type": "Kivo.Cars.IgnoreCollisionByTime", "_carLayer": ["Cars"], "_additionalLayer": ["Water"]}]})");
    RunFrames(2);
    _carCollider = car.Get<engine::BoxCollider>();
    _boxCollider = box.Get<engine::BoxCollider>();
    for (engine::Component* each : box.Components()) {
      if (each->GetType().name == "Kivo.Cars.IgnoreCollisionByTime") _box = each;
    }
    ASSERT_TRUE(_box);
  }
  void Stay(float seconds) {
    for (int step = 0; step < engine::RoundToInt(seconds / engine::kPhysicsStepSeconds); ++step) {
      _box->OnTriggerStay(*_carCollider);
    }
  }
  bool LetsTheCarThrough() const { return _boxCollider->Ignores(*_carCollider); }

  engine::Ref<engine::Collider> _carCollider, _boxCollider;
  engine::Ref<engine::Component> _box;
};

TEST_F(StuckBoxTest, LetsAStuckCarThroughAfterSixSecondsAndIsSolidAgainOnceItHasGone) {
  _box->OnTriggerEnter(*_carCollider);  // counts for 0.2 s
  Stay(5.7f);
  EXPECT_FALSE(LetsTheCarThrough());
  Stay(0.2f);
  EXPECT_TRUE(LetsTheCarThrough());

  _box->OnTriggerExit(*_carCollider);
  RunSeconds(2);
  _box->OnTriggerEnter(*_carCollider);  // back within three seconds: still let through
  RunSeconds(2);
  EXPECT_TRUE(LetsTheCarThrough());
  _box->OnTriggerExit(*_carCollider);
  RunSeconds(3.2f);
  EXPECT_FALSE(LetsTheCarThrough());

  // Gone for a second, the count starts again.
  _box->OnTriggerEnter(*_carCollider);
  Stay(4);
  _box->OnTriggerExit(*_carCollider);
  RunSeconds(1.2f);
  _box->OnTriggerEnter(*_carCollider);
  Stay(4);
  EXPECT_FALSE(LetsTheCarThrough());
}

}  // namespace

namespace {

class PropTest : public EngineTest {};

// A prop answers the car's first bump only; at the finish, the car passes through every prop still about.
TEST_F(PropTest, APropComesLooseOnceAndLetsTheCarThroughAtTheFinish) {
  engine::Object& car = Build(R"({"name": "Car", "layer": "Cars", "position": [0, 1], "components": [
      {"type": "Body", "mass": 15}, {"type": "BoxCollider", "size": [4, 1]}, {"type": "Roadvale.CarWheel"}]})");
  Build(R"({"name": "Shelf", "children": [{"name": "Cone", "position": [0, -1], "components": [
      {"type": "Body", "kind": "Static"}, {"type": "BoxCollider", "size": [6, 1]},
      {"type": "Roadvale.CollisionObject"}]}]})");
  const auto cone = engine::FindObject("Cone");
  RunSeconds(0.5f);
  EXPECT_FALSE(cone->Parent()) << "it came loose from its place";
  const auto own = cone->Get<engine::BoxCollider>();
  const auto carCollider = car.Get<engine::BoxCollider>();
  EXPECT_FALSE(own->Ignores(*carCollider));
  Roadvale::EndOfRace::disableComponents.Dispatch();
  EXPECT_TRUE(own->Ignores(*carCollider));
}

}  // namespace
