// Small components for the templates that spawners copy.

#include <bit>

#include "engine/scene/layers.h"
#include "planes/plane_data.h"
#include "planes/world/spawning/spawned_object.h"

namespace Kivo::Planes {

// Faces the way that the plane is heading whenever it appears.
class FlipSpawnedObject final : public engine::Component {
 public:
  static void Describe(engine::Type<FlipSpawnedObject>& type) {
    type.Field("_flippingObject", &FlipSpawnedObject::_flippingObject).Action("Flip", &FlipSpawnedObject::Flip);
  }

  void Flip() {
    const auto plane = SelectedPlane();
    const bool mirrored = plane && plane->Direction().x <= 0;
    _flippingObject->SetEuler(_startRotation + engine::Vec3(0, mirrored ? 180 : 0, 0));
  }

 private:
  void OnCreate() override {
    if (!_flippingObject) _flippingObject = Owner();
    _startRotation = _flippingObject->Euler();
  }
  void OnEnable() override { Flip(); }
  void OnDisable() override {
    if (_flippingObject) _flippingObject->SetEuler(_startRotation);
  }

  engine::Ref<engine::Object> _flippingObject;  // its own by default
  engine::Vec3 _startRotation{0};
};
ENGINE_COMPONENT(FlipSpawnedObject);

namespace Vehicles {

// Lets a tap count as a hit on the spawned object. Content binds the tap.
class EnableQuickTouch final : public engine::Component {
 public:
  static void Describe(engine::Type<EnableQuickTouch>& type) {
    type.Field("_touchableObject", &EnableQuickTouch::_touchableObject, engine::Required)
        .Field("_layer", &EnableQuickTouch::_layer)
        .Action("UpdateSpawnedObject", &EnableQuickTouch::UpdateSpawnedObject);
  }

  void UpdateSpawnedObject() {
    // The spawner adds it only after this component has been created.
    if (const auto spawned = Get<Environment::Spawning::SpawnedObject>()) spawned->OnItemTouched();
  }

 private:
  void OnCreate() override {
    if (_layer.bits != 0) _touchableObject->SetLayer(std::countr_zero(_layer.bits));
  }

  engine::Ref<engine::Object> _touchableObject;
  engine::LayerMask _layer;  // holds one layer
};
ENGINE_COMPONENT(EnableQuickTouch);

}  // namespace Vehicles
}  // namespace Kivo::Planes
