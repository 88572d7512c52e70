// The crates and the stack on the quay that they come from.
#include "boats/constants_boat.h"
#include "boats/islands/games/crane/crane.h"
#include "engine/physics/collider.h"

using crane::Chance;
using engine::Ref;
using engine::Vec3;

// Moves crates between the stack, the hook and the ship, and recycles them through a pool.
// Triggers do the catching: the hook entering the stack's trigger makes CraneBlocks create or
// reuse a crate and hang it at once, while a loose crate touched by an empty hook hangs itself. A
// click on a loose crate or a pick-up from the stack merely sends the hook there. hook->hasBlock
// and hook->catchedBlock are shared with the hook and have to change together.
void CraneBlock::PickUp() {
  if (_blockRigid) {
    _blockRigid->kind = engine::BodyKind::Kinematic;
    _blockRigid->Halt();
  }
  canPickUp = false;
  engine::tween::KillAll(&Owner());
  const Ref<engine::Object> anchor = hook->BlockPosition();
  Owner().SetParent(anchor);
  engine::tween::LocalMove(Owner(), Vec3(0), 0.1f);
  engine::tween::LocalRotate(Owner(), 0.f, 0.1f);
  hook->hasBlock = true;
  hook->catchedBlock = this;
  if (Clicked) {
    hook->StopMoveByClick();
    hook->ResetPosition({}, 0.2f);
    Clicked = false;
  }
  PlaySound();
}

// Frees only the crate itself. The caller must also clear hook->hasBlock and hook->catchedBlock,
// as OnPressClick and Hook::DropCatched do, or the hook would still count as loaded.
void CraneBlock::DropBlock() {
  canPickUp = true;
  // The glide started by PickUp runs in local coordinates, so it has to end before the parent
  // changes, or it would pull the crate towards the new parent's origin.
  engine::tween::KillAll(&Owner());
  Owner().SetParent(_parent);
  if (_blockRigid) _blockRigid->kind = engine::BodyKind::Dynamic;
}

void CraneBlock::PickUpByClick() {
  // With a loaded hook, a crate already on the ship serves as a target: the hook's load is taken
  // to its position.
  if (isOnShip && hook->hasBlock) return hook->shipContainer->DropToShip(Owner().Position());
  if (!canPickUp) return;
  const float duration = std::max(hook->GetMoveTime(Owner().Position().x), minPickUpDuration);
  Clicked = true;
  hook->MoveByClick(Owner().Position(), duration,
                    engine::Listener<>(&*hook, [hook = hook] { hook->ResetPosition({}, 0.2f); }));
}

void CraneBlock::OnPressClick() {
  if (hook && hook->catchedBlock == this) {
    DropBlock();
    hook->hasBlock = false;
    hook->catchedBlock = nullptr;
  } else if (hook) {
    PickUpByClick();
  }
}

void CraneBlock::PlaySound() {
  if (!_sound) return;
  // Compares signed vertical speed, so falling faster gives a lower value. With _thrustVelocity at
  // -2, a crate moving at -1 passes 0.5 and one at -5 passes 1; a crate without a body also passes
  // 0.5.
  const bool gentle = !_blockRigid || _blockRigid->Velocity().y > _thrustVelocity;
  _sound->PlaySoundClip2(Chance().Range(0, std::max(static_cast<int>(_sound->clips.size()), 1)), gentle ? 0.5f : 1);
}

void CraneBlock::OnTriggerEnter(engine::Collider& other) {
  const std::string& name = other.Owner().Name();
  if (name == ConstantsBoat::cranGameHook) {
    if (hook && !hook->hasBlock && canPickUp) PickUp();
  } else if (name == ConstantsBoat::cranGameBoxDestroyer) {
    if (hook) hook->blocksContainer->AddBlockToPool(*this);
    ResetParent();
    Owner().SetActive(false);
  } else if (hook && name == hook->shipContainer->Owner().Name()) {
    isOnShip = true;
  }
}

void CraneBlock::OnTriggerExit(engine::Collider& other) {
  if (hook && other.Owner().Name() == hook->shipContainer->Owner().Name()) isOnShip = false;
}

void CraneBlock::OnCollisionEnter(const engine::Collision& collision) {
  const std::string& name = collision.other.Owner().Name();
  if (name != ConstantsBoat::cranGamePlatform && !name.starts_with(ConstantsBoat::cranGameBox)) return;
  if (hook && hook->shipContainer->isShipSail) {
    // EndTouch may drop this very crate, and DropBlock puts it back under _parent, so the ship has
    // to become its parent afterwards.
    hook->EndTouch();
    Owner().SetParent(&hook->shipContainer->Owner());
  }
  PlaySound();
}
ENGINE_COMPONENT(CraneBlock);

