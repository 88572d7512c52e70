#pragma once

#include <vector>

#include "cars/car/car_view.h"
#include "engine/engine.h"

namespace engine {
class LineRenderer;
}

namespace Roadvale::Track {
class FixPositions;
}

namespace Roadvale {

// The points of a belt that go round one wheel.
struct TrackAttributes {
  static void Describe(engine::Type<TrackAttributes>& type);

  WheelPosition position = WheelPosition::Front;
  std::vector<engine::Ref<engine::Object>> oneSidePoints;
  engine::Ref<engine::Object> pointsParent;  // a spare object, scaled to spread the points
  engine::Ref<engine::Object> wheel;         // may be absent: then the belt object's own place is the centre
  bool isMiddleWheel = false;
};

// Reshapes a belt when the garage puts on a wheel of another size: the points round that wheel move out from its
// middle in proportion. On the road its wheels hold their points; in the garage the points rest where they began.
class FixSizeTrack final : public engine::Component {
 public:
  static void Describe(engine::Type<FixSizeTrack>& type);

  // `delta` is the wheel's change of size: 0.2 is a fifth larger.
  void SetNewPointsPositionByWheelSize(WheelPosition position, float delta);
  void SwitchOnFixPosition();
  void SwitchOffFixPosition();

  std::vector<TrackAttributes> trackAttributeses;
  bool hasMiddleWheel = false;
  bool shouldCutByTwo = false;  // the garage halves a wheel's change for this belt
  engine::Ref<engine::LineRenderer> lineRendererOfBgPoints;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Resize(const TrackAttributes& attributes, float delta);
  void PositionsOff();

  std::vector<engine::Ref<Track::FixPositions>> _fixPositionses;
  bool _collected = false;
  bool _isBackWheelSet = false, _isFrontWheelSet = false;
  float _backWheelDelta = 0, _frontWheelDelta = 0;
  float _defoultBgPointsWidthStart = 0, _defoultBgPointsWidthEnd = 0;
};

}  // namespace Roadvale
