/*
 * Carries a wheel from its platform to one of the car's drop cells, or lets it fall. OnBeginDrag
 * sets _canDrag, without which OnDrag, OnEndDrag and OnAppPause do nothing. While it is carried,
 * the cell found around it is told of its coming and going, and the wheel grows or shrinks to that
 * cell's scale as a preview. The end of the drag looks for a cell once more, hands the wheel over
 * or drops it, and then removes this component, so a wheel is carried only once.
 */
#include "cars/garage/dragable_wheel.h"

#include "cars/driver/hero_animation.h"
#include "cars/garage/turn_on_top.h"
#include "cars/garage/wheel_platform.h"
#include "cloud/analytics/app_track.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "services/sound/sound.h"
#include "vehicles/garage/ui_garage.h"

namespace Roadvale::_DragableObjects {
namespace {

namespace tween = engine::tween;

constexpr int kCarriedOrder = 10;  // above the car's own wheels
constexpr float kScaleSeconds = 0.3f;
constexpr float kCellReach = 1;  // world units around the wheel
constexpr float kFallenHeight = -9;
constexpr float kTurnSeconds = 0.6f;
// The swing dies away from the start, so the full angle is never quite reached: an eighth of the
// way through, at the first crest, it is 14 * 0.875, about 12 degrees.
constexpr float kRunnersRock = 14;  // degrees

}  // namespace

void DragableWheel::Describe(engine::Type<DragableWheel>& type) {
  type.Field("wheelsPath", &DragableWheel::wheelsPath, engine::Required)
      .Field("wheelKey", &DragableWheel::wheelKey, engine::Required)
      .Field("isSkiing", &DragableWheel::isSkiing)
      .Field("percentOfScale", &DragableWheel::percentOfScale)
      .Field("visualPercentOfScale", &DragableWheel::visualPercentOfScale)
      .Field("tapClip", &DragableWheel::tapClip)
      .Field("yOffset", &DragableWheel::yOffset)
      .Field("_canDrag", &DragableWheel::_canDrag, engine::ReadOnly);
}

// The platform is the parent, so it has to be found before OnBeginDrag detaches the wheel. A wheel
// without one does not answer taps.
void DragableWheel::FindWheelPlatform() {
  if (!_wheelPlatform && Owner().Parent()) _wheelPlatform = Owner().Parent()->Get<WheelPlatform>();
}

// A round wheel turns on as it is carried away; the runners are set straight by the carrying.
void DragableWheel::OnDragPossible(const engine::PointerEvent&) {
  if (_canDrag || !_wheelPlatform) return;
  // TurnOnTop adds its turn bit by bit, so a turn cut short at a quarter would leave the wheel 90
  // degrees off; completing it first closes the full circle.
  _turn.Complete();
  _turn = isSkiing ? Wobble(Owner(), kRunnersRock, 2, kTurnSeconds)
                   : TurnOnTop(Owner(), kTurnSeconds, [](float share) { return -360 * share; });
  if (const auto sound = Get<Kivo::Common::Sound>()) sound->PlaySoundOneShot(tapClip);
}

void DragableWheel::OnBeginDrag(const engine::PointerEvent&) {
  if (const auto garage = Kivo::Common::Painting::UIGarage::instance; garage && garage->IsAction()) return;
  // Read while the wheel is still on the platform, before a cell's scale is put on it: this is the
  // size OnDropCellExit goes back to.
  _startScale = Owner().Scale();
  if (_wheelPlatform) _wheelPlatform->CreateNewWheel(Owner());

  if (isSkiing) {
    // Runners are ordered through their group as a whole, a round wheel through its own sprite and
    // that of its first child.
    if (const auto group = Get<engine::SortingGroup>()) group->sortingOrder = kCarriedOrder;
  } else {
    Get<engine::SpriteRenderer>()->sortingOrder = kCarriedOrder;
    // Its hub turns above the tyre.
    if (Owner().ChildCount() > 0) {
      if (const auto hub = Owner().Child(0).Get<engine::SpriteRenderer>()) hub->sortingOrder = kCarriedOrder + 1;
    }
  }

  Owner().SetParent(nullptr);
  // From here on the other handlers act. The early return above leaves this false, and the rest of
  // that gesture goes unheeded.
  _canDrag = true;
  if (isSkiing) tween::Rotate(Owner(), 0, 0.5f);
}

void DragableWheel::OnDrag(const engine::PointerEvent& pointer) {
  if (!_canDrag) return;
  FollowTouch(pointer.position);
  // The search is made around the wheel itself, which trails the finger, and not around the
  // finger.
  if (const engine::Ref<WheelDropCell> cell = Raycast()) {
    // When the wheel passes straight from one cell to another, the old one is told first; staying
    // over the same cell tells it nothing.
    if (_currentDropCell && _currentDropCell.Id() != cell.Id()) _currentDropCell->OnWheelExit();
    _currentDropCell = cell;
    // Called at every move over the cell, not just the first, so OnWheelEnter has to bear
    // repetition.
    cell->OnWheelEnter();
    OnDropCellEnter(cell->Owner().Scale());
    _isOver = true;
    return;
  }
  FadeOutAllDropCells();
  OnDropCellExit();
  // The cell last entered hears of the exit once, at the first move that finds no cell.
  if (_isOver) {
    if (_currentDropCell) _currentDropCell->OnWheelExit();
    OnDropCellExit();
    _isOver = false;
  }
}

void DragableWheel::OnEndDrag(const engine::PointerEvent& pointer) {
  if (!_canDrag) return;
  _canDrag = false;
  // A canceled touch counts as a miss even over a cell. Otherwise the place of release decides,
  // and not the cell remembered from the last move.
  const engine::Ref<WheelDropCell> cell = pointer.canceled ? nullptr : Raycast();
  if (cell) {
    // Before OnWheelEnter, since fading all the cells afterwards would take in the chosen one too.
    FadeOutAllDropCells();
    cell->OnWheelEnter();  // the old wheel stays hidden until the new one is on
    OnDropCellEnter(cell->Owner().Scale());
    // The set travels as the enumerator's own spelling, CityWheels as "CityWheels", so renaming
    // one changes what the cell receives.
    cell->OnDrop(Owner(), engine::EnumName(wheelsPath), wheelKey);
    ReportAttachment(true);
    if (const auto sound = Get<Kivo::Common::Sound>()) sound->PlaySound();
    if (const auto hero = HeroAnimation::instance) hero->PlayAnimOnPaste();
  } else {
    ReportAttachment(false);
    FadeOutAllDropCells();
    OnDropCellExit();
    DropDown();
  }
  Release();
}

// Ends the drag as a miss does, but reports nothing. With _canDrag cleared, a late end of the same
// drag has no effect.
void DragableWheel::OnAppPause(bool paused) {
  if (!paused || !_canDrag) return;
  _canDrag = false;
  FadeOutAllDropCells();
  OnDropCellExit();
  DropDown();
  Release();
}

void DragableWheel::FollowTouch(engine::Vec2 screenPoint) {
  const engine::Vec3 finger = engine::ScreenToWorld(screenPoint);
  tween::Move(Owner(), engine::Vec3(finger.x, finger.y + yOffset, 0), 0.3f);
}

// Returns the first cell the query yields, which need not be the nearest, and an empty reference
// when there is none.
engine::Ref<WheelDropCell> DragableWheel::Raycast() const {
  for (const engine::Ref<engine::Collider>& hit : engine::CollidersInCircle(Owner().Position2D(), kCellReach)) {
    if (const auto cell = hit->Get<WheelDropCell>()) return cell;
  }
  return {};
}

void DragableWheel::OnDropCellEnter(engine::Vec3 scale) { tween::Scale(Owner(), scale, kScaleSeconds); }

void DragableWheel::OnDropCellExit() { tween::Scale(Owner(), _startScale, kScaleSeconds); }

void DragableWheel::DropDown() {
  tween::MoveY(Owner(), kFallenHeight, 1.3f).SetEase(engine::Ease::InCubic);
  // The fall takes 1.3 seconds, so the object goes 0.7 seconds after landing. The delay is on the
  // object, since Release removes this component at once.
  engine::Destroy(Owner(), 2);
}

// Once let go, it is never picked up again.
void DragableWheel::Release() { engine::Destroy(this); }

void DragableWheel::ReportAttachment(bool attached) const {
  const auto track = OrvelCore::Analytics::Receive<OrvelCore::Analytics::AppTrack>();
  if (track) track->SendStatusWheelAttachment(wheelKey, attached);
}

ENGINE_COMPONENT(DragableWheel);

}  // namespace Roadvale::_DragableObjects
