/*
 * Gives the islets around an island a parallax link to it at start. Each list entry supplies the
 * share of movement and the axes for its islet, and LinkPositionParallax does the moving from then
 * on.
 */
#include "vehicles/follow/link_position.h"

using Game::Reusable::LinkPos::LinkPositionParallax;

struct SubIslandWithOffset {
  static void Describe(engine::Type<SubIslandWithOffset>& type) {
    type.Field("subIslandObject", &SubIslandWithOffset::subIslandObject, engine::Required)
        .Field("linkPositionMultiplier", &SubIslandWithOffset::linkPositionMultiplier)
        .Field("canChangeByX", &SubIslandWithOffset::canChangeByX)
        .Field("canChangeByY", &SubIslandWithOffset::canChangeByY);
  }

  engine::Ref<engine::Object> subIslandObject;
  // The share per axis: at 0.25, an island moving 8 takes its islet 2 along.
  engine::Vec2 linkPositionMultiplier{0};
  // Both axes are off by default, so an entry left as it is keeps its islet still.
  bool canChangeByX = false;
  bool canChangeByY = false;
};

// Lets the islets around an island each move by their own share of its movement.
class SubIslands final : public engine::Component {
 public:
  static void Describe(engine::Type<SubIslands>& type) { type.Field("subIslands", &SubIslands::subIslands); }

 private:
  void OnStart() override {
    for (const SubIslandWithOffset& islet : subIslands) {
      islet.subIslandObject->Add<LinkPositionParallax>([&](LinkPositionParallax& link) {
        // The link measures the island's movement from where `target` stands in its OnStart.
        link.target = Owner();
        link.xValue = islet.linkPositionMultiplier.x;
        link.yValue = islet.linkPositionMultiplier.y;
        link.x = islet.canChangeByX;
        link.y = islet.canChangeByY;
      });
    }
  }

  std::vector<SubIslandWithOffset> subIslands;
};
ENGINE_COMPONENT(SubIslands);
