/*
 * Builds the tweens that move, turn and scale objects. Each public function picks a Property and
 * hands it to one of a few makers: Change, Turn, Leap, Travel or Swing. These pass Make a closure
 * that reads the starting value when the tween starts and returns another that writes the value
 * for a share. The closures hold the object by reference, so they rely on the timeline checking
 * its target before it shows anything.
 */
#include "engine/tween/tween.h"

#include "engine/core/random.h"

namespace engine::tween {
namespace {

// One of an object's vectors.
struct Property {
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);

  Vec3 Of(const Object& object) const { return (object.*get)(); }
  void Set(Object& object, Vec3 value) const { (object.*set)(value); }
};

// The closures keep references to these, which works because they live as long as the program.
constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kEuler{&Object::Euler, &Object::SetEuler};
constexpr Property kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

using Axes = glm::bvec3;
constexpr Axes kX{true, false, false}, kY{false, true, false};
constexpr Axes kXy{true, true, false}, kXyz{true, true, true};

// Reads the property again at every update and replaces only the chosen axes, so MoveX and MoveY
// can run together on one object. With kX, a present (1, 2, 3) and a value of (9, 9, 9) give (9,
// 2, 3).
Tween Change(Object& object, const Property& property, Axes axes, Vec3 to, float seconds) {
  const auto set = [&object, &property, axes](Vec3 value) {
    property.Set(object, glm::mix(property.Of(object), value, axes));
  };
  return To(object, [&object, &property] { return property.Of(object); }, set, to, seconds);
}

// Writes all three angles, so two turns of one object do not combine. From 30, Past360 to 400
// turns by 370, while By 400 ends at 430.
Tween Turn(Object& object, const Property& euler, Vec3 angles, float seconds, RotateMode mode) {
  return Make(object, seconds, [&object, &euler, angles, mode]() -> Show {
    const Vec3 from = euler.Of(object);
    Vec3 to = mode == RotateMode::By ? from + angles : angles;
    if (mode == RotateMode::Shortest) {
      // The goal may lie outside 0 to 360: from 350 to 10 with a difference of 20, it is 370, so
      // the mix does not run back through 180.
      for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + DeltaAngle(from[axis], angles[axis]);
    }
    return [&object, &euler, from, to](float share) { euler.Set(object, Mix(from, to, share)); };
  });
}

Tween Leap(Object& object, const Property& position, Vec3 to, float height, int jumps, float seconds) {
  const auto begin = [=, &object, &position]() -> Show {
    return [=, &object, &position, from = position.Of(object)](float share) {
      // Clamped, so an ease that overshoots adds no extra hop, though Mix still follows it. With 2
      // jumps, share 0.25 gives hop 0.5, where 4 * 0.5 * 0.5 is 1 and the arc reaches `height`.
      // Hop 0 and hop 1 both give no rise, so each jump lands on the straight way.
      const float hop = Repeat(Clamp01(share) * static_cast<float>(std::max(jumps, 1)), 1);
      position.Set(object, Mix(from, to, share) + Vec3(0, 4 * height * hop * (1 - hop), 0));
    };
  };
  return Make(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Travel(Object& object, const Property& position, const Property& euler, std::vector<Vec3> points, float seconds,
             PathOptions options) {
  return Make(object, seconds, [&object, &position, &euler, points = std::move(points), options]() mutable -> Show {
    // The path has to start at the object, or it would jump there on the first update. This also
    // gives an empty list the one point that SplinePath needs.
    if (points.empty() || points.front() != position.Of(object)) points.insert(points.begin(), position.Of(object));
    SplinePath path(std::move(points), options.type, options.closed, options.resolution);
    return [&object, &position, &euler, path = std::move(path), options](float share) {
      position.Set(object, path.At(share));
      if (!options.faceAlong) return;
      constexpr float kLookAround = 0.005f;
      // Looks to both sides of the share. At clamps it, so at either end one side is the end
      // itself and the heading still has a length.
      const Vec2 heading = path.At(share + kLookAround) - path.At(share - kLookAround);
      // Without a heading the object keeps the rotation it had.
      if (heading == Vec2(0)) return;
      // A heading of (-1, 1) gets the same z angle as (1, 1), plus the half turn about y that
      // mirrors it. The z angle thus stays within a quarter turn of level.
      euler.Set(object, {0, heading.x < 0 ? 180 : 0, AngleOf({std::abs(heading.x), heading.y})});
    };
  });
}

// Swings through the offsets and back to the start. Each swing takes a little longer than the one before.
Tween Swing(Object& object, const Property& property, std::vector<Vec3> offsets, float seconds) {
  // The zeros at both ends make the first swing leave from the starting value and the last one
  // return to it.
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  const auto begin = [&object, &property, offsets = std::move(offsets)]() -> Show {
    return [&object, &property, offsets, from = property.Of(object)](float share) {
      const int swings = static_cast<int>(offsets.size()) - 1;
      // Three swings take 1 + 2 + 3 = 6 units. Share 0.5 is time 3; less the first swing's 1 that
      // leaves 2 of swing 2's 2 units, so the second offset is just reached.
      float time = share * static_cast<float>(swings * (swings + 1)) / 2;  // swing n takes n of these units
      int swing = 1;
      for (; swing < swings && time > static_cast<float>(swing); ++swing) time -= static_cast<float>(swing);
      const float along = Eased(Ease::OutQuad, time / static_cast<float>(swing));
      property.Set(object, from + Mix(offsets[swing - 1], offsets[swing], along));
    };
  };
  return Make(object, seconds, begin).SetEase(Ease::Linear);
}

// How strong each swing but the last, which goes home, still is: from 1 down toward 0.
std::vector<float> Strengths(int vibrato, float seconds) {
  // Vibrato 10 over 0.5 seconds makes 5 swings, with strengths 1, 0.8, 0.6 and 0.4; Swing adds the
  // fifth, back home.
  const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
  std::vector<float> strengths;
  for (int i = 0; i + 1 < swings; ++i) strengths.push_back(1 - static_cast<float>(i) / static_cast<float>(swings));
  return strengths;
}

std::vector<Vec3> PunchOffsets(Vec3 by, float seconds, Punch punch) {
  std::vector<Vec3> offsets;
  for (const float strength : Strengths(punch.vibrato, seconds)) {
    // The size before the push tells the side: even offsets go along `by`, odd ones against it.
    // With `by` 10, elasticity 0.5 and the strengths 1, 0.8, 0.6, 0.4 this gives 10, -4, 6, -2.
    offsets.push_back(by * strength * (offsets.size() % 2 == 0 ? 1 : -Clamp01(punch.elasticity)));
  }
  return offsets;
}

// The jolts are drawn when the tween is made, not when it starts, so every loop and restart
// repeats them.
std::vector<Vec3> ShakeOffsets(Vec3 size, float seconds, Shake shake) {
  std::vector<Vec3> offsets;
  float angle = RandomRange(0.f, 360.f);
  for (const float strength : Strengths(shake.vibrato, seconds)) {
    angle += 180 + RandomRange(-shake.randomness, shake.randomness);
    const Vec2 jolt = Direction(angle);
    // z follows the same jolt as x, each scaled by its own part of `size`; an axis of size 0 stays
    // still.
    offsets.push_back(size * Vec3(jolt, jolt.x) * (shake.fadeOut ? strength : 1));
  }
  return offsets;
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) { return Change(object, kPosition, kXyz, to, seconds); }
// The 0 for z is never written, since kXy masks it out.
Tween Move(Object& object, Vec2 to, float seconds) { return Change(object, kPosition, kXy, {to, 0}, seconds); }
// The number fills all three axes and the mask picks one.
Tween MoveX(Object& object, float to, float seconds) { return Change(object, kPosition, kX, Vec3(to), seconds); }
Tween MoveY(Object& object, float to, float seconds) { return Change(object, kPosition, kY, Vec3(to), seconds); }

Tween LocalMove(Object& object, Vec3 to, float seconds) { return Change(object, kLocalPosition, kXyz, to, seconds); }
Tween LocalMove(Object& object, Vec2 to, float seconds) {
  return Change(object, kLocalPosition, kXy, {to, 0}, seconds);
}
Tween LocalMoveX(Object& object, float to, float seconds) {
  return Change(object, kLocalPosition, kX, Vec3(to), seconds);
}
Tween LocalMoveY(Object& object, float to, float seconds) {
  return Change(object, kLocalPosition, kY, Vec3(to), seconds);
}

Tween Scale(Object& object, Vec3 to, float seconds) { return Change(object, kScale, kXyz, to, seconds); }
Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
Tween ScaleX(Object& object, float to, float seconds) { return Change(object, kScale, kX, Vec3(to), seconds); }
Tween ScaleY(Object& object, float to, float seconds) { return Change(object, kScale, kY, Vec3(to), seconds); }

Tween Rotate(Object& object, Vec3 angles, float seconds, RotateMode mode) {
  return Turn(object, kEuler, angles, seconds, mode);
}
Tween Rotate(Object& object, float angle, float seconds, RotateMode mode) {
  return Rotate(object, Vec3(0, 0, angle), seconds, mode);
}
Tween LocalRotate(Object& object, Vec3 angles, float seconds, RotateMode mode) {
  return Turn(object, kLocalEuler, angles, seconds, mode);
}
Tween LocalRotate(Object& object, float angle, float seconds, RotateMode mode) {
  return LocalRotate(object, Vec3(0, 0, angle), seconds, mode);
}

Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return Leap(object, kPosition, to, height, jumps, seconds);
}
Tween LocalJump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return Leap(object, kLocalPosition, to, height, jumps, seconds);
}

Tween Path(Object& object, std::vector<Vec3> points, float seconds, PathOptions options) {
  return Travel(object, kPosition, kEuler, std::move(points), seconds, options);
}
Tween LocalPath(Object& object, std::vector<Vec3> points, float seconds, PathOptions options) {
  // Position and angles are both local, so faceAlong measures its heading in the same space that
  // it turns in.
  return Travel(object, kLocalPosition, kLocalEuler, std::move(points), seconds, options);
}

Tween PunchPosition(Object& object, Vec3 by, float seconds, Punch punch) {
  // `seconds` sets the number of swings as well as the duration, so a longer punch swings more
  // often, not more slowly.
  return Swing(object, kLocalPosition, PunchOffsets(by, seconds, punch), seconds);
}
Tween PunchScale(Object& object, Vec3 by, float seconds, Punch punch) {
  // Offsets are added to the scale, not multiplied: 0.2 on a scale of 2 swings to 2.2.
  return Swing(object, kScale, PunchOffsets(by, seconds, punch), seconds);
}
Tween PunchRotation(Object& object, Vec3 by, float seconds, Punch punch) {
  return Swing(object, kLocalEuler, PunchOffsets(by, seconds, punch), seconds);
}
Tween ShakePosition(Object& object, Vec3 strength, float seconds, Shake shake) {
  return Swing(object, kLocalPosition, ShakeOffsets(strength, seconds, shake), seconds);
}
Tween ShakeRotation(Object& object, Vec3 strength, float seconds, Shake shake) {
  return Swing(object, kLocalEuler, ShakeOffsets(strength, seconds, shake), seconds);
}

}  // namespace engine::tween
