#include "boats/ride/boats_garrage.h"

#include "boats/boat/boat_data.h"
#include "boats/boat/boat_float.h"
#include "boats/boat/boat_view.h"
#include "boats/camera/link_position_camera.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "boats/hero/stalking_eyes.h"
#include "boats/ride/start_button_boats.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer/picking.h"
#include "framework/prefs/user_preferences.h"

namespace Game::Games::Boats {
namespace {

using Reusable::LinkPos::LinkPositionCamera;

constexpr float kSetUpDelay = 0.5f;
constexpr float kDoorSeconds = 1;
constexpr float kMargin = 0.4f;         // between the house or the boat and the edge of the view
constexpr float kSeaBelow = 3.5f;       // of the sea under the waiting boat's origin
constexpr float kStray = 3;             // how far the boat may go from where it waits before the camera follows
constexpr float kComeCloseSeconds = 1;  // as long as the camera takes to reach the boat

}  // namespace

void BoatsGarrage::Describe(engine::Type<BoatsGarrage>& type) {
  type.Field("_onOpen", &BoatsGarrage::_onOpen)
      .Field("_boatRunPosition", &BoatsGarrage::_boatRunPosition, engine::Required)
      .Field("_garageDoor", &BoatsGarrage::_garageDoor, engine::Required)
      .Field("_wall", &BoatsGarrage::_wall, engine::Required)
      .Field("_buttons", &BoatsGarrage::_buttons)
      .Field("_hint", &BoatsGarrage::_hint);
}
ENGINE_COMPONENT(BoatsGarrage);

void BoatsGarrage::OnStart() {
  _wall->SetActive(true);
  if (const auto camera = LinkPositionCamera::Instance) {
    _rideView = RideView{{_boatRunPosition->Position().x, camera->Owner().Position().y}, camera->Zoom()};
    FrameStart();
  }
  CallAfter("InitializeBoatFromGarrage", kSetUpDelay, &BoatsGarrage::InitializeBoatFromGarrage);
}

// The way to the menu ends the record at once, while this scene still runs under the cover: then no boat comes out.
void BoatsGarrage::InitializeBoatFromGarrage() {
  if (!BoatData::instance) return;
  _onOpen.Dispatch();
  Kivo::Common::UserPreferences::Instance()->OnMove = false;
  BoatData& record = *BoatData::instance;
  record.SetVehicleActive();
  record.BoatInit();
  if (!record.currentBoatDrag) return;
  record.currentBoatDrag->SetTouchable(false);
  Start(Select(record.currentBoatDrag));
  BoatData::ClearBoatDropper();
}

engine::Routine BoatsGarrage::Select(engine::Ref<BoatDrag> boat) {
  _garageDoor->Play("Garage_Open");
  co_await engine::Seconds(kDoorSeconds);
  if (!boat) co_return;  // gone with the record
  boat->ResetFrequency();
  boat->Run({_boatRunPosition->Position().x, boat->yPosition}, {this, &BoatsGarrage::OnBoatOut});
  _garageDoor->Play("Garage_Close");
  boat->sortingGroup->sortingOrder = ConstantsBoat::onSceneOrder;
  LinkPositionCamera::Instance->xLimitation = true;
}

void BoatsGarrage::OnBoatOut() {
  if (!BoatData::instance) return;
  if (Hero::instance) Hero::instance->canChangeActivityState = true;
  StartButtonBoats::OnShow.Dispatch();
  StalkingEyes::OnStartStalking.Dispatch();
  BoatData::instance->onScenePositionY = BoatDrag::instance->yPosition;
  _boatOut = true;
}

// A screen that changes its shape is framed again at once; a boat that the child sets off with, or that goes far from
// where it waited, takes the camera along.
void BoatsGarrage::OnFrame() {
  if (!_rideView) return;
  const engine::Ref<BoatDrag> boat = BoatDrag::instance;
  if (_boatOut && boat) {
    const engine::Vec2 rest{_boatRunPosition->Position().x, boat->yPosition};
    const bool sailing = BoatFloat::instance && BoatFloat::instance->Floating();
    if (boat->isDraging || sailing || engine::Distance(boat->Owner().Position2D(), rest) > kStray) return FollowBoat();
  }
  if (_framedScreen != engine::ScreenSize()) FrameStart();
}

// The parts of the house, with its roof and sign, and the boat where it waits for the child, each as drawn. The house's
// piles, which go down to the floor, need not show: below, the frame ends a little under the waiting boat's keel. The
// waves rock the waiting boat to and fro, and the camera stays until it strays further than kStray: so the boat is
// counted as far ahead as that, and a finger put down where the hint shows never lands on its bow.
std::vector<engine::Rect> BoatsGarrage::StartParts(bool withBoat) const {
  std::vector<engine::Rect> parts;
  for (const auto& sprite : _garageDoor->Owner().GetAllInChildren<engine::SpriteRenderer>()) {
    parts.push_back(sprite->WorldBounds());
  }
  if (const auto record = BoatData::instance;
      withBoat && record && record->currentBoatView && record->currentBoatDrag) {
    const BoatView& view = *record->currentBoatView;
    const engine::Vec2 rest{_boatRunPosition->Position().x, record->currentBoatDrag->yPosition};
    const engine::Vec2 shift = rest - view.Owner().Position2D();
    const engine::Rect drawn = view.PictureBounds();
    parts.push_back({drawn.min + shift, drawn.max + shift + engine::Vec2(kStray, 0)});
  }
  for (engine::Rect& part : parts) part = {part.min - kMargin, part.max + kMargin};
  return parts;
}

void BoatsGarrage::FrameStart() {
  _framedScreen = engine::ScreenSize();
  LinkPositionCamera& camera = *LinkPositionCamera::Instance;
  const std::vector<engine::Rect> parts = StartParts(true);
  engine::Rect frame{_boatRunPosition->Position2D(), _boatRunPosition->Position2D()};
  for (const engine::Rect& part : parts) frame = frame.Including(part);
  frame.min.y = _boatRunPosition->Position().y - kSeaBelow;
  const auto view = LinkPositionCamera::Fit(_rideView->centre, _rideView->size, camera.Aspect(), frame, parts,
                                            {.corner = _buttons, .ahead = _hint + engine::kFingerReach});
  camera.SetTarget(view.centre);
  camera.ZoomOut(view.size, view.size, 0);
}

// The house and the rest of what the start showed leave through the view's left edge, never under the Home button.
void BoatsGarrage::FollowBoat() {
  LinkPositionCamera::Instance->ComeClose(BoatDrag::instance->Owner(), _rideView->size, kComeCloseSeconds,
                                          StartParts(false), _buttons);
  _rideView.reset();
}

}  // namespace Game::Games::Boats
