#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/spline_path.h"
#include "engine/tween/tween_handle.h"

// Each function starts a tween and returns its handle. Starting values are read when it starts, after its delay.
//
//   _drop = tween::LocalMoveY(Owner(), 0, 0.4f).SetEase(Ease::OutBounce).OnComplete(this, &Apple::Land);
namespace engine {

enum class RotateMode {
  Shortest,
  Past360,  // from the present angles, read as 0 to 360, to exactly those given
  By,       // adds the given angles
};

struct Punch {
  int vibrato = 10;      // swings a second; there are at least two
  float elasticity = 1;  // 0 stays on one side of the start, 1 swings as far to the other
};

struct Shake {
  int vibrato = 10;       // jolts a second; there are at least two
  float randomness = 90;  // degrees by which a jolt may differ from going straight back
  bool fadeOut = true;
};

struct PathOptions {
  PathType type = PathType::CatmullRom;
  bool closed = false;
  bool faceAlong = false;  // points the object's +x along the path, mirrored and upright when heading left
  int resolution = 10;
};

namespace tween {

// --- Numbers, vectors and colours ---

// Exact at both ends, and not clamped between them.
template <class V>
V Mix(const V& from, const V& to, float share) {
  return share == 1 ? to : from + (to - from) * share;
}

// From what `get()` gives at the start, calling `set(value)` at every update.
template <class Get, class Set, class V = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(Ref<Entity> target, Get get, Set set, std::type_identity_t<V> to, float seconds) {
  return Make(target, seconds,
              [=]() -> Show { return [from = V(get()), to, set](float share) { set(Mix(from, to, share)); }; });
}

template <class V, class Set>
  requires(!std::is_integral_v<V>)
Tween Value(Ref<Entity> target, V from, std::type_identity_t<V> to, float seconds, Set set) {
  return To(target, [from] { return from; }, std::move(set), to, seconds);
}

// `field` is a member of `target`.
template <class V>
Tween Field(Ref<Entity> target, V& field, std::type_identity_t<V> to, float seconds) {
  return To(target, [&field] { return field; }, [&field](const V& value) { field = value; }, to, seconds);
}

// A delayed call with a handle.
template <class... Call>
Tween After(Ref<Entity> target, float seconds, Call... call) {
  return Make(target, seconds, nullptr).OnComplete(std::move(call)...);
}

// --- Objects ---

Tween Move(Object& object, Vec3 to, float seconds);
Tween Move(Object& object, Vec2 to, float seconds);  // leaves z alone
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMove(Object& object, Vec2 to, float seconds);
Tween LocalMoveX(Object& object, float to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
Tween ScaleX(Object& object, float to, float seconds);
Tween ScaleY(Object& object, float to, float seconds);

// A single angle means (0, 0, angle).
Tween Rotate(Object& object, Vec3 angles, float seconds, RotateMode mode = RotateMode::Shortest);
Tween Rotate(Object& object, float angle, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Object& object, Vec3 angles, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Object& object, float angle, float seconds, RotateMode mode = RotateMode::Shortest);

// Arcs that rise `height` above the straight way. Linear by default.
Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Object& object, Vec3 to, float height, int jumps, float seconds);

// From where the object is, through the points, at an even speed.
Tween Path(Object& object, std::vector<Vec3> points, float seconds, PathOptions options = {});
Tween LocalPath(Object& object, std::vector<Vec3> points, float seconds, PathOptions options = {});

// These change the local pose and end where they began. Linear by default.
Tween PunchPosition(Object& object, Vec3 by, float seconds, Punch punch = {});
Tween PunchScale(Object& object, Vec3 by, float seconds, Punch punch = {});
Tween PunchRotation(Object& object, Vec3 by, float seconds, Punch punch = {});
Tween ShakePosition(Object& object, Vec3 strength, float seconds, Shake shake = {});
Tween ShakeRotation(Object& object, Vec3 strength, float seconds, Shake shake = {});

// --- Components: anything with such a property ---

template <class T>
Tween Tint(T& target, Color to, float seconds) {
  return Field(target, target.color, to, seconds);
}

// Of a colour, or of a group.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
  if constexpr (requires { target.alpha; }) {
    return Field(target, target.alpha, alpha, seconds);
  } else {
    return Field(target, target.color.a, alpha, seconds);
  }
}

template <class T>
Tween Volume(T& target, float to, float seconds) {
  return To(target, [&target] { return target.Volume(); }, [&target](float v) { target.SetVolume(v); }, to, seconds);
}

template <class T>
Tween AnchoredMove(T& target, Vec2 to, float seconds) {
  const auto set = [&target](Vec2 position) { target.SetAnchoredPosition(position); };
  return To(target, [&target] { return target.AnchoredPosition(); }, set, to, seconds);
}

template <class T>
Tween AnchoredMoveX(T& target, float to, float seconds) {
  const auto set = [&target](float x) { target.SetAnchoredPosition({x, target.AnchoredPosition().y}); };
  return To(target, [&target] { return target.AnchoredPosition().x; }, set, to, seconds);
}

template <class T>
Tween AnchoredMoveY(T& target, float to, float seconds) {
  const auto set = [&target](float y) { target.SetAnchoredPosition({target.AnchoredPosition().x, y}); };
  return To(target, [&target] { return target.AnchoredPosition().y; }, set, to, seconds);
}

}  // namespace tween
}  // namespace engine
