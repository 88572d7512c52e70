/*
 * Show() takes any difference from what it last wrote as somebody's edit, then writes a blend of
 * the two step poses and notes what the transform now holds.
 */
#include "engine/physics/solver/pose_blender.h"

#include "engine/physics/solver/pose.h"

namespace engine::physics {

PoseBlender::PoseBlender(Object& object)
    : _object(object), _previous(Read()), _current(_previous), _written(_previous) {}

void PoseBlender::Show(float blend) {
  const LocalPose found = Read();
  for (int axis = 0; axis < 2; ++axis) {
    // Both poses take the edit, or the blend would drag the object back.
    if (!IsSamePlace(found.position[axis], _written.position[axis])) {
      _previous.position[axis] = _current.position[axis] = found.position[axis];
    }
  }
  if (found.rotation != _written.rotation) _previous.rotation = _current.rotation = found.rotation;

  // Exactly `_current` at blend 1. From 2 to 4, a blend of 1.5 gives 5.
  const Vec2 position = _current.position + (_previous.position - _current.position) * (1 - blend);
  if (position != found.position) _object.SetLocalPosition(position);

  Quat rotation = _current.rotation;
  if (blend != 1 && _previous.rotation != rotation) {
    // A quaternion and its negative are the same rotation; matching signs blends the short way
    // round.
    const Quat from = _previous.rotation * Sign(glm::dot(_previous.rotation, rotation));
    rotation = glm::normalize(from * (1 - blend) + rotation * blend);
  }
  if (rotation != found.rotation) _object.SetLocalRotation(rotation);
  _written = Read();
}

}  // namespace engine::physics
