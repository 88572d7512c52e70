#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"

namespace Roadvale::_DragableObjects {

// Lets fingers pull loose things of the track about (those tagged "Dragable"): each finger that comes down on one
// carries it until it lifts, and the car ignores those fingers meanwhile.
class DragableObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<DragableObjects>& type);

  static inline engine::Ref<DragableObjects> instance;

  // The fingers that carry something now.
  std::span<const int> CarryingFingers() const { return _fingers; }
  void DisableDragging();

  bool isDragging = false;  // something is carried

 private:
  struct Carried {
    int fingerId;
    engine::Ref<engine::TargetJoint> joint;
  };

  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;

  // Where a finger points in the plane z = 0.
  void TryToCarry(const engine::Touch& finger);
  void Drop(int fingerId);
  bool IsCarried(const engine::Body& body) const;

  engine::Ref<engine::Camera> _camera;
  std::vector<Carried> _carried;
  std::vector<int> _fingers;  // of _carried, in its order
};

}  // namespace Roadvale::_DragableObjects
