#pragma once

#include <vector>

#include "engine/engine.h"

// On an island: where it begins and ends.
class GetIslandInfo final : public engine::Component {
 public:
  static void Describe(engine::Type<GetIslandInfo>& type);

  float StartPosX() const { return _startPoint->Position().x; }
  float EndPosX() const { return _endPoint->Position().x; }

 private:
  engine::Ref<engine::Object> _startPoint;
  engine::Ref<engine::Object> _endPoint;
};

namespace Game::Games::Boats::Water {

// The stretches of the route that the islands take, from left to right.
class IslandsPositionsAndSizes final : public engine::Component {
 public:
  struct IslandEdges {
    float xLeft = 0;
    float xRight = 0;
  };

  static inline engine::Ref<IslandsPositionsAndSizes> instance;

  void AddIslandInfo(const engine::Object& island);  // one without a GetIslandInfo is left out

  std::vector<IslandEdges> IslandsInfo;

 private:
  void OnCreate() override;
};

}  // namespace Game::Games::Boats::Water
