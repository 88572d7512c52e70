/*
 * Plays the end of the ride once the boat enters the trigger. Two routines then run side by side:
 * one moves the boat to the pier, the other waits out the glide before it starts the leap, the
 * fireworks, the camera's move and the chest, and later the photo and the change of scene. Nothing
 * but their durations keeps them in step. The view ashore is computed from the bounds of the
 * sprites that must show, and computed again if the screen changes its size.
 */
#include "boats/finish/finish.h"

#include "boats/boat/boat_data.h"
#include "boats/boat/boat_view.h"
#include "boats/boat/boats_animation.h"
#include "boats/camera/link_position_camera.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "boats/hold/drop_to_boat.h"
#include "cloud/analytics/app_track.h"
#include "engine/render/sprite_renderer.h"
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

// Celebrate waits this long whichever way the boat comes, so the two legs together must not take
// longer: 2 + 3 = 5 seconds leaves half a second to spare.
constexpr float kGlideSeconds = 5.5f;
constexpr float kFarFromWater = 3;  // from there the glide has two legs
constexpr float kFirstLegSeconds = 2;
constexpr float kSecondLegSeconds = 3;
constexpr float kJumpPower = 3;
constexpr float kJumpSeconds = 1;
constexpr float kCameraGlideSeconds = 2;
constexpr float kPhotoDelay = 3;  // from the jump
constexpr float kPhotoSeconds = 4;
constexpr float kMargin = 0.4f;    // between what the view shows whole and its edges
constexpr float kSeaBelow = 2.2f;  // of the sea under the moored boat's origin

// Cargo that comes in is let go.
bool IsBoat(const engine::Collider& other) {
  // Looked up before the tag, so a thing that can be dragged never counts as the boat, whatever
  // its tag.
  const Ref<ObjectDrag> cargo = other.Get<ObjectDrag>();
  if (!cargo) return other.HasTag(ConstantsBoat::boatTag);
  if (cargo->joint) cargo->joint->SetEnabled(false);
  cargo->SetActive(false);
  return false;
}

// Runs at the leap and again just before the photo, because a sticker's arrival in StickerChest
// sets the animator's "isFinish" back to false in between.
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
      .Field("_framed", &Finish::_framed)
      .Field("_landmarks", &Finish::_landmarks)
      .Field("_buttons", &Finish::_buttons)
      .Property("isFinish", [](const Finish&) { return isFinish; });
}
ENGINE_COMPONENT(Finish);

void Finish::OnTriggerEnter(engine::Collider& other) {
  const Ref<BoatDrag> boat = other.Get<BoatDrag>();
  // IsBoat has to stand first for its side effect: cargo that drifts in is let go even when the
  // ride is already over.
  if (!IsBoat(other) || !boat || isFinish) return;
  UserPreferences::Instance()->OnMove = true;
  _onFinish.Dispatch();
  onFinish.Dispatch();
  SetBoatOnFinish(*boat);
  Start(Celebrate(boat));
}

void Finish::SetBoatOnFinish(BoatDrag& boat) {
  // Closes the gate that OnTriggerEnter tests, so another collider of the boat cannot start the
  // ending a second time.
  isFinish = true;
  boat.Finish();
  BoatData::instance->fromMiniGame = false;
  if (DropToBoat::Instance) DropToBoat::Instance->BoatMassReset();
  Start(MoveToFinishPoint(boat));
  // From here the view belongs to the finish: no look-ahead of the boat and no sideways limits may
  // hold it back from the pier.
  LinkPositionCamera::Instance->boatOffsetEnabled = false;
  LinkPositionCamera::Instance->xLimitation = false;
  if (Hero::instance) Hero::instance->canChangeActivityState = false;
  boat.boatAnimation->ResetState();
}

