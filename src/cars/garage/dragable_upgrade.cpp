/*
 * Takes one upgrade from its platform through a drag to the car or to its end. upgradeState steers
 * it: a tap wobbles it only while it rests, and OnDrag, OnEndDrag and OnAppPause act only while it
 * is Dragging, which OnBeginDrag sets. At the release Raycast looks for the car's body; a hit
 * leads to Attach and, once its move is over, to OnAttached, and a miss leads to FallAway. The
 * colliders of the car's upgrades are switched off at the pick-up, so a way out of the drag has to
 * switch them on again.
 */
#include "cars/garage/dragable_upgrade.h"

#include "cars/car/car_view.h"
#include "cars/driver/hero_animation.h"
#include "cars/garage/upgrade_department.h"
#include "cloud/analytics/app_track.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sorting.h"
#include "engine/scene/layers.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"
#include "services/sound/sound.h"
#include "vehicles/garage/paint_department.h"
#include "vehicles/garage/ui_garage.h"

namespace Roadvale::_DragableObjects {
namespace {

namespace tween = engine::tween;
using Kivo::Common::Painting::PaintDepartment;

constexpr std::string_view kCarTag = "Car";
constexpr std::string_view kRoadLayer = "Upgrades";  // on the road, where nothing of the car's own bumps into them
// Added at the pick-up and taken off again in Attach, so the upgrade's own order survives: 3
// becomes 203 and then 3 again.
constexpr int kCarriedOrder = 200;
// Passed to MoveY as the height to reach, -15 for a drop and 15 for a flight, and not added to
// where the upgrade is.
constexpr float kLeaveHeight = 15;
constexpr float kLeaveSeconds = 1.3f;
// Carried and put on a little nearer than the car, so that a finger on an upgrade takes it and not the body behind.
constexpr float kCarriedDepth = -0.1f;
constexpr float kWobbleSeconds = 0.6f;
constexpr float kWobbleDegrees = 12;

void SetUpgradesColliders(bool enabled) {
  if (const auto view = CarView::instance) view->SetEnabledUpgradesColliders(enabled);
}

void ForgetOnCar(std::string_view key) {
  if (const auto view = CarView::instance) view->RemoveUpgrade(key);
}

}  // namespace

void DragableUpgrade::Describe(engine::Type<DragableUpgrade>& type) {
  type.Field("attachPoint", &DragableUpgrade::attachPoint, engine::Required)
      .Field("garageSize", &DragableUpgrade::garageSize)
      .Field("upgradeSizeOffset", &DragableUpgrade::upgradeSizeOffset)
      .Field("key", &DragableUpgrade::key)
      .Field("type", &DragableUpgrade::type)
      .Field("isFromCar", &DragableUpgrade::isFromCar)
      .Field("upgradeState", &DragableUpgrade::upgradeState)
      .Field("isBaloon", &DragableUpgrade::isBaloon)
      .Field("yOffset", &DragableUpgrade::yOffset)
      .Field("tapClip", &DragableUpgrade::tapClip)
      .Action("DropDown", &DragableUpgrade::DropDown)
      .Action("FlyUp", &DragableUpgrade::FlyUp);
}

// The scale is read once at creation, so a scale set on the object later does not enter into the
// carried size that OnBeginDrag works out.
void DragableUpgrade::OnCreate() {
  _startScale = Owner().LocalScale();
  _sortingGroup = Get<engine::SortingGroup>();
  _collider2D = Get<engine::Collider>();
}

void DragableUpgrade::OnEnable() {
  // If the department is not there yet when this is enabled, the event gives the search another
  // try; with a platform already found the call does nothing.
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &DragableUpgrade::FindUpgradePlatform);
  Init();  // also on the road, where the car is shown again once the track has loaded
}

void DragableUpgrade::OnDisable() { SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this); }

// Runs from both OnStart and OnEnable, so whatever is added here must bear being repeated.
void DragableUpgrade::Init() {
  const std::string& scene = SceneTransition::CurrentSceneName();
  if (scene.starts_with("Garage_")) {
    FindUpgradePlatform();
  } else if (SceneTransition::IsTrack()) {
    if (const auto layer = engine::FindLayer(kRoadLayer)) Owner().SetLayer(*layer);
  }
}

