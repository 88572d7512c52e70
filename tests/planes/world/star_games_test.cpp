// The star games of the sky: a constellation brightens star by star, and a shape is flown through in order.
#include "engine/audio/audio_source.h"
#include "engine/content/type_info.h"
#include "services/sound/sounds_player.h"
#include "tests/support/engine_test.h"

namespace {

class StarGamesTest : public EngineTest {
 protected:
  // A stand-in for the plane: the stars know it by its tag.
  void FlyThrough(float x) {
    if (!_plane) {
      _plane = Build(R"({"name": "Plane", "tag": "Player", "position": [-50, 0], "components": [
          {"type": "Body", "kind": "Kinematic"}, {"type": "CircleCollider", "radius": 0.5, "isTrigger": true}]})");
    }
    _plane->SetPosition(engine::Vec2(x, 0));
    RunFrames(2);
    _plane->SetPosition(engine::Vec2(-50, 0));
    RunFrames(2);
  }
  static std::string Stars(int count, std::string_view component) {
    std::string stars;
    for (int i = 0; i < count; ++i) {
      stars += fmt::format(R"({}{{"name": "Star{}", "position": [{}, 0], "components": [
          {{"type": "CircleCollider", "radius": 0.6, "isTrigger": true}}, {}], "children": [{{"name": "Picture"}}]}})",
                           i ? "," : "", i, 10 * i, fmt::format(fmt::runtime(component), i + 1));
    }
    return stars;
  }

  engine::Ref<engine::Object> _plane;
};

// Caught in any order, a star counts once; the lines brighten by a quarter a star, and the fifth completes it.
TEST_F(StarGamesTest, AConstellationBrightensWithEachStarAndCelebratesTheLast) {
  constexpr std::string_view kTrick = "Kivo.Planes.Minigames.Tricks.TrickController";
  constexpr std::string_view kFade = "Kivo.Planes.Minigames.Tricks.ConstelationFadeController";
  engine::Object& sky =
      Build(fmt::format(R"({{"name": "Sky", "components": [
      {{"type": "{}", "_stars": ["Star0", "Star1", "Star2", "Star3", "Star4"], "_constelationFadeController": ".",
        "_shapeAnimator": "."}},
      {{"type": "{}", "_tweenDuration": 0}}, {{"type": "Animator"}}], "children": [{}]}})",
                        kTrick, kFade, Stars(5, R"({{"type": "Kivo.Planes.Minigames.Tricks.StarController",
                                              "star": "Picture", "_trickController": "/Sky"}})")));
  const struct {
    int star;
    std::string caught, alpha;
  } steps[] = {{3, "1", "0"}, {0, "2", "0.25"}, {0, "2", "0.25"}, {4, "3", "0.5"}, {1, "4", "0.75"}, {2, "5", "1"}};
  for (const auto& step : steps) {
    FlyThrough(10.f * step.star);
    EXPECT_EQ(FieldOf(sky, kTrick, "_currentStarIndex"), step.caught) << "star " << step.star;
    EXPECT_EQ(FieldOf(sky, kFade, "_currentAlpha"), step.alpha) << "star " << step.star;
  }
}

// A star of the sky holds a few sounds rather than one, and one of them rings out as it is caught.
TEST_F(StarGamesTest, ACaughtStarSoundsOneOfItsClips) {
  Build(
      R"({"name": "Sky", "components": [
      {"type": "Kivo.Planes.Minigames.Tricks.TrickController", "_stars": ["Star0"]}], "children": [)" +
      Stars(1,
            R"({{"type": "Kivo.Planes.Minigames.Tricks.StarController", "star": "Picture", "_trickController": "/Sky"}},
        {{"type": "Kivo.Common.Sound", "clips": ["fixtures/audio/tones/half", "fixtures/audio/tones/half_2"]}})") +
      "]}");
  const auto sounding = [] {
    return Kivo::Common::SoundsPlayer::Instance()->Owner().GetOrAdd<engine::AudioSource>().IsPlaying();
  };
  RunFrames(2);
  ASSERT_FALSE(sounding());
  FlyThrough(0);
  EXPECT_TRUE(sounding());
}

// Stars out of order wait; the tenth brings another shape with all its stars back.
TEST_F(StarGamesTest, AShapeIsFlownInOrderAndItsLastStarBringsAnother) {
  constexpr std::string_view kGame = "Kivo.Planes.Shapes.RandomEnableChildren";
  const std::string star = R"({{"type": "Kivo.Planes.Shapes.StarIdentify", "_starIndex": {}}})";
  engine::Object& game = Build(fmt::format(R"({{"name": "Shapes", "components": [
      {{"type": "{}", "_childObjects": ["A", "B"], "_lastStarIndex": 3}}],
    "children": [{{"name": "A", "children": [{}]}}, {{"name": "B", "position": [0, 100], "children": [{}]}}]}})",
                                           kGame, Stars(3, star), Stars(3, star)));
  RunFrames(2);
  const auto shown = [&] {
    return game.FindChild("A")->IsActiveSelf() ? "A" : game.FindChild("B")->IsActiveSelf() ? "B" : "-";
  };
  const std::string first = shown();
  ASSERT_NE(first, "-");
  const float y = first == "A" ? 0 : 100;
  const auto through = [&](int index) {
    _plane ? void() : FlyThrough(-50);
    _plane->SetPosition(engine::Vec2(10.f * index, y));
    RunFrames(2);
    _plane->SetPosition(engine::Vec2(-50, y));
    RunFrames(2);
  };
  through(1);  // the second star first: nothing
  EXPECT_EQ(FieldOf(game, kGame, "_lastCollctedStarIndex"), "0");
  through(0);
  through(1);
  EXPECT_EQ(FieldOf(game, kGame, "_lastCollctedStarIndex"), "2");
  through(2);
  EXPECT_NE(std::string(shown()), first) << "never the same shape twice in a row";
  EXPECT_EQ(FieldOf(game, kGame, "_lastCollctedStarIndex"), "0");
}

}  // namespace
