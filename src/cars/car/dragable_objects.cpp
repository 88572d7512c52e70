#include "cars/car/dragable_objects.h"

#include "cars/car/car_wheel.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"

namespace Roadvale::_DragableObjects {
namespace {

constexpr float kPull = 2;  // Hz

}  // namespace

void DragableObjects::Describe(engine::Type<DragableObjects>& type) {
  type.Field("isDragging", &DragableObjects::isDragging, engine::ReadOnly)
      .Action("DisableDragging", &DragableObjects::DisableDragging);
}
ENGINE_COMPONENT(DragableObjects);

void DragableObjects::OnStart() {
  if (!instance) instance = this;
  _camera = engine::Camera::Main();
}

void DragableObjects::OnDestroy() {
  if (instance.Id() == Id()) instance = nullptr;
}

std::optional<engine::Vec2> DragableObjects::TouchWorldPosition() const {
  const engine::Touch* finger = engine::FindTouch(0);
  if (!finger || !_camera) return std::nullopt;
  return engine::Vec2(_camera->ScreenToPlane(finger->position, 0));
}

void DragableObjects::OnFrame() {
  const engine::Touch* finger = engine::FindTouch(0);
  if (!finger || !_camera) return;
  if (finger->phase == engine::TouchPhase::Began && !isDragging) {
    for (const auto& hit : engine::CollidersOnSightLine(_camera->ScreenRay(finger->position))) {
      if (!hit || !hit->HasTag("Dragable")) continue;
      const auto body = engine::NearestBody(hit->Owner());
      if (!body) continue;
      body->continuous = true;
      _targetJoint2D = body->Owner().Add<engine::TargetJoint>([&](engine::TargetJoint& joint) {
        joint.frequency = kPull;
        joint.maxForce = 1000 * body->mass;
        joint.anchor = engine::Vec2(body->Owner().ToLocal(engine::Vec3(*TouchWorldPosition(), 0)));
      });
      if (const auto car = CarWheel::instance) car->isInteractive = false;
      isDragging = true;
      break;
    }
  }
  if (!isDragging) return;
  if (finger->IsLifted()) return DisableDragging();
  if (_targetJoint2D) _targetJoint2D->target = *TouchWorldPosition();
}

void DragableObjects::DisableDragging() {
  if (const auto car = CarWheel::instance) car->isInteractive = true;
  isDragging = false;
  if (_targetJoint2D) engine::Destroy(_targetJoint2D);
  _targetJoint2D = nullptr;
}

}  // namespace Roadvale::_DragableObjects