// As long as this finds nothing, the upgrade neither wobbles nor can be picked up; a later call
// tries again.
void DragableUpgrade::FindUpgradePlatform() {
  if (_upgradePlatform) return;
  if (const auto department = UpgradeDepartment::instance) _upgradePlatform = department->GetUpgradesPlatform(type);
}

// The finger on it lifts it off the car, and paints nothing under it; the others paint on.
void DragableUpgrade::OnPointerDown(const engine::PointerEvent& pointer) {
  if (const auto paint = PaintDepartment::instance; paint && paint->brushwick) {
    paint->brushwick->LeaveFinger(pointer.fingerId);
  }
}

void DragableUpgrade::OnDragPossible(const engine::PointerEvent&) {
  const bool resting = upgradeState == UpgradeState::OnPlatform || upgradeState == UpgradeState::Attached;
  if (!resting || !_upgradePlatform) return;
  // A tap during a wobble first brings the old one to its end, so the new one does not start from
  // a half-tilted position.
  _wobble.Complete();
  _wobble = tween::PunchRotation(Owner(), {0, 0, kWobbleDegrees}, kWobbleSeconds, {.vibrato = 5, .elasticity = 0.7f});
  if (const auto sound = Get<Kivo::Common::Sound>()) sound->PlaySoundOneShot(tapClip);
}

void DragableUpgrade::OnBeginDrag(const engine::PointerEvent& pointer) {
  // The state stays as it was, so the rest of this gesture is ignored by OnDrag and OnEndDrag.
  if (const auto garage = Kivo::Common::Painting::UIGarage::instance; garage && garage->IsAction()) return;
  _wobble.Complete();  // upright before it is carried, since the carrying ends every tween of it unfinished
  tween::KillAll(Owner());
  // Caught at height 2 while its own is 3.5, it gets an offset of 1.5 and FollowTouch keeps it
  // that far above the finger.
  if (isBaloon) yOffset = Owner().Position().y - engine::ScreenToWorld(pointer.position).y;
  if (!_upgradePlatform) return;

  // Only an upgrade that still rests on the platform gives up a place there; one lifted off the
  // car did so earlier.
  if (upgradeState == UpgradeState::OnPlatform) {
    _upgradePlatform->PullUpgradeOutOfPlatform();
    if (_upgradePlatform->upgradesAttachingBehavior != UpgradesAttachingBehavior::Disposable) {
      _upgradePlatform->CreateNextUpgrade();
    }
  }
  if (_sortingGroup) _sortingGroup->sortingOrder += kCarriedOrder;
  // Scaled at the first pick-up only. The x scale serves both axes: 0.5 with an offset of 1.2
  // gives 0.6 by 0.6.
  if (!std::exchange(_isScaled, true)) {
    const float size = _startScale.x * upgradeSizeOffset;
    tween::Scale(Owner(), engine::Vec3(size, size, 1), 1);
  }
  Owner().SetParent(nullptr);
  SetUpgradesColliders(false);
  upgradeState = UpgradeState::Dragging;
  ForgetOnCar(key);
}

void DragableUpgrade::OnDrag(const engine::PointerEvent& pointer) {
  if (upgradeState == UpgradeState::Dragging) FollowTouch(pointer.position);
}

void DragableUpgrade::OnEndDrag(const engine::PointerEvent& pointer) {
  // Also stops the end of a drag that OnAppPause has already settled, which would otherwise return
  // the key a second time.
  if (upgradeState != UpgradeState::Dragging) return;
  engine::Vec2 hit;
  if (!pointer.canceled && Raycast(hit)) return Attach(hit);
  FallAway();
}

// The drag is given up as in FallAway, but nothing is reported, and the car has already forgotten
// the key at the pick-up.
void DragableUpgrade::OnAppPause(bool paused) {
  if (!paused || upgradeState != UpgradeState::Dragging) return;
  ReturnToPlatform();
  SetUpgradesColliders(true);
  upgradeState = UpgradeState::Falling;
  DropDown();
}

void DragableUpgrade::FollowTouch(engine::Vec2 screenPoint) {
  const engine::Vec2 finger(engine::ScreenToWorld(screenPoint));
  tween::Move(Owner(), engine::Vec3(finger.x, finger.y + yOffset, kCarriedDepth), 0.3f);
}

