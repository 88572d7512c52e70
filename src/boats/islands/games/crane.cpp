// The crane's island: a harbour crane whose hook a finger drags (or its trolley along the beam) picks crates from a
// stack, carries them over a container ship and lets them fall on its deck; a swipe to the right sends the ship away
// with its load, and it comes back empty. No score and no end.
#include "boats/constants_boat.h"
#include "boats/hero/mini_game_hero.h"
#include "boats/islands/island.h"
#include "boats/shelves/speech_bubble.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"
#include "services/touch/touch_target_dispatcher.h"

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

class Hook;
class HookBase;
class CraneBlocks;
class ShipContainer;

namespace {
// Without a dispatcher both helpers do nothing, so components may be enabled or disabled before it
// exists or after it is gone.
void Register(ITouchTarget* target, int priority) {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(target, priority, false);
}
void Unregister(ITouchTarget* target) {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(target);
}
// Projects a screen point onto the plane z = 0. Without a main camera it gives the origin.
Vec3 WorldOf(Vec2 screen) {
  const auto camera = engine::Camera::Main();
  return camera ? camera->ScreenToPlane(screen, 0) : Vec3(0);
}
// Crate choice, landing sounds and the driver's moods draw on this one named generator, so an
// extra draw in one place shifts the results of the others.
engine::Random& Chance() { return engine::Random::Named("boats crane"); }
}  // namespace

// The crane's driver: the hero ashore, who works the levers while the crane moves.
class CraneHero final : public MiniGameHero {
 public:
  static void Describe(engine::Type<CraneHero>& type) { type.Base<MiniGameHero>(); }

  // Raised when a finger takes the hook and lowered in EndTouch or when the island closes.
  void OnCraneMovement(bool moving) {
    if (heroAnimator) heroAnimator->SetBool("Crane", moving);
  }
  void PlayAnimation(std::string_view trigger) {
    if (heroAnimator) heroAnimator->SetTrigger(trigger);
  }

 private:
  // At once, since the island shows the driver in the same breath as it wakes the crane.
  void OnCreate() override { Initialize(); }
};
ENGINE_COMPONENT(CraneHero);

// One crate: picked by the hook, dropped on the ship or beside it.
class CraneBlock final : public engine::Component {
 public:
  static void Describe(engine::Type<CraneBlock>& type) {
    type.Field("canPickUp", &CraneBlock::canPickUp, engine::ReadOnly)
        .Field("isOnShip", &CraneBlock::isOnShip, engine::ReadOnly);
  }

  static inline bool Clicked = false;  // a tap has sent the hook to a crate, and the pick-up is pending

  void PickUp();
  void DropBlock();
  void PickUpByClick();
  // The tweens are stopped first; the pull towards the hook's anchor works in local space and
  // would go on under the old parent.
  void ResetParent() {
    engine::tween::KillAll(&Owner());
    Owner().SetParent(_parent);
  }
  void PlaySound();
  void FreezeBlock(engine::BodyKind kind) {
    if (_blockRigid) _blockRigid->kind = kind;
  }

  // Given by CraneBlocks when it makes the crate. PickUp, DropBlock's callers and the trigger code
  // reach the ship and the stack through it.
  Ref<Hook> hook;
  float minPickUpDuration = 0.2f;
  bool canPickUp = true;
  bool isOnShip = false;

 private:
  void OnCreate() override {
    _sound = Get<Kivo::Common::Sound>();
    _blockRigid = Get<engine::Body>();
    // The parent at creation is the stack, and a dropped or pooled crate returns to it.
    _parent = Owner().Parent();
  }
  void OnStart() override {
    canPickUp = true;
    if (_blockRigid) _blockRigid->kind = engine::BodyKind::Dynamic;
  }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnPressClick() override;

  // A vertical speed at or below this counts as a hard landing and plays at full volume.
  float _thrustVelocity = -2;
  Ref<Kivo::Common::Sound> _sound;
  Ref<engine::Body> _blockRigid;
  Ref<engine::Object> _parent;
};
ENGINE_COMPONENT(CraneBlock);

// The hook on its line: dragged by a finger within its rectangle; the trolley follows it along the beam.
class Hook final : public engine::Component, public ITouchTarget {
 public:
  // Set in the scene relative to the hook's start; Hook::OnStart turns the four limits into world
  // coordinates once. The vertical pair is measured from the rest height, 2 above the start.
  struct Boundary {
    static void Describe(engine::Type<Boundary>& type) {
      type.Field("minX", &Boundary::minX)
          .Field("maxX", &Boundary::maxX)
          .Field("minY", &Boundary::minY)
          .Field("maxY", &Boundary::maxY);
    }
    float minX = -8.3f, maxX = 6, minY = -4, maxY = 2.5f;
  };

