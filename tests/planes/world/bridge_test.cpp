/*
 * Plays a bridge-building game, built from JSON, the way a finger would. The fixture's constructor
 * makes a crane with two hooks and two bridges, starts the crane and waits until the first part
 * hangs, so each test begins with something to drag. The tests then drop parts with Carry and
 * follow them through their PartState, waiting with RunUntil because hanging, falling and settling
 * take game time. What is accepted in one place decides what the next place will take, so the
 * order of the drops matters.
 */
#include <fmt/format.h>

#include "planes/world/bridge/bridge_construction.h"
#include "tests/support/engine_test.h"

namespace {

using namespace Kivo::Planes::BridgeConstruction;

// A part of a bridge, which its place takes.
std::string Part(std::string_view name, std::string_view place) {
  // Doubled braces are fmt's escape for a single JSON brace, and only the bare {} are filled in.
  // The target path is walked from the part itself: from Parts/Left, "../../Places/LeftPlace"
  // climbs to the bridge and goes down into its places, so a part has to sit exactly two levels
  // below its bridge.
  return fmt::format(R"({{"name": "{}", "components": [{{"type": "Body", "kind": "Kinematic"}},
      {{"type": "BoxCollider", "size": [2, 1], "isTrigger": true}}, {{"type": "PositionConstraint"}},
      {{"type": "RotationConstraint"}}, {{"type": "DragGesture"}},
      {{"type": "Kivo.Planes.BridgeConstruction.BridgePart", "_partTargetPlace": "../../Places/{}",
        "_alignDuration": 0.2, "_rope": "Rope"}}], "children": [{{"name": "Rope"}}]}})",
                     name, place);
}

// The dependents go into the JSON list as they are, so the caller brings the quotes, as in
// "../RightPlace" with its quotation marks; left out, the list is empty. A bool prints as true or
// false, which JSON reads directly.
std::string Place(std::string_view name, float x, bool support, std::string_view dependents = "") {
  return fmt::format(R"({{"name": "{}", "position": [{}, -3], "components": [
      {{"type": "BoxCollider", "size": [2, 1], "isTrigger": true}},
      {{"type": "Kivo.Planes.BridgeConstruction.BridgePartPlace", "hasSupport": {}, "_dependents": [{}]}}]}})",
                     name, x, support, dependents);
}

// Hooks stand three units apart, hook 0 at x -3 and hook 1 at x 0. The hinge hangs one unit below
// Mid, so it moves along with that body.
std::string Hook(int i) {
  return fmt::format(R"({{"name": "Hook{0}", "position": [{1}, 4], "components": [
      {{"type": "Kivo.Planes.BridgeConstruction.HookController", "_partHingePlace": "Mid/Hinge", "_midPoint": "Mid",
        "_minYOffset": -2, "_maxYOffset": 0, "_ascendDuration": 0.2, "_descendDuration": 0.2, "_shakeDuration": 0.1}}],
      "children": [{{"name": "Mid", "components": [{{"type": "Body", "kind": "Kinematic"}}],
        "children": [{{"name": "Hinge", "position": [0, -1]}}]}}]}})",
                     i, -3 + 3 * i);
}

// The second place rests on the first; the second bridge is one plank.
class BridgeTest : public EngineTest {
 protected:
  BridgeTest() {
    // Not a format string, so its braces are single. It is handed to fmt as an argument, whose
    // braces are not parsed again, and serves both bridges, each of which looks for "Bounds" among
    // its own children.
    const std::string bounds = R"({"name": "Bounds", "position": [0, -12], "components": [
        {"type": "BoxCollider", "size": [60, 2], "isTrigger": true}]})";
    // The game stands away from the world's origin, so a mix-up of world and local positions would
    // show. BridgeB waits inactive at x 20, which lets a test see it both switched on and moved
    // in.
    _game = &Build(fmt::format(
        R"({{"name": "Game", "position": [100, 50], "children": [
          {{"name": "Crane", "components": [{{"type": "Kivo.Planes.BridgeConstruction.CraneController",
            "_hooks": ["Hook0", "Hook1"], "_bridges": ["../BridgeA", "../BridgeB"]}}], "children": [{}, {}]}},
          {{"name": "BridgeA", "components": [{{"type": "Kivo.Planes.BridgeConstruction.Bridge",
            "_bridgeParts": ["Parts/Left", "Parts/Right"], "_levelBounds": "Bounds"}}], "children": [
            {{"name": "Places", "children": [{}, {}]}}, {{"name": "Parts", "children": [{}, {}]}}, {}]}},
          {{"name": "BridgeB", "active": false, "position": [20, 0], "components": [
            {{"type": "Kivo.Planes.BridgeConstruction.Bridge", "_bridgeParts": ["Parts/Plank"], "_levelBounds": "Bounds"}}],
            "children": [{{"name": "Places", "children": [{}]}}, {{"name": "Parts", "children": [{}]}}, {}]}}]}})",
        Hook(0), Hook(1), Place("LeftPlace", -2, true, R"("../RightPlace")"), Place("RightPlace", 2, false),
        Part("Left", "LeftPlace"), Part("Right", "RightPlace"), bounds, Place("PlankPlace", 0, true),
        Part("Plank", "PlankPlace"), bounds));
    CallAction(*_game->FindChild("Crane"), "Init");
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function with a value
    // and so cannot be used in a constructor.
    EXPECT_TRUE(RunUntil([&] { return Is("BridgeA/Parts/Left", PartState::Hinged); }, 2));
  }

  // The path starts at the game and has to name an object with a BridgePart, since both results
  // are dereferenced at once.
  BridgePart& PartAt(std::string_view path) { return *_game->FindChild(path)->Get<BridgePart>(); }
  bool Is(std::string_view path, PartState state) { return PartAt(path).State() == state; }

  // A finger takes the part, carries it to (x, y) of the game and lets go.
  void Carry(std::string_view path, float x, float y) {
    BridgePart& part = PartAt(path);
    part.OnDragStart();
    // The position set is the world's, so the game's own is added: (2, -3) becomes (102, 47).
    part.Owner().SetPosition(engine::Vec2(_game->Position()) + engine::Vec2(x, y));
    // The engine gets a few frames with the part in its new spot before the finger lets go.
    RunFrames(3);
    part.OnDragEnd();
  }

  engine::Object* _game = nullptr;
};