// The car's body at the attach point, or failing that the nearest within a reach that grows to 0.9 units.
bool DragableUpgrade::Raycast(engine::Vec2& hit) const {
  const engine::Vec2 point = attachPoint->Position2D();
  const auto isCar = [](const engine::Ref<engine::Collider>& each) { return each->HasTag(kCarTag); };
  for (const engine::Ref<engine::Collider>& each : engine::CollidersAt(point)) {
    if (isCar(each)) return hit = point, true;
  }
  // The radii run 0, 0.1 and so on to 0.9. A body 0.25 away is first met at 0.3, and the hit is
  // the point on it closest to the attach point. Beyond the last radius `hit` is left unwritten.
  for (int step = 0; step < 10; ++step) {
    for (const engine::Ref<engine::Collider>& each : engine::CollidersInCircle(point, 0.1f * step)) {
      if (isCar(each)) return hit = each->ClosestPoint(point), true;
    }
  }
  return false;
}

void DragableUpgrade::Attach(engine::Vec2 hit) {
  // The whole upgrade moves by what its attach point lacks: with that point at (2, 1) and the hit
  // at (2.2, 1), an upgrade at (2, 3) goes to (2.2, 3). The shift is zero when the point is
  // already on the body.
  const engine::Vec2 shift = hit - attachPoint->Position2D();
  const engine::Vec3 target(Owner().Position2D() + shift, kCarriedDepth);
  if (_sortingGroup) _sortingGroup->sortingOrder -= kCarriedOrder;
  // The last FollowTouch move would still pull it towards the finger. This has to come before the
  // new move, which it would end as well.
  tween::KillAll(Owner());
  tween::Move(Owner(), target, 0.3f).OnComplete(this, &DragableUpgrade::OnAttached);

  upgradeState = UpgradeState::Attached;
  if (const auto sound = Get<Kivo::Common::Sound>()) sound->PlaySound();
  if (const auto hero = HeroAnimation::instance) hero->PlayAnimOnPaste();
  // Reported once only: from here on isFromCar is true, so moving it about on the car, or dropping
  // it off, sends nothing more.
  if (!std::exchange(isFromCar, true)) ReportAttachment(true);
}

// Runs when the move of Attach is over. The car may be gone by then, and the upgrade falls
// instead.
void DragableUpgrade::OnAttached() {
  const auto view = CarView::instance;
  if (!view) return FallAway();
  if (const engine::Ref<engine::Object> upgrades = view->Owner().FindChild("Upgrades")) {
    Owner().SetParent(upgrades);
  } else {
    Owner().SetParent(view->Owner());
  }
  // The car learns of the upgrade only now, when it has its place and its parent; OnBeginDrag
  // undoes this through ForgetOnCar.
  view->AddUpgrade(key, type, Owner());
  if (_collider2D) _collider2D->SetEnabled(true);
  SetUpgradesColliders(true);
}

void DragableUpgrade::FallAway() {
  ForgetOnCar(key);
  SetUpgradesColliders(true);
  ReturnToPlatform();
  upgradeState = UpgradeState::Falling;
  // A miss counts only for an upgrade that has never been on the car.
  if (!isFromCar) ReportAttachment(false);
  DropDown();
}

void DragableUpgrade::ReturnToPlatform() {
  if (!_upgradePlatform) return;
  // The key goes back into the queue before the next upgrade is asked for, so it can already be
  // counted in.
  _upgradePlatform->AddUpgradeToQueue(key);
  _upgradePlatform->CreateNextUpgrade();
}

void DragableUpgrade::DropDown() { Leave(-kLeaveHeight); }

void DragableUpgrade::FlyUp() { Leave(kLeaveHeight); }

void DragableUpgrade::Leave(float height) {
  // Without colliders it can't be caught again on its way out.
  for (const engine::Ref<engine::Collider>& each : Owner().GetAllInChildren<engine::Collider>()) {
    each->SetEnabled(false);
  }
  tween::KillAll(Owner());
  // The ease starts slowly and gathers speed, as a fall does; the object is destroyed only when
  // the move completes.
  tween::MoveY(Owner(), height, kLeaveSeconds).SetEase(engine::Ease::InCubic).OnComplete(this, [this] {
    engine::Destroy(Owner());
  });
}

void DragableUpgrade::ReportAttachment(bool attached) const {
  const auto track = OrvelCore::Analytics::Receive<OrvelCore::Analytics::AppTrack>();
  if (track) track->SendStatusUpgradeAttachment(key, type, attached);
}

ENGINE_COMPONENT(DragableUpgrade);

}  // namespace Roadvale::_DragableObjects
