#include "cars/track/tracks_generator.h"

#include <fmt/format.h>

#include "cars/car/car_wheel.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Object;
using engine::Ref;
using Roadvale::_RaceGeneration::TracksGenerator;

constexpr float kPiece = 100;

class TracksGeneratorTest : public EngineTest {
 protected:
  // Five candidates, each with two scenery and three play variants, three of which make the road.
  void BuildTrack(int candidates = 5, int placed = 3) {
    std::string pieces;
    for (int i = 0; i < candidates; ++i) {
      pieces += fmt::format(R"({{"name": "Piece{0}", "active": false, "children": [
            {{"name": "A", "active": false}}, {{"name": "B", "active": false}},
            {{"name": "X", "active": false}}, {{"name": "Y", "active": false}}, {{"name": "Z", "active": false}}],
          "components": [{{"type": "Roadvale._RaceGeneration.TrackPiece",
            "environmentObjects": ["A", "B"], "entertainmentObjects": ["X", "Y", "Z"]}}]}},)",
                            i);
    }
    std::string names;
    for (int i = 0; i < candidates; ++i) names += fmt::format(R"({}"Piece{}")", i ? ", " : "", i);
    // The test road's car, held still so that it can be put anywhere.
    Load("fixtures/drive");
    ASSERT_TRUE(Roadvale::CarWheel::instance);
    _car = Roadvale::CarWheel::instance->Owner();
    Roadvale::CarWheel::instance->rb2d->kind = engine::BodyKind::Kinematic;
    _car->SetPosition(engine::Vec3{0});
    _root = Build(fmt::format(R"({{"name": "Scene", "children": [
        {{"name": "StartPiece"}}, {}
        {{"name": "Finish", "active": false}},
        {{"name": "Track", "children": [{{"name": "Begin"}}], "components": [{{"type": "Roadvale._RaceGeneration.TracksGenerator",
          "startTrackPiece": "StartPiece", "firstTrackBeginPoint": "Begin", "onSceneTrackPiecesCount": {},
          "deltaTrackDistance": {}, "trackPiceses": [{}], "_finishTrackPiece": "Finish", "_endPosition": 300}}]}}]}})",
                              pieces, placed, kPiece, names));
    _generator = _root->FindChild("Track")->Get<TracksGenerator>();
    _generator->Initialize({});
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 3));
    RunSeconds(0.4f);
  }

  bool Ready() const { return _generator->IsTrackGenerated(); }

  // The placed pieces, by place along the road, and the finish last.
  std::vector<Ref<Object>> Placed() const {
    std::vector<Ref<Object>> pieces;
    for (const auto& child : _generator->Owner().Children()) {
      if (child->Name() != "Begin") pieces.push_back(child);
    }
    std::ranges::sort(pieces, {}, [](const Ref<Object>& piece) { return piece->LocalPosition().x; });
    return pieces;
  }
  std::vector<int> SwitchedOn() const {
    std::vector<int> on;
    const auto pieces = Placed();
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
      if (pieces[i]->IsActiveSelf()) on.push_back(i);
    }
    return on;
  }
  void DriveTo(float x) {
    _car->SetPosition(engine::Vec3{x, 0, 0});
    RunSeconds(0.35f);
  }

  Ref<Object> _root;
  Ref<Object> _car;
  Ref<TracksGenerator> _generator;
};

TEST_F(TracksGeneratorTest, PlacesAShuffledChoiceAndKeepsOneVariantOfEachKind) {
  BuildTrack();
  const auto placed = Placed();
  ASSERT_EQ(placed.size(), 4u);  // three pieces and the finish
  EXPECT_EQ(placed.back()->Name(), "Finish");
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(placed[i]->LocalPosition().x, i * kPiece);
  int left = 0;
  for (const auto& root : _root->Children()) left += root->Name().starts_with("Piece");
  EXPECT_EQ(left, 0) << "the two unused candidates are destroyed";

  for (int i = 0; i < 3; ++i) {
    std::string kept;
    for (const auto& variant : placed[i]->Children()) {
      if (variant->IsActiveSelf()) kept += variant->Name();
    }
    EXPECT_EQ(placed[i]->ChildCount(), 2);
    ASSERT_EQ(kept.size(), 2u) << "one scenery and one play variant are left, and shown";
    EXPECT_TRUE(kept[0] == 'A' || kept[0] == 'B') << kept;
    EXPECT_TRUE(kept[1] >= 'X') << kept;
  }
  EXPECT_EQ(SwitchedOn(), std::vector<int>{0}) << "only the first piece stands at the start";
}

TEST_F(TracksGeneratorTest, KeepsThePiecesAroundTheCarSwitchedOn) {
  BuildTrack();
  const Ref<Object> start = _root->FindChild("StartPiece");
  const struct {
    float carX;
    std::vector<int> on;
    bool startOn;
  } drive[] = {
      {10, {0}, true},          // the first half of the first piece
      {60, {0, 1}, false},      // its second half: the next piece comes on
      {120, {0, 1}, false},     // the first half of piece 1: the one behind stays
      {170, {1, 2}, false},     // the second half: piece 0 goes
      {230, {1, 2, 3}, false},  // on the last piece the finish comes on, and nothing goes
      {320, {1, 2, 3}, false},  // on the finish nothing changes
      {270, {1, 2, 3}, false},  // and back
      {170, {1, 2, 3}, false}, {120, {0, 1, 3}, false},
      {60, {0, 1, 3}, false},  {20, {0, 1, 3}, true},  // the start piece comes on again
      {-80, {0, 1, 3}, true},                          // behind the begin point nothing is switched,
      {-130, {0, 1, 3}, true},                         // least of all the first piece
  };
  for (const auto& step : drive) {
    DriveTo(step.carX);
    EXPECT_EQ(SwitchedOn(), step.on) << "car at " << step.carX;
    EXPECT_EQ(start->IsActiveSelf(), step.startOn) << "car at " << step.carX;
  }
}

TEST_F(TracksGeneratorTest, ReportsProgressInTens) {
  BuildTrack();
  const struct {
    float carX;
    int progress;
  } cases[] = {{171, 50}, {400, 100}, {-30, 0}, {0, 0}};
  for (const auto& each : cases) {
    _car->SetPosition(engine::Vec3{each.carX, 0, 0});
    EXPECT_EQ(_generator->Progress(), each.progress) << each.carX;
  }
}

}  // namespace