  static void Describe(engine::Type<Hook>& type);

  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override;
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2, int) override { DropCatched(); }

  void MoveHook(Vec3 target);
  void MoveHookBase(Vec3 position);
  void ResetPosition(engine::Listener<> onComplete, float duration);
  void MoveByClick(Vec3 target, float duration, engine::Listener<> onComplete);
  void MoveByClickX(float x, float duration, engine::Listener<> onComplete);
  void MoveByClickY(float y, float duration, engine::Listener<> onComplete);
  void StopMoveByClick();
  void DropCatched();
  // A time in proportion to the distance: crossing the whole drag area takes 1, so 7.15 out of
  // 14.3 gives 0.5. Callers set a lower limit, as a hook already in place would get 0.
  float GetMoveTime(float x) const { return std::abs(Owner().Position().x - x) / _dragAreaLenght; }
  void EndTouch();
  void ResetOnIslandClose();

  bool IsTouchBegan() const { return _touchBegan; }
  Ref<engine::Object> BlockPosition() const { return _blockPosition; }
  float AreaWidth() const { return _dragAreaLenght; }

  Ref<ShipContainer> shipContainer;
  Ref<CraneBlocks> blocksContainer;
  // Set together with hasBlock on a pick-up and cleared together with it on a drop; code that
  // changes one must change the other.
  Ref<CraneBlock> catchedBlock;
  bool hasBlock = false;

 private:
  friend class HookBase;

  void OnStart() override;
  void OnEnable() override { Register(this, 8); }
  void OnDisable() override { Unregister(this); }
  // A drag cut off by a pause is ended on return, since the finger's release may have been lost.
  void OnAppPause(bool paused) override {
    if (!paused && _touchBegan) EndTouch();
  }
  void Follow(engine::Tween tween, engine::Listener<> onComplete);

  Ref<engine::Object> _blockPosition;
  Ref<CraneHero> _craneHero;
  Ref<HookBase> _hookBase;
  Boundary _boundary;
  float _hookBaseMinX = -1.9f;
  Ref<engine::AudioSource> _source;
  engine::Asset<engine::AudioClip> _clip;
  bool _touchBegan = false;
  int _touchId = -1;
  float _dragAreaLenght = 14.3f;
  // The first two bring the hook to its rest height and line it up with the trolley, and the third
  // carries a tapped move. StopMoveByClick kills all three before a finger takes over.
  engine::Tween _resetHookMovement, _resetHookBaseMovement, _craneMove;
  Vec2 _initHookLocalPosition{0};
  // The world height at which the hook rests and travels, not the height it starts from.
  float _initPositionY = 0;
};

// The trolley on the crane's beam, which a finger may drag too; the hook follows it.
class HookBase final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<HookBase>& type) {
    type.Field("_hook", &HookBase::_hook, engine::Required)
        .Field("_source", &HookBase::_source)
        .Field("_clip", &HookBase::_clip)
        .Field("IsTouchBegan", &HookBase::_touchBegan, engine::ReadOnly)
        .Action("ResetOnIslandClose", &HookBase::ResetOnIslandClose);
  }

  // Called from the hook's OnStart with world limits. Until then both limits are 0, and a drag
  // would pull the trolley towards x 0.
  void SetInitData(float minX, float maxX, float hookPositionY) {
    _hookBaseMinX = minX;
    _hookBaseMaxX = maxX;
    _hookInitPositionY = hookPositionY;
  }

  bool TouchBegan(Vec2, int fingerId) override {
    // Hook and trolley each refuse a finger while the other is held, because each moves the other
    // and two fingers would pull against one another.
    if (_touchBegan || _hook->IsTouchBegan()) return false;
    _hook->StopMoveByClick();
    _touchBegan = true;
    _touchId = fingerId;
    return true;
  }
  void TouchMoved(Vec2 position, int fingerId) override {
    if (!_touchBegan || fingerId != _touchId) return;
    // Moves arrive in quick succession, so the sound starts again only when the last one has run
    // out.
    if (_source && !_source->IsPlaying()) _source->PlayOneShot(_clip);
    MoveHookBase(Vec3(Vec2(WorldOf(position)), -1));
  }
  void TouchEnded(Vec2, int fingerId) override {
    if (!_touchBegan || fingerId != _touchId) return;
    _touchBegan = false;
    _touchId = -1;
    ResetPosition();
  }
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2, int) override { _hook->DropCatched(); }

  // The trolley closes an eighth of the gap per move and keeps its height. From x 0 towards 4 it
  // goes to 0.5, then to 0.9375. The hook is drawn after it, so it lags slightly behind.
  void MoveHookBase(Vec3 target) {
    engine::Object& trolley = Owner();
    const Vec3 at = trolley.Position();
    const float x = std::clamp(target.x, _hookBaseMinX, _hookBaseMaxX);
    trolley.SetPosition(at + 0.125f * (Vec3(x, at.y, -1) - at));
    MoveHook();
  }
  // Only x follows the trolley; the hook keeps its height and depth.
  void MoveHook() {
    engine::Object& hook = _hook->Owner();
    const Vec3 at = hook.Position();
    hook.SetPosition(at + 0.12f * (Vec3(Owner().Position().x, at.y, at.z) - at));
  }
  // After a drag the hook is still trailing, so it slides under the trolley and up to its rest
  // height at the same time.
  void ResetPosition() {
    _resetHookBaseSequence.Kill();
    engine::Object& hook = _hook->Owner();
    _resetHookBaseSequence = engine::Sequence(this)
                                 .Append(engine::tween::MoveX(hook, Owner().Position().x, 0.2f))
                                 .Join(engine::tween::MoveY(hook, _hookInitPositionY, 0.2f));
  }
  // The hook is reset too, so this one action puts the whole crane back. The sequence killed here
  // moves the hook, and left running it would carry the hook away from its start again.
  void ResetOnIslandClose() {
    _touchBegan = false;
    _touchId = -1;
    _hook->ResetOnIslandClose();
    _resetHookBaseSequence.Kill();
    engine::tween::KillAll(&Owner());
    Owner().SetLocalPosition(Vec3(_initHookBaseLocalPosition, 0));
  }

  bool IsTouchBegan() const { return _touchBegan; }

 private:
  // Taken at creation, before a drag can move the trolley.
  void OnCreate() override { _initHookBaseLocalPosition = Owner().LocalPosition(); }
  void OnEnable() override { Register(this, 10); }
  void OnDisable() override { Unregister(this); }
  void OnAppPause(bool paused) override {
    if (!paused && _touchBegan) TouchEnded({}, _touchId);
  }

  Ref<Hook> _hook;
  engine::Sequence _resetHookBaseSequence;
  float _hookBaseMinX = 0, _hookBaseMaxX = 0, _hookInitPositionY = 0;
  bool _touchBegan = false;
  int _touchId = -1;
  Vec2 _initHookBaseLocalPosition{0};
  Ref<engine::AudioSource> _source;
  engine::Asset<engine::AudioClip> _clip;
};
ENGINE_COMPONENT(HookBase);

