#pragma once

#include <vector>

#include "engine/engine.h"

namespace Roadvale::Track {

// Keeps points of a belt where they were from a wheel, as the wheel rides up and down on its spring.
class FixPositions final : public engine::Component {
 public:
  static void Describe(engine::Type<FixPositions>& type);

  void SetNewOffset();       // measures the offsets again, and follows the wheel
  void SetStartPositions();  // puts the points back where they were at the start

  bool isLocal = false;  // offsets between local positions, else between world positions
  std::vector<engine::Ref<engine::Object>> _fixedObjects;
  bool canUpdate = true;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override { Follow(); }
  // Bodies are shown between their steps, so the points follow the wheel as it is drawn too.
  void OnLateFrame() override { Follow(); }
  void Follow();

  engine::Vec3 Place(const engine::Object& object) const {
    return isLocal ? object.LocalPosition() : object.Position();
  }

  std::vector<engine::Vec3> _startOffsets;
  std::vector<engine::Vec3> _fixedObjectsStartPositions;  // local
};

}  // namespace Roadvale::Track
