#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"

namespace Roadvale::_DragableObjects {

// Lets a finger pull loose things of the track about (those tagged "Dragable"); the car ignores that finger meanwhile.
class DragableObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<DragableObjects>& type);

  static inline engine::Ref<DragableObjects> instance;

  // Where the first finger points in the plane z = 0; none without a finger.
  std::optional<engine::Vec2> TouchWorldPosition() const;
  void DisableDragging();

  bool isDragging = false;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::TargetJoint> _targetJoint2D;
};

}  // namespace Roadvale::_DragableObjects
