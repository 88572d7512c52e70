#pragma once

// The crane's island: a harbour crane whose hook a finger drags (or its trolley along the beam) picks crates from a
// stack, carries them over a container ship and lets them fall on its deck; a swipe to the right sends the ship away
// with its load, and it comes back empty. No score and no end.
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"
#include "services/touch/touch_target_dispatcher.h"

namespace engine {
class Animator;
}  // namespace engine
class SpeechBubble;

class CraneHero;
class Hook;
class HookBase;
class CraneBlocks;
class ShipContainer;

// What the crane's parts share: the touch dispatcher, the picture's plane, and the island's own chance.
namespace crane {
inline void Register(ITouchTarget* target, int priority) {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(target, priority, false);
}
inline void Unregister(ITouchTarget* target) {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(target);
}
inline engine::Random& Chance() { return engine::Random::Named("boats crane"); }
}  // namespace crane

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
  void ResetParent() {
    engine::tween::KillAll(&Owner());
    Owner().SetParent(_parent);
  }
  void PlaySound();
  void FreezeBlock(engine::BodyKind kind) {
    if (_blockRigid) _blockRigid->kind = kind;
  }

  engine::Ref<Hook> hook;
  float minPickUpDuration = 0.2f;
  bool canPickUp = true;
  bool isOnShip = false;

 private:
  void OnCreate() override {
    _sound = Get<Kivo::Common::Sound>();
    _blockRigid = Get<engine::Body>();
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

  float _thrustVelocity = -2;
  engine::Ref<Kivo::Common::Sound> _sound;
  engine::Ref<engine::Body> _blockRigid;
  engine::Ref<engine::Object> _parent;
};

// The hook on its line: dragged by a finger within its rectangle; the trolley follows it along the beam.
class Hook final : public engine::Component, public ITouchTarget {
 public:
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

  bool TouchBegan(engine::Vec2 position, int fingerId) override;
  void TouchMoved(engine::Vec2 position, int fingerId) override;
  void TouchEnded(engine::Vec2 position, int fingerId) override;
  void TouchCanceled(engine::Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(engine::Vec2, int) override { DropCatched(); }

  void MoveHook(engine::Vec3 target);
  void MoveHookBase(engine::Vec3 position);
  void ResetPosition(engine::Listener<> onComplete, float duration);
  void MoveByClick(engine::Vec3 target, float duration, engine::Listener<> onComplete);
  void MoveByClickX(float x, float duration, engine::Listener<> onComplete);
  void MoveByClickY(float y, float duration, engine::Listener<> onComplete);
  void StopMoveByClick();
  void DropCatched();
  float GetMoveTime(float x) const { return std::abs(Owner().Position().x - x) / _dragAreaLenght; }
  void EndTouch();
  void ResetOnIslandClose();

  bool IsTouchBegan() const { return _touchBegan; }
  engine::Ref<engine::Object> BlockPosition() const { return _blockPosition; }
  float AreaWidth() const { return _dragAreaLenght; }

  engine::Ref<ShipContainer> shipContainer;
  engine::Ref<CraneBlocks> blocksContainer;
  engine::Ref<CraneBlock> catchedBlock;
  bool hasBlock = false;

 private:
  friend class HookBase;

  void OnStart() override;
  void OnEnable() override { crane::Register(this, 8); }
  void OnDisable() override { crane::Unregister(this); }
  void OnAppPause(bool paused) override {
    if (!paused && _touchBegan) EndTouch();
  }
  void Follow(engine::Tween tween, engine::Listener<> onComplete);

  engine::Ref<engine::Object> _blockPosition;
  engine::Ref<CraneHero> _craneHero;
  engine::Ref<HookBase> _hookBase;
  Boundary _boundary;
  float _hookBaseMinX = -1.9f;
  engine::Ref<engine::AudioSource> _source;
  engine::Asset<engine::AudioClip> _clip;
  bool _touchBegan = false;
  int _touchId = -1;
  float _dragAreaLenght = 14.3f;
  engine::Tween _resetHookMovement, _resetHookBaseMovement, _craneMove;
  engine::Vec2 _initHookLocalPosition{0};
  float _initPositionY = 0;
};

// The stack of crates on the quay: a hook that comes to it takes a new crate.
class CraneBlocks final : public engine::Component {
 public:
  static void Describe(engine::Type<CraneBlocks>& type);

  engine::Ref<CraneBlock> CreateBlock();
  void ResetBlock(CraneBlock& block);
  void AddBlockToPool(CraneBlock& block) {
    if (std::ranges::find(_blocksPool, engine::Ref(block)) == _blocksPool.end()) _blocksPool.emplace_back(block);
  }
  void PoolBlocks();
  void DisableBlocksPickUp(bool value) {
    for (const auto& block : _blocksList) {
      if (block) block->canPickUp = value;
    }
  }
  std::vector<engine::Ref<CraneBlock>> GetBlocksOnShip() const;
  void PickUp();
  void ClearList();

  engine::Ref<Hook> hookDrag;
  bool isClicked = false;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  std::vector<engine::Ref<engine::Object>> _blockPrefabs;
  float _minPickUpDuration = 0.2f;
  engine::Ref<engine::Object> _pickUpPosition;
  bool _canCreate = true;
  engine::Ref<Kivo::Common::Sound> _sound;
  std::vector<engine::Ref<CraneBlock>> _blocksList;
  std::vector<engine::Ref<CraneBlock>> _blocksPool;
  int _count = 0;
};

// The container ship by the quay: what lands on its deck sails away with it when a finger swipes it to the right.
class ShipContainer final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<ShipContainer>& type);

  bool TouchBegan(engine::Vec2, int) override { return true; }
  void TouchClick(engine::Vec2 position, int) override { DropToShip(engine::ScreenToWorld(position)); }

  void DropToShip(engine::Vec3 point);
  void SailOut();
  void SailIn(float duration);
  void Move(float duration, bool rightDirection, std::function<void(float)> onComplete);
  void ApplyParent(const std::vector<engine::Ref<CraneBlock>>& cargo);
  void ClearShip();
  void ResetShip();
  bool Clicked() const { return _clicked; }

  bool inTrigger = false;
  bool isShipSail = false;
  float maxBoundaryX = 0;

 private:
  void OnStart() override;
  void OnEnable() override { crane::Register(this, 5); }
  void OnDisable() override { crane::Unregister(this); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Trigger(std::string_view name);

  engine::Ref<Hook> _hook;
  engine::Ref<SpeechBubble> _speechBubble;
  engine::Ref<engine::Animator> _animator;
  float _xPositionOffset = 30;
  float _minDropDuration = 0.2f;
  float _sailAwayDuration = 8;
  float _initPositionX = 0;
  bool _clicked = false;
  int _voyages = 0;  // for scripts: how often it has sailed away with a load
  engine::Tween _move;
};
