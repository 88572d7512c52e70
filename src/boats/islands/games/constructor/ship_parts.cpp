// The parts of a boat: each waits on the conveyor until a finger drags it to the construction spot or taps it there.
#include "boats/boat/boat_drag.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "boats/islands/games/constructor/constructor.h"
#include "boats/islands/island.h"
#include "boats/world/water_effects.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kDragRaise = 60;  // pixels: the part rides above the finger, where the child can see it

// A missing anchor counts as empty too, so a caller about to mount something must also test the
// anchor for null.
bool IsEmpty(const Ref<engine::Object>& anchor) { return !anchor || anchor->ChildCount() == 0; }
}  // namespace

void DragShipSide::Describe(engine::Type<DragShipSide>& type) {
  type.Field("partType", &DragShipSide::partType)
      .Field("partName", &DragShipSide::partName)
      .Field("_smoothDragObject", &DragShipSide::_smoothDragObject)
      .Field("_dropDownYDistance", &DragShipSide::_dropDownYDistance)
      .Field("isPosition", &DragShipSide::_isPosition, engine::ReadOnly)
      .Field("isOnPosition", &DragShipSide::_isOnPosition, engine::ReadOnly)
      .Field("isPosToUpgrade", &DragShipSide::isPosToUpgrade, engine::ReadOnly)
      .Field("isDragging", &DragShipSide::_touchBegan, engine::ReadOnly);
}
ENGINE_COMPONENT(DragShipSide);

// Its conveyor place is taken when it is created, since the island may open it and reset it in the same breath.
void DragShipSide::OnCreate() {
  miniBoatRb = Get<engine::Body>();
  _parentInit = Owner().Parent();
  _initLocalPosition = Owner().LocalPosition();
  _initScale = Owner().LocalScale();
  if (ConstuctorManager::instance) ConstuctorManager::instance->onMove.AddListener(this, &DragShipSide::ResetPart);
  // IslandReset does nothing until this is set, because before it the conveyor parent and place
  // are not yet known.
  _started = true;
}

void DragShipSide::OnDestroy() {
  if (ConstuctorManager::instance) ConstuctorManager::instance->onMove.RemoveListener(this, &DragShipSide::ResetPart);
}

void DragShipSide::OnEnable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(this, 12, false);
}

// A part that is switched off in the hand gives up its finger; heldFinger is shared by the parts
// and would otherwise stay taken.
void DragShipSide::OnDisable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
  ReleaseTouch();
}

// On return from a pause a part still in hand is treated as released, and BoatAdd decides where it
// goes.
void DragShipSide::OnAppPause(bool paused) {
  if (paused || !_touchBegan) return;
  ReleaseTouch();
  BoatAdd();
}

void DragShipSide::OnTriggerEnter(engine::Collider& other) {
  if (other.Owner().HasTag(ConstantsBoat::shipSideTag)) _isPosition = true;
  // The part's own object is left out, so a part that carries this tag does not count as touching
  // the boat by touching itself.
  if (other.Owner().HasTag(ConstantsBoat::miniBoatTag) && &other.Owner() != &Owner()) isPosToUpgrade = true;
}

void DragShipSide::OnTriggerExit(engine::Collider& other) {
  if (other.Owner().HasTag(ConstantsBoat::shipSideTag)) _isPosition = false;
  if (other.Owner().HasTag(ConstantsBoat::miniBoatTag) && &other.Owner() != &Owner()) isPosToUpgrade = false;
}

// A resting finger elsewhere does not stop a pick-up: only a part or the hero already in hand does.
bool DragShipSide::TouchBegan(Vec2, int fingerId) {
  const auto manager = ConstuctorManager::instance;
  if (!manager || _touchBegan) return false;
  if (manager->isAction || manager->_cancelAllActions || manager->departMoving) {
    // The finger that already holds a part may also pass over others; those stay still, and
    // another finger makes them jiggle.
    if (fingerId != heldFinger) Nudge();
    return false;
  }
  if (manager->sound) manager->sound->PlayRandomSound();
  manager->isAction = true;
  _touchBegan = true;
  _touchId = heldFinger = fingerId;
  return true;
}

