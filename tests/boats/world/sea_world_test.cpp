/*
 * Builds small sea scenes from JSON text, sets them going with signals, direct calls or actions
 * called by name, and reads back what the objects then show. Piece() writes the JSON for one
 * stretch of sand, and the first test joins several into a floor. The two edge tests work through
 * GetObjectEdgeSignal: one sends it and watches who gives way, the other listens and counts. The
 * sky tests let simulated seconds pass between a change and its check, so their waits must match
 * the fade lengths given. The last test copies a small object tree through Decor.
 */
#include <fmt/format.h>

#include "boats/boats_signals.h"
#include "boats/world/decorations.h"
#include "boats/world/sand.h"
#include "boats/world/sky_fade.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace {

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::GetObjectEdgeSignal;
using Type = Game::Games::Boats::OverlappingObjectType;

// A piece of sand at `x` whose only look has a place for an island and a play thing.
std::string Piece(int i, float x) {
  // Doubled braces come out of fmt as single ones; {0} is the index, used in both names, and {1}
  // is x. Piece(2, 480) gives Piece2 at [480, 0] with a look named Look2, which starts inactive.
  return fmt::format(R"({{"name": "Piece{0}", "position": [{1}, 0], "components": [
      {{"type": "ChangeDecoration", "decoration": ["Look{0}"]}}], "children": [
      {{"name": "Look{0}", "active": false, "children": [
        {{"name": "IslandSpawn", "components": [{{"type": "IslandSpawn"}}]}},
        {{"name": "Entertainment"}}]}}]}})",
                     i, x);
}

class SeaWorldTest : public EngineTest {};

TEST_F(SeaWorldTest, OnlyPiecesFromSixtyToNineHundredOfferIslandsAndPlayThings) {
  // Two slots lie exactly on the limits and two just outside, so a range that left out 60 or 900,
  // or let in 59.9, would show.
  const std::vector<float> slots{59.9f, 60, 480, 900, 900.1f};
  std::string pieces, names;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // No comma goes before the first entry, where i is 0. The names are built in step with the
    // pieces, so that each name has its child.
    pieces += (i ? "," : "") + Piece(static_cast<int>(i), slots[i]);
    names += fmt::format("{}\"Piece{}\"", i ? "," : "", i);
  }
  engine::Object& floor = Build(fmt::format(
      R"({{"name": "Floor", "components": [{{"type": "RandomSandGenerator", "_intervalSand": [{}]}}], "children": [{}]}})",
      names, pieces));

  std::vector<float> offered;
  for (const auto& spawn : RandomSandGenerator::instance->islandSpawns) offered.push_back(spawn->Position().x);
  // ElementsAre fixes both count and order: the spawns must come by rising x, whichever piece the
  // shuffle put in each slot.
  EXPECT_THAT(offered, testing::ElementsAre(60, 480, 900));
  // The pieces are shuffled among the slots, so what counts is where each one ended up.
  for (const auto& piece : floor.Children()) {
    const float x = piece->Position().x;
    // Looks are built inactive, so an active one was switched on by the generator, and that must
    // hold outside the range too.
    EXPECT_EQ(piece->Child(0).IsActiveSelf(), true);
    EXPECT_EQ(piece->Child(0).FindChild("Entertainment")->IsActiveSelf(), x >= 60 && x <= 900) << x;
  }
}

TEST_F(SeaWorldTest, AThingGivesWayWhenOneOfItsEdgesLiesWhereAnIslandClaimsTheSea) {
  struct Case {
    float left, right;
    Type watching;
    Type announced;
    bool stays;
  };
  // The stretch announced below runs from 100 to 130: 101 and 129 fall inside it, while 90, 95,
  // 135 and 140 do not. In the last row a watcher for All gives way to a kind that no other row
  // announces.
  const Case cases[] = {
      {95, 101, Type::Island, Type::Island, false},      // its right edge is on the island
      {129, 135, Type::Island, Type::Island, false},     // its left edge
      {90, 140, Type::Island, Type::Island, true},       // it spans the island, both edges outside
      {95, 101, Type::WaterObject, Type::Island, true},  // it watches for something else
      {95, 101, Type::All, Type::UnderwaterObject, false},
  };
  for (const Case& each : cases) {
    engine::Object& thing = Build(fmt::format(R"({{"name": "Thing", "components": [
        {{"type": "Game.Games.Boats.Water.DisableOverlappingObject", "_checkOverlappingObject": "{}",
          "_startPoint": "Left", "_endPoint": "Right"}}], "children": [
        {{"name": "Left", "position": [{}, 0]}}, {{"name": "Right", "position": [{}, 0]}}]}})",
                                              engine::EnumName(each.watching), each.left, each.right));
    // The check follows with no frame between, so the thing must switch itself off while the
    // signal is being sent.
    Signals::Get<GetObjectEdgeSignal>().Dispatch(each.announced, 100, 130);
    EXPECT_EQ(thing.IsActiveSelf(), each.stays) << each.left << ".." << each.right;
    // Gone at once, so that the next row's signal meets a single thing.
    engine::DestroyNow(thing);
  }
}