// The stack of crates on the quay: a hook that comes to it takes a new crate.
class CraneBlocks final : public engine::Component {
 public:
  static void Describe(engine::Type<CraneBlocks>& type) {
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

  // Gives a crate at the stack's position: a random pooled one if there is any, otherwise a new
  // copy of a random prefab. Without prefabs it returns null, which the caller checks.
  Ref<CraneBlock> CreateBlock() {
    if (_blockPrefabs.empty()) return nullptr;
    const int index = Chance().Range(0, static_cast<int>(_blockPrefabs.size()));
    if (_blocksPool.empty()) {
      const Ref<engine::Object> copy = engine::Instantiate(
          *_blockPrefabs[static_cast<size_t>(index)],
          {.parent = &Owner(), .position = Owner().Position(), .rotation = engine::Quat(1, 0, 0, 0)});
      // The component is added in code, so the hook and the shortest pick-up time must be filled
      // in here; PickUp uses the hook straight away.
      const Ref<CraneBlock> block = &copy->Add<CraneBlock>();
      block->minPickUpDuration = _minPickUpDuration;
      block->hook = hookDrag;
      // _blocksList keeps every crate made, in use or not, while _blocksPool holds those waiting
      // to be used again. A crate in the pool is therefore in both.
      _blocksList.push_back(block);
      _count = static_cast<int>(_blocksList.size());
      if (_sound) _sound->PlaySoundClip(0);
      return block;
    }
    const int pooled = Chance().Range(0, static_cast<int>(_blocksPool.size()));
    const Ref<CraneBlock> block = _blocksPool[static_cast<size_t>(pooled)];
    ResetBlock(*block);
    // The reference was copied out above, so erasing the pool's entry does not lose the crate.
    _blocksPool.erase(_blocksPool.begin() + pooled);
    return block;
  }

  // Undoes what the last voyage or fall left behind: the parent, the place, the turn and the
  // hidden state.
  void ResetBlock(CraneBlock& block) {
    engine::Object& crate = block.Owner();
    crate.SetParent(&Owner());
    crate.SetPosition(Owner().Position());
    crate.SetRotation(engine::Quat(1, 0, 0, 0));
    crate.SetActive(true);
  }

  // A crate already in the pool is not added twice; otherwise it could be handed out again while
  // it is in use.
  void AddBlockToPool(CraneBlock& block) {
    if (std::ranges::find(_blocksPool, Ref(block)) == _blocksPool.end()) _blocksPool.emplace_back(block);
  }

  // Hides and pools the crates lying on the ship. The others stay where they are, and entries
  // whose crate is gone are passed over.
  void PoolBlocks() {
    for (const auto& block : _blocksList) {
      if (!block || !block->isOnShip) continue;
      block->Owner().SetActive(false);
      block->canPickUp = true;
      AddBlockToPool(*block);
    }
    DisableBlocksPickUp(false);
  }

  void DisableBlocksPickUp(bool value) {
    for (const auto& block : _blocksList) {
      if (block) block->canPickUp = value;
    }
  }

  // Collects the cargo: visible crates that touch the ship and may be picked up. The last
  // condition leaves out a crate that hangs from the hook above the deck, whose canPickUp was
  // cleared by PickUp.
  std::vector<Ref<CraneBlock>> GetBlocksOnShip() const {
    std::vector<Ref<CraneBlock>> onShip;
    for (const auto& block : _blocksList) {
      if (block && block->Owner().IsActive() && block->isOnShip && block->canPickUp) onShip.push_back(block);
    }
    return onShip;
  }

  void PickUp();

  // Crates in the pool are also in the list, so one pass over the list destroys them all and both
  // containers can be emptied.
  void ClearList() {
    for (const auto& block : _blocksList) engine::Destroy(&block->Owner());
    _blocksList.clear();
    _blocksPool.clear();
    _count = 0;
  }

  Ref<Hook> hookDrag;
  bool isClicked = false;

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    // One crate per visit: _canCreate goes down as the hook enters and comes back when it leaves,
    // so a hook that drops its crate while still at the stack gets no second one.
    if (other.Owner().Name() != ConstantsBoat::cranGameHook || hookDrag->hasBlock || !_canCreate) return;
    _canCreate = false;
    if (const Ref<CraneBlock> block = CreateBlock()) block->PickUp();
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.Owner().Name() == ConstantsBoat::cranGameHook) _canCreate = true;
  }

  std::vector<Ref<engine::Object>> _blockPrefabs;
  float _minPickUpDuration = 0.2f;
  Ref<engine::Object> _pickUpPosition;
  bool _canCreate = true;
  Ref<Kivo::Common::Sound> _sound;
  std::vector<Ref<CraneBlock>> _blocksList;
  std::vector<Ref<CraneBlock>> _blocksPool;
  int _count = 0;
};
ENGINE_COMPONENT(CraneBlocks);