// A part that may not be taken while another is on its way still answers the finger: it jiggles where it hangs.
void DragShipSide::Nudge() {
  // The punch plays on the picture, not on the part, so it does not mix with the scale tweens of
  // the part itself. A picture already in motion is left alone, so quick taps do not pile up.
  const auto picture = Owner().FindChild("Picture");
  if (!picture || engine::tween::IsTweening(picture)) return;
  engine::tween::PunchScale(*picture, Vec3(0.12f, 0.12f, 0), 0.35f);
  if (Manager().sound) Manager().sound->PlayRandomSound();
}

void DragShipSide::TouchMoved(Vec2 position, int fingerId) {
  if (!_touchBegan || fingerId != _touchId || Manager()._cancelAllActions) return;
  Vec3 target = engine::ScreenToWorld(position + Vec2(0, kDragRaise));
  target.z = 0;
  Vec3 at = Owner().Position();
  at += _smoothDragObject * (target - at);
  at.z = 0;
  Owner().SetPosition(at);
}

void DragShipSide::TouchEnded(Vec2, int fingerId) {
  if (!_touchBegan || fingerId != _touchId) return;
  ReleaseTouch();
  BoatAdd();
}

// heldFinger is cleared only by the part whose finger it is, so this call on an idle part does not
// free a finger that holds another.
void DragShipSide::ReleaseTouch() {
  if (_touchBegan && _touchId == heldFinger) heldFinger = -1;
  _touchBegan = false;
  _touchId = -1;
}

void DragShipSide::TouchClick(Vec2, int) {
  // A mounted part hangs under the boat and not under its conveyor parent, so taps on it end here.
  if (Owner().Parent() != _parentInit || !ConstuctorManager::instance) return;
  ConstuctorManager& manager = Manager();
  manager.isAction = true;
  if (_isPosition || _isOnPosition || manager._cancelAllActions || manager.departMoving) {
    manager.isAction = false;
    return;
  }
  engine::tween::KillAll(&Owner());  // the way home that the release began
  if (manager.sound) manager.sound->PlayRandomSound();
  const auto sendTo = [this](const Ref<engine::Object>& anchor) {
    if (!anchor) {
      Home(0.5f, true);
      return;
    }
    // Set by hand, ahead of the trigger: ResetPart skips a part that is over the spot, so a part
    // on its way is not thrown back to the conveyor.
    _isPosition = true;
    MoveToPosition(anchor->Position(), true);
  };
  switch (partType) {
    case PartType::Propellers:
      sendTo(partName == PartName::AllPropellerMain ? manager.propellerBigPosition : manager.propellerPosition);
      break;
    case PartType::Upgrades: sendTo(manager.upgrades); break;
    case PartType::Mast: sendTo(manager.constructMastPosition); break;
    // A hull goes to the spot itself, as it needs no anchor from another part.
    default: MoveToPosition(manager.Owner().Position(), true); break;
  }
}

