/*
 * Ties one object to the island events: from start on, an opening island switches it off and a
 * closing one switches it on, while both actions can also be called by name.
 */
#include "boats/islands/island.h"
#include "engine/engine.h"

using Game::Games::Boats::Island;

// Hides a group of things while an island is open.
class CollectibleObjectDisabler final : public engine::Component {
 public:
  static void Describe(engine::Type<CollectibleObjectDisabler>& type) {
    type.Field("_objects", &CollectibleObjectDisabler::_objects, engine::Required)
        .Action("DisableObjects", &CollectibleObjectDisabler::DisableObjects)
        .Action("EnableObjects", &CollectibleObjectDisabler::EnableObjects);
  }

  void DisableObjects() { _objects->SetActive(false); }
  void EnableObjects() { _objects->SetActive(true); }

 private:
  void OnStart() override {
    // Listening doesn't touch the object, so it keeps its own state until the first event.
    Island::onOpenAction.AddListener(this, &CollectibleObjectDisabler::DisableObjects);
    Island::onCloseAction.AddListener(this, &CollectibleObjectDisabler::EnableObjects);
  }

  engine::Ref<engine::Object> _objects;
};
ENGINE_COMPONENT(CollectibleObjectDisabler);
