/*
 * Runs the landing as a chain of modes and tweens. Touching the road lets the wheels out and
 * starts WaitLanding, which tests in each frame whether the glide may begin. Glide tweens the
 * plane down to its lowest height, TouchDown sets Braking when that ends, and the next frame's
 * Brake starts the roll. A delayed HeroJump follows, then the flight is counted and the prize
 * shown. ResetLanding cuts the chain when a scene load starts.
 */
#include "planes/vehicle/plane_landing_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/prefs/user_preferences.h"
#include "framework/transition/scene_transition.h"
#include "planes/camera/plane_camera.h"
#include "planes/constants_planes.h"
#include "planes/hero/hero_planes.h"
#include "planes/session/plane_game_session.h"
#include "planes/session/planes_garage_new.h"
#include "services/extended_methods.h"
#include "vehicles/photo/photograph.h"

namespace Kivo::Planes::Vehicles {
namespace {

namespace tween = engine::tween;
using Controllers::HeroPlanes;
using engine::Ease;
using engine::Vec3;

constexpr float kRollDistance = 50, kRollSeconds = 4;
constexpr float kJumpDistance = 5, kJumpHeight = 3, kJumpSeconds = 1;
constexpr float kFinishZoomSeconds = 2;

// What the object's sprites cover, itself and below, left out those of inactive objects unless `search` takes them
// in. Trails and puffs are not sprites, and a sprite shrunk to nothing, as the pilot's stars wait, shows nothing.
engine::Rect SpriteBounds(engine::Object& object, engine::Search search = engine::Search::Active) {
  // Stays empty until a first sprite counts, so no made-up starting point stretches the bounds. If
  // none counts, the result is a rectangle of no size at the object's position.
  std::optional<engine::Rect> bounds;
  for (const engine::Ref<engine::SpriteRenderer>& sprite : object.GetAllInChildren<engine::SpriteRenderer>(search)) {
    const engine::Rect covered = sprite->WorldBounds();
    if (!sprite->IsEnabled() || !sprite->sprite || covered.Width() * covered.Height() <= 0) continue;
    bounds = bounds ? bounds->Including(covered) : covered;
  }
  return bounds.value_or(engine::Rect::Around(engine::Vec2(object.Position()), engine::Vec2(0)));
}

}  // namespace

void PlaneLandingController::Describe(engine::Type<PlaneLandingController>& type) {
  type.Field("_plane", &PlaneLandingController::_plane, engine::Required)
      .Field("_manualModeController", &PlaneLandingController::_manualModeController, engine::Required)
      .Field("_velocity", &PlaneLandingController::_velocity)
      .Field("_descentRate", &PlaneLandingController::_descentRate)
      .Field("_vehicleSortingLayer", &PlaneLandingController::_vehicleSortingLayer)
      .Field("_extent", &PlaneLandingController::_extent)
      .Property("_mode", &PlaneLandingController::_mode);
}

// The plane outlives the flight, so a landing ends with the scene whichever scene comes next.
void PlaneLandingController::OnEnable() {
  SceneTransition::OnSceneLoadStart.AddListener(this, &PlaneLandingController::ResetLanding);
}

void PlaneLandingController::OnDisable() {
  SceneTransition::OnSceneLoadStart.RemoveListener(this, &PlaneLandingController::ResetLanding);
}

void PlaneLandingController::ResetLanding() {
  // The name must match the one Brake gives to CallAfter, or a jump already waiting would still
  // run after the reset.
  CancelCall("HeroJump");
  tween::KillAll(_plane->Owner());
  _heroJumpSequence.Kill();
  _isTriggeredRoad = false;
  // Landing has no step in OnFrame and is left through the glide tween's completion. With that
  // tween killed, the mode must be put back here.
  _mode = Mode::Off;
}

void PlaneLandingController::OnTriggerEnter(engine::Collider& other) {
  if (!other.HasTag(ConstantsPlanes::roadTag)) return;
  _isTriggeredRoad = true;
  _plane->ShowChassis();
  _plane->ChangeChassisState(true);
  // A parked plane is in None, and so is one that Brake has set rolling, so neither starts a
  // landing by touching the road.
  if (_mode == Mode::Off && _plane->Mode() != PlaneMode::None) _mode = Mode::WaitLanding;
}

void PlaneLandingController::OnTriggerExit(engine::Collider& other) {
  if (!other.HasTag(ConstantsPlanes::roadTag)) return;
  _isTriggeredRoad = false;
  if (_mode == Mode::Landing || _mode == Mode::Braking) return;
  _plane->HideChassis();
  _plane->ChangeChassisState(false);
}

void PlaneLandingController::OnFrame() {
  if (_mode == Mode::WaitLanding) return WaitLandingUpdate();
  if (_mode == Mode::Braking) return Brake();
}

void PlaneLandingController::WaitLandingUpdate() {
  if (!_isTriggeredRoad) {
    _mode = Mode::Off;
    return;
  }
  // Let go in the middle of a loop, it first comes round, or it would land on its back.
  const bool isUpright = _plane->Direction().x * _plane->Forward().x > 0;
  // Autopilot is what the manual controller sets when the steering finger lifts, so the glide
  // waits while the plane is still steered or turning round. A plane that faces right with a
  // heading x of -0.3 gives a product of -0.3 and is asked again in the next frame.
  if (_plane->Mode() == PlaneMode::Autopilot && _plane->ChassisState() && isUpright && !SceneTransition::IsLoading())
    Glide();
}

void PlaneLandingController::Glide() {
  onLanding.Dispatch();
  _mode = Mode::Landing;
  _manualModeController->SetEnabled(false);
  _plane->ShowChassis();
  _plane->SetMode(PlaneMode::Slave);
  // This sets the target speed to 0 as well, so that the tween below is what carries the plane
  // down.
  _plane->SetVelocity(0);
  _plane->SetDirectionTarget(_plane->Forward());

  const Vec3 from = _plane->Owner().Position();
  // The height sets the time, and the time sets the distance. From y 3 down to -3 at a descent
  // rate of 1 takes 6 seconds, and at a velocity of 4 the plane lands 24 units ahead. The rate
  // must be above 0, as it divides.
  const float seconds = (from.y - _plane->MinY()) / _descentRate;
  const Vec3 to = ExtendedMethods::WithY(from + _plane->Forward() * (_velocity * seconds), _plane->MinY());
  tween::Move(_plane->Owner(), to, seconds).SetEase(Ease::Linear).OnComplete(this, &PlaneLandingController::TouchDown);
}

void PlaneLandingController::TouchDown() {
  _mode = Mode::Braking;
  _plane->HoldDirection(_plane->Forward());
  _plane->SetVelocity(_velocity);
  _plane->SetFlightStatus(false);
}

void PlaneLandingController::Brake() {
  SetDoorSotring();
  // Leaving Braking at once makes this a single step; otherwise OnFrame would start a new roll in
  // each frame.
  _mode = Mode::Off;
  FlyingStateSignal().Dispatch(AirVehicleFlyingState::Landing);
  _plane->SetMode(PlaneMode::None);
  _plane->SetEnabled(false);
  tween::Move(_plane->Owner(), _plane->Owner().Position() + _plane->Forward() * kRollDistance, kRollSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] { CallAfter("HeroJump", 1, &PlaneLandingController::HeroJump); });
}

