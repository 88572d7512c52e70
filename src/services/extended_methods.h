#pragma once

#include <initializer_list>

#include "engine/engine.h"

namespace engine {
class Body;
}

// Short cuts that every game uses. Shuffles and random picks are in engine/core/random.h.
namespace ExtendedMethods {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
inline Vec3 GetSignedVectorOne(Vec3 v) { return {engine::Sign(v.x), engine::Sign(v.y), engine::Sign(v.z)}; }
inline Vec3 Pow(Vec3 v, float power) { return glm::pow(v, Vec3(power)); }
inline bool isNearlyEqual(float value, float number, float epsilon) {
  return value >= number - epsilon && value <= number + epsilon;
}

// For x and y together, give Object::SetPosition or SetLocalPosition a Vec2.
inline void SetPositionX(Object& object, float x) { object.SetPosition(WithX(object.Position(), x)); }
inline void SetPositionY(Object& object, float y) { object.SetPosition(WithY(object.Position(), y)); }
inline void SetPositionZ(Object& object, float z) { object.SetPosition(WithZ(object.Position(), z)); }
inline void SetLocalPositionX(Object& object, float x) { object.SetLocalPosition(WithX(object.LocalPosition(), x)); }
inline void SetLocalPositionY(Object& object, float y) { object.SetLocalPosition(WithY(object.LocalPosition(), y)); }
inline void SetLocalPositionZ(Object& object, float z) { object.SetLocalPosition(WithZ(object.LocalPosition(), z)); }
inline void SetAngleZ(Object& object, float z) { object.SetEuler(WithZ(object.Euler(), z)); }
void SetVelocityX(engine::Body& body, float x);

// Calls back after `time` seconds, unless the owner's object is inactive now or is deactivated meanwhile.
engine::RoutineHandle Timeout(engine::Component& owner, float time, std::function<void()> callback);

// These two leave inactive descendants alone.
void DisableAllColliders2D(Object& object);
void RemoveAllMonoBehaviours(Object& object);  // the game's components; the engine's stay

void DestroyChildrenByName(Object& object, std::initializer_list<std::string_view> names);
// Copies each child of `source` under `parent`.
void AddChildrenOf(Object& parent, const Object& source, bool enable);

// A copy of the list in random order.
template <class List>
List RandomizeOrder(List list) {
  engine::Random::Shared().Shuffle(list);
  return list;
}

}  // namespace ExtendedMethods
