#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "services/resettable_component.h"

namespace Kivo::Planes::Blocks {

// A plain strip of equally wide blocks around the camera, in the order of their templates and reused through a pool.
class BlockManager final : public Engine::Components::ResettableComponent {
 public:
  static void Describe(engine::Type<BlockManager>& type);

  int BlockTypesCount() const { return static_cast<int>(_prefabs.size()); }
  int BlockIndex() const { return _blockIndex; }
  engine::Ref<engine::Object> GetBlock(int index) const;  // empty outside the range

 private:
  static constexpr int kNoIndex = std::numeric_limits<int>::min();

  void OnExpose() override { _blockIndex = kNoIndex; }
  void OnDispose() override;
  void OnFrame() override;

  void FreeBlocksOutOfRange();
  void PlaceBlock(int index);

  engine::Vec3 mOriginPosition{0};
  float mBlockWidth = 80;
  int mBlockRange = 1;  // blocks to either side of the camera's
  engine::Ref<engine::Object> mCamera;
  engine::Ref<engine::Object> mContainer;
  std::vector<engine::Ref<engine::Object>> _prefabs;
  int _blockIndex = kNoIndex;
  std::map<int, engine::Ref<engine::Object>> mBlocks;
  std::map<std::string, std::vector<engine::Ref<engine::Object>>> mPool;  // by the template's name
};

}  // namespace Kivo::Planes::Blocks