void PlaneLandingController::SetDoorSotring() {
  const auto gate = PlaneGameSession::instance->GetCurrentHangar()->Get<Outdoor::PlanesGarageNew>();
  gate->SetSortingBehindPlane(*_plane->Get<engine::SortingGroup>());
  gate->ResetDoorMaskLayer();
}

void PlaneLandingController::HeroJump() {
  engine::Object& hero = HeroPlanes::instance->Owner();
  const engine::Ref<engine::Animator> animator = HeroPlanes::instance->heroAnimator();
  const Vec3 spot(hero.Position().x + kJumpDistance * _plane->Forward().x, HeroPlanes::instance->finishJumpEndHeight,
                  0);

  const auto group = hero.Get<engine::SortingGroup>();
  group->sortingLayer = engine::SortingLayer::Named(_vehicleSortingLayer);
  group->sortingOrder = 10;
  // Without a parent, the pilot's local position and scale are those of the world, which the
  // growth and the local jump below count on.
  hero.SetParent(nullptr);

  // The photo shows the plane whole and the pilot as he will stand at the spot, grown to his full size; the screen
  // shows besides all that he holds out there before it, the sticker and the paints that it flies to.
  const engine::Vec2 growth = 1.f / glm::abs(engine::Vec2(hero.LocalScale()));
  const engine::Vec2 from(hero.Position()), to(spot);
  const auto standing = [&](const engine::Rect& seated) {
    // Offsets from the pilot's origin are scaled up and moved to the spot. At a scale of 0.5 the
    // growth is 2, so an edge 1 unit left of the seated pilot comes 2 units left of the spot.
    return engine::Rect{to + (seated.min - from) * growth, to + (seated.max - from) * growth};
  };
  const engine::Rect photo = PlaneArea().Including(standing(SpriteBounds(hero)));
  const engine::Rect screen = photo.Including(standing(SpriteBounds(hero, engine::Search::IncludeInactive)));
  engine::Object& cameraTarget = engine::CreateObject("CameraTarget");
  cameraTarget.SetPosition(_plane->Owner().Position());
  PlaneCamera::instance->FinishTransition(cameraTarget, photo, screen, kFinishZoomSeconds);

  animator->SetBool("IsWalking", false);
  animator->SetTrigger("Jump");
  _heroJumpSequence.Kill();
  _heroJumpSequence = engine::Sequence(*this)
                          .AppendInterval(0.75f)
                          .Append(tween::LocalJump(hero, spot, kJumpHeight, 1, kJumpSeconds).SetEase(Ease::OutSine))
                          .Join(tween::Scale(hero, ExtendedMethods::GetSignedVectorOne(hero.LocalScale()), kJumpSeconds)
                                    .SetEase(Ease::InOutSine))
                          .OnComplete(this, &PlaneLandingController::OnCompleteAction);
}