void CraneBlocks::Describe(engine::Type<CraneBlocks>& type) {
  type.Field("hookDrag", &CraneBlocks::hookDrag, engine::Required)
      .Field("_blockPrefabs", &CraneBlocks::_blockPrefabs)
      .Field("_minPickUpDuration", &CraneBlocks::_minPickUpDuration)
      .Field("_pickUpPosition", &CraneBlocks::_pickUpPosition, engine::Required)
      .Field("_sound", &CraneBlocks::_sound)
      .Field("isClicked", &CraneBlocks::isClicked, engine::ReadOnly)
      .Field("count", &CraneBlocks::_count, engine::ReadOnly)
      .Action("PickUp", &CraneBlocks::PickUp)
      .Action("ClearList", &CraneBlocks::ClearList);
}
ENGINE_COMPONENT(CraneBlocks);

// Takes a random pooled crate if there is one and instantiates a prefab only when the pool is
// empty. Returns null when there are no prefabs, even if crates are pooled.
Ref<CraneBlock> CraneBlocks::CreateBlock() {
  if (_blockPrefabs.empty()) return nullptr;
  const int index = Chance().Range(0, static_cast<int>(_blockPrefabs.size()));
  if (_blocksPool.empty()) {
    const Ref<engine::Object> copy =
        engine::Instantiate(*_blockPrefabs[static_cast<size_t>(index)],
                            {.parent = &Owner(), .position = Owner().Position(), .rotation = engine::Quat(1, 0, 0, 0)});
    const Ref<CraneBlock> block = &copy->Add<CraneBlock>();
    block->minPickUpDuration = _minPickUpDuration;
    block->hook = hookDrag;
    // _blocksList keeps the crate for good, also while it is pooled, so that PoolBlocks and
    // ClearList can still reach it.
    _blocksList.push_back(block);
    _count = static_cast<int>(_blocksList.size());
    if (_sound) _sound->PlaySoundClip(0);
    return block;
  }
  const int pooled = Chance().Range(0, static_cast<int>(_blocksPool.size()));
  const Ref<CraneBlock> block = _blocksPool[static_cast<size_t>(pooled)];
  ResetBlock(*block);
  _blocksPool.erase(_blocksPool.begin() + pooled);
  return block;
}

void CraneBlocks::ResetBlock(CraneBlock& block) {
  engine::Object& crate = block.Owner();
  crate.SetParent(&Owner());
  crate.SetPosition(Owner().Position());
  crate.SetRotation(engine::Quat(1, 0, 0, 0));
  crate.SetActive(true);
}

void CraneBlocks::PoolBlocks() {
  for (const auto& block : _blocksList) {
    if (!block || !block->isOnShip) continue;
    block->Owner().SetActive(false);
    // ApplyParent cleared this when the ship left; a reused crate has to be catchable again.
    block->canPickUp = true;
    AddBlockToPool(*block);
  }
  DisableBlocksPickUp(false);
}

std::vector<Ref<CraneBlock>> CraneBlocks::GetBlocksOnShip() const {
  std::vector<Ref<CraneBlock>> onShip;
  for (const auto& block : _blocksList) {
    // canPickUp leaves out a crate that still hangs from the hook above the deck, since PickUp
    // clears it.
    if (block && block->Owner().IsActive() && block->isOnShip && block->canPickUp) onShip.push_back(block);
  }
  return onShip;
}

// Runs in stages, each started by the completion of the one before: raise the hook, move it
// sideways, lower it, raise it again. isClicked stays set until the lowering ends, so a second
// call meanwhile does nothing.
void CraneBlocks::PickUp() {
  if (hookDrag->hasBlock || isClicked) return;
  isClicked = true;
  hookDrag->ResetPosition(
      engine::Listener<>(this,
                         [this] {
                           // The distance as a share of the crane's width, used as seconds: 6
                           // units of a width of 12 give 0.5, unless _minPickUpDuration is longer.
                           // Both legs use the same value.
                           const float d = std::max(
                               std::abs(hookDrag->Owner().Position().x - Owner().Position().x) / hookDrag->AreaWidth(),
                               _minPickUpDuration);
                           const Vec3 to = _pickUpPosition->Position();
                           hookDrag->MoveByClickX(to.x, d, engine::Listener<>(this, [this, to, d] {
                                                    hookDrag->MoveByClickY(to.y, d, engine::Listener<>(this, [this] {
                                                                             isClicked = false;
                                                                             hookDrag->ResetPosition({}, 0.2f);
                                                                           }));
                                                  }));
                         }),
      0.2f);
}

void CraneBlocks::ClearList() {
  for (const auto& block : _blocksList) engine::Destroy(&block->Owner());
  _blocksList.clear();
  _blocksPool.clear();
  _count = 0;
}

void CraneBlocks::OnTriggerEnter(engine::Collider& other) {
  if (other.Owner().Name() != ConstantsBoat::cranGameHook || hookDrag->hasBlock || !_canCreate) return;
  // Allows one crate per visit: the hook has to leave the trigger before another can be made.
  _canCreate = false;
  if (const Ref<CraneBlock> block = CreateBlock()) block->PickUp();
}

void CraneBlocks::OnTriggerExit(engine::Collider& other) {
  if (other.Owner().Name() == ConstantsBoat::cranGameHook) _canCreate = true;
}