// The container ship by the quay: what lands on its deck sails away with it when a finger swipes it to the right.
class ShipContainer final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<ShipContainer>& type) {
    type.Field("_hook", &ShipContainer::_hook, engine::Required)
        .Field("_speechBubble", &ShipContainer::_speechBubble)
        .Field("_animator", &ShipContainer::_animator)
        .Field("_xPositionOffset", &ShipContainer::_xPositionOffset)
        .Field("_minDropDuration", &ShipContainer::_minDropDuration)
        .Field("_sailAwayDuration", &ShipContainer::_sailAwayDuration)
        .Field("isShipSail", &ShipContainer::isShipSail, engine::ReadOnly)
        .Field("inTrigger", &ShipContainer::inTrigger, engine::ReadOnly)
        .Field("voyages", &ShipContainer::_voyages, engine::ReadOnly)
        .Action("ResetShip", &ShipContainer::ResetShip);
  }

  // The touch is accepted without remembering the finger, as the ship acts on taps alone.
  bool TouchBegan(Vec2, int) override { return true; }
  void TouchClick(Vec2 position, int) override { DropToShip(WorldOf(position)); }

  // Lowers nothing: the hook first rises to its rest height, then travels across at that height,
  // then lets go. _clicked stays up from start to finish, so a second tap is ignored and the hook
  // refuses a finger meanwhile.
  void DropToShip(Vec3 point) {
    if (_clicked || CraneBlock::Clicked || isShipSail || _hook->IsTouchBegan() || _hook->blocksContainer->isClicked)
      return;
    // With an empty hook the tap just sends it back to its rest height.
    if (!_hook->hasBlock) return _hook->ResetPosition({}, 0.2f);
    _clicked = true;
    _hook->ResetPosition(engine::Listener<>(this,
                                            [this, point] {
                                              // Read after the rise, so the hook travels at the
                                              // height it has reached.
                                              const Vec3 at = _hook->Owner().Position();
                                              const float duration =
                                                  std::max(_hook->GetMoveTime(Owner().Position().x), _minDropDuration);
                                              // Kept aside because DropCatched clears
                                              // catchedBlock, and the crate is still needed
                                              // afterwards to be made a child of the ship.
                                              const Ref<CraneBlock> block = _hook->catchedBlock;
                                              // The tapped point is limited on the right alone:
                                              // with maxBoundaryX at 6, a tap at 7 brings the hook
                                              // to 6.
                                              _hook->MoveByClick(Vec3(std::min(point.x, maxBoundaryX), at.y, at.z),
                                                                 duration, engine::Listener<>(this, [this, block] {
                                                                   _hook->DropCatched();
                                                                   _clicked = false;
                                                                   if (Chance().Range(0, 3) == 0) Trigger("Funny");
                                                                   if (block) block->Owner().SetParent(&Owner());
                                                                 }));
                                            }),
                         0.2f);
  }

  void SailOut();
  // The deck is emptied at the far end, before the way back, so the ship returns without its load.
  // The return takes half the time given.
  void SailIn(float duration) {
    if (_speechBubble) _speechBubble->SelectPicture();
    ClearShip();
    Move(duration * 0.5f, false, {});
  }
  // Moves the ship out or back. The callback runs at the far end with the same duration, and
  // isShipSail falls only when the ship is back at its start, so it covers both legs.
  void Move(float duration, bool rightDirection, std::function<void(float)> onComplete) {
    _move.Kill();
    _move = engine::tween::LocalMoveX(Owner(), rightDirection ? _xPositionOffset : _initPositionX, duration)
                .OnComplete(this, [this, duration, rightDirection, onComplete] {
                  if (onComplete) onComplete(duration);
                  if (!rightDirection) isShipSail = false;
                });
  }
  // The crates become children of the ship, so that they keep their places on deck while it moves.
  void ApplyParent(const std::vector<Ref<CraneBlock>>& cargo) {
    for (const auto& block : cargo) {
      block->Owner().SetParent(&Owner());
      block->canPickUp = false;
      block->FreezeBlock(engine::BodyKind::Kinematic);  // so that it sails with the ship
    }
  }
  void ClearShip();
  // Breaks off a voyage at once: the cargo is pooled, the tweens are stopped, and only then is the
  // ship put back, so no tween moves it afterwards.
  void ResetShip() {
    ClearShip();
    _move.Kill();
    _clicked = false;
    engine::tween::KillAll(&Owner());
    const Vec3 at = Owner().LocalPosition();
    Owner().SetLocalPosition({_initPositionX, at.y, at.z});
    isShipSail = false;
  }
  bool Clicked() const { return _clicked; }

  bool inTrigger = false;
  bool isShipSail = false;
  float maxBoundaryX = 0;

 private:
  void OnStart() override {
    _initPositionX = Owner().LocalPosition().x;
    // From here on the field holds the far end of the voyage and no longer a distance: with a
    // start at 5 and an offset of 30 it becomes 35.
    _xPositionOffset = _initPositionX + _xPositionOffset;
  }
  void OnEnable() override { Register(this, 5); }
  void OnDisable() override { Unregister(this); }
  // EndTouch reads this flag to tell whether a released crate should fall or stay on the hook.
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().Name() == ConstantsBoat::cranGameHook) inTrigger = true;
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.Owner().Name() == ConstantsBoat::cranGameHook) inTrigger = false;
  }
  void Trigger(std::string_view name) {
    if (_animator) _animator->SetTrigger(name);
  }

  Ref<Hook> _hook;
  Ref<SpeechBubble> _speechBubble;
  Ref<engine::Animator> _animator;
  float _xPositionOffset = 30;
  float _minDropDuration = 0.2f;
  float _sailAwayDuration = 8;
  float _initPositionX = 0;
  bool _clicked = false;
  int _voyages = 0;  // for scripts: how often it has sailed away with a load
  engine::Tween _move;
};
ENGINE_COMPONENT(ShipContainer);

