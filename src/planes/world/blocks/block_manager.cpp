/*
 * Keeps the blocks around the camera in place by turning its x position into a block index and
 * acting only when that index changes. Blocks that fall out of range are deactivated and pooled
 * under their name, and new slots take from that pool before instantiating. The pool works only
 * while a block bears the name of its template, so templates that share a name also share spares.
 */
#include "planes/world/blocks/block_manager.h"

#include "services/extended_methods.h"

namespace Kivo::Planes::Blocks {

using engine::Object;
using engine::Ref;

void BlockManager::Describe(engine::Type<BlockManager>& type) {
  type.Field("mOriginPosition", &BlockManager::mOriginPosition)
      .Field("mBlockWidth", &BlockManager::mBlockWidth)
      .Field("mBlockRange", &BlockManager::mBlockRange)
      .Field("mCamera", &BlockManager::mCamera, engine::Required)
      .Field("mContainer", &BlockManager::mContainer)
      .Field("_prefabs", &BlockManager::_prefabs);
}
ENGINE_COMPONENT(BlockManager);

Ref<Object> BlockManager::GetBlock(int index) const {
  const auto found = mBlocks.find(index);
  return found == mBlocks.end() ? nullptr : found->second;
}

void BlockManager::OnDispose() {
  // The maps are emptied before their blocks are destroyed, so neither keeps a reference to a
  // destroyed block.
  for (const auto& [index, block] : std::exchange(mBlocks, {})) engine::Destroy(block);
  for (const auto& [name, spares] : std::exchange(mPool, {})) {
    for (const Ref<Object>& block : spares) engine::Destroy(block);
  }
}

void BlockManager::OnFrame() {
  // With the origin at 0 and a width of 80, a camera at x = 130 gives 1.625 and so index 2; a
  // range of 1 then covers slots 1 to 3.
  const int index = static_cast<int>(std::lround((mCamera->Position().x - mOriginPosition.x) / mBlockWidth));
  if (std::exchange(_blockIndex, index) == index || _prefabs.empty()) return;
  // Freeing comes first so that the blocks just released can be reused. Going from index 2 to 3
  // with a range of 1 frees slot 1 and fills slot 4, which have the same template if there are
  // three.
  FreeBlocksOutOfRange();
  for (int slot = index - mBlockRange; slot <= index + mBlockRange; ++slot) {
    if (!mBlocks.contains(slot)) PlaceBlock(slot);
  }
}

void BlockManager::FreeBlocksOutOfRange() {
  std::erase_if(mBlocks, [this](const auto& entry) {
    const auto& [index, block] = entry;
    if (std::abs(index - _blockIndex) <= mBlockRange) return false;
    block->SetActive(false);
    mPool[block->Name()].push_back(block);
    return true;
  });
}

void BlockManager::PlaceBlock(int index) {
  // Slots left of the origin have negative indices, for which the plain % operator could give a
  // negative subscript.
  const Object& original = *_prefabs[engine::Modulo(index, BlockTypesCount())];
  std::vector<Ref<Object>>& spares = mPool[original.Name()];
  if (spares.empty()) spares.push_back(engine::Instantiate(original, {.parent = mContainer}));
  Object& block = *spares.back();
  spares.pop_back();
  // FreeBlocksOutOfRange files the block under its own name, so it must match the key looked up
  // here.
  block.SetName(original.Name());
  block.SetPosition(ExtendedMethods::WithX(mOriginPosition, mBlockWidth * static_cast<float>(index)));
  block.SetActive(true);
  mBlocks[index] = block;
}

}  // namespace Kivo::Planes::Blocks
