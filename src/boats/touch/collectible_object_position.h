#pragma once

#include "engine/engine.h"
#include "engine/physics/body.h"

// Knows where a collectable thing lies, and keeps those that drift at sea out of an opening island's picture.
class CollectibleObjectPosition final : public engine::Component {
 public:
  static void Describe(engine::Type<CollectibleObjectPosition>& type);

  bool isDrownable() const { return _isDrownable; }
  bool isOnIsland() const { return _isOnIsland; }
  bool IsOnBoat() const { return _isOnBoat; }
  void SetOnIsland(bool value) { _isOnIsland = value; }
  void SetOnBoat(bool value) { _isOnBoat = value; }

 private:
  void OnStart() override;

  void checkIsDrownable() { _isDrownable = rigidBody2D->mass >= _minMassToDrown; }
  void changeSpawnPosition();
  void OnIslandOpen();

  engine::Ref<engine::Body> rigidBody2D;
  float _minMassToDrown = 1.5f;
  float _spawnY_Offset = 5;  // how far down a thing starts that is too heavy to float
  bool _isDrownable = false;
  bool _isOnIsland = false;
  bool _isOnBoat = false;
};
