#pragma once

#include "engine/engine.h"

namespace framework {

// The first object that carries a T is kept across scenes. Any later one is destroyed before its other components run.
template <class T>
class FirstContainer : public engine::Component {
 public:
  static void Describe(engine::Type<T>& type) { type.StepOrder(-100); }

 private:
  void OnCreate() final {
    if (_instance) return engine::DestroyNow(Owner());
    _instance = this;
    Owner().KeepAcrossScenes();
  }

  static inline engine::Ref<engine::Component> _instance;
};

}  // namespace framework
