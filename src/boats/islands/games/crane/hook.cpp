// The hook on its line, the trolley on the beam above it, and the driver who works the levers while they move.
#include "boats/hero/mini_game_hero.h"
#include "boats/islands/games/crane/crane.h"

using crane::Register;
using crane::Unregister;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// The crane's driver: the hero ashore, who works the levers while the crane moves.
class CraneHero final : public MiniGameHero {
 public:
  static void Describe(engine::Type<CraneHero>& type) { type.Base<MiniGameHero>(); }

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

  // Called from Hook::OnStart with limits in world coordinates. Until then they are all 0.
  void SetInitData(float minX, float maxX, float hookPositionY) {
    _hookBaseMinX = minX;
    _hookBaseMaxX = maxX;
    _hookInitPositionY = hookPositionY;
  }

  bool TouchBegan(Vec2, int fingerId) override {
    // Trolley and hook cannot be dragged at the same time, since each moves the other;
    // Hook::TouchBegan makes the matching test.
    if (_touchBegan || _hook->IsTouchBegan()) return false;
    // Ends any automatic travel first, or its tweens would pull against the finger.
    _hook->StopMoveByClick();
    _touchBegan = true;
    _touchId = fingerId;
    return true;
  }
  void TouchMoved(Vec2 position, int fingerId) override {
    if (!_touchBegan || fingerId != _touchId) return;
    if (_source && !_source->IsPlaying()) _source->PlayOneShot(_clip);
    MoveHookBase(Vec3(Vec2(engine::ScreenToWorld(position)), -1));
  }
  void TouchEnded(Vec2, int fingerId) override {
    if (!_touchBegan || fingerId != _touchId) return;
    _touchBegan = false;
    _touchId = -1;
    ResetPosition();
  }
  void TouchCanceled(Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(Vec2, int) override { _hook->DropCatched(); }

  // Each call covers an eighth of the remaining distance, so the trolley lags behind the finger:
  // with the target at 8 it goes from 0 to 1, then to 1.875. The height stays as it is.
  void MoveHookBase(Vec3 target) {
    engine::Object& trolley = Owner();
    const Vec3 at = trolley.Position();
    const float x = std::clamp(target.x, _hookBaseMinX, _hookBaseMaxX);
    trolley.SetPosition(at + 0.125f * (Vec3(x, at.y, -1) - at));
    MoveHook();
  }
  // Closes 12% of the sideways gap per call and leaves the hook's height alone, so the hook trails
  // the trolley while it is dragged.
  void MoveHook() {
    engine::Object& hook = _hook->Owner();
    const Vec3 at = hook.Position();
    hook.SetPosition(at + 0.12f * (Vec3(Owner().Position().x, at.y, at.z) - at));
  }
  // Brings the hook under the trolley and up to its rest height, both at once within 0.2 seconds.
  // Hook::ResetPosition usually does the reverse and brings the trolley to the hook.
  void ResetPosition() {
    _resetHookBaseSequence.Kill();
    engine::Object& hook = _hook->Owner();
    _resetHookBaseSequence = engine::Sequence(this)
                                 .Append(engine::tween::MoveX(hook, Owner().Position().x, 0.2f))
                                 .Join(engine::tween::MoveY(hook, _hookInitPositionY, 0.2f));
  }
  void ResetOnIslandClose() {
    _touchBegan = false;
    _touchId = -1;
    _hook->ResetOnIslandClose();
    _resetHookBaseSequence.Kill();
    // Running tweens have to be killed before the position is restored, or they would move the
    // trolley away again.
    engine::tween::KillAll(&Owner());
    Owner().SetLocalPosition(Vec3(_initHookBaseLocalPosition, 0));
  }

  bool IsTouchBegan() const { return _touchBegan; }

 private:
  void OnCreate() override { _initHookBaseLocalPosition = Owner().LocalPosition(); }
  void OnEnable() override { Register(this, 10); }
  void OnDisable() override { Unregister(this); }
  void OnAppPause(bool paused) override {
    // The finger may have been lifted while the app was in the background, so a drag still open on
    // return is ended here. Passing _touchId gets it through the finger test in TouchEnded.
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

// Turns the configured limits, given relative to the hook's start, into world coordinates, then
// hands them to the ship and the trolley. It must run once only, since each run would shift them
// again.
void Hook::OnStart() {
  const engine::Object& hook = Owner();
  const float x0 = hook.Position().x;
  _initHookLocalPosition = hook.LocalPosition();
  // The rest height lies 2 above the starting height, and the vertical limits are measured from
  // it: a start at y 3 gives 5, and a minY of -4 becomes 1.
  _initPositionY = hook.Position().y + 2;
  // Has to be taken before the shift below. Limits of -5 and 7 give 12; shifted by 10 to 5 and 17,
  // they would give 22.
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
  if (_touchBegan || _hookBase->IsTouchBegan() || shipContainer->Clicked()) return false;
  _touchBegan = true;
  _touchId = fingerId;
  StopMoveByClick();
  if (_craneHero) _craneHero->OnCraneMovement(true);
  return true;
}

void Hook::TouchMoved(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  MoveHook(Vec3(Vec2(engine::ScreenToWorld(position)), -1));
}

void Hook::TouchEnded(Vec2, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  EndTouch();
}

// Called for a lifted finger, but also by a crate's collision while the ship sails, so it makes no
// finger test. Both branches send the hook back to its rest height, as DropCatched does that
// itself.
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

// Clamps the target rather than the hook, then moves an eighth of the way. The trolley is moved
// last because it follows the hook's new position.
void Hook::MoveHook(Vec3 target) {
  engine::Object& hook = Owner();
  target.x = std::clamp(target.x, _boundary.minX, _boundary.maxX);
  target.y = std::clamp(target.y, _boundary.minY, _boundary.maxY);
  const Vec3 at = hook.Position();
  hook.SetPosition(at + 0.125f * (target - at));
  MoveHookBase(hook.Position());
}

// Closes a tenth of the gap per call, so the trolley trails the hook. Its left limit is its own:
// where the hook can go further left, the trolley stops at _hookBaseMinX.
void Hook::MoveHookBase(Vec3 position) {
  const float x = std::clamp(position.x, _hookBaseMinX, _boundary.maxX);
  if (_source && !_source->IsPlaying()) _source->PlayOneShot(_clip);
  engine::Object& trolley = _hookBase->Owner();
  const Vec3 at = trolley.Position();
  trolley.SetPosition(at + 0.1f * (Vec3(x, at.y, position.z) - at));
}

// Raises the hook to its rest height and lines it up with the trolley. onComplete hangs on the
// vertical tween alone; callers use it to chain the next stage of a journey.
void Hook::ResetPosition(engine::Listener<> onComplete, float duration) {
  _resetHookMovement.Kill();
  _resetHookBaseMovement.Kill();
  if (_craneHero) _craneHero->PlayAnimation("Move");
  engine::Object& hook = Owner();
  _resetHookMovement = engine::tween::MoveY(hook, _initPositionY, duration).OnComplete(std::move(onComplete));
  const float x = hook.Position().x;
  // Within the trolley's range the trolley comes to the hook, otherwise the hook goes back to the
  // trolley. With a range of 2 to 12, a hook at 5 draws the trolley to 5, while a hook at 1
  // returns to the trolley's x. In that second case _resetHookBaseMovement holds a tween of the
  // hook.
  if (x >= _hookBaseMinX && x <= _boundary.maxX) {
    _resetHookBaseMovement = engine::tween::MoveX(_hookBase->Owner(), x, duration);
  } else {
    _resetHookBaseMovement = engine::tween::MoveX(hook, _hookBase->Owner().Position().x, duration);
  }
}

// Every automatic journey passes through here, so that the trolley follows at each update and
// _craneMove is the one handle for stopping it.
void Hook::Follow(engine::Tween tween, engine::Listener<> onComplete) {
  _craneMove = tween.OnUpdate(this, [this] { MoveHookBase(Owner().Position()); }).OnComplete(std::move(onComplete));
}

void Hook::MoveByClick(Vec3 target, float duration, engine::Listener<> onComplete) {
  StopMoveByClick();
  Follow(engine::tween::Move(Owner(), target, duration), std::move(onComplete));
}

// Unlike MoveByClick, this does not call StopMoveByClick, which would clear the isClicked that
// CraneBlocks::PickUp keeps set across its sideways and downward legs.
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
  // The stage that would have cleared this flag may just have been killed; left set, it would
  // block further pick-ups from the stack.
  blocksContainer->isClicked = false;
  CraneBlock::Clicked = false;
}

// Also works with an empty hook, which then merely returns to its rest height.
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
    catchedBlock->ResetParent();
    // PickUp cleared this when the crate was caught, and ResetBlock does not restore it.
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
  // Tweens go first, so that none can move the hook after its starting place is restored. That
  // place is in the parent's space.
  engine::tween::KillAll(&Owner());
  Owner().SetLocalPosition(Vec3(_initHookLocalPosition, 0));
  if (_craneHero) _craneHero->OnCraneMovement(false);
}
