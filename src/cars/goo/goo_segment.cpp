/*
 * Draws a strand of goo between two trigger points and lets one end stick, stretch and snap back.
 * Stick fastens the end to whatever it touched, OnFrame redraws the line and calls UnStick when it
 * is too long, and UnStick brings the end home and arms it again, or returns the whole strand
 * after enough tears. stickTrigger is the end now in use, and most of the class works through it.
 * OnEnable records the starting state that ResetSegment restores, and resetSignalAction tells an
 * owner, such as GooConnector, that this strand has gone back.
 */
#include "cars/goo/goo_segment.h"

#include "cars/car/car_view.h"
#include "cars/car/car_wheel.h"
#include "cars/track/track_piece.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "services/sound/sounds_player.h"

namespace Roadvale::Goo {

namespace {
constexpr int kKeys = 3;  // a width curve has a start, a middle and an end

// Full width along the whole strand. Its three keys are also the slots that Mixed fills in.
engine::Curve Flat() { return {{{0, 1}, {0.5f, 1}, {1, 1}}}; }

// Blends key by key, slopes included: values 1 and 0.2 with a share of 0.25 give 0.8. Where either
// curve has fewer than three keys, the flat value 1 stays; further keys are not read.
engine::Curve Mixed(const engine::Curve& from, const engine::Curve& to, float share) {
  engine::Curve mixed = Flat();
  for (int i = 0; i < kKeys && i < int(from.keys.size()) && i < int(to.keys.size()); ++i) {
    const auto& a = from.keys[i];
    const auto& b = to.keys[i];
    mixed.keys[i] = {engine::Lerp(a.time, b.time, share), engine::Lerp(a.value, b.value, share),
                     engine::Lerp(a.slopeIn, b.slopeIn, share), engine::Lerp(a.slopeOut, b.slopeOut, share)};
  }
  return mixed;
}
}  // namespace

void GooSegment::Describe(engine::Type<GooSegment>& type) {
  type.Field("_startStickTrigger", &GooSegment::_startStickTrigger, engine::Required)
      .Field("_endStickTrigger", &GooSegment::_endStickTrigger, engine::Required)
      .Field("_isConnected", &GooSegment::_isConnected)
      .Field("_lineRendererPositions", &GooSegment::_lineRendererPositions)
      .Field("_width", &GooSegment::_width)
      .Field("_unstickDistance", &GooSegment::_unstickDistance)
      .Field("_unsticksToDestroy", &GooSegment::_unsticksToDestroy)
      .Field("unsticksCounter", &GooSegment::unsticksCounter)
      .Field("isUnstickComplete", &GooSegment::isUnstickComplete)
      .Field("_normalCurve", &GooSegment::_normalCurve)
      .Field("_stretchedCurve", &GooSegment::_stretchedCurve)
      .Field("_stretchedConnectedCurve", &GooSegment::_stretchedConnectedCurve)
      .Field("stickSound", &GooSegment::stickSound)
      .Field("unstickSound", &GooSegment::unstickSound)
      .Field("_trackPieceParent", &GooSegment::_trackPieceParent);
}

// With no trigger chosen the answer falls back to the rear wheel.
StickToObjects GooSegment::StickToObject() const {
  return stickTrigger ? stickTrigger->StickToObject() : StickToObjects::RearWheel;
}
void GooSegment::SetStickToObject(StickToObjects target) {
  if (stickTrigger) stickTrigger->SetStickToObject(target);
}

// Turning a trigger on also makes it the current one, but turning it off leaves stickTrigger as it
// is. So GooConnector can switch one end on and the other off in either order.
void GooSegment::SetStartStickTriggerActive(bool active) {
  if (!_startStickTrigger) return;
  if (active) stickTrigger = _startStickTrigger;
  _startStickTrigger->SetIsActive(active);
}
void GooSegment::SetEndStickTriggerActive(bool active) {
  if (!_endStickTrigger) return;
  if (active) stickTrigger = _endStickTrigger;
  _endStickTrigger->SetIsActive(active);
}

// How stretched the strand is: 0 up to a distance equal to its width, then rising towards 1. A
// width of 2 gives 0.5 at distance 4 and 0.75 at distance 8. The test for 0 keeps a strand of no
// width from dividing by zero.
float GooSegment::GetLerpValue(float distance) const {
  return distance < _width || distance <= 0 ? 0 : 1 - _width / distance;
}

// With both ends active, or neither, stickTrigger keeps the value it had.
void GooSegment::ChooseStickTrigger() {
  const bool start = StartStickTriggerActive(), end = EndStickTriggerActive();
  if (start && end) {
    engine::LogError("There is should be only one active stick trigger");
  } else if (start) {
    stickTrigger = _startStickTrigger;
  } else if (end) {
    stickTrigger = _endStickTrigger;
  }
}

void GooSegment::OnCreate() {
  _lineRenderer = Get<engine::LineRenderer>();
  if (!_lineRenderer) _lineRenderer = Owner().Add<engine::LineRenderer>();
  _lineRenderer->worldSpace = true;
  _lineRenderer->roundCaps = true;
}

void GooSegment::OnEnable() {
  // Must come before _originStickTrigger is taken below, or a reset would restore the wrong end.
  ChooseStickTrigger();
  _currentCurve = Flat();
  _startStickTrigger->OnEnter.AddListener(this, &GooSegment::Stick);
  _endStickTrigger->OnEnter.AddListener(this, &GooSegment::Stick);
  _lineRenderer->widthCurve = _currentCurve;
  // At least two points, because OnFrame divides by the count less one.
  positions.assign(std::max(2, _lineRendererPositions), engine::Vec3(0));
  if (!_trackPieceParent) _trackPieceParent = Owner().GetInParents<_RaceGeneration::TrackPiece>();
  // Taken anew at each enabling, so a reset goes back to the state at the latest one.
  _originStickTrigger = stickTrigger;
  _originIsConnected = _isConnected;
  _originWidth = _width;
  _originCurrentCurve = _currentCurve;
}

void GooSegment::OnDisable() {
  if (_startStickTrigger) _startStickTrigger->OnEnter.RemoveListener(this, &GooSegment::Stick);
  if (_endStickTrigger) _endStickTrigger->OnEnter.RemoveListener(this, &GooSegment::Stick);
  ListenForReturn(false);
}

void GooSegment::ListenForReturn(bool listen) {
  // Stick asks for this at each catch; the flag keeps the listeners from being added twice.
  if (listen == _listening) return;
  _listening = listen;
  if (auto car = CarWheel::instance) {
    if (listen) {
      car->onCarInLoop.AddListener(this, &GooSegment::ReturnYourGooSegmants);
    } else {
      car->onCarInLoop.RemoveListener(this, &GooSegment::ReturnYourGooSegmants);
    }
  }
  if (_trackPieceParent) {
    if (listen) {
      _trackPieceParent->onDisabledScene.AddListener(this, &GooSegment::ReturnYourGooSegmants);
    } else {
      _trackPieceParent->onDisabledScene.RemoveListener(this, &GooSegment::ReturnYourGooSegmants);
    }
  }
}

void GooSegment::OnFrame() {
  if (!_lineRenderer || !_startStickTrigger || !_endStickTrigger) return;
  const engine::Vec3 from = StartPoint().Position(), to = EndPoint().Position();
  // Depth is left out, so only the distance seen on the screen plane stretches or tears the
  // strand.
  const float distance = glm::length(engine::Vec2(to - from));
  const float stretch = GetLerpValue(distance);

  // A joined half and a loose one thin out along different curves, though both start from the
  // normal one.
  _currentCurve = Mixed(_normalCurve, _isConnected ? _stretchedConnectedCurve : _stretchedCurve, stretch);
  _lineRenderer->widthCurve = _currentCurve;
  // Thins towards 0.1 as it stretches: a width of 2 at a stretch of 0.75 draws as 0.575.
  _lineRenderer->width = engine::Lerp(_width, 0.1f, stretch);

  const int count = int(positions.size());
  // Spreads the points evenly from start to end: five points lie at 0, 0.25, 0.5, 0.75 and 1 of
  // the way.
  for (int i = 0; i < count; ++i) positions[i] = engine::Lerp(from, to, engine::Clamp01(float(i) / float(count - 1)));
  _lineRenderer->points = positions;

  // A connected half does not tear here, since GooConnector watches the length of the pair. While
  // the strand stays too long this calls UnStick each frame, and isUnstickComplete turns the
  // repeats away.
  if (distance > _unstickDistance && !_isConnected) UnStick();
}

void GooSegment::Stick(engine::Object& end, engine::Collider& collider) {
  if (CarView::instance && CarView::instance->isSkiingCar) return;
  end.SetParent(collider.Owner());
  const engine::Vec2 centre = collider.Owner().Position2D();
  const engine::Vec2 offset = collider.ClosestPoint(end.Position2D()) - centre;
  if (auto wheel = collider.Owner().Get<engine::CircleCollider>()) {
    // On the wheel's rim, so that it turns with the wheel.
    const float length = glm::length(offset);
    // An offset of (3, 4) has length 5 and gives (0.6, 0.8). A contact at the very centre has no
    // direction, and dividing by its zero length would give NaN, so (0, -1) is used.
    const engine::Vec2 direction = length > 0 ? offset / length : engine::Vec2(0, -1);
    end.SetLocalPosition(engine::Vec3(direction * wheel->Radius(), 0));
  } else {
    // The end keeps its own depth, so sticking does not change the drawing order that rests on z.
    end.SetPosition(engine::Vec3(centre + offset, end.Position().z));
    if (stickSound) {
      if (auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(stickSound);
    }
  }
  ListenForReturn(true);
  // Off while stuck; UnStick turns it on again once the end is back in place.
  if (stickTrigger) stickTrigger->SetIsActive(false);
}

// Works in two moves of 0.1 seconds: the end is pulled in to the start point, then sent to its
// last position. Only after the second does the tear count and may another begin.
void GooSegment::UnStick() {
  if (!isUnstickComplete) return;
  isUnstickComplete = false;
  if (!stickTrigger) return;
  const engine::Ref<GooStickTrigger> end = stickTrigger;
  // The end leaves whatever it stuck to before the tween, whose target is a local position and
  // would mean another place under the wrong parent.
  end->ResetParent();
  engine::tween::KillAll(end->Owner());
  engine::tween::LocalMove(end->Owner(), StartPoint().LocalPosition(), 0.1f).OnComplete(this, [this, end] {
    if (!end) return;
    end->MoveToLastPosition({this,
                             [this, end] {
                               ++unsticksCounter;
                               // A limit below 1 means the strand never wears out. With a limit of
                               // 3, the first two tears arm the end again and the third returns
                               // the strand.
                               if (_unsticksToDestroy < 1 || unsticksCounter < _unsticksToDestroy) {
                                 if (end) end->SetIsActive(true);
                               } else {
                                 ReturnYourGooSegmants();
                               }
                               isUnstickComplete = true;
                             }},
                            0.1f);
    if (unstickSound) {
      if (auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(unstickSound);
    }
  });
}

void GooSegment::Break() {
  if (stickTrigger) stickTrigger->Init();
}

// Both ends need the same parent, as the target is the start's local position; GooConnector::Break
// sees to that before it calls. Tweens already moving the end are killed so that they do not pull
// against this one.
void GooSegment::ToStartPoint(engine::Listener<> onComplete) {
  engine::tween::KillAll(EndPoint());
  engine::tween::LocalMove(EndPoint(), StartPoint().LocalPosition(), 0.1f).OnComplete(std::move(onComplete));
}

void GooSegment::ToEndPoint(engine::Listener<> onComplete) {
  engine::tween::KillAll(StartPoint());
  engine::tween::LocalMove(StartPoint(), EndPoint().LocalPosition(), 0.1f).OnComplete(std::move(onComplete));
}

// Leaves unsticksCounter alone and tells no one. GooConnector calls this one for the other half,
// because ResetSignal would call the connector back and the two halves would reset each other
// without end.
void GooSegment::ResetSegment() {
  if (_startStickTrigger) _startStickTrigger->ResetTrigger();
  if (_endStickTrigger) _endStickTrigger->ResetTrigger();
  // Must come before stickTrigger is put back, or the tween of the end in use would run on when
  // the original is the other end.
  if (stickTrigger) engine::tween::KillAll(stickTrigger->Owner());
  stickTrigger = _originStickTrigger;
  _isConnected = _originIsConnected;
  _width = _originWidth;
  _currentCurve = _originCurrentCurve;
  isUnstickComplete = true;
}

void GooSegment::ResetSignal() {
  ResetSegment();
  if (resetSignalAction) resetSignalAction(*this);
}

// Runs when the strand is worn out, when the car enters a loop or when the track piece is
// disabled. The count starts again from 0, and Stick adds the listeners back at the next catch.
void GooSegment::ReturnYourGooSegmants() {
  ResetSignal();
  unsticksCounter = 0;
  ListenForReturn(false);
}

}  // namespace Roadvale::Goo
ENGINE_COMPONENT(Roadvale::Goo::GooSegment);
