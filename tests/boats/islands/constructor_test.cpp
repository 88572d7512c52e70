// The boat constructor's conveyor: each part mounted moves it one department on, each part dropped moves it back, and
// with the motor on, the drives' department is passed by.
#include "boats/islands/games/constructor/constructor.h"

#include <fmt/format.h>

#include "tests/support/engine_test.h"

namespace {

// A part on the conveyor, at its department's place and beside the others of it.
std::string Part(std::string_view name, std::string_view type, float x, std::string_view children = "") {
  return fmt::format(R"(, {{"name": "{}", "position": [{}, 0, 0], "components": [{{"type": "Body", "kind": "Kinematic",
      "gravityScale": 0}}, {{"type": "BoxCollider", "size": [1, 1], "isTrigger": true}},
      {{"type": "DragShipSide", "partType": "{}", "partName": "{}"}}]{}}})",
                     name, x, type, name, children);
}

class ConstructorTest : public EngineTest {
 protected:
  // The construction spot lies well below the conveyor, and a dropped part falls out of it.
  void SetUp() override {
    const std::string anchors =
        R"(, "children": [{"name": "MastAt", "position": [0, 0.5, 0]}, {"name": "ScrewAt", "position": [-1, -0.5, 0]},
        {"name": "MotorAt", "position": [-1.2, 0.2, 0]}, {"name": "DeckAt", "position": [1, 0.2, 0]}])";
    _island = &Build(R"({"name": "Island", "children": [
        {"name": "Slip", "position": [0, -20, 0], "components": [{"type": "ConstuctorManager",
          "constuctor": "../Conveyor", "hero": "../Hero", "heroPos": "../Seat", "_initHero": "../Home"}]},
        {"name": "ShipSide", "tag": "ShipSide", "position": [0, -20, 0],
          "components": [{"type": "BoxCollider", "size": [6, 6], "isTrigger": true}]},
        {"name": "Seat", "position": [0, -20, 0]}, {"name": "Home", "position": [-5, 0, 0]},
        {"name": "Hero", "position": [-5, 0, 0], "components": [{"type": "Body", "kind": "Kinematic"}]},
        {"name": "Conveyor", "children": [{"name": "Parts", "children": [{"name": "Stand"})" +
                     Part("BodyBoat", "Body", 0, anchors) + Part("MastSail", "Mast", 25.3f) +
                     Part("PropellerMain", "Propellers", 51) + Part("AllPropellerMain", "Propellers", 53) +
                     Part("Flag", "Upgrades", 76.3f) + "]}]}]}");
    _manager = _island->FindChild("Slip")->Get<ConstuctorManager>();
    _manager->ResetConveer();
    _manager->Next();
    RunSeconds(1.2f);
  }

  // A part, wherever it is mounted.
  engine::Ref<engine::Object> Find(std::string_view name) {
    for (const auto& part : _island->GetAllInChildren<DragShipSide>(engine::Search::IncludeInactive)) {
      if (part->Owner().Name() == name) return &part->Owner();
    }
    return {};
  }
  void Tap(std::string_view name) {
    Find(name)->Get<DragShipSide>()->TouchClick({0, 0}, 0);
    RunSeconds(1.8f);  // on its way, and the conveyor's move
  }
  void Drop(std::string_view name) {
    Find(name)->Get<DragShipSide>()->DropDown();
    RunSeconds(2.2f);  // its fall, and the conveyor's move
  }
  float Conveyor() { return _island->FindChild("Conveyor")->LocalPosition().x; }

  engine::Object* _island = nullptr;
  engine::Ref<ConstuctorManager> _manager;
};

TEST_F(ConstructorTest, EachMountMovesTheConveyorOnAndEachDropMovesItBack) {
  ASSERT_NEAR(Conveyor(), 0.03f, 1e-4f) << "the opening brings the hulls";
  struct Step {
    bool mount;
    std::string_view part;
    float conveyor;
  };
  const Step steps[] = {
      {true, "BodyBoat", -25.32f}, {true, "MastSail", -51.03f},   {true, "PropellerMain", -76.28f},
      {true, "Flag", -76.28f},     {false, "PropellerMain", -51}, {false, "MastSail", -25.75f},
      {true, "MastSail", -51.03f}, {false, "BodyBoat", -0.04f},
  };
  for (const Step& step : steps) {
    if (step.mount) {
      Tap(step.part);
    } else {
      Drop(step.part);
    }
    EXPECT_NEAR(Conveyor(), step.conveyor, 1e-3f) << (step.mount ? "mounting " : "dropping ") << step.part;
    EXPECT_FALSE(_manager->isAction) << step.part;
  }
  // The hull fell with its mast and flag on it, and all of them are back on the conveyor.
  for (const std::string_view part : {"BodyBoat", "MastSail", "Flag", "PropellerMain"}) {
    EXPECT_EQ(Find(part)->Parent()->Name(), "Parts") << part;
  }
  EXPECT_FALSE(_manager->canJumpToBoat);
}

TEST_F(ConstructorTest, WithTheMotorOnEveryLaterMountBringsTheUpgrades) {
  Tap("BodyBoat");
  Tap("MastSail");
  Tap("AllPropellerMain");
  ASSERT_NEAR(Conveyor(), -76.28f, 1e-3f);
  Drop("MastSail");
  ASSERT_NEAR(Conveyor(), -25.75f, 1e-3f);
  Tap("MastSail");
  EXPECT_NEAR(Conveyor(), -76.28f, 1e-3f) << "past the drives";
  Tap("PropellerMain");
  EXPECT_EQ(Find("PropellerMain")->Parent()->Name(), "Parts") << "one drive a boat: the screw goes back to its place";
}

}  // namespace
