#pragma once

#include <algorithm>

#include "engine/engine.h"

namespace Kivo::Planes::Vehicles {
class PlaneBehaviour;
}

namespace Kivo::Planes::Environment::Spawning {

// What fills the sky ahead of the plane. A spawner makes all its objects at the start, and only reuses them in flight.
class SpawnerBase : public engine::Component {
 public:
  static void Describe(engine::Type<SpawnerBase>& type);

  static inline bool isSpawningAllowed = false;  // only Spawner waits for it
  // While a station's game is played the plane is out of the sky, and nothing new comes into it. Every spawner waits;
  // each flight starts unpaused.
  static inline bool isPausedForStation = false;

 protected:
  // An override calls the base's first, which forbids spawning.
  virtual void Init();
  virtual engine::Routine SpawningLoop() = 0;

  // A random point of the screen's edge at that depth, moved a camera's width further out.
  engine::Vec3 GetRandomLeft(float depth) const { return BeyondEdge(-1, depth); }
  engine::Vec3 GetRandomRight(float depth) const { return BeyondEdge(1, depth); }
  engine::Vec3 GetRandomAhead(float depth) const;  // on the side that the plane heads for

  bool IsCameraInWindow() const;                                     // its bounds included
  bool IsCameraInsideWindow() const;                                 // its bounds left out
  engine::Object& MakePooled(const engine::Object& original) const;  // an inactive copy

  engine::Ref<engine::Object> _camera;
  engine::Ref<engine::Object> _spawnContainer;
  float _awayDistance = 0;  // from the camera; it must exceed the distance at which things appear
  float spawnInterval = 5;  // seconds
  float cameraYMin = 0;
  float cameraYMax = 0;
  float cameraZDepth = 0;  // in front of the camera, where its width is measured
  engine::Ref<Vehicles::PlaneBehaviour> _plane;
  float _cameraWidth = 0;

 private:
  void OnStart() final;

  engine::Vec3 BeyondEdge(float side, float depth) const;
};

}  // namespace Kivo::Planes::Environment::Spawning
