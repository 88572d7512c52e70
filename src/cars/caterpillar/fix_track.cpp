#include "engine/engine.h"

namespace Roadvale::Track {

// Closes a belt: its first and last points meet halfway between two of its points, so the line leaves no gap where
// it begins and ends.
class FixTrack final : public engine::Component {
 public:
  static void Describe(engine::Type<FixTrack>& type) {
    type.Field("isLocal", &FixTrack::isLocal)
        .Field("point1", &FixTrack::point1, engine::Required)
        .Field("point2", &FixTrack::point2, engine::Required)
        .Field("startPoint", &FixTrack::startPoint, engine::Required)
        .Field("endPoint", &FixTrack::endPoint, engine::Required);
  }

 private:
  void OnLateFrame() override {
    if (!point1 || !point2 || !startPoint || !endPoint) return;
    if (isLocal) {
      _middlePoint = (point2->LocalPosition() - point1->LocalPosition()) / 2.f;
      startPoint->SetLocalPosition(point1->LocalPosition() + _middlePoint);
      endPoint->SetLocalPosition(startPoint->LocalPosition());
    } else {
      _middlePoint = (point2->Position() - point1->Position()) / 2.f;
      startPoint->SetPosition(point1->Position() + _middlePoint);
      endPoint->SetPosition(startPoint->Position());
    }
  }

  bool isLocal = true;
  engine::Ref<engine::Object> point1, point2, startPoint, endPoint;
  engine::Vec3 _middlePoint{0};
};
ENGINE_COMPONENT(FixTrack);

}  // namespace Roadvale::Track