// A swipe to the right across the ship sends it away.
class ShipSwipe final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<ShipSwipe>& type) {
    type.Field("_ship", &ShipSwipe::_ship, engine::Required).Field("_island", &ShipSwipe::_island);
  }

  bool TouchBegan(Vec2 position, int fingerId) override {
    // One finger swipes at a time; a second would overwrite the start point.
    if (_touchBegan) return false;
    _touchBegan = true;
    _touchId = fingerId;
    _startPosition = position;
    return true;
  }
  void TouchEnded(Vec2 position, int fingerId) override {
    if (!_touchBegan || fingerId != _touchId) return;
    // Measured in screen units from where the finger came down, so more than 2 to the right is
    // enough. A cancelled touch is measured in the same way.
    if (position.x - _startPosition.x > 2) _ship->SailOut();
    _touchBegan = false;
    _touchId = -1;
  }
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }

 private:
  void OnStart() override {
    if (!_island) _island = Owner().GetInParents<Game::Games::Boats::Island>(engine::Search::IncludeInactive);
    // Closing the island forgets a swipe in progress; otherwise _touchBegan would stay up and the
    // next finger would be refused.
    if (_island) _island->onClose.AddListener(this, &ShipSwipe::Release);
  }
  void OnDestroy() override {
    if (_island) _island->onClose.RemoveListener(this, &ShipSwipe::Release);
  }
  void OnEnable() override { Register(this, 10); }
  void OnDisable() override { Unregister(this); }
  void Release() {
    _touchBegan = false;
    _touchId = -1;
  }

  Ref<ShipContainer> _ship;
  Ref<Game::Games::Boats::Island> _island;
  Vec2 _startPosition{0};
  bool _touchBegan = false;
  int _touchId = -1;
};
ENGINE_COMPONENT(ShipSwipe);

// ---- The hook ----