engine::Routine Finish::MoveToFinishPoint(Ref<BoatDrag> boat) {
  const engine::Vec2 from = boat->Owner().Position2D();
  // The marker gives only x; the height is the boat's own yPosition, so moving the marker up or
  // down does not change where the boat lies.
  const engine::Vec2 pier{_boatPosition->Position().x, boat->yPosition};
  if (std::abs(from.y - pier.y) <= kFarFromWater) {
    co_return boat->JointMove(pier, kGlideSeconds, 0, false, false, _boatMoveCurve);
  }
  // Comes down to the water halfway, then goes along it. From (10, 4) to a pier at (30, 0) the
  // height differs by 4, more than 3, so the first leg ends at (20, 0) after 2 seconds and the
  // second at (30, 0) after 3 more.
  boat->JointMove({(from.x + pier.x) / 2, pier.y}, kFirstLegSeconds, 0, true, true);
  co_await Seconds(kFirstLegSeconds);
  boat->JointMove(pier, kSecondLegSeconds, 0, false, false, _boatMoveCurve);
}

engine::Routine Finish::Celebrate(Ref<BoatDrag> boat) {
  // Waits by the clock, not for the boat to arrive, so a change to the legs' times has to be
  // matched in kGlideSeconds.
  co_await Seconds(kGlideSeconds);
  boat->DestroyGull();
  if (const auto track = OrvelCore::Analytics::Receive<OrvelCore::Analytics::AppTrack>()) track->SendFinishTrack();
  UserPreferences& prefs = *UserPreferences::Instance();
  prefs.SetTrackCounter(prefs.TrackCounter() + 1);

  if (Hero::instance) Start(HeroJumpOut(boat));
  if (BoastFinishFireworks::instance) BoastFinishFireworks::instance->StartFireWorks();
  GlideCameraAshore();
  if (_chest) {
    _chest->EnabeChest({this, [this] { _awaitingSticker = false; }});
    // Read after EnabeChest, which decides whether there is a sticker. When there is none, the
    // listener is never registered, so the flag must be false or the wait below would never end.
    _awaitingSticker = _chest->IsOffered();
  }

  // One wait follows the other, so the photo comes after three seconds or at the sticker's end,
  // whichever is later.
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
  // Halfway through the leap the hero stops being the boat's child, so the boat's movements no
  // longer carry it along.
  hero->Owner().SetParent(nullptr);
  co_await Seconds(kJumpSeconds / 2);
  hero->SetOnBoatOrder(false);
}

void Finish::GlideCameraAshore() {
  if (BoatDrag::instance) _cameraPosition->SetPosition(BoatDrag::instance->Owner().Position());
  FrameAshore(true);
}

// A screen that changes its shape ashore is framed again at once.
void Finish::OnFrame() {
  // Empty until the first framing ashore, so a change of the screen during the ride does nothing
  // here.
  if (_framedScreen && *_framedScreen != engine::ScreenSize()) FrameAshore(false);
}

// The moored boat where it lies, and the hero where the leap ashore ends.
std::vector<engine::Rect> Finish::Resting() const {
  std::vector<engine::Rect> resting;
  if (const auto boat = BoatDrag::instance ? BoatDrag::instance->Get<BoatView>() : nullptr) {
    resting.push_back(boat->PictureBounds());
  }
  if (const Ref<Hero> hero = Hero::instance) {
    // The hero is measured where it is now and moved to where it will land. At (2, 1) with the
    // landing point at (5, 2), the shift is (3, 1), and a sprite from (1, 0) to (3, 3) counts as
    // (4, 1) to (6, 4). After the landing the shift is about nil, so framing again still fits.
    const engine::Vec2 shift = _heroPosition->Position2D() - hero->Owner().Position2D();
    std::optional<engine::Rect> drawn;
    for (const auto& sprite : hero->Owner().GetAllInChildren<engine::SpriteRenderer>()) {
      drawn = drawn ? drawn->Including(sprite->WorldBounds()) : sprite->WorldBounds();
    }
    if (drawn) resting.push_back({drawn->min + shift, drawn->max + shift});
  }
  return resting;
}

