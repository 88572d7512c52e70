/*
 * Gives the physics tests short ways to build a scene and to observe it. The static helpers create
 * objects, colliders and bodies and return references for further setup. ContactLog turns the
 * engine's contact callbacks into a list that a test can compare, and StepHook, reached through
 * EveryStep, runs a test's closure inside the simulation.
 */
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace engine {

// Writes down the contact events that its object hears, as "enter Name" and "exit Name".
class ContactLog final : public Component {
 public:
  // Leaves the list empty, so the next call returns what happened since this one. The count in
  // stays is not reset.
  std::vector<std::string> Take() { return std::exchange(_events, {}); }

  int stays = 0;
  // Filled by stay events alone, so it is still empty after the first step of a touch.
  std::vector<ContactPoint> lastContacts;
  std::function<void(Collider&)> onEnter;

 private:
  void OnTriggerEnter(Collider& other) override {
    // The name is written down before onEnter runs, as that closure may destroy objects.
    _events.push_back("enter " + other.Owner().Name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { _events.push_back("exit " + other.Owner().Name()); }
  // Collisions share the trigger handlers, so the list doesn't tell the two apart and onEnter runs
  // for both.
  void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.other); }
  void OnCollisionStay(const Collision& collision) override {
    ++stays;
    lastContacts.assign(collision.contacts.begin(), collision.contacts.end());
  }
  void OnCollisionExit(const Collision& collision) override { OnTriggerExit(collision.other); }

  std::vector<std::string> _events;
};

// Runs a closure at every physics step.
class StepHook final : public Component {
 public:
  std::function<void()> onStep;

 private:
  void OnPhysicsStep() override { onStep(); }
};

class PhysicsTest : public EngineTest {
 protected:
  // The position is relative to the parent when there is one.
  static Object& Place(std::string name, Vec2 position, Ref<Object> parent = {}) {
    Object& object = CreateObject(std::move(name), parent);
    object.SetLocalPosition(position);
    return object;
  }
  static BoxCollider& AddBox(Object& object, Vec2 size, bool isTrigger = false) {
    auto& box = object.Add<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(isTrigger);
    return box;
  }
  static Body& AddBody(Object& object, BodyKind kind = BodyKind::Dynamic) {
    auto& body = object.Add<Body>();
    body.kind = kind;
    return body;
  }
  static Body& Crate(Vec2 position) {
    Object& crate = Place("Crate", position);
    AddBox(crate, {1, 1});
    return AddBody(crate);
  }
  // The top is at y = 0, so a crate of size 1 rests on it at 0.5.
  static BoxCollider& Floor() { return AddBox(Place("Floor", {0, -0.5f}), {200, 1}); }
  // Each call adds another hook, and hooks outlive a scene change. Whatever the closure captures
  // by reference must last as long as steps are run.
  static void EveryStep(std::function<void()> call) {
    Object& hook = CreateObject("Hook");
    hook.KeepAcrossScenes();
    hook.Add<StepHook>().onStep = std::move(call);
  }
};

MATCHER_P2(IsNear, wanted, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ") against (" << wanted.x << ", " << wanted.y << ")";
  // Vec2 drops the z of a Vec3, and the tolerance is a distance, not a limit for each axis.
  return Distance(Vec2(arg), wanted) <= tolerance;
}

}  // namespace engine
