#include "boats/camera/link_position_camera.h"

#include "boats/boat/boat_data.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Game::Reusable::LinkPos {
namespace {

using engine::Vec2;
using Games::Boats::BoatDrag;

constexpr float kFadeSeconds = 1;
constexpr float kLookAhead = 3;
constexpr float kLookAheadSpeed = 3;  // the least that counts as sailing
constexpr float kHeldFactor = -0.25f;
constexpr float kIdleDecay = 0.8f;
constexpr float kLookRate = 0.02f;  // shares of the way in a frame
constexpr float kRecentreRate = 0.04f;
constexpr float kSettleRate = 0.06f;

}  // namespace

void LinkPositionCamera::Describe(engine::Type<LinkPositionCamera>& type) {
  // Early, so that followers which move themselves see where it is in this frame.
  type.Base<LinkPosition>()
      .Field("xLimitation", &LinkPositionCamera::xLimitation)
      .Field("xLimitMinMax", &LinkPositionCamera::xLimitMinMax)
      .Field("yOffset", &LinkPositionCamera::yOffset)
      .Field("yParallax", &LinkPositionCamera::yParallax)
      .Field("yLimitMinMax", &LinkPositionCamera::yLimitMinMax)
      .Field("yCurve", &LinkPositionCamera::yCurve)
      .Field("boatOffsetEnabled", &LinkPositionCamera::boatOffsetEnabled)
      .Property("isZooming", [](const LinkPositionCamera& camera) { return camera._zoom.IsPlaying(); })
      .Action("ChangeYOffset", &LinkPositionCamera::ChangeYOffset)
      .Action("ResetXEnabled", &LinkPositionCamera::ResetXEnabled)
      .Action("ResetYParallax", &LinkPositionCamera::ResetYParallax)
      .StepOrder(-60);
}
ENGINE_COMPONENT(LinkPositionCamera);

void LinkPositionCamera::OnCreate() {
  Instance = this;
  _camera = Get<engine::Camera>();
  _initialZoom = _zoomGoal = _camera->orthographicSize;
  if (BoatData::instance && BoatData::instance->currentBoatView) {
    yOffset += BoatData::instance->currentBoatView->resetCameraYOffset;
  }
}

void LinkPositionCamera::SetTarget(engine::Object& followed, bool fade) {
  target = followed;
  _targetBoat = followed.Get<BoatDrag>();
  _settingElapsed = fade ? std::optional(0.f) : std::nullopt;
  _settingSeconds = kFadeSeconds;
  _settingFrom = Owner().Position2D();
  _standsAtTarget = false;
  _passing.clear();
}

void LinkPositionCamera::ComeClose(engine::Object& followed, float size, float seconds, std::vector<engine::Rect> parts,
                                   float corner) {
  SetTarget(followed, true);
  _settingSeconds = seconds;
  _passing = std::move(parts);
  _passingCorner = corner;
  ZoomOut(Zoom(), size, seconds);
}

void LinkPositionCamera::GlideTo(engine::Object& lookout, float size, float seconds) {
  SetTarget(lookout, true);
  _settingSeconds = seconds;
  _standsAtTarget = true;
  _boatOffset = 0;
  ZoomOut(Zoom(), size, seconds);
}

void LinkPositionCamera::SetTarget(Vec2 point) {
  target = nullptr;
  _targetBoat = nullptr;
  _standsAtTarget = false;
  Owner().SetPosition(point);
  UpdateSubscribes();
}

void LinkPositionCamera::ZoomOut(float from, float to, float duration) {
  _zoom.Kill();
  _camera->orthographicSize = from;
  _zoomGoal = to;
  _zoom = engine::tween::Field(_camera, _camera->orthographicSize, to, duration).SetEase(engine::Ease::Linear);
}