void Finish::FrameAshore(bool glide) {
  _framedScreen = engine::ScreenSize();
  LinkPositionCamera& camera = *LinkPositionCamera::Instance;
  const auto view = Framing(Resting());
  // Placed before the glide starts, since the camera glides to where this object stands.
  _cameraPosition->SetPosition(view.centre);
  if (glide) return camera.GlideTo(*_cameraPosition, view.size, kCameraGlideSeconds);
  camera.SetTarget(view.centre);
  camera.ZoomOut(view.size, view.size, 0);
}

// The frame reaches down to a little sea under the moored boat: the pier's piles and the land below it need not show.
LinkPositionCamera::View Finish::Framing(std::span<const engine::Rect> resting) const {
  const float bottom = _boatPosition->Position().y - kSeaBelow;
  // Cuts a picture off at the bottom line, or drops it if it lies wholly below. With the marker at
  // height 0 the line is at -2.2: a picture from -5 to 1 counts from -2.2 to 1, and one whose top
  // is at -3 is left out.
  const auto above = [bottom](engine::Rect drawn) -> std::optional<engine::Rect> {
    if (drawn.max.y <= bottom) return std::nullopt;
    drawn.min.y = std::max(drawn.min.y, bottom);
    return drawn;
  };
  std::vector<engine::Rect> parts;
  const auto take = [&](const engine::Rect& drawn) {
    // The margin is added before the cut, so it never pushes the frame below the bottom line.
    if (const auto part = above({drawn.min - kMargin, drawn.max + kMargin})) parts.push_back(*part);
  };
  for (const engine::Rect& each : resting) take(each);
  for (const Ref<engine::Object>& each : _framed) {
    if (!each) continue;
    // Inactive sprites count too: StickerChest keeps its parts switched off until their turn, and
    // the view must already have room for them.
    for (const auto& sprite : each->GetAllInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive)) {
      take(sprite->WorldBounds());
    }
  }
  // Starts as a point at the hero's landing place, so there is a valid frame even when no part is
  // found.
  engine::Rect frame{_heroPosition->Position2D(), _heroPosition->Position2D()};
  for (const engine::Rect& part : parts) frame = frame.Including(part);
  frame.min.y = std::min(frame.min.y, bottom);

  std::vector<engine::Rect> landmarks;
  for (const Ref<engine::Object>& each : _landmarks) {
    if (!each) continue;
    for (const auto& sprite : each->GetAllInChildren<engine::SpriteRenderer>()) {
      const auto mark = above(sprite->WorldBounds());
      // Compares with the finished frame, so this loop must come after all parts are included.
      // With a frame 8 wide, a landmark 9 wide is left out and the view may cut it.
      if (mark && mark->Width() <= frame.Width()) landmarks.push_back(*mark);
    }
  }
  const LinkPositionCamera& camera = *LinkPositionCamera::Instance;
  // The authored size and offset are only the wish that Fit starts from. Landmarks go in without a
  // margin, as Fit receives it separately, while the parts already carry theirs.
  return LinkPositionCamera::Fit(_heroPosition->Position2D() + _photoOffset, _photoZoom, camera.Aspect(), frame, parts,
                                 {.corner = _buttons, .middle = Reusable::kPhotoAspect, .margin = kMargin}, landmarks);
}

engine::Routine Finish::TakePhoto(Ref<BoatDrag> boat) {
  boat->joint->SetEnabled(true);
  Reusable::Photograph::instance->ShowPhoto(0, kPhotoSeconds);
  // The same seconds as handed to ShowPhoto, so the garage is not loaded before they have passed.
  co_await Seconds(kPhotoSeconds);
  SceneTransition::Instance()->LoadSceneAddress(std::string(ConstantsBoat::garageScene));
}

}  // namespace Game::Games::Boats