TEST_F(SeaWorldTest, AnIslandAnnouncesItsEdgesOnce) {
  int heard = 0;
  // Listening starts before the island is built, so an announcement made during Build would be
  // counted too. The edges are world positions: 10 - 6 = 4 and 10 + 6 = 16.
  Signals::Get<GetObjectEdgeSignal>().AddListener([&](Type, float start, float end) {
    ++heard;
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 16);
  });
  engine::Object& island = Build(R"({"name": "Island", "position": [10, 0], "components": [
      {"type": "Game.Games.Boats.GetObjectEdges", "_startPoint": "Start", "_endPoint": "End"}], "children": [
      {"name": "Start", "position": [-6, 0]}, {"name": "End", "position": [6, 0]}]})");
  island.Get<Game::Games::Boats::GetObjectEdges>()->GetObjectEdgePoints();
  island.Get<Game::Games::Boats::GetObjectEdges>()->GetObjectEdgePoints();
  // A count of 1 shows both that the second call stayed silent and that the checks inside the
  // listener ran at all.
  EXPECT_EQ(heard, 1);
}

TEST_F(SeaWorldTest, ASecondSkyFadeStartsFromTheColoursShownAndEndsOnItsOwn) {
  engine::Object& sky = Build(R"({"name": "Sky", "components": [
      {"type": "SpriteRenderer", "size": [4, 4], "material": {"shading": "FourGradient",
        "_ColorTop": "#000000", "_ColorMidTop": "#000000", "_ColorMidBot": "#000000", "_ColorBot": "#000000"}},
      {"type": "SkyFade", "_skySprite": "."}]})");
  RunFrames(1);
  SkyFade& fade = *sky.Get<SkyFade>();
  // Two colours fill the four bands: the upper two share one, the lower two the other.
  const auto palette = [](engine::Color top, engine::Color bottom) {
    SkyColorGradientPalete colors;
    colors.toColorTop = colors.toColorMidTop = top;
    colors.toColorMidBot = colors.tocolorBot = bottom;
    return colors;
  };
  fade.Change(2, palette({1, 1, 1, 1}, {0, 1, 0, 1}), true);
  RunSeconds(1);
  // Black to white over 2 s is at about 0.5 after 1 s. The measured value is kept because the next
  // fade has to start from it.
  const float halfway = fade.Shown().toColorTop.r;
  EXPECT_NEAR(halfway, 0.5f, 0.02f);

  fade.Change(1, palette({0, 0, 1, 1}, {1, 0, 0, 1}), false);
  RunSeconds(0.5f);
  // The new top colour has no red, so half of a 1 s fade leaves half of what was shown: 0.5
  // becomes 0.25. A start from black would give 0, and one from white 0.5.
  EXPECT_NEAR(fade.Shown().toColorTop.r, halfway / 2, 0.02f);
  EXPECT_NEAR(fade.Shown().tocolorBot.r, 0.5f, 0.02f);
  // Now 1.1 s into the second fade and 2.1 s after the first began. Had the first gone on running,
  // it would have ended on white by now.
  RunSeconds(0.6f);
  EXPECT_EQ(fade.Shown().toColorTop, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(fade.Shown().tocolorBot, engine::Color(1, 0, 0, 1));

  fade.Change(0.5f);  // back to the default, which the first fade set
  RunSeconds(0.6f);
  EXPECT_EQ(fade.Shown().toColorTop, engine::Color(1, 1, 1, 1));
}

