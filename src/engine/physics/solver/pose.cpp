/*
 * Turns the transforms of a scene hierarchy into flat poses and writes flat angles back. PoseOf()
 * climbs to the root and combines the flattened local rotations on the way down, while TurnTo()
 * undoes that sum for one object. The two Affine functions keep the shear that a Pose cannot hold,
 * so geometry goes through them.
 */
#include "engine/physics/solver/pose.h"

#include <cmath>
#include <numbers>

#include "engine/physics/solver/convert.h"
#include "engine/scene/object.h"

namespace engine::physics {
namespace {

bool IsFlat(Quat rotation) { return rotation.x == 0 && rotation.y == 0; }

// A rotation as seen along z: a turn, and a squeeze of the axes that it tilts out of the plane.
Pose Flatten(Quat rotation) {
  // With z and w both 0.7071, atan2 gives 45 degrees and the angle is 90.
  if (IsFlat(rotation)) return {.angle = 2 * std::atan2(rotation.z, rotation.w)};
  const Vec2 right = rotation * Vec3(1, 0, 0);
  const Vec2 up = rotation * Vec3(0, 1, 0);
  const float height = glm::length(up);
  // The angle follows `up`, so `height` is never negative and a mirror lands in the x scale: a
  // half turn about y gives angle 0 and scale (-1, 1). Tilted a quarter turn about x, `up` has no
  // length in the plane, and `right` has to give the angle.
  const float angle = height > 1e-4f ? std::atan2(-up.x, up.y) : std::atan2(right.y, right.x);
  return {.angle = angle, .scale = {right.x * std::cos(angle) + right.y * std::sin(angle), height}};
}

// Under a mirror, an anticlockwise turn of a child looks clockwise.
float Handedness(const Pose& pose) { return (pose.scale.x < 0) == (pose.scale.y < 0) ? 1 : -1; }

Pose AngleAndScaleOf(const Object* object) {
  if (!object) return {};
  const Pose parent = AngleAndScaleOf(object->Parent().Get());
  const Pose own = Flatten(object->LocalRotation());
  // Under a parent at angle 0 and scale (-1, 1), a child turned by 30 degrees comes out at -30.
  return {.angle = parent.angle + Handedness(parent) * own.angle,
          .scale = parent.scale * own.scale * Vec2(object->LocalScale())};
}

}  // namespace

bool Pose::IsSane() const { return physics::IsSane(position) && physics::IsSane(angle) && physics::IsSane(scale); }

Pose PoseOf(const Object& object) {
  Pose pose = AngleAndScaleOf(&object);
  pose.position = object.Position();
  return pose;
}

void TurnTo(Object& object, float angle) {
  const Pose parent = AngleAndScaleOf(object.Parent().Get());
  // The sum in AngleAndScaleOf() solved for the child. Under a mirrored parent at 90 degrees, a
  // target of 60 gives -(60 - 90) = 30, and 90 - 30 is 60 again.
  const float local = Handedness(parent) * (angle - parent.angle);
  const Quat rotation = object.LocalRotation();
  const Vec3 axis{0, 0, 1};
  // A tilted rotation is turned about z by the difference only, which keeps its tilt.
  object.SetLocalRotation(IsFlat(rotation) ? glm::angleAxis(local, axis)
                                           : glm::angleAxis(local - Flatten(rotation).angle, axis) * rotation);
}

Affine IntoFrameOf(const Object& body, Vec2 bodyScale, const Object& object) {
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 origin{0};
  // The directions skip the translation that the origin gets. The walk stops short of `body`,
  // whose flattened scale is applied at the end instead; if `object` is the body, that scale is
  // all there is.
  for (const Object* link = &object; link != &body; link = link->Parent().Get()) {
    right = link->LocalRotation() * (link->LocalScale() * right);
    up = link->LocalRotation() * (link->LocalScale() * up);
    origin = link->LocalRotation() * (link->LocalScale() * origin) + link->LocalPosition();
  }
  return {bodyScale * Vec2(right), bodyScale * Vec2(up), bodyScale * Vec2(origin)};
}

Affine IntoOwnFrame(const Object& object, const Pose& pose) {
  const Mat4& world = object.WorldMatrix();
  const b2Rot turn(pose.angle);
  return {FromB2(b2MulT(turn, ToB2(world[0]))), FromB2(b2MulT(turn, ToB2(world[1]))), Vec2(0)};
}

// In double precision, because a wheel's angle grows for as long as it rolls.
float TurnBetween(float from, float to) {
  // The remainder lies within half a turn either way: from 6.2 to 0.1 it is about 0.18, not -6.1.
  return static_cast<float>(std::remainder(static_cast<double>(to) - from, 2 * std::numbers::pi));
}

}  // namespace engine::physics
