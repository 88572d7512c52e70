/*
 * Fits upgrades to the roadster and checks how they answer to speed, braking and the garage, road
 * and finish events. Fit hangs a prefab on the car; a test then usually dispatches a static event
 * and moves the car, either with Roll, which forces the velocity frame by frame, or with screen
 * presses, which leave the driving to the car. Part and Number reach a component by its type name
 * and read its fields as text. The last test turns to UpgradePlatform, whose offers depend on what
 * CarView lists as fitted.
 */
#include "cars/car/car_view.h"
#include "cars/car/car_wheel.h"
#include "cars/garage/dragable_upgrade.h"
#include "cars/garage/upgrade_platform.h"
#include "cars/race/end_of_race.h"
#include "engine/content/addressing.h"
#include "engine/content/type_info.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "framework/transition/scene_transition.h"
#include "tests/support/touch_test.h"

namespace {

using engine::Vec2;
using Roadvale::CarWheel;

// The first component of that dotted type on the object or under it.
engine::Component& Part(engine::Object& object, std::string_view type) {
  engine::Component* found = nullptr;
  object.AnyInTree(engine::Search::IncludeInactive, [&](const engine::Object& each) {
    for (engine::Component* component : each.Components()) {
      // The comma expression stores the match and answers true in one go, telling the walk that it
      // has found what it looks for.
      if (component->GetType().name == type) return found = component, true;
    }
    return false;
  });
  // Throwing lets Part return a plain reference. gtest reports the exception as a failure of the
  // running test, with the object and the type in its message.
  if (!found) throw std::runtime_error(fmt::format("{} has no {}", object.Name(), type));
  return *found;
}

// The field arrives as text and std::stof turns it into a number, throwing if the text does not
// begin with one.
float Number(engine::Component& component, std::string_view field) {
  return std::stof(engine::Inspect(component, field).value());
}

// Upgrades on the city's roadster, on the test road.
class UpgradesOnTheRoad : public TouchTest {
 protected:
  void SetUp() override {
    Load("fixtures/drive");
    _car = CarWheel::instance;
    ASSERT_TRUE(_car);
    _car->SetUpForTrack();
    RunSeconds(1);
  }

  // As the garage leaves it: on the car's "Upgrades", at its own size.
  engine::Object& Fit(std::string_view type, std::string_view key, Vec2 at = {0, 1.6f}) {
    // The type is the folder and the key the file: "Lights" and "Horn" load
    // Upgrades/Lights/Horn.prefab.
    const engine::Ref<engine::Object> upgrade =
        engine::Instantiate(engine::LoadTemplate(fmt::format("Upgrades/{}/{}.prefab", type, key)),
                            {.parent = _car->Owner().FindChild("Upgrades")});
    // Scale and position are set once the parent is in place, so both count relative to the car's
    // "Upgrades" object and not to the world.
    upgrade->SetLocalScale(1);
    upgrade->SetLocalPosition(at);
    return *upgrade;
  }

  // Holds the car at that speed for a while.
  void Roll(float speed, float seconds) {
    // The velocity is written again before every frame, so motors and friction get no more than
    // one frame to change it. At 60 frames a second, half a second is 30 rounds. The vertical
    // speed is set to zero along with it.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      _car->rb2d->SetVelocity({speed, 0});
      RunFrames();
    }
  }

  // Takes x as a fraction of the screen's width, at half its height: 0.95 is near the right edge,
  // where the tests press to drive, and 0.1 near the left, where they press to brake.
  Vec2 Screen(float x) const { return {x * static_cast<float>(engine::ScreenWidth()), engine::ScreenHeight() / 2.f}; }

  engine::Ref<CarWheel> _car;
};