// A special island's sky starts in its own colours, tweens each of its four to what a place of the route sends, takes
// its own again when nothing is sent, and the sea and the sky go back together when the defaults are asked for.
TEST_F(SeaWorldTest, ASpecialSkyTakesItsOwnColoursAndTheOnesThatAreSent) {
  engine::Object& sky = Build(R"({"name": "Sky", "components": [
      {"type": "SpriteRenderer", "size": [4, 4], "material": {"shading": "FourGradient",
        "_ColorTop": "#000000", "_ColorMidTop": "#000000", "_ColorMidBot": "#000000", "_ColorBot": "#000000"}},
      {"type": "Kivo.Boats.Specials.SkyColor", "_skyMaterial": ".", "_waterSprite": "Sea", "_waterColor": "#0000ff",
       "_changeDuration": 1, "_skyColors": {"ColorTop": "#ff0000", "ColorMidTop": "#00ff00", "ColorMidBot": "#0000ff",
       "ColorBot": "#ffffff"}}],
    "children": [{"name": "Sea", "components": [{"type": "SpriteRenderer", "size": [4, 1]}]}]})");
  engine::Object& place = Build(R"({"name": "Cave", "components": [{"type": "Kivo.Boats.Specials.ChangeSkyColor",
      "_waterColor": "#00ff00", "_skyColors": {"ColorTop": "#ffffff", "ColorMidTop": "#ff0000", "ColorMidBot": "#00ff00",
      "ColorBot": "#0000ff"}}]})");
  // A reference to the sky's own material, so each call of colours() reads what is set at that
  // moment, from top to bottom.
  const engine::Material& shown = sky.Get<engine::Renderer>()->OwnMaterial();
  const auto sea = [&] { return sky.FindChild("Sea")->Get<engine::SpriteRenderer>()->color; };
  const auto colours = [&] {
    return std::vector{shown.GetColor("_ColorTop"), shown.GetColor("_ColorMidTop"), shown.GetColor("_ColorMidBot"),
                       shown.GetColor("_ColorBot")};
  };
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
  // No frame has run since Build, so the material's black must have been replaced while the scene
  // was being built.
  EXPECT_THAT(colours(), testing::ElementsAre(red, green, blue, white)) << "its own from the start";
  EXPECT_EQ(sea(), blue);

  CallAction(place, "ChangeSkyColors");
  CallAction(place, "ChangeWaterColor");
  // Half of the 1 s _changeDuration. The wide bounds ask only that each colour be on its way,
  // whatever the easing.
  RunSeconds(0.5f);
  EXPECT_GT(colours()[0].g, 0.1f) << "red on its way to white";
  EXPECT_LT(colours()[0].g, 0.9f);
  EXPECT_GT(colours()[3].r, 0.1f) << "white on its way to blue";
  EXPECT_LT(colours()[3].r, 0.9f);
  RunSeconds(0.6f);
  EXPECT_THAT(colours(), testing::ElementsAre(white, red, green, blue));
  EXPECT_EQ(sea(), green);

  Signals::Get<Kivo::Utils::Messaging::BoatsSignals::SkyColorChangeSignal>().Dispatch(std::nullopt);
  RunSeconds(1.1f);
  EXPECT_THAT(colours(), testing::ElementsAre(red, green, blue, white)) << "nothing sent is its own";

  // Moves the sky off its own colours again; without this, the return below would have nothing to
  // undo in the sky.
  CallAction(place, "ChangeSkyColors");
  RunSeconds(1.1f);
  CallAction(place, "ChangeFarIslandColor");  // no far islands in this scene: nothing to tint, nothing breaks
  CallAction(place, "ReturnDefaultColors");
  RunSeconds(1.1f);
  EXPECT_THAT(colours(), testing::ElementsAre(red, green, blue, white));
  EXPECT_EQ(sea(), blue);
}

TEST_F(SeaWorldTest, ADecorSnapshotBuildsAgainWithoutEveryChildOfAName) {
  // Weed appears twice side by side and once inside Rock, so a removal that skipped the neighbour
  // of a removed entry, or looked only at the top level, would leave one behind.
  engine::Object& original = Build(R"({"name": "Reef", "children": [
      {"name": "Weed", "position": [1, 2]},
      {"name": "Weed"},
      {"name": "Rock", "scale": 2, "components": [{"type": "SpriteRenderer", "color": "#ff0000", "sortingOrder": 7}],
       "children": [{"name": "Weed"}, {"name": "Shell"}]}]})");
  Decor decor(original);
  decor.RemoveByName("Weed");

  engine::Object& parent = Build(R"({"name": "Elsewhere"})");
  const engine::Ref<engine::Object> copy = decor.Create(parent);
  // Child(0) below needs a child to be there, so a wrong count ends the test here.
  ASSERT_EQ(copy->ChildCount(), 1);
  engine::Object& rock = copy->Child(0);
  EXPECT_EQ(rock.Name(), "Rock");
  // A single number for the scale stands for all three axes.
  EXPECT_EQ(rock.LocalScale(), engine::Vec3(2));
  EXPECT_EQ(rock.Get<engine::SpriteRenderer>()->color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(rock.Get<engine::SpriteRenderer>()->sortingOrder, 7);
  ASSERT_EQ(rock.ChildCount(), 1);
  EXPECT_EQ(rock.Child(0).Name(), "Shell");
}

}  // namespace
