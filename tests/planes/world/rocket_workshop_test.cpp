// The rocket workshop: departments opened in turn, and only the newest part on the rocket comes off.
#include <fmt/format.h>

#include "engine/ui/pointer/gestures.h"
#include "tests/support/engine_test.h"

namespace {

std::string Part(std::string_view name, float x) {
  return fmt::format(R"({{"name": "{}", "position": [{}, 0], "components": [
      {{"type": "CircleCollider", "radius": 0.5, "isTrigger": true}}, {{"type": "DragGesture"}},
      {{"type": "RocketDrag"}}]}})",
                     name, x);
}

std::string Department(std::string_view name, std::string_view parts, float endY) {
  return fmt::format(R"({{"name": "{}", "components": [{{"type": "RocketDepartment", "endPoint": [0, {}, 0],
      "dragScale": [1.5, 1.5, 1], "endParent": "../../Rocket"}}], "children": [{}]}})",
                     name, endY, parts);
}

// Bodies and noses, far from the world's origin, and the empty department that follows the last.
class RocketWorkshopTest : public EngineTest {
 protected:
  RocketWorkshopTest() {
    _game = &Build(fmt::format(
        R"({{"name": "Game", "position": [300, 40], "components": [{{"type": "RocketConstuctorManager",
            "_rocketDepartments": ["Departments/Bodies", "Departments/Noses", "Departments/Ready"]}}],
          "children": [{{"name": "Rocket", "position": [5, 0]}}, {{"name": "Departments", "children": [{}, {}, {}]}}]}})",
        Department("Bodies", Part("BodyA", -3) + "," + Part("BodyB", -1), 0),
        Department("Noses", Part("NoseA", -3) + "," + Part("NoseB", -1), 2),
        R"({"name": "Ready", "components": [{"type": "RocketDepartment", "endParent": "../../Rocket"}]})"));
    RunFrames(2);
  }

  engine::Object& Thing(std::string_view name) {
    engine::Ref<engine::Object> found;
    _game->AnyInTree(engine::Search::IncludeInactive,
                     [&](engine::Object& each) { return each.Name() == name && (found = &each); });
    return *found;
  }
  int Opened() { return std::stoi(FieldOf(*_game, "RocketConstuctorManager", "cureentDepartment")); }
  bool Takes(std::string_view part) { return Thing(part).Get<engine::DragGesture>()->IsEnabled(); }
  void Tap(std::string_view part) {
    CallAction(Thing(part), "OnTap");
    RunSeconds(1);  // its flight, and the departments' parts growing or shrinking
  }

  engine::Object* _game = nullptr;
};

// Tapped twice, a part goes to the rocket and home again, and the workshop is where it began.
TEST_F(RocketWorkshopTest, APartTappedTwiceGoesToTheRocketAndHome) {
  Tap("BodyB");
  EXPECT_EQ(Opened(), 1);
  EXPECT_EQ(Thing("BodyB").Parent(), engine::Ref(&Thing("Rocket")));
  EXPECT_NEAR(engine::Distance(Thing("BodyB").Position(), Thing("Rocket").Position()), 0, 1e-3f);
  EXPECT_FALSE(Thing("BodyA").IsActive()) << "its department has closed";
  EXPECT_TRUE(Thing("NoseA").IsActive());

  Tap("BodyB");
  EXPECT_EQ(Opened(), 0);
  EXPECT_EQ(Thing("BodyB").Parent(), engine::Ref(&Thing("Bodies")));
  EXPECT_NEAR(Thing("BodyB").LocalPosition().x, -1, 1e-3f);
  EXPECT_TRUE(Thing("BodyA").IsActive());
  EXPECT_FALSE(Thing("NoseA").IsActive());
}

// The part under the newest stays on the rocket, and a department whose part is out offers no second one.
TEST_F(RocketWorkshopTest, OnlyTheNewestPartComesOff) {
  Tap("BodyA");
  EXPECT_FALSE(Takes("BodyB"));
  Tap("NoseB");
  EXPECT_EQ(Opened(), 2);
  EXPECT_NEAR(Thing("NoseB").LocalPosition().y, 2, 1e-3f) << "in the rocket's frame";
  EXPECT_FALSE(Takes("BodyA"));
  EXPECT_TRUE(Takes("NoseB"));

  Tap("NoseB");
  EXPECT_EQ(Opened(), 1);
  EXPECT_TRUE(Takes("BodyA"));
  EXPECT_TRUE(Takes("NoseA"));
  EXPECT_TRUE(Takes("NoseB"));
}

// Two fingers take two bodies in the same frame, before either is locked: one goes on the rocket, the other home.
TEST_F(RocketWorkshopTest, TwoPartsOfOneDepartmentTakenAtOnceGiveTheRocketOne) {
  for (const char* part : {"BodyA", "BodyB"}) CallAction(Thing(part), "OnDragStart");
  for (const char* part : {"BodyA", "BodyB"}) CallAction(Thing(part), "OnDragEnd");
  RunSeconds(1);
  EXPECT_EQ(Opened(), 1);
  EXPECT_EQ(Thing("BodyA").Parent(), engine::Ref(&Thing("Rocket")));
  EXPECT_EQ(Thing("BodyB").Parent(), engine::Ref(&Thing("Bodies")));
}

}  // namespace
