// Two strands joined in the middle into one long one, which tears when pulled far enough: then the front half sticks
// to the rear wheel and the back half to the road. And the two small helpers of goo: slowing the car, and the puff.
#include "cars/car/car_wheel.h"
#include "cars/goo/goo_segment.h"
#include "engine/engine.h"

namespace Roadvale::Goo {

class GooConnector final : public engine::Component {
 public:
  static void Describe(engine::Type<GooConnector>& type) {
    type.Field("_SegmentA", &GooConnector::_SegmentA, engine::Required)
        .Field("_SegmentB", &GooConnector::_SegmentB, engine::Required)
        .Field("_breakDistance", &GooConnector::_breakDistance)
        .Field("_widthDivisionFactor", &GooConnector::_widthDivisionFactor)
        .Field("_unstickParticle", &GooConnector::_unstickParticle)
        .Field("distance", &GooConnector::distance)
        .Field("isBreaked", &GooConnector::isBreaked)
        .Action("Break", &GooConnector::Break);
  }

  void Break() {
    if (isBreaked) return;
    isBreaked = true;
    GooSegment& a = *_SegmentA;
    GooSegment& b = *_SegmentB;
    a.EndPoint().SetParent(a.StartPoint().Parent());
    b.StartPoint().SetParent(b.EndPoint().Parent());
    a.ToStartPoint({this, [this] {
                      GooSegment& a = *_SegmentA;
                      a.SetIsConnected(false);
                      a.SetEndStickTriggerActive(true);
                      a.SetStartStickTriggerActive(false);
                      a.Break();
                      a.SetStickToObject(StickToObjects::RearWheel);
                    }});
    b.ToEndPoint({this, [this] {
                    GooSegment& b = *_SegmentB;
                    b.SetIsConnected(false);
                    b.Break();
                    b.SetEndStickTriggerActive(true);
                    b.SetStartStickTriggerActive(false);
                    b.SetStickToObject(StickToObjects::Road);
                  }});
    a.SetWidth(a.Width() / _widthDivisionFactor);
    b.SetWidth(b.Width() / _widthDivisionFactor);
    ShowParticle();
  }

  // One half has gone back: the other goes back with it, and the two are one again.
  void ResetSignal(GooSegment& segment) {
    GooSegment& other = &segment == _SegmentA.Get() ? *_SegmentB : *_SegmentA;
    other.ResetSegment();
    isBreaked = false;
  }

  void ShowParticle() {
    if (!_unstickParticle) return;
    if (auto puff = engine::Instantiate(_unstickParticle, {.position = Owner().Position()})) puff->SetActive(true);
  }

  bool IsBreaked() const { return isBreaked; }

 private:
  void OnCreate() override {
    _SegmentA->resetSignalAction = [this](GooSegment& segment) { ResetSignal(segment); };
    _SegmentB->resetSignalAction = [this](GooSegment& segment) { ResetSignal(segment); };
  }
  void OnDestroy() override {
    if (_SegmentA) _SegmentA->resetSignalAction = nullptr;
    if (_SegmentB) _SegmentB->resetSignalAction = nullptr;
  }

  // A strand that has lost an end as the ride is left has nothing to join, as it has nothing to draw.
  void OnFrame() override {
    if (isBreaked || !_SegmentA->HasEnds() || !_SegmentB->HasEnds()) return;
    GooSegment& a = *_SegmentA;
    GooSegment& b = *_SegmentB;
    const engine::Vec3 from = a.StartPoint().Position(), to = b.EndPoint().Position();
    const engine::Vec3 middle = from + (to - from) / 2.f;
    Owner().SetPosition(middle);
    a.EndPoint().SetPosition(middle);
    b.StartPoint().SetPosition(middle);
    distance = glm::length(engine::Vec2(from - to));
    if (distance >= _breakDistance) Break();
  }

  engine::Ref<GooSegment> _SegmentA, _SegmentB;
  float _breakDistance = 20;  // units
  float _widthDivisionFactor = 2;
  engine::Ref<engine::Object> _unstickParticle;
  float distance = 0;
  bool isBreaked = false;
};
ENGINE_COMPONENT(GooConnector);

// Halves the car's speed once, each time the strand's end catches it.
class GooSlowdownCar final : public engine::Component {
 public:
  static void Describe(engine::Type<GooSlowdownCar>& type) {
    type.Field("slowDownMultiplier", &GooSlowdownCar::slowDownMultiplier)
        .Field("_isSlowedDown", &GooSlowdownCar::_isSlowedDown);
  }

 private:
  void OnCreate() override { _gooSegment = Get<GooSegment>(); }
  void OnFrame() override {
    if (!_gooSegment) return;
    if (_gooSegment->EndStickTriggerActive()) {
      _isSlowedDown = false;
      return;
    }
    if (_isSlowedDown) return;
    if (auto car = CarWheel::instance; car && car->rb2d)
      car->rb2d->SetVelocity(car->rb2d->Velocity() * slowDownMultiplier);
    _isSlowedDown = true;
  }

  engine::Ref<GooSegment> _gooSegment;
  bool _isSlowedDown = false;
  float slowDownMultiplier = 0.5f;
};
ENGINE_COMPONENT(GooSlowdownCar);

// The puff of a strand letting go, which clears itself away.
class GooParticleDestroy final : public engine::Component {
 public:
  static void Describe(engine::Type<GooParticleDestroy>& type) { type.Field("_time", &GooParticleDestroy::_time); }

 private:
  void OnStart() override { Start(DestroyLater()); }
  engine::Routine DestroyLater() {
    co_await engine::Seconds(_time);
    engine::Destroy(Owner());
  }

  float _time = 0.5f;  // seconds
};
ENGINE_COMPONENT(GooParticleDestroy);

}  // namespace Roadvale::Goo
