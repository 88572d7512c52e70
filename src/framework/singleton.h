#pragma once

#include "engine/core/service.h"
#include "engine/engine.h"

namespace OrvelCore::Utils {

// The one component of its type, kept across scenes and made on first use. Once it has been destroyed there is no
// other. A subclass puts its steps into OnAwakened, OnStarted and OnDestroyed.
template <class T>
class MonoBehaviourSingleton : public engine::Component {
 public:
  static engine::Ref<T> Instance() {
    State& state = TheState();
    if (state.instance || state.destroyed) return state.instance;
    state.instance = engine::Find<T>();
    if constexpr (!std::is_abstract_v<T>) {
      if (!state.instance) {
        engine::Object& object =
            engine::CreateObject(fmt::format("__{} (Singleton)", engine::FindType(typeid(T))->ShortName()));
        object.KeepAcrossScenes();
        state.instance = object.Add<T>();
      }
    }
    return state.instance;
  }

  static bool IsAwakened() { return TheState().awakened; }
  static bool IsStarted() { return TheState().started; }
  static bool IsInstanceDestroyed() { return TheState().destroyed; }

 protected:
  virtual void OnAwakened() {}
  virtual void OnStarted() {}
  virtual void OnDestroyed() {}

 private:
  struct State {
    bool awakened = false, started = false, destroyed = false;
    engine::Ref<T> instance;
  };
  static State& TheState() { return engine::Service<State>(); }

  bool IsTheInstance() const { return TheState().instance.Id() == Id(); }

  void OnCreate() final {
    State& state = TheState();
    if (!state.instance) {
      state.instance = static_cast<T*>(this);
      Owner().KeepAcrossScenes();
    } else if (!IsTheInstance()) {
      return engine::DestroyNow(this);
    }
    if (!state.awakened) OnAwakened();
    state.awakened = true;
  }

  void OnStart() final {
    if (!IsStarted()) OnStarted();
    TheState().started = true;
  }

  void OnDestroy() final {
    if (!IsTheInstance()) return;
    TheState().destroyed = true;
    OnDestroyed();
  }
};

}  // namespace OrvelCore::Utils

// The smaller form: it has no steps of its own, and makes a new instance whenever there is none.
template <class T>
class Singleton : public engine::Component {
 public:
  static engine::Ref<T> Instance() {
    if (!m_Instance) m_Instance = engine::Find<T>();
    if (!m_Instance) {
      engine::Object& object = engine::CreateObject(engine::DottedName(typeid(T)) + " (Singleton)");
      object.KeepAcrossScenes();
      m_Instance = object.Add<T>();
    }
    return m_Instance;
  }

 private:
  static inline engine::Ref<T> m_Instance;
};
