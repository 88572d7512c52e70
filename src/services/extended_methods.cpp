/*
 * Runs a callback after a delay as a routine of a given component, and makes bulk changes to an
 * object's children or descendants: disabling colliders, removing components, destroying by name
 * and copying.
 */
#include "services/extended_methods.h"

#include "engine/physics/collider.h"

namespace ExtendedMethods {
namespace {

// The callback is taken by value so that it lives in the coroutine's frame across the wait; a
// reference would dangle once Timeout had returned.
engine::Routine CallAfter(float time, std::function<void()> callback) {
  co_await engine::Seconds(time);
  callback();
}

}  // namespace

void SetVelocityX(engine::Body& body, float x) { body.SetVelocity(WithX(body.Velocity(), x)); }

engine::RoutineHandle Timeout(engine::Component& owner, float time, std::function<void()> callback) {
  return owner.Start(CallAfter(time, std::move(callback)));
}

void DisableAllColliders2D(Object& object) {
  for (const auto& collider : object.GetAllInChildren<engine::Collider>()) collider->SetEnabled(false);
}

void RemoveAllMonoBehaviours(Object& object) {
  for (const auto& component : object.GetAllInChildren<engine::Component>()) {
    // The list was gathered beforehand, and an earlier removal may have emptied a later reference.
    if (component && !component->GetType().ofEngine) engine::DestroyNow(component);
  }
}

void DestroyChildrenByName(Object& object, std::initializer_list<std::string_view> names) {
  // Each name is looked up once, so of two children with the same name one mention removes at most
  // one.
  for (const std::string_view name : names) engine::DestroyNow(object.FindChild(name));
}

void AddChildrenOf(Object& parent, const Object& source, bool enable) {
  for (const engine::Ref<Object>& child : source.Children()) {
    const engine::Ref<Object> copy = engine::Instantiate(child, {.parent = parent});
    if (enable && copy) copy->SetActive(true);
  }
}

}  // namespace ExtendedMethods
