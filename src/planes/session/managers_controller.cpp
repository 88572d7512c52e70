/*
 * Keeps a single instance alive across scenes and hangs the global managers beneath it, so that
 * they stay with it.
 */
#include "engine/engine.h"

namespace Kivo::Planes::Controllers {

// Makes the managers that the planes keep from scene to scene, once.
class ManagersController final : public engine::Component {
 public:
  static void Describe(engine::Type<ManagersController>& type) {
    type.Field("globalManagersPrefab", &ManagersController::globalManagersPrefab, engine::Required);
  }

  static inline engine::Ref<ManagersController> instance;

 private:
  void OnCreate() override {
    // A later copy removes itself here, before it can make a second set of managers.
    if (instance) return engine::Destroy(Owner());
    instance = this;
    Owner().SetParent(nullptr);
    Owner().KeepAcrossScenes();
    engine::Instantiate(globalManagersPrefab, {.parent = Owner()});
  }

  engine::Ref<engine::Object> globalManagersPrefab;
};
ENGINE_COMPONENT(ManagersController);

}  // namespace Kivo::Planes::Controllers
