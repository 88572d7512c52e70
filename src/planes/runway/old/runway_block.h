#pragma once

#include "engine/physics/collider.h"
#include "engine/tween/tween_handle.h"
#include "services/resettable_component.h"

namespace Kivo::Planes::Runway::old {

// A stretch of road that rises out of the ground and sinks back. Its collider changes once it has arrived.
class RunwayBlock final : public Engine::Components::ResettableComponent {
 public:
  static void Describe(engine::Type<RunwayBlock>& type);

  void Show() { Slide(true); }
  void Hide() { Slide(false); }
  void ImmediatelyShow() { Arrive(true); }
  void ImmediatelyHide() { Arrive(false); }

 private:
  void OnExpose() override { _isUp.reset(); }
  void OnDispose() override { _slide.Kill(); }

  void Slide(bool up);
  void Arrive(bool up);

  engine::Ref<engine::Object> _roadTransform;
  float _tweenDuration = 0.3f;  // seconds
  engine::Ref<engine::Collider> _collider;
  std::optional<bool> _isUp;  // where it is or is going; unknown when it is fresh from the pool
  engine::Tween _slide;
};

}  // namespace Kivo::Planes::Runway::old