void Hook::Describe(engine::Type<Hook>& type) {
  type.Field("shipContainer", &Hook::shipContainer, engine::Required)
      .Field("blocksContainer", &Hook::blocksContainer, engine::Required)
      .Field("_blockPosition", &Hook::_blockPosition, engine::Required)
      .Field("_craneHero", &Hook::_craneHero)
      .Field("_hookBase", &Hook::_hookBase, engine::Required)
      .Field("_boundary", &Hook::_boundary)
      .Field("_hookBaseMinX", &Hook::_hookBaseMinX)
      .Field("_source", &Hook::_source)
      .Field("_clip", &Hook::_clip)
      .Field("hasBlock", &Hook::hasBlock, engine::ReadOnly)
      .Field("IsTouchBegan", &Hook::_touchBegan, engine::ReadOnly)
      .Action("ResetOnIslandClose", &Hook::ResetOnIslandClose);
}
ENGINE_COMPONENT(Hook);

// Turns the limits from distances into world coordinates, then hands them to the ship and the
// trolley. For a hook starting at x 1, y 3, the rest height is 5, x runs from -7.3 to 7 and y from
// 1 to 7.5 with the default limits.
void Hook::OnStart() {
  const engine::Object& hook = Owner();
  const float x0 = hook.Position().x;
  _initHookLocalPosition = hook.LocalPosition();
  _initPositionY = hook.Position().y + 2;
  // Measured before the limits are shifted. Afterwards the sum of the absolute values would no
  // longer be the width: -7.3 and 7 happen to fit, but 1.7 and 16 would give 17.7 instead of 14.3.
  _dragAreaLenght = std::abs(_boundary.minX) + std::abs(_boundary.maxX);
  _boundary.minX += x0;
  _boundary.maxX += x0;
  _hookBaseMinX += x0;
  _boundary.minY += _initPositionY;
  _boundary.maxY += _initPositionY;
  shipContainer->maxBoundaryX = _boundary.maxX;
  _hookBase->SetInitData(_hookBaseMinX, _boundary.maxX, _initPositionY);
}

bool Hook::TouchBegan(Vec2, int fingerId) {
  // A held trolley or a tapped delivery in progress keeps the hook from being taken.
  if (_touchBegan || _hookBase->IsTouchBegan() || shipContainer->Clicked()) return false;
  _touchBegan = true;
  _touchId = fingerId;
  // A tapped move or a return to rest must stop here, or it would fight the finger for the hook's
  // position.
  StopMoveByClick();
  if (_craneHero) _craneHero->OnCraneMovement(true);
  return true;
}

void Hook::TouchMoved(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  MoveHook(Vec3(Vec2(WorldOf(position)), -1));
}

void Hook::TouchEnded(Vec2, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  EndTouch();
}

// Ends a drag from any side: a release, a return from a pause, or a crate landing while the ship
// sails. A crate falls only if the hook is over the ship; elsewhere it stays on the hook, which
// rises to rest.
void Hook::EndTouch() {
  if (_craneHero) _craneHero->OnCraneMovement(false);
  _touchBegan = false;
  _touchId = -1;
  if (shipContainer->inTrigger && hasBlock) {
    DropCatched();
  } else {
    ResetPosition({}, 0.2f);
  }
}

// The target is limited first and then approached by an eighth of the gap, so the hook never
// leaves its rectangle once inside. The trolley is sent after the hook's new position, not after
// the finger.
void Hook::MoveHook(Vec3 target) {
  engine::Object& hook = Owner();
  target.x = std::clamp(target.x, _boundary.minX, _boundary.maxX);
  target.y = std::clamp(target.y, _boundary.minY, _boundary.maxY);
  const Vec3 at = hook.Position();
  hook.SetPosition(at + 0.125f * (target - at));
  MoveHookBase(hook.Position());
}

void Hook::MoveHookBase(Vec3 position) {
  // The trolley's left limit lies further right than the hook's. With the hook started at x 0 and
  // pulled to -5, the trolley stops at -1.9 and the line slants.
  const float x = std::clamp(position.x, _hookBaseMinX, _boundary.maxX);
  if (_source && !_source->IsPlaying()) _source->PlayOneShot(_clip);
  engine::Object& trolley = _hookBase->Owner();
  const Vec3 at = trolley.Position();
  // A tenth of the gap per call, so the trolley trails the hook until ResetPosition lines them up.
  trolley.SetPosition(at + 0.1f * (Vec3(x, at.y, position.z) - at));
}

