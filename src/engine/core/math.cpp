/*
 * Scalar, vector, angle and rotation helpers that keep no state: the velocity of SmoothDamp lives
 * with its caller. The private templates carry the work that the public overloads share. Angles
 * are brought into one turn by Repeat, and Direction is exact along the axes, which Rotated and
 * Heading rely on for exact quarter turns.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kNegligibleLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = Length(vector);
  return length > kNegligibleLength ? vector / length : Vector(0);
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test matters for a negative maxStep, which would otherwise divide by zero when from
  // equals to.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

template <class Value>
Value Damp(Value from, Value to, Value& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const Value offset = from - to;
  // This is the spring's closed-form solution rather than a small linear step, so a long frame
  // cannot make it diverge; a deltaTime of 0 leaves velocity as it was.
  const Value travel = (velocity + offset * stiffness) * deltaTime;
  velocity = (velocity - travel * stiffness) * decay;
  return to + (offset + travel) * decay;
}

}  // namespace

float SmoothStep(float from, float to, float t) { return Lerp(from, to, glm::smoothstep(0.f, 1.f, t)); }

// The tolerance is relative to the larger value: near 1000 a gap of 0.0005 passes, and near zero
// the allowance stops shrinking at 1e-9.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-3f}); }

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// C++ gives a remainder the sign of value: for -1 and 5 that is -1, and adding length makes it 4.
// The last remainder brings a sum such as 7 back to 2.
int Modulo(int value, int length) { return length == 0 ? 0 : (value % length + length) % length; }

float Repeat(float value, float length) {
  // Rounding can carry a tiny negative value up to length itself, so the result may equal length.
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the turn is 340, which becomes -20; a half turn stays +180.
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

Vec2 Direction(float angle) {
  // Along the axes exactly: code takes the sign of a heading straight up, whose x the cosine makes -4e-8.
  const float turn = Repeat(angle, 360);
  if (turn == 0) return {1, 0};
  if (turn == 90) return {0, 1};
  if (turn == 180) return {-1, 0};
  if (turn == 270) return {0, -1};
  return {std::cos(Radians(turn)), std::sin(Radians(turn))};
}

Vec2 Rotated(Vec2 vector, float angle) {
  const Vec2 x = Direction(angle);
  return x * vector.x + Vec2(-x.y, x.x) * vector.y;
}

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Vec2 ClampLength(Vec2 vector, float maxLength) { return StepTowards(Vec2(0), vector, maxLength); }

bool IsFinite(Vec2 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y); }
bool IsFinite(Vec3 vector) { return IsFinite(Vec2(vector)) && std::isfinite(vector.z); }

Quat FromAngle(float aboutZ) {
  // A quaternion holds the cosine and sine of half the angle, with w first here.
  const Vec2 half = Direction(aboutZ / 2);
  return {half.x, 0, 0, half.y};
}

Quat FromEuler(Vec3 angles) {
  if (angles.x == 0 && angles.y == 0) return FromAngle(angles.z);
  return glm::angleAxis(Radians(angles.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(angles.x), Vec3(1, 0, 0)) *
         FromAngle(angles.z);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push this just past 1, where asin would give NaN.
  const float sinX = Clamp(-m[2][1], -1, 1);
  // Looking straight up or down, turns about y and z are the same turn: y takes all of it.
  const bool locked = std::abs(sinX) > 0.99999f;
  const Vec3 angles(Degrees(std::asin(sinX)), locked ? AngleOf({m[0][0], -m[0][2]}) : AngleOf({m[2][2], m[2][0]}),
                    locked ? 0 : AngleOf({m[1][1], m[0][1]}));
  // A whole number of degrees comes back as it was set, not a hair to either side of a bound that a game tests.
  constexpr float kSettle = 1e-3f;  // degrees, far more than a round trip through a quaternion is out
  const auto wrap = [](float angle) {
    const float whole = std::round(angle), settled = std::abs(angle - whole) < kSettle ? whole : angle;
    // Wraps -90 to 270; abs turns a negative zero into plain zero.
    return settled < 0 ? settled + 360 : std::abs(settled);
  };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

// ToEuler settles whole degrees, so they can hit Direction's exact cases.
Vec2 Heading(Quat rotation) { return Direction(ToEuler(rotation).z); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

}  // namespace engine