// Decides what becomes of a released part. Away from the spot, a mounted part falls and an
// unmounted one goes home. Over the spot, a mounted part settles again and an unmounted one is
// sent to its anchor, which MoveToPosition checks on arrival.
void DragShipSide::BoatAdd() {
  ConstuctorManager& manager = Manager();
  // A balloon is judged by its string's area, which UpgradeAdd reports to the manager; other parts
  // use their own contact with the boat.
  const bool onBoat = partName == PartName::Balloon ? manager.isPosToUpgrade : isPosToUpgrade;
  if (!_isPosition) {
    engine::tween::Scale(Owner(), _initScale, 0.2f);
    if (_isOnPosition) {
      DropDown();
    } else {
      Home(0.5f, true);
    }
    return;
  }
  if (_isOnPosition) {
    manager.isAction = true;
    // A mounted upgrade that still touches the boat stays where the finger left it, while other
    // parts slide back to their anchor.
    if (partType == PartType::Upgrades) {
      if (!onBoat) DropDown();
      manager.isAction = false;
      return;
    }
    const Ref<engine::Object> anchor = Owner().Parent();
    engine::tween::Move(Owner(), anchor ? anchor->Position() : Owner().Position(), 0.5f).OnComplete(this, [this] {
      Manager().isAction = false;
    });
    return;
  }
  // The anchor is null until a hull has been mounted, so a mast or propeller dropped before that
  // goes home.
  const auto mountAt = [this](const Ref<engine::Object>& anchor) {
    if (anchor) {
      MoveToPosition(anchor->Position(), true);
    } else {
      Home(0.5f, true);
    }
  };
  switch (partType) {
    case PartType::Propellers:
      mountAt(partName == PartName::AllPropellerMain ? manager.propellerBigPosition : manager.propellerPosition);
      break;
    case PartType::Body: MoveToPosition(manager.Owner().Position(), true); break;
    case PartType::Mast: mountAt(manager.constructMastPosition); break;
    case PartType::Upgrades:
      // An upgrade let go on the boat is mounted on the spot, without the glide to the anchor that
      // a tapped one makes. The anchor need not be empty, so several upgrades can share it.
      if (onBoat && manager.upgrades) {
        Owner().SetParent(manager.upgrades);
        _isOnPosition = true;
        manager.MoveDepartment(true, PartType::Upgrades);
      } else {
        Home(0.5f, true);
      }
      break;
    case PartType::None: Home(0.5f, true); break;
  }
}

// The target is a local position, so it is right only while the part hangs under its conveyor
// parent.
void DragShipSide::Home(float seconds, bool thenFree) {
  engine::tween::LocalMove(Owner(), _initLocalPosition, seconds).OnComplete(this, [this, thenFree] {
    if (thenFree) Manager().isAction = false;
  });
}

// Glides to the anchor and mounts on arrival. Whether the place is free is checked at the end of
// the glide, and a part that does not fit is handed to BounceBack.
void DragShipSide::MoveToPosition(Vec3 end, bool next) {
  if (Manager()._cancelAllActions) return;
  // A flag keeps its conveyor scale when mounted; other parts grow or shrink to 1.
  if (partName != PartName::Flag) engine::tween::Scale(Owner(), Vec3(1), 0.2f);
  engine::tween::Move(Owner(), end, 0.5f).OnComplete(this, [this, next] {
    ConstuctorManager& manager = Manager();
    _isOnPosition = true;
    switch (partType) {
      case PartType::Body:
        // The spot takes one hull, and a hull must bring four children in this order: mast anchor,
        // propeller anchor, big propeller anchor, upgrades. Reordering them in the scene would
        // mount parts in the wrong places.
        if (manager.Owner().ChildCount() > 0 || Owner().ChildCount() < 4) return BounceBack();
        manager.constructMastPosition = &Owner().Child(0);
        manager.propellerPosition = &Owner().Child(1);
        manager.propellerBigPosition = &Owner().Child(2);
        manager.upgrades = &Owner().Child(3);
        Owner().SetParent(&manager.Owner());
        manager.MoveDepartment(next, PartType::Body);
        break;
      case PartType::Mast:
        if (!manager.constructMastPosition || !IsEmpty(manager.constructMastPosition)) return BounceBack();
        Owner().SetParent(manager.constructMastPosition);
        manager.MoveDepartment(next, PartType::Mast);
        break;
      case PartType::Upgrades:
        if (!manager.upgrades) return BounceBack();
        Owner().SetParent(manager.upgrades);
        manager.MoveDepartment(next, PartType::Upgrades);
        break;
      case PartType::Propellers: {
        // Both anchors must be empty, whichever kind arrives, so a boat never carries the big
        // propeller and a small one together. Null anchors pass this test, hence the separate
        // check below.
        if (!IsEmpty(manager.propellerBigPosition) || !IsEmpty(manager.propellerPosition)) return BounceBack();
        const auto anchor =
            partName == PartName::AllPropellerMain ? manager.propellerBigPosition : manager.propellerPosition;
        if (!anchor) return BounceBack();
        Owner().SetParent(anchor);
        manager.MoveDepartment(next, PartType::Propellers);
        break;
      }
      case PartType::None:
        engine::tween::LocalMove(Owner(), _initLocalPosition, 0.5f).OnComplete(this, [this] {
          _isOnPosition = false;
          Manager().isAction = false;
        });
        break;
    }
  });
}

