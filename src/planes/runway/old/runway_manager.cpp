/*
 * Builds a short run of blocks around the plane and decides which of them are up. OnFrame turns
 * the plane's position into a block index and a range of raised blocks; Change marks the state as
 * stale when either differs, and OnUpdateState brings the blocks into line with both. Blocks left
 * behind are parked in mPool under their template's name, and PlaceBlock takes them from there
 * before making new ones.
 */
#include <map>

#include "engine/physics/queries.h"
#include "planes/plane_data.h"
#include "planes/runway/old/runway_block.h"
#include "services/range.h"

namespace Kivo::Planes::Runway::old {

using engine::Ref;

// Keeps blocks for land and for water around the plane, and raises their road ahead of it while it flies low.
class RunwayManager final : public Engine::Components::StateComponent {
 public:
  static void Describe(engine::Type<RunwayManager>& type) {
    type.Field("mOriginPosition", &RunwayManager::mOriginPosition)
        .Field("mBlockWidth", &RunwayManager::mBlockWidth)
        .Field("mBlockRange", &RunwayManager::mBlockRange)
        .Field("mActivationY", &RunwayManager::mActivationY)
        .Field("mDeactivationY", &RunwayManager::mDeactivationY)
        .Field("mActivationDistance", &RunwayManager::mActivationDistance)
        .Field("mActivationDelay", &RunwayManager::mActivationDelay)
        .Field("mContainer", &RunwayManager::mContainer)
        .Field("_prefabs", &RunwayManager::_prefabs, engine::Required)
        .Action("SetImmediatelyUpdateFlag", &RunwayManager::SetImmediatelyUpdateFlag);
  }

  void SetImmediatelyUpdateFlag() { _immediately = true; }  // the next change does not slide

 private:
  using Range = Engine::Common::RangeI;

  template <class T>
  void Change(T& state, const T& value) {
    if (std::exchange(state, value) != value) InvalidateState();
  }

  void OnFrame() override {
    const auto plane = SelectedPlane();
    if (!plane) return;
    const engine::Vec3 place = plane->Owner().Position() - mOriginPosition;
    // The index is settled before Reach, which counts from it. An offset of 130 over a width of 80
    // is 1.625 and rounds to block 2.
    Change(mBlockIndex, static_cast<int>(std::lround(place.x / mBlockWidth)));

    if (place.y < mActivationY && mActivationTime <= 0) {
      Reach(plane->Direction().x > 0);
    } else if (place.y > mDeactivationY && mVisibleRange) {
      // The delay runs down in the last branch from the next frame on, whether the plane is high
      // or low; until it is spent the first branch stays shut.
      mActivationTime = mActivationDelay;
      Change(mVisibleRange, {});
    } else {
      mActivationTime -= engine::DeltaTime();
    }
    UpdateState();
  }

  // The far end of the road keeps ahead of the plane, and the near end stays where it first rose.
  void Reach(bool right) {
    const int end = mBlockIndex + (right ? mActivationDistance : -mActivationDistance);
    // Flying right from block 4 with a distance of 3 starts the range at 7 to 7, outside the kept
    // blocks 2 to 6, so nothing rises yet. At block 5 it becomes 7 to 8, and a turn to the left
    // there makes it 2 to 8.
    Range range = mVisibleRange.value_or(Range{end, end});
    (right ? range.Max : range.Min) = end;
    Change(mVisibleRange, {range});
  }

  void OnUpdateState() override {
    // Freeing comes first so that a block just left behind can be placed again in the loop below.
    FreeBlocksOutOfRange();
    const bool immediately = std::exchange(_immediately, false);
    for (int index = mBlockIndex - mBlockRange; index <= mBlockIndex + mBlockRange; ++index) {
      if (!mBlocks.contains(index)) mBlocks[index] = PlaceBlock(index);
      RunwayBlock& block = *mBlocks[index];
      if (mVisibleRange && mVisibleRange->Contains(index)) {
        immediately ? block.ImmediatelyShow() : block.Show();
      } else {
        immediately ? block.ImmediatelyHide() : block.Hide();
      }
    }
  }

  void FreeBlocksOutOfRange() {
    std::erase_if(mBlocks, [this](const auto& entry) {
      const auto& [index, block] = entry;
      if (std::abs(index - mBlockIndex) <= mBlockRange) return false;
      block->Owner().SetActive(false);
      block->Dispose();
      mPool[block->Owner().Name()].push_back(block);
      return true;
    });
  }

  static bool IsWater(engine::Vec2 place) {
    return std::ranges::any_of(engine::CollidersAt(place, engine::LayerMask::Of({"Water"})),
                               [](const auto& collider) { return std::abs(collider->Owner().Position().z) <= 10; });
  }

  Ref<RunwayBlock> PlaceBlock(int index) {
    const engine::Vec3 place(mBlockWidth * static_cast<float>(index), mOriginPosition.y, mOriginPosition.z);
    const Ref<RunwayBlock> original = _prefabs.at(IsWater(place) ? 1 : 0);
    std::vector<Ref<RunwayBlock>>& spares = mPool[original->Owner().Name()];
    if (spares.empty()) spares.push_back(engine::Instantiate(original, {.parent = mContainer}));
    const Ref<RunwayBlock> block = spares.back();
    spares.pop_back();
    // FreeBlocksOutOfRange files a block under its own name while the lookup above uses the
    // template's, so the two must match for a spare to be found again.
    block->Owner().SetName(original->Owner().Name());
    block->Expose();
    block->Owner().SetPosition(place);
    block->Owner().SetActive(true);
    return block;
  }

  void OnDispose() override {
    // Blocks in use join the spares, so that the loop below destroys both.
    for (const auto& [index, block] : std::exchange(mBlocks, {})) mPool[""].push_back(block);
    for (const auto& [name, blocks] : std::exchange(mPool, {})) {
      for (const Ref<RunwayBlock>& block : blocks) {
        if (block) engine::Destroy(block->Owner());
      }
    }
  }

  engine::Vec3 mOriginPosition{0};
  float mBlockWidth = 80;
  int mBlockRange = 2;  // blocks to either side of the plane's
  float mActivationY = -3;
  float mDeactivationY = -3;
  int mActivationDistance = 3;  // blocks
  float mActivationDelay = 3;   // seconds before a road that has sunk may rise again
  Ref<engine::Object> mContainer;
  std::vector<Ref<RunwayBlock>> _prefabs;  // for land, then for water

  // No real index comes near this, so the first frame with a plane counts as a change and lays the
  // blocks.
  int mBlockIndex = std::numeric_limits<int>::min();
  std::optional<Range> mVisibleRange;
  float mActivationTime = 0;
  bool _immediately = false;
  std::map<int, Ref<RunwayBlock>> mBlocks;
  std::map<std::string, std::vector<Ref<RunwayBlock>>> mPool;  // by the template's name
};
ENGINE_COMPONENT(RunwayManager);

}  // namespace Kivo::Planes::Runway::old