// Raises the hook to its rest height and brings hook and trolley to the same x. Any earlier return
// is killed first. onComplete hangs on the rise, and the sideways move lasts just as long.
void Hook::ResetPosition(engine::Listener<> onComplete, float duration) {
  _resetHookMovement.Kill();
  _resetHookBaseMovement.Kill();
  if (_craneHero) _craneHero->PlayAnimation("Move");
  engine::Object& hook = Owner();
  _resetHookMovement = engine::tween::MoveY(hook, _initPositionY, duration).OnComplete(std::move(onComplete));
  const float x = hook.Position().x;
  // Within the trolley's range the trolley comes to the hook. Beyond it the trolley cannot follow,
  // so the hook comes back instead: from -5 to a trolley at -1.9.
  if (x >= _hookBaseMinX && x <= _boundary.maxX) {
    _resetHookBaseMovement = engine::tween::MoveX(_hookBase->Owner(), x, duration);
  } else {
    _resetHookBaseMovement = engine::tween::MoveX(hook, _hookBase->Owner().Position().x, duration);
  }
}

// The trolley is moved on each update of the hook's tween, so a tapped move looks like a drag. An
// earlier _craneMove is replaced, not killed: callers must stop it or wait for its end.
void Hook::Follow(engine::Tween tween, engine::Listener<> onComplete) {
  _craneMove = tween.OnUpdate(this, [this] { MoveHookBase(Owner().Position()); }).OnComplete(std::move(onComplete));
}

// Stops whatever moves the hook before the new glide. The two variants for a single axis do not,
// as CraneBlocks::PickUp starts them one after the other from completions.
void Hook::MoveByClick(Vec3 target, float duration, engine::Listener<> onComplete) {
  StopMoveByClick();
  Follow(engine::tween::Move(Owner(), target, duration), std::move(onComplete));
}

void Hook::MoveByClickX(float x, float duration, engine::Listener<> onComplete) {
  Follow(engine::tween::MoveX(Owner(), x, duration), std::move(onComplete));
}

void Hook::MoveByClickY(float y, float duration, engine::Listener<> onComplete) {
  Follow(engine::tween::MoveY(Owner(), y, duration), std::move(onComplete));
}

void Hook::StopMoveByClick() {
  _craneMove.Kill();
  _resetHookMovement.Kill();
  _resetHookBaseMovement.Kill();
  // Lowered by hand, because the step that would lower it at the end of the move is stopped along
  // with the tween.
  blocksContainer->isClicked = false;
  CraneBlock::Clicked = false;
}

// The crate is let go before the reference is cleared. With nothing on the hook this still sends
// it back to rest.
void Hook::DropCatched() {
  if (catchedBlock) catchedBlock->DropBlock();
  hasBlock = false;
  catchedBlock = nullptr;
  ResetPosition({}, 0.2f);
}

void Hook::ResetOnIslandClose() {
  _touchBegan = false;
  _touchId = -1;
  // A crate on the hook goes back to the stack, rather than hang there for the next visit.
  if (catchedBlock) {
    blocksContainer->AddBlockToPool(*catchedBlock);
    // The crate leaves the hook before it is hidden, so it does not stay a child of the hook's
    // anchor.
    catchedBlock->ResetParent();
    catchedBlock->canPickUp = true;
    catchedBlock->Owner().SetActive(false);
  }
  hasBlock = false;
  catchedBlock = nullptr;
  blocksContainer->isClicked = false;
  CraneBlock::Clicked = false;
  _craneMove.Kill();
  _resetHookMovement.Kill();
  _resetHookBaseMovement.Kill();
  // Catches tweens on the hook that the three handles do not hold, such as the trolley's own
  // sequence, before the position is set.
  engine::tween::KillAll(&Owner());
  Owner().SetLocalPosition(Vec3(_initHookLocalPosition, 0));
  if (_craneHero) _craneHero->OnCraneMovement(false);
}

// ---- Crates ----

