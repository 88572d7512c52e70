#pragma once

#include <vector>

#include "engine/engine.h"
#include "services/island_type.h"

namespace Kivo::Planes::Blocks {

// The endless row of islands below the flight. Even slots hold islands and odd ones sub-islands, wrapping over a list
// that is shuffled for each flight. Only the camera's slot and the neighbour on the camera's side are shown.
class BlockManagerNew final : public engine::Component {
 public:
  struct BlockItem {
    static void Describe(engine::Type<BlockItem>& type);

    engine::Ref<engine::Object> island, subIsland, hangar;  // templates, until Init replaces them by their copies
    IslandType islandType = IslandType::None;  // the only aircraft that come by it; None for an island without its own
  };
  struct Block {
    engine::Ref<engine::Object> object;
    bool isSubIsland;
  };

  static void Describe(engine::Type<BlockManagerNew>& type);
  static engine::Ref<engine::Object> GetCurrentBlockHangar();

  void Init(std::vector<BlockItem> items);
  Block GetBlock(int position) const;

  static inline engine::Ref<BlockManagerNew> instance;

 private:
  void OnCreate() override;
  void OnFrame() override;

  float SlotX(int position) const { return (_blockLength + _blockFreeSpace) * static_cast<float>(position); }
  const BlockItem& Item(int index) const;
  void UpdateBlockPosition(engine::Object& block, int position, bool isSubIsland) const;
  void SwitchBlocks(engine::Vec3 cameraPosition);
  void UpdateBlockVisibility(engine::Vec3 cameraPosition);
  void TurnOnNextBlock(int blockID, bool isForward);
  void DisableBlock(int blockID, bool isForward) const;

  engine::Ref<engine::Object> _camera;
  engine::Vec3 _cameraOffset{0};
  engine::Ref<engine::Object> _blockContainer;
  engine::Vec3 _blockOffset{0};
  std::vector<BlockItem> _prefabs;
  float _blockLength = 150;
  float _blockFreeSpace = 10;
  float _subIslandOffset = -10;
  int _activeBlocks = 2;
  bool _isShowedNext = false;
  bool _isShowedPrev = false;
  int _currentBlockPosition = 0;
};

}  // namespace Kivo::Planes::Blocks
