/*
 * Turns creatures' eyes towards the pilot's face in two ways. EyesStaring steers one eye and
 * copies its gaze to the others, so that they stay parallel, and can be told to look ahead
 * instead. StalkingEye aims each of its eyes separately, either at each frame or while something
 * stays in its trigger.
 */
#include "planes/hero/eyes_staring.h"

#include "planes/hero/hero_planes.h"
#include "vehicles/hero/eye.h"

namespace Common::EyesStaring {
namespace {

// Null while there is no hero; callers then leave the eyes where they are.
engine::Ref<engine::Object> PilotsFace() {
  const auto hero = Kivo::Planes::Controllers::HeroPlanes::instance;
  return hero ? hero->heroFocusPoint : nullptr;
}

}  // namespace

void EyeStaring::Describe(engine::Type<EyeStaring>& type) {
  type.Field("eye", &EyeStaring::eye, engine::Required).Field("sclera", &EyeStaring::sclera, engine::Required);
}

void EyesStaring::Describe(engine::Type<EyesStaring>& type) {
  type.Field("_radiusOfMovement", &EyesStaring::_radiusOfMovement)
      .Field("_eyeMovementSpeed", &EyesStaring::_eyeMovementSpeed)
      .Field("_initLookTime", &EyesStaring::_initLookTime)
      .Field("_eyes", &EyesStaring::_eyes, engine::Required)
      .Action("SetDeadpanLook", &EyesStaring::SetDeadpanLook);
}

// Looked up at each enabling, which is also what ends a deadpan look.
void EyesStaring::OnEnable() { _target = PilotsFace(); }

void EyesStaring::OnFrame() {
  if (!_target) return;
  // Needs at least one entry in _eyes.
  const EyeStaring& first = _eyes.front();
  Eye{first.sclera, first.eye, _radiusOfMovement}.Follow(_target->Position(), _eyeMovementSpeed);
  // If the first pupil sits 0.1 to the right of its sclera, the others are put 0.1 to the right of
  // theirs.
  const engine::Vec2 gaze = first.eye->Position2D() - first.sclera->Position2D();
  for (const EyeStaring& other : std::span(_eyes).subspan(1)) other.eye->SetPosition(other.sclera->Position2D() + gaze);
}

void EyesStaring::SetDeadpanLook() {
  // Cleared first, or OnFrame would keep pulling the pupils back towards the pilot while Recenter
  // moves them.
  _target = nullptr;
  Start(Recenter());
}

engine::Routine EyesStaring::Recenter() {
  // The share grows with time and applies to the way that remains: with a time of 1 second and
  // frames of 0.1, the first step covers 0.1 and the next 0.2 of the rest, leaving 0.72. A time of
  // 0 skips the loop, and with it the division, and leaves the eyes unmoved.
  for (float left = _initLookTime; left > 0; co_await engine::NextFrame()) {
    left -= engine::DeltaTime();
    for (const EyeStaring& each : _eyes)
      each.eye->SetLocalPosition(engine::Lerp(each.eye->LocalPosition(), engine::Vec3(0), 1 - left / _initLookTime));
  }
}

ENGINE_COMPONENT(EyesStaring);

// Eyes that each follow the pilot: always, or only while something is inside the object's trigger.
class StalkingEye final : public engine::Component {
 public:
  static void Describe(engine::Type<StalkingEye>& type) {
    type.Field("eyeSpeed", &StalkingEye::eyeSpeed)
        .Field("eyes", &StalkingEye::eyes)
        .Field("_onUpdate", &StalkingEye::_onUpdate);
  }

 private:
  void OnFrame() override {
    if (_onUpdate) Stalk();
  }
  void OnTriggerStay(engine::Collider&) override {
    if (!_onUpdate) Stalk();
  }

  void Stalk() {
    // Asked for at each call, so a pilot who appears later is still followed.
    const auto face = PilotsFace();
    if (!face) return;
    for (const Eye& eye : eyes) eye.Follow(face->Position(), eyeSpeed);
  }

  float eyeSpeed = 1;
  std::vector<Eye> eyes;
  bool _onUpdate = false;
};
ENGINE_COMPONENT(StalkingEye);

}  // namespace Common::EyesStaring
