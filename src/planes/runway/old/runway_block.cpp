/*
 * Raises and lowers a piece of road, and shows a separate runway over water. RunwayBlock moves its
 * road between two heights, either by Slide over time or by Arrive at once, and Slide ends in
 * Arrive. RunwayWater works on its own, from trigger events.
 */
#include "planes/runway/old/runway_block.h"

#include "engine/tween/tween.h"
#include "planes/constants_planes.h"

namespace Kivo::Planes::Runway::old {
namespace {

engine::Vec3 RoadPlace(bool up) { return {0, up ? 0 : -1, 0}; }

}  // namespace

void RunwayBlock::Describe(engine::Type<RunwayBlock>& type) {
  type.Field("_roadTransform", &RunwayBlock::_roadTransform, engine::Required)
      .Field("_tweenDuration", &RunwayBlock::_tweenDuration)
      .Field("_collider", &RunwayBlock::_collider, engine::Required);
}

void RunwayBlock::Slide(bool up) {
  // Stores the new state and leaves if it was already set, so repeated calls do not restart a
  // slide.
  if (std::exchange(_isUp, up) == up) return;
  _slide.Kill();
  // A slide starts from the opposite end, even when it interrupts another: turned upwards halfway
  // down, the road first drops to -1 and then rises to 0.
  _roadTransform->SetLocalPosition(RoadPlace(!up));
  _slide = engine::tween::LocalMove(*_roadTransform, RoadPlace(up), _tweenDuration).OnComplete(this, [this, up] {
    Arrive(up);
  });
}

void RunwayBlock::Arrive(bool up) {
  _slide.Kill();
  _isUp = up;
  _roadTransform->SetLocalPosition(RoadPlace(up));
  // The collider changes on arrival, so during a slide it keeps the state it had before.
  _collider->SetEnabled(up);
}

ENGINE_COMPONENT(RunwayBlock);

// Shows a runway for water once its trigger has left the land.
class RunwayWater final : public engine::Component {
 public:
  static void Describe(engine::Type<RunwayWater>& type) { type.Field("waterRunway", &RunwayWater::waterRunway); }

 private:
  // The water runway starts hidden and waits for the trigger to leave land. With none set, the
  // component switches itself off.
  void OnStart() override { waterRunway ? waterRunway->SetActive(false) : SetEnabled(false); }
  void OnTriggerEnter(engine::Collider& other) override { Cross(other, false); }
  void OnTriggerExit(engine::Collider& other) override { Cross(other, true); }

  void Cross(const engine::Collider& other, bool toWater) {
    if (waterRunway && other.HasTag(ConstantsPlanes::locationTag)) waterRunway->SetActive(toWater);
  }

  engine::Ref<engine::Object> waterRunway;
};
ENGINE_COMPONENT(RunwayWater);

}  // namespace Kivo::Planes::Runway::old
