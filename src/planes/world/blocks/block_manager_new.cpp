/*
 * Lays out shuffled islands and their sub-islands in alternating slots along x, and recycles them
 * as the camera moves. Each frame first brings the current slot up to date and then shows the
 * neighbour on the side the camera leans towards, hiding the block at the far end. Slot numbers
 * grow without limit in both directions and are mapped back onto the few items, so one object
 * serves many slots and is moved before it is shown. Init must come first, as it replaces the
 * templates in _prefabs with instances.
 */
#include "planes/world/blocks/block_manager_new.h"

#include "planes/world/own_island.h"
#include "services/extended_methods.h"

namespace Kivo::Planes::Blocks {

using engine::Object;
using engine::Ref;
using engine::Vec3;

void BlockManagerNew::BlockItem::Describe(engine::Type<BlockItem>& type) {
  type.Field("island", &BlockItem::island, engine::Required)
      .Field("subIsland", &BlockItem::subIsland, engine::Required)
      .Field("hangar", &BlockItem::hangar, engine::Required)
      .Field("islandType", &BlockItem::islandType);
}

void BlockManagerNew::Describe(engine::Type<BlockManagerNew>& type) {
  type.Field("_camera", &BlockManagerNew::_camera)
      .Field("_cameraOffset", &BlockManagerNew::_cameraOffset)
      .Field("_blockContainer", &BlockManagerNew::_blockContainer)
      .Field("_blockOffset", &BlockManagerNew::_blockOffset)
      .Field("_prefabs", &BlockManagerNew::_prefabs, engine::Required)
      .Field("_blockLength", &BlockManagerNew::_blockLength)
      .Field("_blockFreeSpace", &BlockManagerNew::_blockFreeSpace)
      .Field("_subIslandOffset", &BlockManagerNew::_subIslandOffset)
      .Field("_activeBlocks", &BlockManagerNew::_activeBlocks)
      .Field("_currentBlockPosition", &BlockManagerNew::_currentBlockPosition, engine::ReadOnly);
}
ENGINE_COMPONENT(BlockManagerNew);

Ref<Object> BlockManagerNew::GetCurrentBlockHangar() { return instance->Item(instance->_currentBlockPosition).hangar; }

void BlockManagerNew::OnCreate() {
  if (!instance) instance = this;
  // This has to precede Init, which shuffles and instantiates the entries it is given.
  KeepOwnIsland(_prefabs);
  Init(_prefabs);
}

void BlockManagerNew::Init(std::vector<BlockItem> items) {
  engine::Random::Shared().Shuffle(items);
  _currentBlockPosition = 0;
  for (int slot = 0; BlockItem & item : items) {
    for (Ref<Object>* part : {&item.island, &item.subIsland, &item.hangar}) {
      *part = engine::Instantiate(*part, {.parent = _blockContainer});
      (*part)->SetActive(slot == 0 && part == &item.island);
    }
    // The x part of this shift is overwritten by the placement that follows, so only the other
    // axes of the offset last.
    item.island->Move(-_blockOffset);
    UpdateBlockPosition(*item.island, slot++, false);
    UpdateBlockPosition(*item.subIsland, slot++, true);
  }
  _prefabs = std::move(items);
  // The live set holds blocks, and an item is two of them: an airfield with a single island shows that island and its
  // sub-island side by side. Bounded by the items, one block would hide the very island under the plane.
  _activeBlocks = std::max(1, std::min(_activeBlocks, 2 * static_cast<int>(_prefabs.size())));
}

const BlockManagerNew::BlockItem& BlockManagerNew::Item(int index) const {
  // With three items, indices 1, -1 and 4 all give item 1. The lower bound of 1 avoids a division
  // by zero, so an empty list ends in the exception from at().
  return _prefabs.at(std::abs(index) % std::max<std::size_t>(_prefabs.size(), 1));
}

BlockManagerNew::Block BlockManagerNew::GetBlock(int position) const {
  // Even slots are islands and odd ones sub-islands: slots 2 and 3 belong to item 1.
  if (position % 2 == 0) return {Item(position / 2).island, false};
  // Division rounds towards zero, so negative slots need the extra step: -1 gives index -1 and not
  // 0, which pairs it with the island in slot -2.
  return {Item(position > 0 ? position / 2 : position / 2 - 1).subIsland, true};
}

void BlockManagerNew::UpdateBlockPosition(Object& block, int position, bool isSubIsland) const {
  ExtendedMethods::SetPositionX(block, SlotX(position) + (isSubIsland ? _subIslandOffset : 0));
}

void BlockManagerNew::OnFrame() {
  const Vec3 position = (_camera ? _camera->Position() : Vec3(0)) - _cameraOffset;
  // The slot is updated first because the visibility check measures from it and relies on the
  // flags that a change of slot clears.
  SwitchBlocks(position);
  UpdateBlockVisibility(position);
}

void BlockManagerNew::SwitchBlocks(Vec3 cameraPosition) {
  const float offCentre = cameraPosition.x - SlotX(_currentBlockPosition);
  // The slot changes once the camera is half a slot length off centre, by one slot a frame at
  // most, so a longer jump is caught up over several frames.
  if (std::abs(offCentre) < SlotX(1) / 2) return;
  _currentBlockPosition += offCentre > 0 ? 1 : -1;
  _isShowedNext = _isShowedPrev = false;
}

void BlockManagerNew::UpdateBlockVisibility(Vec3 cameraPosition) {
  // The switch-over point lies half the free space to the right of the slot's own position.
  const float threshold = SlotX(_currentBlockPosition) + _blockFreeSpace / 2;
  if (!_isShowedNext && cameraPosition.x >= threshold) {
    TurnOnNextBlock(_currentBlockPosition + 1, true);
  } else if (!_isShowedPrev && cameraPosition.x <= threshold) {
    TurnOnNextBlock(_currentBlockPosition - 1, false);
  }
}

void BlockManagerNew::TurnOnNextBlock(int blockID, bool isForward) {
  // Hiding must come before showing, because both can concern the same object. With one item and
  // two active blocks, going forward to slot 1 hides slot -1, which is the same sub-island; in the
  // reverse order it would end up hidden.
  DisableBlock(blockID, isForward);
  const auto [block, isSubIsland] = GetBlock(blockID);
  UpdateBlockPosition(*block, blockID, isSubIsland);
  block->SetActive(true);
  _isShowedNext = isForward;
  _isShowedPrev = !isForward;
}

void BlockManagerNew::DisableBlock(int blockID, bool isForward) const {
  // With two active blocks, showing slot 1 hides slot -1 and leaves 0 and 1; with three it hides
  // -2 and leaves -1 to 1.
  GetBlock(isForward ? blockID - _activeBlocks : blockID + _activeBlocks).object->SetActive(false);
}

}  // namespace Kivo::Planes::Blocks
