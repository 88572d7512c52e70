// A thing on the road that a finger pokes hops up with a little spin and a knock, as if the car had nudged it. It may
// sit on a part of the thing, such as the wider area that takes a finger around a small one, and moves the body that
// part belongs to. One that the car has rolled over and holds between its wheels cannot hop there: it hops up and out
// from under the car on the nearer side, passing through the car until it is clear of it.
#include "cars/car/car_wheel.h"
#include "cars/track/scenery_random.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/queries.h"

namespace Roadvale {
namespace {

// The solid colliders of the car: those of its body, wherever they hang in it, and its wheels'.
std::vector<engine::Ref<engine::Collider>> CarColliders(const CarWheel& car) {
  std::vector<engine::Ref<engine::Collider>> colliders;
  const auto add = [&](engine::Object& part) {
    for (const auto& each : part.GetAllInChildren<engine::Collider>()) {
      if (!each->IsTrigger()) colliders.push_back(each);
    }
  };
  if (car.rb2d) add(car.rb2d->Owner());
  for (const auto& joint : car.wheels) {
    if (joint && joint->connectedBody) add(joint->connectedBody->Owner());
  }
  return colliders;
}

// What the thing's body stands on the road with: its colliders that are not triggers.
std::vector<engine::Ref<engine::Collider>> SolidOf(const engine::Body& body) {
  std::vector<engine::Ref<engine::Collider>> solid;
  for (const auto& each : body.Owner().GetAll<engine::Collider>()) {
    if (each->IsEnabled() && !each->IsTrigger()) solid.push_back(each);
  }
  return solid;
}

std::optional<engine::Rect> BoundsOf(const std::vector<engine::Ref<engine::Collider>>& colliders) {
  std::optional<engine::Rect> bounds;
  for (const auto& each : colliders) bounds = bounds ? bounds->Including(each->WorldBounds()) : each->WorldBounds();
  return bounds;
}

// Whether a collider of the car's body lies in the area, or one of its wheels.
bool CarIn(const CarWheel& car, engine::Vec2 centre, engine::Vec2 size) {
  const std::vector<engine::Ref<engine::Collider>> own = CarColliders(car);
  return std::ranges::any_of(engine::CollidersInBox(centre, size), [&](const engine::Ref<engine::Collider>& each) {
    return std::ranges::find(own, each) != own.end();
  });
}

}  // namespace

class TapHop final : public engine::Component {
 public:
  static void Describe(engine::Type<TapHop>& type) {
    type.Field("_hop", &TapHop::_hop)
        .Field("_spin", &TapHop::_spin)
        .Field("_slip", &TapHop::_slip)
        .Field("_hops", &TapHop::_hops, engine::ReadOnly);
  }

 private:
  void OnPress() override {
    ++_hops;
    if (const engine::Ref<engine::Body> body = engine::NearestBody(Owner())) {
      engine::Vec2 push(0, _hop);
      if (const auto car = CarWheel::instance; car && car->rb2d && IsUnder(*car, *body)) {
        const float side = body->Position().x < car->rb2d->Position().x ? -1.f : 1.f;
        const engine::Vec2 carried = car->rb2d->Velocity() - body->Velocity();
        push = {carried.x + side * _slip, std::max(carried.y, 0.f) + _hop};
        PassThrough(*car, *body, true);
        _slipping = body;
      }
      body->SetVelocity(body->Velocity() + push);
      body->SetAngularVelocity(body->AngularVelocity() + (SceneryRandom().Range(0, 2) == 0 ? _spin : -_spin));
    }
    if (const auto knock = Owner().GetInParents<engine::AudioSource>()) knock->Play();
  }

  // Until it is out from under the car and touches none of it, and then the car meets it again.
  void OnPhysicsStep() override {
    const auto car = CarWheel::instance;
    if (!_slipping || !car) return;
    const std::optional<engine::Rect> bounds = BoundsOf(SolidOf(*_slipping));
    if (bounds && (IsUnder(*car, *_slipping) || CarIn(*car, bounds->Center(), bounds->Size()))) return;
    PassThrough(*car, *_slipping, false);
    _slipping = nullptr;
  }

  // Whether it lies within the car's outline, below its top: between its wheels, under its floor or its tracks.
  static bool IsUnder(const CarWheel& car, const engine::Body& body) {
    const std::optional<engine::Rect> bounds = BoundsOf(SolidOf(body)), outline = BoundsOf(CarColliders(car));
    if (!bounds || !outline) return false;
    const float middle = bounds->Center().x;
    return middle > outline->min.x && middle < outline->max.x && bounds->max.y < outline->max.y;
  }

  static void PassThrough(const CarWheel& car, const engine::Body& body, bool through) {
    const std::vector<engine::Ref<engine::Collider>> carColliders = CarColliders(car);
    for (const auto& own : SolidOf(body)) {
      for (const auto& each : carColliders) {
        if (each) own->Ignore(*each, through);
      }
    }
  }

  float _hop = 5;     // units a second, upward
  float _spin = 120;  // degrees a second, either way
  float _slip = 6;    // units a second, sideways out from under the car
  int _hops = 0;      // for journeys to see
  engine::Ref<engine::Body> _slipping;
};
ENGINE_COMPONENT(TapHop);

}  // namespace Roadvale
