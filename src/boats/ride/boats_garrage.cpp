#include "boats/ride/boats_garrage.h"

#include "boats/boat/boat_data.h"
#include "boats/camera/link_position_camera.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "boats/hero/stalking_eyes.h"
#include "boats/ride/start_button_boats.h"
#include "engine/input/input.h"
#include "framework/prefs/user_preferences.h"

namespace Game::Games::Boats {
namespace {

constexpr float kSetUpDelay = 0.5f;
constexpr float kDoorSeconds = 1;

}  // namespace

void BoatsGarrage::Describe(engine::Type<BoatsGarrage>& type) {
  type.Field("_onOpen", &BoatsGarrage::_onOpen)
      .Field("_boatRunPosition", &BoatsGarrage::_boatRunPosition, engine::Required)
      .Field("_garageDoor", &BoatsGarrage::_garageDoor, engine::Required)
      .Field("_wall", &BoatsGarrage::_wall, engine::Required);
}
ENGINE_COMPONENT(BoatsGarrage);

void BoatsGarrage::OnStart() {
  engine::SetMultiTouch(true);
  _wall->SetActive(true);
  CallAfter("InitializeBoatFromGarrage", kSetUpDelay, &BoatsGarrage::InitializeBoatFromGarrage);
}

void BoatsGarrage::OnDestroy() { engine::SetMultiTouch(false); }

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
  Reusable::LinkPos::LinkPositionCamera::Instance->xLimitation = true;
}

void BoatsGarrage::OnBoatOut() {
  if (!BoatData::instance) return;
  if (Hero::instance) Hero::instance->canChangeActivityState = true;
  StartButtonBoats::OnShow.Dispatch();
  StalkingEyes::OnStartStalking.Dispatch();
  BoatData::instance->onScenePositionY = BoatDrag::instance->yPosition;
}

}  // namespace Game::Games::Boats
