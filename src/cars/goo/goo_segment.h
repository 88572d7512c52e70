#pragma once

#include "cars/goo/goo_stick_trigger.h"
#include "engine/core/curve.h"
#include "engine/render/shapes/line_renderer.h"
#include "services/sound/clip_list.h"

namespace Roadvale::_RaceGeneration {
class TrackPiece;
}

namespace Roadvale::Goo {

// A strand of goo between two ends, drawn as a line that thins as it stretches. One end sticks to a wheel or the road;
// past `_unstickDistance` it lets go, snaps back with a puff, and is ready again.
class GooSegment final : public engine::Component {
 public:
  static void Describe(engine::Type<GooSegment>& type);

  // Both ends are there: one may go before the strand as the ride is left.
  bool HasEnds() const { return _startStickTrigger && _endStickTrigger; }
  engine::Object& StartPoint() const { return _startStickTrigger->Owner(); }
  engine::Object& EndPoint() const { return _endStickTrigger->Owner(); }
  bool IsConnected() const { return _isConnected; }
  void SetIsConnected(bool connected) { _isConnected = connected; }
  float Width() const { return _width; }
  void SetWidth(float width) { _width = width; }
  StickToObjects StickToObject() const;
  void SetStickToObject(StickToObjects target);
  bool StartStickTriggerActive() const { return _startStickTrigger && _startStickTrigger->IsActive(); }
  void SetStartStickTriggerActive(bool active);
  bool EndStickTriggerActive() const { return _endStickTrigger && _endStickTrigger->IsActive(); }
  void SetEndStickTriggerActive(bool active);
  bool IsConnectedToWheel() const { return !EndStickTriggerActive(); }
  GooStickTrigger* StickTrigger() const { return stickTrigger.Get(); }

  void Stick(engine::Object& end, engine::Collider& collider);
  void UnStick();
  void Break();
  void ToStartPoint(engine::Listener<> onComplete);
  void ToEndPoint(engine::Listener<> onComplete);
  void ResetSegment();
  void ResetSignal();
  void ReturnYourGooSegmants();
  // How far it is stretched: 0 up to `_width` long, then 1 - `_width` / length.
  float GetLerpValue(float distance) const;

  // Set by a connector, which resets the other half with this one.
  std::function<void(GooSegment&)> resetSignalAction;
  int UnsticksCounter() const { return unsticksCounter; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void ChooseStickTrigger();
  void ListenForReturn(bool listen);

  engine::Ref<GooStickTrigger> _startStickTrigger, _endStickTrigger;
  engine::Ref<GooStickTrigger> stickTrigger, _originStickTrigger;
  bool _isConnected = false, _originIsConnected = false;
  int _lineRendererPositions = 11;
  float _width = 0.5f, _originWidth = 0.5f;  // units: the rest width, and the length it takes unstretched
  float _unstickDistance = 5;                // units
  int _unsticksToDestroy = -1;               // lets-go before it resets itself; below 1, never
  int unsticksCounter = 0;
  bool isUnstickComplete = true;
  engine::Curve _normalCurve, _stretchedCurve, _stretchedConnectedCurve;
  engine::Curve _currentCurve, _originCurrentCurve;
  Kivo::Common::Audio::Clip stickSound, unstickSound;
  engine::Ref<_RaceGeneration::TrackPiece> _trackPieceParent;
  engine::Ref<engine::LineRenderer> _lineRenderer;
  std::vector<engine::Vec3> positions;
  bool _listening = false;
};

}  // namespace Roadvale::Goo
