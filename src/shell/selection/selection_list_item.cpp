/*
 * Turns a tap on a vehicle into the address of its prefab. A press notes where the finger landed,
 * a long enough drag spoils it as a tap, and a plain release leads to Choose, which plays the
 * sound and the feedback; OnClick then writes the address into the scene's record and reports the
 * choice. The items share one static flag, IsClicked: Choose and the signals of opening screens
 * raise it, the signal of the last hidden screen lowers it, and while it is up a release chooses
 * nothing.
 */
#include "shell/selection/selection_list_item.h"

#include "cloud/analytics/app_track.h"
#include "engine/ui/pointer/collider_presses.h"
#include "framework/downloads/island_button.h"
#include "framework/screens/screen_signals.h"
#include "services/feedback/feedback_animation.h"
#include "services/sound/sound.h"
#include "shell/selection/on_selection_scene_animation.h"
#include "shell/selection/selection_strip.h"
#include "shell/world_view.h"
#include "vehicles/vehicle_data.h"

namespace Kivo::Common::SceneSelection {
namespace {

auto& ScreenShowed() { return OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::ScreenShowedSignal>(); }
auto& RateStarted() { return Utils::Messaging::Signals::Get<Rate::ShowRateStartSignal>(); }
auto& LastScreenHidden() {
  return OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::LastActiveScreenHidedSignal>();
}

// The folders are spelt out because they do not follow from the enumerators: PlaneHelicopter, for
// one, gives "Helicopters_New/". Each string goes into the address letter for letter, odd
// spellings included, so tidying one here changes where the prefab is looked for.
std::string_view FolderOf(IslandType island) {
  using enum IslandType;
  switch (island) {
    case None: break;
    case Car_City: return "City/";
    case Car_Christmas1: return "Christmas1/";
    case Car_Christmas2: return "Christmas2/";
    case Car_Construction1: return "\u0421onstruction1/";  // these two begin with a Cyrillic letter
    case Car_Construction2: return "\u0421onstruction2/";
    case Car_Crazy: return "Crazy/";
    case Car_Future: return "Future/";
    case Car_Halloween1: return "Halloween1/";
    case Car_Halloween2: return "Halloween2/";
    case Car_MonsterTrucks: return "Monstertrucks/";
    case Car_NY: return "NY/";
    case Car_Sydney: return "Sydney/";
    case Car_Zoo: return "Zoo/";
    case BoatTransformers: return "Transformer_Boats/";
    case BoatSuperhero: return "Superhero_Boats/";
    case BoatPirate: return "Pirate_Boats/";
    case BoatIndustrial: return "Industrial_Boats/";
    case BoatStandart: return "Standart_Boats/";
    case BoatHalloween: return "Halloween_Boats/";
    case BoatChristmas: return "Christmas_Boats/";
    case PlaneStandart: return "Standart/";
    case PlaneHelicopter: return "Helicopters_New/";
    case PlaneFuture: return "Future_new/";
    case PlaneSuperhero: return "Sup_H_planes_NEW/";
    case PlaneWonderPlane: return "Wonder_Planes/";
    case PlanesHalloween:
    case PlanesChristmas: return "Planes/";
  }
  return "";
}

}  // namespace

// BoatPirate with the name "Ship" gives "Pirate_Boats/Ship.prefab"; the slash comes with the
// folder.
std::string VehicleAddress(IslandType island, std::string_view vehicleName) {
  return fmt::format("{}{}.prefab", FolderOf(island), vehicleName);
}

void SelectionListItem::Describe(engine::Type<SelectionListItem>& type) {
  type.Field("_thresholdDistance", &SelectionListItem::_thresholdDistance)
      .Property("IsClicked", [](const SelectionListItem&) { return IsClicked; });
}

void SelectionListItem::OnEnable() {
  ScreenShowed().AddListener(this, &SelectionListItem::SetSwipeInactive);
  RateStarted().AddListener(this, &SelectionListItem::SetSwipeInactive);
  LastScreenHidden().AddListener(this, &SelectionListItem::SetSwipeActive);
}

// Takes off the same three pairs that OnEnable added, so the two lists must change together.
void SelectionListItem::OnDisable() {
  ScreenShowed().RemoveListener(this, &SelectionListItem::SetSwipeInactive);
  RateStarted().RemoveListener(this, &SelectionListItem::SetSwipeInactive);
  LastScreenHidden().RemoveListener(this, &SelectionListItem::SetSwipeActive);
}

void SelectionListItem::OnPress() {
  _startPos = engine::Vec2(engine::ScreenToWorld(engine::PressingTouch()->position));
  _isDragged = IsClicked;  // the press that closes a screen chooses nothing
}

void SelectionListItem::OnPressDrag() {
  // The mark stays until the next press, so bringing the finger back does not make a tap of it
  // again. With a threshold of 2, a finger that went 1.2 across and 1.6 up has gone exactly 2,
  // which is a drag.
  if (engine::Distance(_startPos, engine::Vec2(engine::ScreenToWorld(engine::PressingTouch()->position))) >=
      _thresholdDistance)
    _isDragged = true;
}

void SelectionListItem::OnRelease() {
  const engine::Touch* finger = engine::PressingTouch();
  const bool lifted = finger && finger->phase == engine::TouchPhase::Ended;  // and not cut off by a pause
  if (lifted && !_isDragged && !IsClicked) Choose();
}

void SelectionListItem::Choose() {
  // Raised before the feedback starts, so that a second tap during it is refused in OnRelease.
  IsClicked = true;
  // The object's own name, not VehicleName(), because MoveScrollTarget looks for it among the
  // names of its objects. For a plane the two are taken from different objects.
  MoveScrollTarget::lastSelectedObject = Owner().Name();
  Get<Sound>()->PlaySound();
  if (const auto idling = Owner().GetInParents<OnSelectionSceneAnimation>()) idling->KillAllTweens();
  Get<FeedbackAnimation>()->PlayFeedback({this, &SelectionListItem::OnClick});
}

// A record ends with the way back to the menu, so the only one there is belongs to this scene's game. Without one, the
// home button was pressed during the bounce, and the menu is already on its way.
void SelectionListItem::OnClick() const {
  const auto record = engine::Find<Vehicles::VehicleRecord>();
  if (!record) return;
  record->SetVehicleInMemoryAddress(VehicleAddress(record->Island(), VehicleName()));
  SendEvent();
}

void SelectionListItem::SendEvent() const {
  using namespace OrvelCore::Analytics;
  if (const auto track = Receive<AppTrack>()) track->SendSelectVehicleEvent(VehicleName());
}

class CarListItem final : public SelectionListItem {};
ENGINE_COMPONENT(CarListItem);

class BoatListItem final : public SelectionListItem {};
ENGINE_COMPONENT(BoatListItem);

class PlaneListItem final : public SelectionListItem {
  std::string VehicleName() const override { return Owner().Parent()->Name(); }
};
ENGINE_COMPONENT(PlaneListItem);

}  // namespace Kivo::Common::SceneSelection