void LinkPositionCamera::UpdatePosition() {
  const Vec2 followed = target->Position2D();
  Vec2 goal = followed;
  if (!_standsAtTarget) {
    goal = {xLimitation ? engine::Clamp(followed.x, xLimitMinMax.x, xLimitMinMax.y) : followed.x,
            HeightFor(followed.y)};
    _boatOffset = boatOffsetEnabled ? engine::Lerp(_boatOffset, LookAheadGoal(), kLookRate)
                                    : engine::Lerp(_boatOffset, 0, kRecentreRate);
    goal.x += _boatOffset;
  }

  if (_settingElapsed) {
    *_settingElapsed += engine::DeltaTime();
    goal = engine::Lerp(_settingFrom, goal, engine::Eased(engine::Ease::InOutSine, *_settingElapsed / _settingSeconds));
    if (*_settingElapsed >= _settingSeconds) _settingElapsed.reset();
  }
  goal.y += Lift(goal);
  MoveTo(goal);
}

// A part leaves the view for good through its left edge, as the boat sails on; the view rises at once as far as the
// tallest of those still in view needs, since they all pass under the left corner on their way out, and sinks back
// smoothly once they have gone.
float LinkPositionCamera::Lift(Vec2 goal) {
  if (_passing.empty() && _lift == 0) return 0;
  const float size = Zoom();
  const float left = goal.x - size * Aspect();
  std::erase_if(_passing, [left](const engine::Rect& part) { return part.max.x <= left; });
  float needed = 0;
  for (const engine::Rect& part : _passing) {
    needed = std::max(needed, part.max.y + 2 * size * _passingCorner - size - goal.y);
  }
  _lift = needed >= _lift ? needed : engine::Lerp(_lift, needed, kSettleRate);
  if (_lift < 1e-3f) _lift = 0;
  return _lift;
}

LinkPositionCamera::Framing LinkPositionCamera::Fit(float x, float size, float aspect, float left, float right) {
  const float halfWidth = size * aspect;
  if (right - left <= 2 * halfWidth) return {engine::Clamp(x, right - halfWidth, left + halfWidth), size};
  return {(left + right) / 2, (right - left) / 2 / aspect};
}

// Upright, as a view of aspect 1.
LinkPositionCamera::View LinkPositionCamera::Fit(Vec2 centre, float size, float aspect, const engine::Rect& frame) {
  const Framing upright = Fit(centre.y, size, 1, frame.min.y, frame.max.y);
  const Framing across = Fit(centre.x, upright.size, aspect, frame.min.x, frame.max.x);
  return {{across.x, Fit(upright.x, across.size, 1, frame.min.y, frame.max.y).x}, across.size};
}

// The squares and the strip grow with the view and move with it: so the view is fitted again, to reach above the
// highest part under either square by a square's side and beyond the farthest part in the strip by its width, until it
// stays. Each round's change is a part of the last one's, as small as the squares and the strip are beside the view.
LinkPositionCamera::View LinkPositionCamera::Fit(Vec2 centre, float size, float aspect, const engine::Rect& frame,
                                                 std::span<const engine::Rect> parts, Clear clear) {
  constexpr int kRounds = 32;
  constexpr float kSettled = 1e-4f;
  View view = Fit(centre, size, aspect, frame);
  for (int round = 0; round < kRounds; ++round) {
    const float side = 2 * view.size * clear.corner;
    const float strip = 2 * view.size * clear.ahead;
    const float left = view.centre.x - view.size * aspect;
    const float right = view.centre.x + view.size * aspect;
    engine::Rect reach = frame;
    for (const engine::Rect& part : parts) {
      if (part.min.x < left + side || part.max.x > right - side) reach.max.y = std::max(reach.max.y, part.max.y + side);
      if (part.max.x > right - strip) reach.max.x = std::max(reach.max.x, part.max.x + strip);
    }
    View next = Fit(view.centre, view.size, aspect, reach);
    if (clear.middle > 0 && clear.middle < aspect) {
      const Framing inner = Fit(next.centre.x, next.size, clear.middle, frame.min.x, frame.max.x);
      next = {{inner.x, next.centre.y}, inner.size};
    }
    const bool settled = next.size - view.size < kSettled && engine::Distance(next.centre, view.centre) < kSettled;
    view = next;
    if (settled) break;
  }
  return view;
}

