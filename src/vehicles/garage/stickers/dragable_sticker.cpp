/*
 * Carries a sticker under the finger and, when it is let go, either stamps its picture into the
 * vehicle's paint or lets it fall. A drag lasts from OnBeginDrag, which sets _canDrag, to LetGo,
 * which clears it; the handlers in between do nothing without that flag. Sticking runs through
 * Stick, a scale sequence and OnStuck, and _isSticking marks that this sticker is counted in the
 * shared stickersStack.
 */
#include "vehicles/garage/stickers/dragable_sticker.h"

#include "cloud/analytics/app_track.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "framework/signals/game_signals.h"
#include "services/sound/sound.h"
#include "vehicles/garage/names.h"
#include "vehicles/garage/paint_department.h"
#include "vehicles/garage/stickers/sticker_department.h"
#include "vehicles/garage/ui_garage.h"

namespace Kivo::Common::Painting {
namespace {

namespace Messaging = Utils::Messaging;
namespace tween = engine::tween;
using Messaging::Signals;

constexpr int kPeelSound = 0, kStickSound = 1, kTouchSound = 2;
constexpr float kWiggleDegrees = 12, kWiggleSeconds = 0.4f;
constexpr int kCarriedOrder = 1000;
constexpr float kFallenHeight = -11;

}  // namespace

void DragableSticker::Describe(engine::Type<DragableSticker>& description) {
  description.Field("stickerTexture", &DragableSticker::stickerTexture)
      .Field("yOffset", &DragableSticker::yOffset)
      .Field("_scaleOnDrag", &DragableSticker::_scaleOnDrag)
      .Field("_scaleOnSticking", &DragableSticker::_scaleOnSticking)
      .Field("_scaleOnStuck", &DragableSticker::_scaleOnStuck);
}

// Every finger on a sticker is answered at once, also one that only taps it.
void DragableSticker::OnDragPossible(const engine::PointerEvent&) {
  if (_canDrag || _isSticking) return;
  Get<Sound>()->PlaySoundClip(kTouchSound);
  if (!_wiggle.IsPlaying())
    _wiggle = tween::PunchRotation(Owner(), {0, 0, kWiggleDegrees}, kWiggleSeconds, {.vibrato = 6});
}

void DragableSticker::OnBeginDrag(const engine::PointerEvent&) {
  // A refused drag leaves _canDrag false, so the rest of that gesture is ignored too.
  if (UIGarage::instance->IsAction() || !StickerDepartment::instance) return;
  StickerDepartment::instance->GetStickerPlatform(type)->CreateNextSticker();

  engine::SpriteRenderer& picture = *Get<engine::SpriteRenderer>();
  picture.sortingOrder = kCarriedOrder;
  // Freed from sprite masks, so that none cuts the picture while it is carried.
  picture.maskInteraction = engine::MaskInteraction::None;
  // Out of the platform's hierarchy, or the platform's dip would take the sticker down with it.
  Owner().SetParent(nullptr);
  tween::Scale(Owner(), _scaleOnDrag.x, _scaleOnDrag.y);

  _canDrag = true;
  Get<Sound>()->PlaySoundClip(kPeelSound);
  Signals::Get<Messaging::StickerDragBeginSignal>().Dispatch(Owner());
}

void DragableSticker::OnDrag(const engine::PointerEvent& pointer) {
  if (!_canDrag) return;
  // It glides after the finger rather than jumping to it. With a yOffset of 1, a finger at world
  // (2, 3) draws it towards (2, 4).
  tween::Move(Owner(), engine::ScreenToWorld(pointer.position) + engine::Vec3(0, yOffset, 0), 0.3f);
}

void DragableSticker::OnEndDrag(const engine::PointerEvent& pointer) {
  if (!_canDrag) return;
  LetGo();
  // A canceled drag falls even over the vehicle, and is not reported as a failed attachment.
  if (pointer.canceled) return DropDown();
  if (IsOverVehicle()) return Stick();
  ReportAttachment(false);
  DropDown();
}

// An end of the drag that still arrives after the pause finds _canDrag cleared and does nothing.
void DragableSticker::OnAppPause(bool paused) {
  if (!paused || !_canDrag) return;
  LetGo();
  DropDown();
}

// Must come before Stick or DropDown start their tweens, since KillAll would end those as well.
void DragableSticker::LetGo() {
  _canDrag = false;
  tween::KillAll(Owner());
  Signals::Get<Messaging::StickerDragEndSignal>().Dispatch();
}

// The sticker's own position decides, not the finger's, which is yOffset lower.
bool DragableSticker::IsOverVehicle() const {
  return std::ranges::any_of(engine::CollidersAt(Owner().Position2D()),
                             [&](const engine::Ref<engine::Collider>& each) { return each->HasTag(VehicleTag); });
}

void DragableSticker::Stick() {
  // OnBeginDrag does not ask for _isSticking; the collider goes off so that no finger takes the
  // sticker again.
  Get<engine::Collider>()->SetEnabled(false);
  _isSticking = true;
  ++stickersStack;
  if (const engine::Ref<Brushwick> brushwick = PaintDepartment::instance->brushwick) {
    brushwick->UsePaster((stickerTexture ? stickerTexture : Get<engine::SpriteRenderer>()->sprite)->ReadPixels(),
                         false);
    brushwick->Paster({Owner().Position2D(), 0});
  }
  Signals::Get<Messaging::StickerPasteSignal>().Dispatch();
  // The paint already holds the picture; the object stays for the show. By default it takes 0.2 s
  // to scale 1 and 0.2 s to 1.1, so OnStuck comes after 0.4 s.
  engine::Sequence(*this)
      .Append(tween::Scale(Owner(), _scaleOnSticking.x, _scaleOnSticking.y))
      .Append(tween::Scale(Owner(), _scaleOnStuck.x, _scaleOnStuck.y))
      .OnComplete(this, &DragableSticker::OnStuck);
}

void DragableSticker::OnStuck() {
  Get<Sound>()->PlaySoundClip(kStickSound);
  LeaveStack();
  ReportAttachment(true);
  engine::Destroy(Owner(), 0.05f);
}

// Also when the garage closes on it: the count outlives the scene.
void DragableSticker::LeaveStack() {
  // The exchange clears the flag, so OnStuck and the later OnDestroy together lower the count only
  // once.
  if (std::exchange(_isSticking, false)) --stickersStack;
}

void DragableSticker::DropDown() {
  tween::MoveY(Owner(), kFallenHeight, 1.3f).SetEase(engine::Ease::InCubic);
  engine::Destroy(Owner(), 2);
  // The component goes before its object, so that a falling sticker cannot be dragged. The
  // object's 2 s outlast the 1.3 s of the fall.
  engine::Destroy(this);
}

void DragableSticker::ReportAttachment(bool attached) const {
  const auto track = OrvelCore::Analytics::Receive<OrvelCore::Analytics::AppTrack>();
  if (track) track->SendStatusStikerAttachment(NameWithout(Owner(), "(Clone)"), type, attached);
}

ENGINE_COMPONENT(DragableSticker);

}  // namespace Kivo::Common::Painting