engine::Rect PlaneLandingController::PlaneArea() const {
  const engine::Object& plane = _plane->Owner();
  const engine::Vec2 scale = glm::abs(engine::Vec2(plane.LocalScale()));
  // The extent is given facing right, so its centre is mirrored for a plane facing left: a centre
  // of (2, 1) at scale 0.5 becomes (-1, 0.5). The size needs no mirroring.
  const engine::Vec2 centre = _extent.Center() * engine::Vec2(_plane->Forward().x, 1) * scale;
  return engine::Rect::Around(engine::Vec2(plane.Position()) + centre, _extent.Size() * scale);
}

void PlaneLandingController::OnCompleteAction() {
  const auto preferences = Kivo::Common::UserPreferences::Instance();
  preferences->SetTrackCounter(preferences->TrackCounter() + 1);
  HeroPlanes::instance->SetHeroBool("StayFront", true);
  HeroPlanes::instance->PlayHappyAnimation();
  ShowPrize();
}

void PlaneLandingController::ShowPrize() {
  HeroPlanes::instance->ShowFinishStars();
  // With a sticker to give, the garage is not asked for here. ReloadScene is public and static, so
  // that step can also be taken from outside this class.
  if (PlaneGameSession::instance->CanGiveFreeSticker()) {
    HeroPlanes::instance->ShowSticker();
  } else {
    ReloadScene();
  }
}

void PlaneLandingController::ReloadScene() {
  Game::Reusable::Photograph::instance->ShowPhoto(2, 4);
  SceneTransition::Instance()->LoadSceneAddressAfter(ConstantsPlanes::garageScene, 6);
}

ENGINE_COMPONENT(PlaneLandingController);

}  // namespace Kivo::Planes::Vehicles