TEST_F(UpgradesOnTheRoad, RocketFlamesShowOnTheRoadGrowWithSpeedAndTurnRoundWhenTheCarBacks) {
  engine::Object& rockets = Fit("Rockets", "TwinRockets");
  engine::Object& tube = *rockets.FindChild("TwinRockets_rocket");
  engine::Object& flames = *rockets.FindChild("TwinRockets_rocket/TwinRockets_flames");
  RunFrames();
  EXPECT_FALSE(flames.IsActiveSelf());  // as in the garage

  SceneTransition::onCarsTrackLoaded.Dispatch();
  Roll(15, 0.5f);
  EXPECT_TRUE(flames.IsActiveSelf());
  engine::Component& engine = Part(rockets, "Roadvale._Upgrades.Rockets");
  // Power is the speed as a share of the top speed: 15 / 30 = 0.5.
  EXPECT_NEAR(Number(engine, "power"), 0.5f, 0.05f);  // a top speed of 30
  EXPECT_NEAR(tube.LocalAngle(), 0, 1);

  Roll(-12, 2);
  // Backing at 12 gives about -12 / 30 = -0.4, so the bound of -0.3 leaves some slack. The tube
  // gets two seconds and 20 degrees of tolerance for its half turn.
  EXPECT_LT(Number(engine, "power"), -0.3f);
  EXPECT_NEAR(tube.LocalAngle(), 180, 20);

  SceneTransition::onPaintingSceneLoaded.Dispatch();
  // Read after the garage event and compared exactly below: even a car rolling at 15 must not turn
  // the tube by the smallest amount.
  const float turned = tube.LocalAngle();
  Roll(15, 0.5f);
  EXPECT_EQ(tube.LocalAngle(), turned);  // at rest in the garage
}

TEST_F(UpgradesOnTheRoad, PlumesPuffFasterWithSpeedAndTheChimneyRestsWhileTheCarBacks) {
  const struct {
    std::string_view key;
    float backwards;  // emission while backing
  } cases[] = {{"Chimney", false}, {"BubbleBlower", true}};
  for (const auto& each : cases) {
    engine::Object& plume = Fit("Plumes", each.key);
    RunFrames();
    // The search has to include inactive objects, because the particle system's object is switched
    // off until the road event.
    const auto system = plume.GetInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    EXPECT_FALSE(system->Owner().IsActive()) << each.key << " puffs in the garage";

    SceneTransition::onCarsTrackLoaded.Dispatch();
    Roll(40, 0.2f);
    EXPECT_TRUE(system->Owner().IsActive()) << each.key;
    EXPECT_TRUE(system->emissionEnabled) << each.key;
    // Eight units a second is the plume's own pace, forty is five times as quick.
    const float pace = std::clamp(std::abs(_car->rb2d->Velocity().x) / 8, 1.f, 10.f);
    // Makes sure the pace is clearly above its lower limit of 1. Otherwise a plume that ignored
    // speed altogether could pass the next check.
    EXPECT_GT(pace, 3) << each.key;
    EXPECT_NEAR(system->simulationSpeed, pace, 0.05f) << each.key;

    Roll(-6, 0.2f);
    EXPECT_EQ(system->emissionEnabled, each.backwards) << each.key;
    SceneTransition::onPaintingSceneLoadStart.Dispatch();
    // No frame runs between the event and this check, so the plume has to be switched off by the
    // event itself.
    EXPECT_FALSE(system->Owner().IsActive()) << each.key;
    // Removes the plume before the next case, so that a single plume at a time hears the events.
    engine::DestroyNow(plume);
  }
}

TEST_F(UpgradesOnTheRoad, ABalloonSwingsOnTheRoadAndHangsStraightAgainAsTheGarageLoads) {
  engine::Object& balloon = Fit("Balloons", "RoundBalloon");
  engine::Object& floating = *balloon.FindChild("RoundBalloon_float");
  // Remembered before the road event, while the balloon still hangs straight.
  const engine::Quat rest = floating.LocalRotation();
  SceneTransition::onCarsTrackLoaded.Dispatch();
  Press(Screen(0.95f));
  ASSERT_TRUE(RunUntil([&] { return _car->rb2d->Velocity().x > 15; }, 8));
  // DeltaAngle gives the signed difference, so a lean to 350 degrees counts as 10 the other way
  // and not as 350.
  EXPECT_GT(std::abs(engine::DeltaAngle(0, floating.LocalAngle())), 2) << "it leans back as the car speeds up";

  SceneTransition::onPaintingSceneLoadStart.Dispatch();
  const auto body = floating.Get<engine::Body>();
  // These three checks come before any frame runs: the event itself must hold the body still, set
  // it upright and take its speed away. Two frames later it is dynamic again and free to swing.
  EXPECT_EQ(body->kind, engine::BodyKind::Static);
  EXPECT_EQ(floating.LocalRotation(), rest);
  EXPECT_EQ(body->Velocity(), Vec2(0));
  RunFrames(2);
  EXPECT_EQ(body->kind, engine::BodyKind::Dynamic);
}