void CraneBlock::PickUp() {
  if (_blockRigid) {
    _blockRigid->kind = engine::BodyKind::Kinematic;
    _blockRigid->Halt();
  }
  canPickUp = false;
  // Old tweens go before the two new ones start; the other way round, the new ones would be killed
  // as well.
  engine::tween::KillAll(&Owner());
  const Ref<engine::Object> anchor = hook->BlockPosition();
  Owner().SetParent(anchor);
  // Zero in local space is the anchor itself, so the crate slides onto the hook even while the
  // hook is moving.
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

// Gives the crate back to the stack's parent and to gravity. It leaves the hook's fields alone, so
// the caller must clear hasBlock and catchedBlock.
void CraneBlock::DropBlock() {
  canPickUp = true;
  engine::tween::KillAll(&Owner());
  Owner().SetParent(_parent);
  if (_blockRigid) _blockRigid->kind = engine::BodyKind::Dynamic;
}

void CraneBlock::PickUpByClick() {
  // With a crate on the hook, a tap on one already aboard means the deck beneath it: the hook
  // brings its load there.
  if (isOnShip && hook->hasBlock) return hook->shipContainer->DropToShip(Owner().Position());
  if (!canPickUp) return;
  // The time grows with the sideways distance but never falls below minPickUpDuration, so a crate
  // straight below is not reached in an instant.
  const float duration = std::max(hook->GetMoveTime(Owner().Position().x), minPickUpDuration);
  Clicked = true;
  hook->MoveByClick(Owner().Position(), duration,
                    engine::Listener<>(&*hook, [hook = hook] { hook->ResetPosition({}, 0.2f); }));
}

void CraneBlock::OnPressClick() {
  // A tap on the hanging crate lets it fall on the spot, and the hook stays where it is.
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
  // With a threshold of -2, a crate falling at -1 sounds at half volume and one at -5 at full
  // volume. Without a body it counts as gentle.
  const bool gentle = !_blockRigid || _blockRigid->Velocity().y > _thrustVelocity;
  // The upper bound is at least 1, so the range is not empty when there are no clips.
  _sound->PlaySoundClip2(Chance().Range(0, std::max(static_cast<int>(_sound->clips.size()), 1)), gentle ? 0.5f : 1);
}

void CraneBlock::OnTriggerEnter(engine::Collider& other) {
  const std::string& name = other.Owner().Name();
  if (name == ConstantsBoat::cranGameHook) {
    // An occupied hook passes other crates by, and a crate whose canPickUp is down is left where
    // it is.
    if (hook && !hook->hasBlock && canPickUp) PickUp();
  } else if (name == ConstantsBoat::cranGameBoxDestroyer) {
    // A crate that reaches this area is taken out of play: pooled, returned to the stack's parent
    // and hidden until CreateBlock brings it back.
    if (hook) hook->blocksContainer->AddBlockToPool(*this);
    ResetParent();
    Owner().SetActive(false);
  } else if (hook && name == hook->shipContainer->Owner().Name()) {
    // The ship is recognised by its object's name, here and on exit, so the name must not be
    // shared by another collider nearby.
    isOnShip = true;
  }
}

void CraneBlock::OnTriggerExit(engine::Collider& other) {
  if (hook && other.Owner().Name() == hook->shipContainer->Owner().Name()) isOnShip = false;
}

void CraneBlock::OnCollisionEnter(const engine::Collision& collision) {
  const std::string& name = collision.other.Owner().Name();
  // Only the platform and other crates make a landing sound. Crates are told by the start of their
  // name, so the prefabs have to keep that prefix.
  if (name != ConstantsBoat::cranGamePlatform && !name.starts_with(ConstantsBoat::cranGameBox)) return;
  // A crate that lands while the ship is under way joins it as a child, and a drag still going on
  // is ended.
  if (hook && hook->shipContainer->isShipSail) {
    hook->EndTouch();
    Owner().SetParent(&hook->shipContainer->Owner());
  }
  PlaySound();
}

// ---- The source and the ship ----

void CraneBlocks::PickUp() {
  // isClicked stays up through the three steps below, so a second call during the trip is ignored.
  if (hookDrag->hasBlock || isClicked) return;
  isClicked = true;
  hookDrag->ResetPosition(
      engine::Listener<>(this,
                         [this] {
                           // The time comes from the distance to the stack and serves both the way
                           // across and the way down. At 2.86 away it is 2.86 / 14.3 = 0.2, which
                           // equals the default minimum.
                           const float d = std::max(
                               std::abs(hookDrag->Owner().Position().x - Owner().Position().x) / hookDrag->AreaWidth(),
                               _minPickUpDuration);
                           const Vec3 to = _pickUpPosition->Position();
                           // Across first and down afterwards, each step started by the end of the
                           // one before. The crate itself is made by OnTriggerEnter when the hook
                           // reaches the stack.
                           hookDrag->MoveByClickX(to.x, d, engine::Listener<>(this, [this, to, d] {
                                                    hookDrag->MoveByClickY(to.y, d, engine::Listener<>(this, [this] {
                                                                             isClicked = false;
                                                                             hookDrag->ResetPosition({}, 0.2f);
                                                                           }));
                                                  }));
                         }),
      0.2f);
}

void ShipContainer::SailOut() {
  if (isShipSail) return;
  const std::vector<Ref<CraneBlock>> cargo = _hook->blocksContainer->GetBlocksOnShip();
  // An empty ship does not leave; the animator shows it instead, and the voyage is not counted.
  if (cargo.empty()) return Trigger("Sad");
  _hook->blocksContainer->DisableBlocksPickUp(true);
  // The cargo was gathered before this call, which clears canPickUp and would make GetBlocksOnShip
  // return nothing.
  ApplyParent(cargo);
  Trigger("Hello");
  // Raised before the bubble fades, so a second swipe during the fade does not start another
  // voyage.
  isShipSail = true;
  ++_voyages;
  // Half of _sailAwayDuration is spent on the way out, and SailIn halves that again: a value of 8
  // gives 4 seconds out and 2 back.
  const auto leave = [this] { Move(_sailAwayDuration * 0.5f, true, [this](float duration) { SailIn(duration); }); };
  if (_speechBubble) {
    _speechBubble->FadeOut(engine::Listener<>(this, leave));
  } else {
    leave();
  }
}

void ShipContainer::ClearShip() { _hook->blocksContainer->PoolBlocks(); }
