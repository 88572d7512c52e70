// A pool of the scene's cars, such as the bonus cars, handed out one at a time.
#include <deque>

#include "cars/garage/car_movement_simulator.h"
#include "engine/engine.h"
#include "engine/physics/body.h"

namespace Roadvale {

class ObjectsPool final : public engine::Component {
 public:
  static void Describe(engine::Type<ObjectsPool>& type) {
    type.Field("isBonusCars", &ObjectsPool::isBonusCars)
        .Field("poolObjects", &ObjectsPool::poolObjects)
        .Action("ResetPool", &ObjectsPool::ResetPool);
  }

  int objectsCount() const { return int(_poolObjectsQueue.size()); }

  // Every car back in the pool: parked, asleep, free to roll only up and down.
  void InitPool() {
    _poolObjectsQueue.clear();
    for (const auto& object : poolObjects) {
      if (!object) continue;
      object->SetParent(Owner());
      object->SetLocalPosition(engine::Vec3(0));
      object->SetActive(false);
      if (auto body = object->Get<engine::Body>()) {
        body->kind = engine::BodyKind::Dynamic;
        body->freezeX = true;
      }
      if (auto simulator = object->Get<CarMovementSimulator>()) simulator->SetEnabled(true);
      _poolObjectsQueue.push_back(object);
    }
  }

  // Callers look at objectsCount first.
  engine::Ref<engine::Object> Pop() {
    engine::Ref<engine::Object> object = _poolObjectsQueue.front();
    _poolObjectsQueue.pop_front();
    object->SetParent(nullptr);
    object->SetActive(true);
    return object;
  }

  void ResetPool() { InitPool(); }

 private:
  void OnCreate() override { InitPool(); }

  bool isBonusCars = false;
  std::vector<engine::Ref<engine::Object>> poolObjects;
  std::deque<engine::Ref<engine::Object>> _poolObjectsQueue;
};
ENGINE_COMPONENT(ObjectsPool);

}  // namespace Roadvale