TEST_F(UpgradesOnTheRoad, TheParachuteOpensOnlyWhileTheCarBrakesHard) {
  engine::Object& parachute = Fit("Parachutes", "Parachute", {-4, 0.5f});
  engine::Object& canopy = *parachute.FindChild("Parachute_canopy");
  SceneTransition::onCarsTrackLoaded.Dispatch();
  Press(Screen(0.95f));
  ASSERT_TRUE(RunUntil([&] { return _car->rb2d->Velocity().x > 15; }, 8));
  // The press is still held here, so the canopy is watched for another half second of driving
  // before the brake is touched.
  RunSeconds(0.5f);
  EXPECT_FALSE(canopy.IsActiveSelf()) << "it stays packed while the car speeds up";
  Release();
  Press(Screen(0.1f));
  ASSERT_TRUE(RunUntil([&] { return canopy.IsActiveSelf(); }, 1));
  EXPECT_TRUE(_car->breaks);
  // The car is still fast as the canopy opens, so it is the braking that opens it and not a
  // standstill.
  EXPECT_GT(_car->rb2d->Velocity().x, 10);
  Release();
  ASSERT_TRUE(RunUntil([&] { return !canopy.IsActiveSelf(); }, 3));
}

TEST_F(UpgradesOnTheRoad, TheHornHonksOnTheRoadUntilTheFinish) {
  engine::Object& horn = Fit("Lights", "Horn");
  engine::Component& sound = Part(horn, "Roadvale._Upgrades.UpgradeSound");
  RunFrames();
  EXPECT_TRUE(sound.IsCallPending("RepeatingSound"));
  // The pending call must be gone as soon as the event returns, since no frame runs before the
  // check.
  Roadvale::EndOfRace::disableComponents.Dispatch();
  EXPECT_FALSE(sound.IsCallPending("RepeatingSound"));
}

// A platform offers only the upgrades that are not on the car, and one whose upgrades are disposable offers nothing
// while one of them is on it.
TEST_F(UpgradesOnTheRoad, APlatformOffersWhatIsNotOnTheCar) {
  using Roadvale::UpgradesAttachingBehavior;
  // With the Siren on the car, a default platform holding just the Siren has nothing left, and one
  // that also holds the Horn can offer that. The disposable one holds the Horn too, yet offers
  // nothing. It has to stay the last case, because it takes the Siren off the car's list, which
  // the others rely on.
  const struct {
    UpgradesAttachingBehavior behaviour;
    std::vector<std::string> keys;
    bool offers;
  } cases[] = {
      {UpgradesAttachingBehavior::Default, {"Siren"}, false},
      {UpgradesAttachingBehavior::Default, {"Siren", "Horn"}, true},
      {UpgradesAttachingBehavior::Disposable, {"Siren", "Horn"}, false},
  };
  const auto view = Roadvale::CarView::instance;
  engine::Object& onCar = Fit("Lights", "Siren");
  onCar.Get<Roadvale::_DragableObjects::DragableUpgrade>()->key = "Siren";
  view->AddUpgrade("Siren", "Lights", onCar);
  for (const auto& each : cases) {
    auto& platform = engine::CreateObject("Platform").Add<Roadvale::UpgradePlatform>([&](auto& it) {
      it.mainPath = "Upgrades";
      it.upgradeType = "Lights";
      it.upgradesAttachingBehavior = each.behaviour;
      it.upgradesKeys = each.keys;
    });
    // Leaves the platform time to put out its offer, which shows as a child object.
    RunSeconds(2);
    EXPECT_EQ(platform.Owner().ChildCount() > 0, each.offers) << each.keys.size();
    if (each.behaviour == UpgradesAttachingBehavior::Disposable) {
      view->RemoveUpgrade("Siren");
      platform.AddUpgradeToQueue("Siren");  // it fell off beside the car
      RunSeconds(2);
      // With the Siren off the list and queued, the same platform now holds exactly one upgrade.
      EXPECT_EQ(platform.Owner().ChildCount(), 1);
    }
    engine::DestroyNow(platform.Owner());
  }
}

}  // namespace
