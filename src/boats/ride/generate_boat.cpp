/*
 * Generate picks one prefab at random and makes it a child of the current boat; with no prefabs it
 * does nothing, otherwise the boat record and its boat must already exist.
 */
#include "boats/boat/boat_data.h"

// Gives the boat a follower, which starts well astern of it.
class GenerateBoat final : public engine::Component {
 public:
  static void Describe(engine::Type<GenerateBoat>& type) {
    type.Field("_prefabs", &GenerateBoat::_prefabs).Action("Generate", &GenerateBoat::Generate);
  }

  void Generate() {
    if (_prefabs.empty()) return;
    engine::Object& boat = BoatData::instance->currentBoatDrag->Owner();
    // A boat at x = 100 gives the follower x = 70.
    engine::Instantiate(engine::RandomItem(_prefabs),
                        {.parent = boat, .position = engine::Vec3(boat.Position().x - kAstern, -1, 0)});
  }

 private:
  static constexpr float kAstern = 30;

  std::vector<engine::Ref<engine::Object>> _prefabs;
};
ENGINE_COMPONENT(GenerateBoat);
