#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Collision;
struct TypeInfo;

// A piece of an object's looks or behaviour. Subclasses override the steps they need, describe their fields in a
// static Describe(Type<T>&), and register with ENGINE_COMPONENT.
class Component : public Entity {
 public:
  Object& Owner() const { return *_owner; }
  const TypeInfo& GetType() const { return *_type; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _live; }  // between its enable and disable steps

  // Short cuts to the owner.
  bool HasTag(std::string_view tag) const { return _owner->HasTag(tag); }
  template <class T>
  Ref<T> Get() const {
    return _owner->Get<T>();
  }

  // Runs the routine up to its first wait. It ends when the object is deactivated or this component is destroyed;
  // on an inactive object it does not begin.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines() { ++_routineEpoch; }

  // Delayed calls of a method or a closure, in game time. They stack, go on while inactive and end with the component.
  template <class Call>
  void CallAfter(std::string_view name, float delay, Call call) {
    Schedule(name, delay, 0, Bind(std::move(call)));
  }
  template <class Call>
  void CallRepeating(std::string_view name, float delay, float interval, Call call) {
    Schedule(name, delay, interval, Bind(std::move(call)));
  }
  bool IsCallPending(std::string_view name) const;
  void CancelCall(std::string_view name);
  void CancelAllCalls();

  // --- Notifications, which the engine sends to every created component of an object, disabled ones too. ---

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  // Each finger on its own, on one of the object's colliders; engine::PressingTouch() tells which during the call.
  virtual void OnPress() {}
  virtual void OnHoverEnter() {}
  virtual void OnHover() {}  // every frame while over it
  virtual void OnHoverExit() {}
  virtual void OnPressDrag() {}   // every frame while held, wherever the finger is
  virtual void OnRelease() {}     // to the object that was pressed
  virtual void OnPressClick() {}  // released over the object that was pressed

  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnParticlesStopped() {}
  virtual void OnParentChanged() {}  // its own or an ancestor's
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  // A clip or a script has written described fields directly.
  virtual void OnFieldsChanged() {}
  // Content has been read into the whole tree. Throw ContentError to refuse it.
  virtual void OnValidate() {}

 protected:
  Component() = default;

  virtual void OnCreate() {}  // once, when the object first is active, even if the component is disabled
  virtual void OnEnable() {}
  virtual void OnStart() {}  // once, before its first step of any kind
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only after OnCreate

 private:
  friend class DocumentLoader;
  friend class Object;
  friend class ObjectCopier;
  friend class Scheduler;
  friend class World;

  enum Step : std::uint8_t { PhysicsStep, FrameStep, LateStep, StepCount };

  // A step that is not overridden signs itself off, so that idle components cost nothing.
  virtual void OnPhysicsStep() { _wantsStep[PhysicsStep] = false; }
  virtual void OnFrame() { _wantsStep[FrameStep] = false; }
  virtual void OnLateFrame() { _wantsStep[LateStep] = false; }

  template <class Class, class Method>
  Listener<> Bind(Method Class::* method) {
    return {static_cast<Class*>(this), method};
  }
  template <class Closure>
  Listener<> Bind(Closure closure) {
    return {this, std::move(closure)};
  }
  void Schedule(std::string_view name, float delay, float interval, Listener<> call);

  Object* _owner = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _dying = false;
  bool _wantsStep[StepCount] = {true, true, true};
  bool _listed[StepCount] = {};
  const TypeInfo* _type = nullptr;
  int _stepOrder = 0;
  std::uint32_t _treeOrder = 0;
  std::uint32_t _routineEpoch = 0;  // routines started under an earlier value have ended
};

// Logs the exception that is being handled, with the path of the object it came from, if any.
void LogCurrentException(const Entity* source);

// The net under every callback into game code.
template <class Call>
void Guarded(const Entity* source, Call&& call) {
  try {
    call();
  } catch (...) {
    LogCurrentException(source);
  }
}

}  // namespace engine
