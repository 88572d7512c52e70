/*
 * The first controller to be created starts the game services, keeps its object across scenes and
 * creates each manager prefab as a child of it. A later one finds Instance set and destroys its
 * own object before any of that.
 */
#include "engine/engine.h"
#include "engine/platform/device.h"

// Starts the device's game services, then creates the managers that live through every scene.
class ManagersController final : public engine::Component {
 public:
  static void Describe(engine::Type<ManagersController>& type) {
    type.Field("_managerPrefabs", &ManagersController::_managerPrefabs).StepOrder(-1000);
  }

  static inline engine::Ref<ManagersController> Instance;

 private:
  void OnCreate() override {
    if (Instance) return engine::Destroy(Owner());
    StartGameServices();

    Instance = this;
    Owner().SetParent({});
    Owner().KeepAcrossScenes();
    for (const engine::Ref<engine::Object>& manager : _managerPrefabs)
      engine::Instantiate(manager, {.parent = Owner()});
  }

  static void StartGameServices() {
    // A DeviceError ends here with a log line, so the managers are still created when the services
    // fail to start.
    try {
      engine::LogInfo("Starting the game services");
      engine::CurrentDevice().StartGameServices("production");
      engine::LogInfo("The game services have started");
    } catch (const engine::DeviceError&) {
      engine::LogError("An error occurred during services initialization");
    }
  }

  std::vector<engine::Ref<engine::Object>> _managerPrefabs;
};
ENGINE_COMPONENT(ManagersController);