// Each round moves away from one landmark or settles it, and fits again: so it ends within twice as many rounds as
// there are landmarks. A landmark that stands over the frame is taken in whole. One beyond it that the view cuts at a
// side, or that lies under a corner, is left out of view, once, as long as the frame leaves room and the view has not
// moved away from the other side; one under a corner that stays in view is taken in, which raises the view.
LinkPositionCamera::View LinkPositionCamera::Fit(Vec2 centre, float size, float aspect, const engine::Rect& frame,
                                                 std::span<const engine::Rect> parts, Clear clear,
                                                 std::span<const engine::Rect> landmarks) {
  std::vector<engine::Rect> framed(parts.begin(), parts.end());
  std::vector<bool> settled(landmarks.size(), false);
  std::vector<bool> avoided(landmarks.size(), false);  // moved away from once already
  engine::Rect reach = frame;
  float away = 0;  // the way the view has moved away from a landmark: below 0 to the left, above to the right
  View view = Fit(centre, size, aspect, reach, framed, clear);
  for (size_t round = 0; round < 2 * landmarks.size() + 1; ++round) {
    const engine::Rect shown{view.centre - Vec2(view.size * aspect, view.size),
                             view.centre + Vec2(view.size * aspect, view.size)};
    const float side = 2 * view.size * clear.corner;
    bool changed = false;
    for (size_t i = 0; i < landmarks.size() && !changed; ++i) {
      const engine::Rect& mark = landmarks[i];
      const bool inView =
          mark.max.x > shown.min.x && mark.min.x < shown.max.x && mark.max.y > shown.min.y && mark.min.y < shown.max.y;
      if (settled[i] || !inView) continue;
      const bool over = mark.min.x < frame.max.x && mark.max.x > frame.min.x;
      const bool high = mark.max.y > shown.max.y - side;
      const bool cutRight = mark.max.x > shown.max.x || (high && mark.max.x > shown.max.x - side);
      const bool cutLeft = mark.min.x < shown.min.x || (high && mark.min.x < shown.min.x + side);
      changed = true;
      const bool mayAvoid = !over && !avoided[i];
      avoided[i] = true;
      if (mayAvoid && cutRight && away <= 0 && reach.max.x <= mark.min.x) {
        centre = {view.centre.x - (shown.max.x - mark.min.x), view.centre.y};
        size = view.size;
        away = -1;
      } else if (mayAvoid && cutLeft && away >= 0 && reach.min.x >= mark.max.x) {
        centre = {view.centre.x + (mark.max.x - shown.min.x), view.centre.y};
        size = view.size;
        away = 1;
      } else {
        settled[i] = true;
        if (!over && !((cutRight || cutLeft) && high)) continue;
        framed.push_back({mark.min - clear.margin, mark.max + clear.margin});
        reach = reach.Including(framed.back());
      }
    }
    if (!changed) break;
    view = Fit(centre, size, aspect, reach, framed, clear);
  }
  return view;
}

float LinkPositionCamera::HeightFor(float targetY) const {
  const float share = engine::InverseLerp(yLimitMinMax.x, yLimitMinMax.y, yOffset + targetY * yParallax);
  return engine::Lerp(yLimitMinMax.x, yLimitMinMax.y, yCurve.Evaluate(share));
}

float LinkPositionCamera::LookAheadGoal() const {
  if (!_targetBoat) return 0;
  const float speed = _targetBoat->rigid->Velocity().x;
  const bool held = _targetBoat->isDraging;
  if (std::abs(speed) >= kLookAheadSpeed) return engine::Sign(speed) * kLookAhead * (held ? kHeldFactor : 1);
  if (_targetIsland && !held) return _targetIsland->Position().x - _targetBoat->Owner().Position().x;
  return _boatOffset * kIdleDecay;
}

}  // namespace Game::Reusable::LinkPos
