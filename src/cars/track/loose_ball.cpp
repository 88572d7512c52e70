// A ball on the road that the car can push along, which lets the car by at the finish.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "cars/car/car_wheel.h"
#include "cars/race/end_of_race.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"

namespace Roadvale {

class Basketball final : public engine::Component {
 public:
  static void Describe(engine::Type<Basketball>& type) { type.Action("IgnoreCollision", &Basketball::IgnoreCollision); }

  void IgnoreCollision() {
    if (!_ballCollider2D) return;
    for (const auto& wheel : _wheels) {
      if (wheel) _ballCollider2D->Ignore(*wheel);
    }
    if (_carMainCollider) _ballCollider2D->Ignore(*_carMainCollider);
  }

 private:
  static constexpr float kFallenOut = -50;

  void OnEnable() override {
    EndOfRace::disableComponents.RemoveListener(this, &Basketball::IgnoreCollision);
    EndOfRace::disableComponents.AddListener(this, &Basketball::IgnoreCollision);
  }
  void OnDisable() override { EndOfRace::disableComponents.RemoveListener(this, &Basketball::IgnoreCollision); }

  void OnStart() override {
    // It leaves its piece of road, so that it may roll on onto the next; but while that piece is switched off, with
    // its road, it waits where it is rather than fall through where the road was. Once pushed on past that road, it
    // rolls on the next piece's, and the first one switching off behind the car is no reason to stop in mid-road.
    _piece = Owner().Parent();
    for (engine::Object* each = _piece.Get(); each && !_roadSpan; each = each->Parent().Get())
      _roadSpan = RoadSpan(*each);
    Owner().SetParent(nullptr);
    _ballCollider2D = Get<engine::Collider>();
    const auto car = CarWheel::instance;
    if (!car) return;
    _carMainCollider = car->Get<engine::Collider>();
    for (const auto& joint : car->wheels) {
      if (joint && joint->connectedBody) _wheels.push_back(joint->connectedBody->Get<engine::Collider>());
    }
  }

  void OnFrame() override {
    if (Owner().Position().y < kFallenOut) return engine::Destroy(engine::Ref<engine::Entity>(&Owner()));
    WaitForTheRoad();
  }

  void WaitForTheRoad() {
    const auto body = Get<engine::Body>();
    if (!_piece || !body) return;
    const float x = Owner().Position().x;
    const bool overItsRoad = !_roadSpan || (x >= _roadSpan->first && x <= _roadSpan->second);
    const bool roadIsThere = _piece->IsActive() || !overItsRoad;
    if (!roadIsThere && !_waiting) {
      _kind = body->kind;
      body->kind = engine::BodyKind::Kinematic;
      body->SetVelocity({0, 0});
      body->SetAngularVelocity(0);
    } else if (roadIsThere && _waiting) {
      body->kind = _kind;
    }
    _waiting = !roadIsThere;
  }

  // The world x from the start of the road in that object to its end, if it holds one. The ball may stand in one of
  // its piece's variants, and the road in the piece.
  static std::optional<std::pair<float, float>> RoadSpan(engine::Object& piece) {
    std::optional<std::pair<float, float>> span;
    for (const auto& road : piece.GetAllInChildren<engine::Collider>()) {
      if (!road->Owner().HasTag("Road")) continue;
      const engine::Rect bounds = road->WorldBounds();
      span = span ? std::pair{std::min(span->first, bounds.min.x), std::max(span->second, bounds.max.x)}
                  : std::pair{bounds.min.x, bounds.max.x};
    }
    return span;
  }

  engine::Ref<engine::Object> _piece;  // what it stood in at first
  std::optional<std::pair<float, float>> _roadSpan;
  bool _waiting = false;
  engine::BodyKind _kind = engine::BodyKind::Dynamic;  // before it waited
  std::vector<engine::Ref<engine::Collider>> _wheels;
  engine::Ref<engine::Collider> _ballCollider2D;
  engine::Ref<engine::Collider> _carMainCollider;
};
ENGINE_COMPONENT(Basketball);

}  // namespace Roadvale
