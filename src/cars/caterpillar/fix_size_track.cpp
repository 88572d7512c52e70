/*
 * Fits a belt to the size of its wheels. A new size arrives through
 * SetNewPointsPositionByWheelSize, and Resize scales the belt points around their wheel and widens
 * the background line to match. The scene events decide whether the points follow their wheels: on
 * the track the FixPositions components run, elsewhere they are switched off after a short wait.
 * Each switch back on measures the offsets again, so that a resize made meanwhile is kept.
 */
#include "cars/caterpillar/fix_size_track.h"

#include "cars/caterpillar/fix_positions.h"
#include "engine/engine.h"
#include "engine/render/shapes/line_renderer.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {
namespace {

constexpr float kSettleSeconds = 1;  // in the garage, the points rest once the car has settled on its platform

float StartWidth(const engine::LineRenderer& line) {
  return line.width * (line.widthCurve.keys.empty() ? 1 : line.widthCurve.Evaluate(0));
}

float EndWidth(const engine::LineRenderer& line) {
  return line.width * (line.widthCurve.keys.empty() ? 1 : line.widthCurve.Evaluate(1));
}

void SetWidths(engine::LineRenderer& line, float start, float end) {
  // With the width at 1, the curve holds the real widths, so StartWidth and EndWidth read back
  // just what was set.
  line.width = 1;
  line.widthCurve = engine::Curve::Linear({0, start}, {1, end});
}

}  // namespace

void TrackAttributes::Describe(engine::Type<TrackAttributes>& type) {
  type.Field("position", &TrackAttributes::position)
      .Field("oneSidePoints", &TrackAttributes::oneSidePoints)
      .Field("pointsParent", &TrackAttributes::pointsParent, engine::Required)
      .Field("wheel", &TrackAttributes::wheel)
      .Field("isMiddleWheel", &TrackAttributes::isMiddleWheel);
}

void FixSizeTrack::Describe(engine::Type<FixSizeTrack>& type) {
  type.Field("trackAttributeses", &FixSizeTrack::trackAttributeses)
      .Field("hasMiddleWheel", &FixSizeTrack::hasMiddleWheel)
      .Field("shouldCutByTwo", &FixSizeTrack::shouldCutByTwo)
      .Field("lineRendererOfBgPoints", &FixSizeTrack::lineRendererOfBgPoints)
      .Field("_frontWheelDelta", &FixSizeTrack::_frontWheelDelta, engine::ReadOnly)
      .Field("_backWheelDelta", &FixSizeTrack::_backWheelDelta, engine::ReadOnly)
      .Action("SwitchOnFixPosition", &FixSizeTrack::SwitchOnFixPosition)
      .Action("SwitchOffFixPosition", &FixSizeTrack::SwitchOffFixPosition);
}

void FixSizeTrack::OnStart() {
  if (!lineRendererOfBgPoints) return;
  // Later deltas are added to these first widths, so they don't pile up: from 0.5, a delta of 0.2
  // gives 0.7 and a following 0.1 gives 0.6.
  _defoultBgPointsWidthStart = StartWidth(*lineRendererOfBgPoints);
  _defoultBgPointsWidthEnd = EndWidth(*lineRendererOfBgPoints);
}

void FixSizeTrack::OnEnable() {
  // Only the first enable gathers the components; later ones use the same list.
  if (!std::exchange(_collected, true)) {
    for (const TrackAttributes& attributes : trackAttributeses) {
      if (!attributes.wheel) continue;
      if (const auto fix = attributes.wheel->Get<Track::FixPositions>()) _fixPositionses.push_back(fix);
    }
  }
  // Off the road the points rest, however late the car is shown after its scene has loaded.
  if (SceneTransition::IsTrack()) {
    SwitchOnFixPosition();
  } else {
    SwitchOffFixPosition();
  }
  SceneTransition::onCarsTrackLoaded.AddListener(this, &FixSizeTrack::SwitchOnFixPosition);
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &FixSizeTrack::SwitchOffFixPosition);
}

void FixSizeTrack::OnDisable() {
  SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this);
  SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
}

