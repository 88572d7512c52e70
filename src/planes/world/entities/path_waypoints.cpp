/*
 * Collects the positions of the way points at start and hands them to a tween that moves the owner
 * along them in five seconds.
 */
#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Kivo::Planes::Environment {

// Flies through its way points once, nose first.
class PathWaypoints final : public engine::Component {
 public:
  static void Describe(engine::Type<PathWaypoints>& type) {
    type.Field("_wayPoints", &PathWaypoints::_wayPoints, engine::Required);
  }

 private:
  static constexpr float kSeconds = 5;

  void OnStart() override {
    std::vector<engine::Vec3> positions;
    // Positions are copied once, so a way point that moves later does not bend the path. Each
    // entry is dereferenced unchecked and must be set.
    for (const engine::Ref<engine::Object>& point : _wayPoints) positions.push_back(point->Position());
    engine::tween::Path(Owner(), std::move(positions), kSeconds, {.faceAlong = true});
  }

  std::vector<engine::Ref<engine::Object>> _wayPoints;
};
ENGINE_COMPONENT(PathWaypoints);

}  // namespace Kivo::Planes::Environment
