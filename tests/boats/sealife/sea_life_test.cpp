#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "boats/boats_signals.h"
#include "boats/islands/island_edges.h"
#include "boats/touch/object_drag.h"
#include "engine/audio/audio_source.h"
#include "engine/content/action_event.h"
#include "engine/content/type_info.h"
#include "engine/physics/body.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Object;
using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::IslandGenerationCompleteSignal;
using Islands = Game::Games::Boats::Water::IslandsPositionsAndSizes;

class SeaLifeTest : public EngineTest {
 protected:
  // A described field or property of the component of that type on the object.
  static std::string Look(Object& object, std::string_view type, std::string_view field) {
    for (engine::Component* component : object.Components()) {
      if (component->GetType().name == type) return engine::Inspect(*component, field).value_or("none");
    }
    return "no " + std::string(type);
  }
};

// Once the islands stand, a buoy inside an island's stretch, less its margin of 7 at each end, goes to the nearer end
// of that shorter stretch; a buoy in the margins or over open sea stays where it is.
TEST_F(SeaLifeTest, BuoysOnAnIslandMoveToTheNearerEndOfItsStretch) {
  Object& islands =
      Build(R"({"name": "Islands", "components": [{"type": "Game.Games.Boats.Water.IslandsPositionsAndSizes"}]})");
  islands.Get<Islands>()->IslandsInfo = {{100, 140}, {300, 320}};
  const struct {
    float x, after;
  } cases[] = {
      {110, 107}, {119.9f, 107}, {120, 133}, {133, 133}, {106, 106}, {138, 138}, {200, 200}, {310, 313}, {99, 99},
  };
  std::string buoys, names;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    buoys += fmt::format(R"({}{{"name": "Buoy{}", "position": [{}, -1]}})", i ? "," : "", i, cases[i].x);
    names += fmt::format(R"({}"Buoy{}")", i ? "," : "", i);
  }
  Object& field = Build(fmt::format(R"({{"name": "Field", "children": [{}], "components": [
      {{"type": "Game.Games.Boats.BuoyGeneration", "_buoyTransforms": [{}]}}]}})",
                                    buoys, names));
  Signals::Get<IslandGenerationCompleteSignal>().Dispatch();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const engine::Vec3 at = field.Child(static_cast<int>(i)).Position();
    EXPECT_FLOAT_EQ(at.x, cases[i].after) << cases[i].x;
    EXPECT_FLOAT_EQ(at.y, -1);
  }
}

// A sound swells towards its place and a pitch falls below its height, each clamped to its range.
TEST_F(SeaLifeTest, VolumeAndPitchFollowTheTargetsDistanceWithinTheirRanges) {
  Object& rig = Build(R"({"name": "Rig", "children": [{"name": "Target"},
      {"name": "Volume", "components": [{"type": "AudioSource"},
        {"type": "AddVolumeOverDistance", "source": ".", "target": "/Rig/Target", "maxVolumePosition": "."}]},
      {"name": "Pitch", "components": [{"type": "AudioSource"},
        {"type": "AddPitchOverDistance", "source": ".", "target": "/Rig/Target", "maxSoundPosition": ".",
         "horizontalDistance": false}]}]})");
  Object& target = *rig.FindChild("Target");
  Object& volume = *rig.FindChild("Volume");
  Object& pitch = *rig.FindChild("Pitch");
  RunFrames();
  // Until content says so, the volume does not follow.
  target.SetPosition(engine::Vec2(0, 0));
  RunFrames();
  EXPECT_FLOAT_EQ(volume.Get<engine::AudioSource>()->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(pitch.Get<engine::AudioSource>()->Pitch(), 0.7f);

  const nlohmann::json yes = true;
  engine::BoundAction(volume, "SetTargetIsNull", engine::Reader(yes)).Invoke();
  const struct {
    engine::Vec2 at;
    float volume, pitch;
  } cases[] = {
      {{0, 0}, 0.7f, 0.7f},    {{2, 0}, 0.7f, 0.7f},  {{4, -4}, 0.5f, 0.5f},
      {{10, -10}, 0.2f, 0.2f}, {{-5, 3}, 0.4f, 0.7f}, {{20, -2}, 0.2f, 0.7f},
  };
  for (const auto& each : cases) {
    target.SetPosition(each.at);
    RunFrames();
    EXPECT_NEAR(volume.Get<engine::AudioSource>()->Volume(), each.volume, 1e-5f) << each.at.x << "," << each.at.y;
    EXPECT_NEAR(pitch.Get<engine::AudioSource>()->Pitch(), each.pitch, 1e-5f) << each.at.x << "," << each.at.y;
  }
}

// The sinking whirlpool only begins to clear things once it holds fifteen, and what something else destroyed never
// counts towards them.
TEST_F(SeaLifeTest, TheWhirlpoolClearsOnlyFromFifteenAndForgetsWhatIsGone) {
  Build(R"({"name": "Pool", "components": [{"type": "BoxCollider", "size": [40, 40], "isTrigger": true},
      {"type": "ObjectsDown", "_bottomPoint": "Bottom"}], "children": [{"name": "Bottom", "position": [0, -5]}]})");
  std::vector<engine::Ref<Object>> things;
  const auto drop = [&](int i) {
    things.push_back(Build(fmt::format(R"({{"name": "Thing{}", "tag": "ObjectsDown", "position": [{}, -5],
        "components": [{{"type": "Body", "gravityScale": 0}}, {{"type": "CircleCollider", "radius": 0.2}},
          {{"type": "Game.Games.Boats.ObjectDrag"}}]}})",
                                       i, -10 + i)));
  };
  const auto live = [&] { return std::ranges::count_if(things, [](const auto& each) { return bool(each); }); };
  for (int i = 0; i < 14; ++i) drop(i);
  RunSeconds(1);
  Object& pool = *engine::FindObject("Pool");
  EXPECT_EQ(Look(pool, "ObjectsDown", "count"), "14");

  // One is taken away by something else, and another comes: fourteen again, so none is cleared.
  engine::Destroy(things[0]);
  RunFrames(2);
  drop(14);
  RunSeconds(3);
  EXPECT_EQ(Look(pool, "ObjectsDown", "count"), "14");
  EXPECT_EQ(live(), 14);

  // The fifteenth lets one melt away, and only one.
  drop(15);
  RunSeconds(3);
  EXPECT_EQ(live(), 14);
  EXPECT_EQ(Look(pool, "ObjectsDown", "count"), "14");
}

}  // namespace
