#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Angles are degrees, anticlockwise, with y up. Nothing here yields NaN for finite input.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;  // converts to Vec2 by dropping z
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

// Unlike std::clamp, this accepts crossed limits: the lower one is tested first.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);
int RoundToInt(float value);  // ties go to the even number

// The remainder that is never negative; 0 for a length of 0.
int Modulo(int value, int length);
float Repeat(float value, float length);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// A critically damped spring that reaches `to` in about `smoothTime` seconds. The caller keeps `velocity`.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

float DeltaAngle(float from, float to);  // the shortest turn, -180 to 180
float LerpAngle(float from, float to, float t);
float AngleOf(Vec2 direction);  // from +x, -180 to 180
Vec2 Direction(float angle);
Vec2 Rotated(Vec2 vector, float angle);

inline float Length(Vec2 vector) { return glm::length(vector); }
inline float Length(Vec3 vector) { return glm::length(vector); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
bool IsFinite(Vec2 vector);
bool IsFinite(Vec3 vector);

Quat FromAngle(float aboutZ);
Quat FromEuler(Vec3 angles);  // turns about z, then x, then y
Vec3 ToEuler(Quat rotation);  // each from 0 to 360; a whole number of degrees comes back exactly
// Where a turn about z takes +x: exact along the axes, so that a heading straight up has an x of 0.
Vec2 Heading(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return r.min.x <= max.x && r.max.x >= min.x && r.min.y <= max.y && r.max.y >= min.y;
  }
  Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
  Rect Including(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  // Where the ray's line meets the plane at that depth; the origin when it runs alongside.
  Vec3 AtDepth(float z) const {
    return direction.z == 0 ? origin : origin + direction * ((z - origin.z) / direction.z);
  }
};

}  // namespace engine