TEST_F(BridgeTest, APlaceTakesItsPartOnlyOnceSomethingHoldsItUp) {
  EXPECT_TRUE(Is("BridgeA/Parts/Right", PartState::Hinged)) << "two hooks, two parts";
  Carry("BridgeA/Parts/Right", 2, -3);
  // No frame has run since the drop, so the refusal has to take effect within OnDragEnd itself.
  EXPECT_TRUE(Is("BridgeA/Parts/Right", PartState::Falling)) << "nothing holds its place up yet";
  ASSERT_TRUE(RunUntil([&] { return Is("BridgeA/Parts/Right", PartState::Hinged); }, 5)) << "it falls and hangs again";

  // LeftPlace is built with support and lists RightPlace as its dependent. Once it has its part,
  // the very drop that failed above is accepted.
  Carry("BridgeA/Parts/Left", -2, -3);
  ASSERT_TRUE(RunUntil([&] { return Is("BridgeA/Parts/Left", PartState::Accepted); }, 2));
  EXPECT_EQ(PartAt("BridgeA/Parts/Left").Owner().Position(), _game->FindChild("BridgeA/Places/LeftPlace")->Position());
  Carry("BridgeA/Parts/Right", 2, -3);
  EXPECT_TRUE(RunUntil([&] { return Is("BridgeA/Parts/Right", PartState::Accepted); }, 2)) << "the left holds it up";
}

TEST_F(BridgeTest, AFinishedBridgeGoesTheNextComesAndTheFirstIsWholeAgainForItsTurn) {
  Carry("BridgeA/Parts/Left", -2, -3);
  ASSERT_TRUE(RunUntil([&] { return Is("BridgeA/Parts/Left", PartState::Accepted); }, 2));
  Carry("BridgeA/Parts/Right", 2, -3);
  // The six seconds cover everything between the bridges: the right part settling, BridgeA
  // leaving, BridgeB arriving and its plank being hung.
  ASSERT_TRUE(RunUntil([&] { return Is("BridgeB/Parts/Plank", PartState::Hinged); }, 6));
  EXPECT_FALSE(_game->FindChild("BridgeA")->IsActive()) << "gone off to the left";
  EXPECT_EQ(_game->FindChild("BridgeB")->LocalPosition().x, 0) << "in the game's own place";

  Carry("BridgeB/Parts/Plank", 0, -3);
  ASSERT_TRUE(RunUntil([&] { return Is("BridgeA/Parts/Left", PartState::Hinged); }, 6)) << "the list wraps";
  // This place gained its support during the bridge's first turn, when the left part was accepted.
  // Had that survived, the right part could be placed first on the second turn.
  const auto& right = *_game->FindChild("BridgeA/Places/RightPlace")->Get<BridgePartPlace>();
  EXPECT_FALSE(right.hasSupport) << "a bridge starts again as it was made";
  EXPECT_TRUE(RunUntil([&] { return Is("BridgeA/Parts/Right", PartState::Hinged); }, 2));
}

// Reset, then entered again: the first bridge starts at once, in its place, and is not sent away.
TEST_F(BridgeTest, AResetAndAnotherEntryStartTheFirstBridgeWhereItStands) {
  Carry("BridgeA/Parts/Left", -2, -3);
  ASSERT_TRUE(RunUntil([&] { return Is("BridgeA/Parts/Left", PartState::Accepted); }, 2));
  CallAction(*_game->FindChild("Crane"), "ResetCrane");
  CallAction(*_game->FindChild("Crane"), "Init");
  ASSERT_TRUE(RunUntil([&] { return Is("BridgeA/Parts/Left", PartState::Hinged); }, 3));
  // Long enough for a departure to show, as a bridge that is sent away ends up inactive and away
  // from x 0.
  RunSeconds(2.5f);
  EXPECT_TRUE(_game->FindChild("BridgeA")->IsActive());
  EXPECT_EQ(_game->FindChild("BridgeA")->LocalPosition().x, 0);
}

}  // namespace
