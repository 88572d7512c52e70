/*
 * Fills a rectangle with randomly chosen copies when the component is created, at most one to a
 * sector, each shifted a little from its sector's centre.
 */
#include "engine/engine.h"

namespace Kivo::Planes::Environment::Spawning {

// Scatters copies over a grid, once. The grid begins at its local position, and the copies stay for good.
class Spawn final : public engine::Component {
 public:
  static void Describe(engine::Type<Spawn>& type) {
    type.Field("_spawnSquare", &Spawn::_spawnSquare)
        .Field("_sectorSize", &Spawn::_sectorSize)
        .Field("_objects", &Spawn::_objects, engine::Required)
        .Field("_generateRandomly", &Spawn::_generateRandomly)
        .Field("_positionOffset", &Spawn::_positionOffset);
  }

 private:
  void OnCreate() override {
    if (_sectorSize == 0) return;
    // Fractions are cut off: a 10 by 7 square with sectors of 3 gives 3 columns and 2 rows. A
    // negative size keeps the counts positive but lays the grid out the other way, with centres at
    // -1.5, -4.5 and so on for -3.
    const glm::ivec2 sectors(_spawnSquare / std::abs(_sectorSize));
    for (int row = 0; row < sectors.y; ++row) {
      for (int column = 0; column < sectors.x; ++column) {
        if (_generateRandomly && engine::RandomValue() <= 0.5f) continue;
        PlaceNear(engine::Vec2(Owner().LocalPosition()) + (engine::Vec2(column, row) + 0.5f) * _sectorSize);
      }
    }
  }

  void PlaceNear(engine::Vec2 centre) const {
    // One sign serves both axes, so a copy shifts either up and right or down and left, by up to
    // _positionOffset on each axis.
    const float side = engine::RandomValue() < 0.5f ? 1 : -1;
    const engine::Vec2 offset{engine::RandomRange(0.f, _positionOffset), engine::RandomRange(0.f, _positionOffset)};
    engine::Instantiate(engine::RandomItem(_objects),
                        {.position = engine::Vec3(centre + side * offset, 0), .rotation = engine::FromAngle(0)});
  }

  engine::Vec2 _spawnSquare{0};
  float _sectorSize = 0;
  std::vector<engine::Ref<engine::Object>> _objects;
  bool _generateRandomly = false;  // leaves about half the sectors empty
  float _positionOffset = 0;
};
ENGINE_COMPONENT(Spawn);

}  // namespace Kivo::Planes::Environment::Spawning
