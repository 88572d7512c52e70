#pragma once

#include "engine/scene/object.h"

namespace engine::physics {

// Shows an object between its poses at the last two physics steps. It blends local poses, so nested bodies stay
// together. Whatever somebody else has written to the transform meanwhile is kept, axis by axis.
class PoseBlender final {
 public:
  explicit PoseBlender(Object& object);

  // Call these around moving the object to a step's result.
  void BeginMove() { _previous = Read(); }
  void EndMove() { _current = _written = Read(); }

  // 0 is the step before the last, 1 the last, and more lies ahead.
  void Show(float blend);

 private:
  struct LocalPose {
    Vec2 position;
    Quat rotation;
  };

  LocalPose Read() const { return {_object.LocalPosition(), _object.LocalRotation()}; }

  Object& _object;
  LocalPose _previous;
  LocalPose _current;
  LocalPose _written;
};

}  // namespace engine::physics