// A part that does not fit goes back to its place on the conveyor.
void DragShipSide::BounceBack() {
  // _isOnPosition stays true until the part is home, so a tap on the way back is refused by
  // TouchClick.
  _isPosition = false;
  engine::tween::LocalMove(Owner(), _initLocalPosition, 0.5f).OnComplete(this, [this] {
    _isOnPosition = false;
    engine::tween::Scale(Owner(), _initScale, 0.2f);
    Owner().SetParent(_parentInit);
    Manager().isAction = false;
  });
}

// The part falls to the height _dropDownYDistance in one second. An upgrade then returns to its
// place by itself, whereas for another part the conveyor moves back to that part's department.
void DragShipSide::DropDown() {
  ConstuctorManager& manager = Manager();
  // The hero must not board a hull that is falling away.
  if (partType == PartType::Body) manager.canJumpToBoat = false;
  _isOnPosition = false;
  manager.isAction = true;
  engine::tween::MoveY(Owner(), _dropDownYDistance, 1).OnComplete(this, [this] {
    if (partType == PartType::Upgrades) {
      Owner().SetParent(_parentInit);
      // The upgrade starts 5 below its place and rises into it: for a place at y 1 it appears at
      // -4 and takes 0.8 seconds.
      Owner().SetLocalPosition(Vec3(_initLocalPosition.x, _initLocalPosition.y - 5, 0));
      engine::tween::LocalMove(Owner(), _initLocalPosition, 0.8f).OnComplete(this, &DragShipSide::ResetPart);
    } else {
      Manager().MoveDepartment(false, partType);
    }
  });
}

void DragShipSide::Freeze() {
  if (!miniBoatRb) return;
  // Halted as well as made kinematic, because a kinematic body keeps the speed it had.
  miniBoatRb->Halt();
  miniBoatRb->kind = engine::BodyKind::Kinematic;
}

void DragShipSide::ResetPart() {
  // onMove reaches the parts on the boat too; being over the spot is what spares them.
  if (_isPosition) return;
  Owner().SetLocalAngle(0);
  Owner().SetParent(_parentInit);
  Owner().SetLocalPosition(_initLocalPosition);
  _isOnPosition = false;
  engine::tween::Scale(Owner(), _initScale, 0.05f);
  Manager().isAction = false;
  Freeze();
}

// Unlike ResetPart, this brings the part home even from the boat. The tweens are killed first, so
// that no late completion mounts or moves the part after the reset.
void DragShipSide::IslandReset() {
  if (!_started) return;
  ReleaseTouch();
  engine::tween::KillAll(&Owner());
  engine::tween::KillAll(this);
  Owner().SetLocalAngle(0);
  Freeze();
  // The parent comes before the position, since the saved place is local to the conveyor.
  Owner().SetParent(_parentInit);
  Owner().SetLocalPosition(_initLocalPosition);
  if (ConstuctorManager::instance) Manager().isAction = false;
  _isOnPosition = false;
  _isPosition = false;
  engine::tween::Scale(Owner(), _initScale, 0.1f);
}

// ---------------------------------------------------------------------------------------------------------------------

// The upgrade area of a balloon's string: whether it reaches the boat on the spot.
class UpgradeAdd final : public engine::Component {
 public:
  static void Describe(engine::Type<UpgradeAdd>&) {}

 private:
  void OnTriggerEnter(engine::Collider& other) override { Touch(other, true); }
  void OnTriggerExit(engine::Collider& other) override { Touch(other, false); }
  // Contact with the boat is kept on the manager, where BoatAdd reads it for the balloon.
  void Touch(const engine::Collider& other, bool touching) {
    if (other.Owner().HasTag(ConstantsBoat::miniBoatTag) && ConstuctorManager::instance) {
      ConstuctorManager::instance->isPosToUpgrade = touching;
    }
  }
};
ENGINE_COMPONENT(UpgradeAdd);
