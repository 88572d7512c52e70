#include "boats/finish/finish.h"

#include "boats/boat/boat_data.h"
#include "boats/boat/boat_view.h"
#include "boats/boat/boats_animation.h"
#include "boats/camera/link_position_camera.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "boats/hold/drop_to_boat.h"
#include "cloud/analytics/app_track.h"
#include "engine/tween/tween.h"
#include "framework/prefs/user_preferences.h"
#include "framework/transition/scene_transition.h"
#include "vehicles/photo/photograph.h"

// The fireworks of the port that was created last, which is the finish.
class BoastFinishFireworks final : public engine::Component {
 public:
  static void Describe(engine::Type<BoastFinishFireworks>& type) {
    type.Field("partciles", &BoastFinishFireworks::partciles)
        .Action("StartFireWorks", &BoastFinishFireworks::StartFireWorks);
  }

  static inline engine::Ref<BoastFinishFireworks> instance;

  void StartFireWorks() {
    for (const auto& firework : partciles) {
      if (firework) firework->SetActive(true);
    }
  }

 private:
  void OnCreate() override { instance = this; }

  std::vector<engine::Ref<engine::Object>> partciles;
};
ENGINE_COMPONENT(BoastFinishFireworks);

namespace Game::Games::Boats {
namespace {

using engine::Ref;
using engine::Seconds;
using Kivo::Common::UserPreferences;
using Reusable::LinkPos::LinkPositionCamera;

constexpr float kGlideSeconds = 5.5f;
constexpr float kFarFromWater = 3;  // from there the glide has two legs
constexpr float kFirstLegSeconds = 2;
constexpr float kSecondLegSeconds = 3;
constexpr float kJumpPower = 3;
constexpr float kJumpSeconds = 1;
constexpr float kCameraGlideSeconds = 2;
constexpr float kPhotoDelay = 3;  // from the jump
constexpr float kPhotoSeconds = 4;
constexpr float kBoatMargin = 0.4f;  // between the moored boat and the edge of the photo

// Cargo that comes in is let go.
bool IsBoat(const engine::Collider& other) {
  const Ref<ObjectDrag> cargo = other.Get<ObjectDrag>();
  if (!cargo) return other.HasTag(ConstantsBoat::boatTag);
  if (cargo->joint) cargo->joint->SetEnabled(false);
  cargo->SetActive(false);
  return false;
}

void PlayHeroRandomAnimation() {
  if (!Hero::instance) return;
  Hero::instance->SetIntAnimation("random", engine::RandomRange(0, 2));
  Hero::instance->SetBoolAnimation("isFinish", true);
}

}  // namespace

void Finish::Describe(engine::Type<Finish>& type) {
  type.Field("_boatPosition", &Finish::_boatPosition, engine::Required)
      .Field("_heroPosition", &Finish::_heroPosition, engine::Required)
      .Field("_cameraPosition", &Finish::_cameraPosition, engine::Required)
      .Field("_boatMoveCurve", &Finish::_boatMoveCurve)
      .Field("_onFinish", &Finish::_onFinish)
      .Field("_chest", &Finish::_chest)
      .Field("_photoZoom", &Finish::_photoZoom)
      .Field("_photoOffset", &Finish::_photoOffset)
      .Field("_frame", &Finish::_frame)
      .Property("isFinish", [](const Finish&) { return isFinish; });
}
ENGINE_COMPONENT(Finish);

void Finish::OnTriggerEnter(engine::Collider& other) {
  const Ref<BoatDrag> boat = other.Get<BoatDrag>();
  if (!IsBoat(other) || !boat || isFinish) return;
  UserPreferences::Instance()->OnMove = true;
  _onFinish.Dispatch();
  onFinish.Dispatch();
  SetBoatOnFinish(*boat);
  Start(Celebrate(boat));
}

void Finish::SetBoatOnFinish(BoatDrag& boat) {
  isFinish = true;
  boat.Finish();
  BoatData::instance->fromMiniGame = false;
  if (DropToBoat::Instance) DropToBoat::Instance->BoatMassReset();
  Start(MoveToFinishPoint(boat));
  LinkPositionCamera::Instance->boatOffsetEnabled = false;
  LinkPositionCamera::Instance->xLimitation = false;
  if (Hero::instance) Hero::instance->canChangeActivityState = false;
  boat.boatAnimation->ResetState();
}

engine::Routine Finish::MoveToFinishPoint(Ref<BoatDrag> boat) {
  const engine::Vec2 from = boat->Owner().Position2D();
  const engine::Vec2 pier{_boatPosition->Position().x, boat->yPosition};
  if (std::abs(from.y - pier.y) <= kFarFromWater) {
    co_return boat->JointMove(pier, kGlideSeconds, 0, false, false, _boatMoveCurve);
  }
  boat->JointMove({(from.x + pier.x) / 2, pier.y}, kFirstLegSeconds, 0, true, true);
  co_await Seconds(kFirstLegSeconds);
  boat->JointMove(pier, kSecondLegSeconds, 0, false, false, _boatMoveCurve);
}

engine::Routine Finish::Celebrate(Ref<BoatDrag> boat) {
  co_await Seconds(kGlideSeconds);
  boat->DestroyGull();
  if (const auto track = OrvelCore::Analytics::Receive<OrvelCore::Analytics::AppTrack>()) track->SendFinishTrack();
  UserPreferences& prefs = *UserPreferences::Instance();
  prefs.SetTrackCounter(prefs.TrackCounter() + 1);

  if (Hero::instance) Start(HeroJumpOut(boat));
  if (BoastFinishFireworks::instance) BoastFinishFireworks::instance->StartFireWorks();
  GlideCameraAshore(*boat);
  if (_chest) {
    _chest->EnabeChest({this, [this] { _awaitingSticker = false; }});
    _awaitingSticker = _chest->IsOffered();
  }

  co_await Seconds(kPhotoDelay);
  co_await engine::Until([this] { return !_awaitingSticker; });
  PlayHeroRandomAnimation();
  co_await TakePhoto(boat);
}

engine::Routine Finish::HeroJumpOut(Ref<BoatDrag> boat) {
  const Ref<Hero> hero = Hero::instance;
  hero->Jump(_heroPosition->Position(), kJumpPower, kJumpSeconds, boat->Owner(), false);
  // Before the leap's clip ends, which is sooner than the leap: it goes on to the cheer on the pier only if the hero
  // knows that the ride is over, and to a wave in the seat otherwise.
  PlayHeroRandomAnimation();
  co_await Seconds(kJumpSeconds / 2);
  hero->Owner().SetParent(nullptr);
  co_await Seconds(kJumpSeconds / 2);
  hero->SetOnBoatOrder(false);
}

void Finish::GlideCameraAshore(const BoatDrag& boat) {
  LinkPositionCamera& camera = *LinkPositionCamera::Instance;
  float size = 0;
  const engine::Vec3 view = PhotoView(size);
  _cameraPosition->SetPosition(boat.Owner().Position());
  camera.SetTarget(*_cameraPosition, true);
  camera.ZoomOut(camera.Zoom(), size, kCameraGlideSeconds);
  engine::tween::Move(*_cameraPosition, view, kCameraGlideSeconds);
}

// A screen that changes its shape ashore is framed again at once.
void Finish::OnFrame() {
  if (!_framedScreen || *_framedScreen == engine::ScreenSize()) return;
  float size = 0;
  const engine::Vec3 view = PhotoView(size);
  engine::tween::KillAll(_cameraPosition);
  _cameraPosition->SetPosition(view);
  LinkPositionCamera::Instance->ZoomOut(size, size, 0);
}

// Where the camera's target goes ashore, and the camera's size there. The screen and the photo, which is cut from its
// middle, both hold the frame and the moored boat.
engine::Vec3 Finish::PhotoView(float& size) {
  _framedScreen = engine::ScreenSize();
  const LinkPositionCamera& camera = *LinkPositionCamera::Instance;
  engine::Vec3 view = _heroPosition->Position() + _photoOffset;
  size = _photoZoom;
  if (_frame.x == _frame.y) return view;
  float left = Owner().Position().x + _frame.x;
  float right = Owner().Position().x + _frame.y;
  if (const auto boat = BoatDrag::instance ? BoatDrag::instance->Get<BoatView>() : nullptr) {
    const engine::Rect drawn = boat->PictureBounds();
    left = std::min(left, drawn.min.x - kBoatMargin);
    right = std::max(right, drawn.max.x + kBoatMargin);
  }
  const auto framing =
      LinkPositionCamera::Fit(view.x, size, std::min(camera.Aspect(), Reusable::kPhotoAspect), left, right);
  view.x = framing.x;
  size = framing.size;
  return view;
}

engine::Routine Finish::TakePhoto(Ref<BoatDrag> boat) {
  boat->joint->SetEnabled(true);
  Reusable::Photograph::instance->ShowPhoto(0, kPhotoSeconds);
  co_await Seconds(kPhotoSeconds);
  SceneTransition::Instance()->LoadSceneAddress(std::string(ConstantsBoat::garageScene));
}

}  // namespace Game::Games::Boats
