#pragma once

#include "engine/engine.h"

namespace Kivo::Planes::Runway {

class Runway;

// Keeps a strip of tiles under the plane, by laying those that have fallen behind ahead of it again.
class RunwayManager final : public engine::Component {
 public:
  static constexpr int _runwayCount = 9;
  static constexpr float _runwayLenght = 9.54f;

  static void Describe(engine::Type<RunwayManager>& type);

  void AddToPool(Runway& tile);
  void SetPositionAfterPlaneTakeoff();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  static float TileX(int place) { return static_cast<float>(place) * _runwayLenght; }
  void LayAround(int middle);
  void Lay(Runway& tile, int place);
  void Extend(int direction);

  engine::Ref<Runway> _runwayPrefab;
  std::vector<engine::Ref<Runway>> _tiles;
  std::vector<engine::Ref<Runway>> _runwayList;  // the pool
  int _middle = 0;                               // the place of the strip's middle tile, in tile lengths
};

// One tile, which goes back to the pool when the plane is far away.
class Runway final : public engine::Component {
 public:
  bool OutOfCameraView() const;

 private:
  static constexpr float _distanceToDisableByX = 52;

  void OnFrame() override;
};

}  // namespace Kivo::Planes::Runway