void FixSizeTrack::SwitchOnFixPosition() {
  // Stops a switch-off that is still waiting, which would otherwise halt the points on the track.
  CancelCall("PositionsOff");
  for (const engine::Ref<Track::FixPositions>& fix : _fixPositionses) {
    // Components that still run keep their offsets; only those that were off are measured again.
    if (!fix || fix->IsEnabled()) continue;
    fix->SetEnabled(true);
    fix->SetNewOffset();
  }
}

void FixSizeTrack::SwitchOffFixPosition() {
  CancelCall("PositionsOff");
  CallAfter("PositionsOff", kSettleSeconds, &FixSizeTrack::PositionsOff);
}

void FixSizeTrack::PositionsOff() {
  for (const engine::Ref<Track::FixPositions>& fix : _fixPositionses) {
    if (!fix || !fix->IsEnabled()) continue;
    // SetNewOffset raises this again, so enabling the component alone doesn't set the points
    // moving.
    fix->canUpdate = false;
    fix->SetEnabled(false);
  }
}

void FixSizeTrack::SetNewPointsPositionByWheelSize(WheelPosition position, float delta) {
  for (const TrackAttributes& attributes : trackAttributeses) {
    if (attributes.position != position) continue;
    if (position == WheelPosition::Rear) {
      _isBackWheelSet = true;
      _backWheelDelta = delta;
    } else if (position == WheelPosition::Front) {
      _isFrontWheelSet = true;
      _frontWheelDelta = delta;
    }
    // Comes after the delta is stored, because Resize reads both stored deltas for the middle
    // points.
    Resize(attributes, delta);
  }
}

void FixSizeTrack::Resize(const TrackAttributes& attributes, float delta) {
  engine::Object& parent = *attributes.pointsParent;
  if (attributes.wheel) {
    parent.SetPosition(attributes.wheel->Position());
  } else {
    parent.SetPosition(Owner().LocalPosition());
  }
  for (const engine::Ref<engine::Object>& point : attributes.oneSidePoints) {
    // The points join the parent only for the scaling. It still has its last scale as they join,
    // so sizes replace each other: a point 1 unit from the wheel goes to 1.2 for a delta of 0.2,
    // and to 1.1 for a later 0.1, if the parent began at scale 1.
    if (point) point->SetParent(parent, engine::Keep::WorldPose);
  }
  const float grown = 1 + delta;
  // Middle points change in height only and keep their spread along the parent's x axis.
  parent.SetLocalScale(attributes.isMiddleWheel ? engine::Vec3(parent.LocalScale().x, grown, 1)
                                                : engine::Vec3(grown, grown, 1));
  for (const engine::Ref<engine::Object>& point : attributes.oneSidePoints) {
    if (!point) continue;
    point->SetParent(Owner(), engine::Keep::WorldPose);
    // Keeps the new place but drops the scale that the point took over from the parent.
    point->SetLocalScale(1);
  }
  if (attributes.isMiddleWheel) return;

  if (lineRendererOfBgPoints) {
    engine::LineRenderer& line = *lineRendererOfBgPoints;
    const WheelPosition at = attributes.position;
    // Both widths are read first, since SetWidths writes both and the end that isn't changed must
    // keep its own.
    float start = StartWidth(line), end = EndWidth(line);
    if (at == WheelPosition::Front || (at == WheelPosition::MiddleRear && !hasMiddleWheel)) {
      end = _defoultBgPointsWidthEnd + delta;
    }
    if (at == WheelPosition::Rear || (at == WheelPosition::MiddleFront && !hasMiddleWheel)) {
      start = _defoultBgPointsWidthStart + delta;
    }
    SetWidths(line, start, end);
  }

  // Without a middle wheel, the middle points take the larger delta once both outer wheels are
  // known: 0.1 in front and 0.3 behind give 0.3. The inner calls return before reaching this step,
  // so the recursion goes one level deep.
  if (!hasMiddleWheel && _isFrontWheelSet && _isBackWheelSet) {
    const float larger = std::max(_frontWheelDelta, _backWheelDelta);
    for (const TrackAttributes& middle : trackAttributeses) {
      if (middle.isMiddleWheel) Resize(middle, larger);
    }
  }
}

ENGINE_COMPONENT(FixSizeTrack);

}  // namespace Roadvale
