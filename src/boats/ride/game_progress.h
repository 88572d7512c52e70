#pragma once

#include "engine/engine.h"

// Reports, as the ride's scene closes, how far along the route the boat came.
class GameProgress final : public engine::Component {
 public:
  static int PartOfRoute(float x);  // a percentage, in whole tens

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnFrame() override;

  void OnStartGame();
  void OnFinishGame() { boatTransform = nullptr; }
  void SendMapProgress() const;

  engine::Ref<engine::Object> boatTransform;  // while it is tracked
  float _mapProgressPositionX = 0;
};
