/*
 * Ties fingers to physics bodies. A finger that begins over a tagged body gets a TargetJoint on
 * it, each frame then moves the joint's target under the finger, and a lifted finger or a lost
 * joint ends the hold. _carried and _fingers are parallel lists that grow and shrink together, so
 * an index in one fits the other. The first component to start is the shared instance until it is
 * destroyed.
 */
#include "cars/car/dragable_objects.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/body.h"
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

void DragableObjects::OnFrame() {
  if (!_camera) return;
  for (const engine::Touch& finger : engine::Touches()) {
    if (finger.phase == engine::TouchPhase::Began && std::ranges::find(_fingers, finger.fingerId) == _fingers.end()) {
      TryToCarry(finger);
    }
  }
  // Works on a copy, since Drop erases from _fingers while the loop runs.
  for (const int fingerId : std::vector(_fingers)) {
    const engine::Touch* finger = engine::FindTouch(fingerId);
    const auto carried = std::ranges::find(_carried, fingerId, &Carried::fingerId);
    if (!finger || finger->IsLifted() || !carried->joint) {
      Drop(fingerId);
    } else {
      carried->joint->target = engine::Vec2(engine::ScreenToWorld(finger->position));
    }
  }
}

void DragableObjects::TryToCarry(const engine::Touch& finger) {
  // The first free body along the ray wins: untagged hits and bodies already held are passed over,
  // so two fingers don't pull the same one.
  for (const auto& hit : engine::CollidersOnSightLine(_camera->ScreenRay(finger.position))) {
    if (!hit || !hit->HasTag("Dragable")) continue;
    const auto body = engine::NearestBody(hit->Owner());
    if (!body || IsCarried(*body)) continue;
    body->continuous = true;
    const engine::Vec2 at = engine::Vec2(engine::ScreenToWorld(finger.position));
    _carried.push_back({finger.fingerId, body->Owner().Add<engine::TargetJoint>([&](engine::TargetJoint& joint) {
                          joint.frequency = kPull;
                          // Scaled by mass, so heavy and light bodies share one top acceleration:
                          // 3000 for mass 3, 1000 for mass 1.
                          joint.maxForce = 1000 * body->mass;
                          // The body hangs from the spot that was touched, not from its centre.
                          joint.anchor = engine::Vec2(body->Owner().ToLocal(engine::Vec3(at, 0)));
                        })});
    _fingers.push_back(finger.fingerId);
    isDragging = true;
    return;
  }
}

bool DragableObjects::IsCarried(const engine::Body& body) const {
  return std::ranges::any_of(
      _carried, [&](const Carried& carried) { return carried.joint && &carried.joint->Owner() == &body.Owner(); });
}

void DragableObjects::Drop(int fingerId) {
  const auto carried = std::ranges::find(_carried, fingerId, &Carried::fingerId);
  if (carried == _carried.end()) return;
  if (carried->joint) engine::Destroy(carried->joint);
  // Takes the index first, because erasing from _carried makes the iterator invalid.
  _fingers.erase(_fingers.begin() + (carried - _carried.begin()));
  _carried.erase(carried);
  isDragging = !_carried.empty();
}

void DragableObjects::DisableDragging() {
  while (!_carried.empty()) Drop(_carried.front().fingerId);
}

}  // namespace Roadvale::_DragableObjects
