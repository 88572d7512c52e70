#include "engine/engine.h"
#include "planes/world/own_island.h"
#include "services/island_type.h"

namespace Kivo::Planes {

// The flight's open water and far sky, one for each island that has its own and one for the islands that have none.
// All of them wait switched off, and this switches on the island's own, or the one for everyone.
class IslandScenery final : public engine::Component {
 public:
  struct Scenery {
    static void Describe(engine::Type<Scenery>& type) {
      type.Field("scenery", &Scenery::scenery, engine::Required).Field("islandType", &Scenery::islandType);
    }
    engine::Ref<engine::Object> scenery;
    IslandType islandType = IslandType::None;
  };

  static void Describe(engine::Type<IslandScenery>& type) {
    type.Field("_sceneries", &IslandScenery::_sceneries, engine::Required);
  }

 private:
  void OnCreate() override {
    std::vector<Scenery> shown = _sceneries;
    KeepOwnIsland(shown);
    for (const Scenery& each : shown) each.scenery->SetActive(true);
  }

  std::vector<Scenery> _sceneries;
};
ENGINE_COMPONENT(IslandScenery);

}  // namespace Kivo::Planes
