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
  _settingFrom = Owner().Position2D();
}

void LinkPositionCamera::SetTarget(Vec2 point) {
  target = nullptr;
  _targetBoat = nullptr;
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
  Vec2 goal{xLimitation ? engine::Clamp(followed.x, xLimitMinMax.x, xLimitMinMax.y) : followed.x,
            HeightFor(followed.y)};

  _boatOffset = boatOffsetEnabled ? engine::Lerp(_boatOffset, LookAheadGoal(), kLookRate)
                                  : engine::Lerp(_boatOffset, 0, kRecentreRate);
  goal.x += _boatOffset;

  if (_settingElapsed) {
    *_settingElapsed += engine::DeltaTime();
    goal = engine::Lerp(_settingFrom, goal, engine::Eased(engine::Ease::InOutSine, *_settingElapsed / kFadeSeconds));
    if (*_settingElapsed >= kFadeSeconds) _settingElapsed.reset();
  }
  MoveTo(goal);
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
    const View next = Fit(view.centre, view.size, aspect, reach);
    const bool settled = next.size - view.size < kSettled && engine::Distance(next.centre, view.centre) < kSettled;
    view = next;
    if (settled) break;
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
