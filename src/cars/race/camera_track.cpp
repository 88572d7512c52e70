#include "cars/race/camera_track.h"

#include "cars/track/track_car.h"
#include "engine/physics/queries.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"

namespace Cars {

namespace {
constexpr float kFullSpeed = 100;      // units a second, where the camera is farthest back
constexpr float kDraggingOffset = -1;  // close in while a finger holds the car
constexpr float kRoadProbe = 400;      // how far below the car the road is looked for
constexpr float kRoadBand = 0.6f;      // of the road's edge, that a picture showing the road shows
// The air framing: the picture keeps this much of the ground below the road and of the sky above the car, within this
// share of its height. It turns to the road in about the first time and back to the car in about the second.
constexpr float kGroundShown = 1.6f;
constexpr float kSkyShown = 0.8f;
constexpr float kFramedShare = 0.95f;
constexpr float kFarthestPull = 26;
constexpr float kTurnTime = 0.35f;
constexpr float kWidenTime = 0.25f;
constexpr float kLookAhead = 0.3f;  // seconds of the car's climb that the picture makes room for
constexpr float kSettleTime = 0.9f;
}  // namespace

void CameraTrack::Describe(engine::Type<CameraTrack>& type) {
  type.Field("_rig", &CameraTrack::_rig)
      .Field("_colliderBorder", &CameraTrack::_colliderBorder)
      .Field("_cameraMinDistance", &CameraTrack::_cameraMinDistance)
      .Field("_cameraMaxDistance", &CameraTrack::_cameraMaxDistance)
      .Field("_setDeadZoneDuration", &CameraTrack::_setDeadZoneDuration)
      .Property("targetOffset", &CameraTrack::TargetOffset)
      .Property("roadHeight", [](const CameraTrack& track) { return track._roadHeight; })
      .Property("showsCar", &CameraTrack::ShowsCar)
      .Property("showsRoad", &CameraTrack::ShowsRoad)
      .Property("heightAboveRoad", [](const CameraTrack& track) { return track._carBounds.min.y - track._roadHeight; })
      .Action("SetOffsetDistance", &CameraTrack::SetOffsetDistance)
      .Action("DisableCustomOffset", &CameraTrack::DisableCustomOffset);
}
ENGINE_COMPONENT(CameraTrack);

void CameraTrack::OnCreate() {
  if (!_rig) _rig = Get<engine::FollowRig>();
}

void CameraTrack::OnStart() {
  _car = Roadvale::TrackCar::Car();
  if (!_car || !_rig) return;
  const engine::Vec3 car = _car->Position();
  if (_colliderBorder)
    _colliderBorder->SetPosition(engine::Vec3{car.x, _colliderBorder->Position().y, _colliderBorder->Position().z});
  Owner().SetPosition(engine::Vec3{car.x, car.y, Owner().Position().z});
  _initialDeadZone = _rig->deadZone.x;
  _aimHeight = _rig->targetOffset.y;
  _rig->target = _car;
  _rig->Snap();
}

void CameraTrack::OnEnable() {
  if (_rig) _rig->SetEnabled(true);
}

void CameraTrack::OnDisable() {
  if (_rig) _rig->SetEnabled(false);
}

void CameraTrack::OnFrame() {
  if (!_rig) return;
  if (!_car) _car = Roadvale::TrackCar::Car();
  if (_car) FeelForRoad();
  SetCameraClampToCar(Roadvale::TrackCar::IsDragged());
  if (_colliderBorder) {
    const engine::Vec3 border = _colliderBorder->Position();
    _colliderBorder->SetPosition(engine::Vec3{Owner().Position().x, border.y, border.z});
  }
  if (!_customZDistance) {
    const float speed = std::clamp(std::abs(Roadvale::TrackCar::Velocity().x / kFullSpeed), 0.f, 1.f);
    _targetOffset = engine::Lerp(_cameraMinDistance, _cameraMaxDistance, speed);
  }
  _offset = engine::Lerp(_offset, _targetOffset, engine::DeltaTime());
  if (_car) FrameRoadBelow();
  _rig->targetOffset.y = _aimHeight - _lower.value;
  _rig->offset.z = _offset - _pull.value;
}

// The rig holds the car. Where the picture that it frames would leave out the road under the car, its aim is lowered
// toward the road and, if that is not enough, the camera draws back, each by as little as brings the road in; the rig's
// own damping carries the aim. It eases in and out with the car's flight, never in a jump, and rests while a finger
// holds the car, which the camera then keeps close.
void CameraTrack::FrameRoadBelow() {
  _ground.Toward(_roadHeight, kWidenTime);
  float lower = 0, pull = 0;
  const engine::Ref<engine::Camera> camera = Get<engine::Camera>();
  if (camera && !_cameraClampToCar) {
    const float slope = camera->HalfHeightAt(1);  // half the picture's height, for each unit of depth
    const float depth = _rig->distance - _offset;
    const float drift = _rig->deadZone.y * _rig->distance * slope;  // how far the aim may stray from the middle
    const float climb = std::max(Roadvale::TrackCar::Velocity().y, 0.f) * kLookAhead;
    const float top = _carBounds.max.y + climb + kSkyShown, bottom = _ground.value - kGroundShown;
    const float reach =
        std::clamp((0.5f * (top - bottom) + drift) / kFramedShare, depth * slope, (depth + kFarthestPull) * slope);
    const float room = kFramedShare * reach - drift;  // from the aim, what the picture surely shows
    const float aim = _car->Position().y + _aimHeight;
    pull = reach / slope - depth;
    lower = aim - std::clamp(aim, top - room, std::max(top - room, bottom + room));
  }
  _lower.Toward(lower, lower > _lower.value ? kTurnTime : kSettleTime);
  _pull.Toward(pull, pull > _pull.value ? kWidenTime : kSettleTime);
}

void CameraTrack::Glide::Toward(float target, float seconds) {
  goal = engine::SmoothDamp(goal, target, goalSpeed, seconds / 3, engine::DeltaTime());
  value = engine::SmoothDamp(value, goal, speed, seconds * 2 / 3, engine::DeltaTime());
}

void CameraTrack::SetCameraClampToCar(bool clamp) {
  if (clamp == _cameraClampToCar) return;
  _cameraClampToCar = clamp;
  if (clamp) {
    SetCameraDeadZone(0);
    _customZDistance = true;
    _targetOffset = kDraggingOffset;
  } else {
    SetCameraDeadZone(_initialDeadZone);
    _customZDistance = false;
  }
}

void CameraTrack::SetCameraDeadZone(float deadZone) {
  _deadZoneTween.Kill();
  _deadZoneTween = engine::tween::Field(_rig, _rig->deadZone.x, deadZone, _setDeadZoneDuration);
}

void CameraTrack::SetOffsetDistance(float distance) {
  _customZDistance = true;
  _targetOffset = distance;
}

// The car's outline, and the ground under its middle: the road, or anything that stands still. Over a gap the last
// height holds.
void CameraTrack::FeelForRoad() {
  const auto colliders = _car->GetAllInChildren<engine::Collider>();
  _carBounds = engine::Rect::Around(engine::Vec2(_car->Position()), engine::Vec2(0));
  bool first = true;
  for (const auto& collider : colliders) {
    if (collider->IsTrigger()) continue;
    _carBounds = first ? collider->WorldBounds() : _carBounds.Including(collider->WorldBounds());
    first = false;
  }
  const engine::Ray2 down{_carBounds.Center(), {0, -1}, kRoadProbe};
  for (const engine::RayHit& hit : engine::CastRayAll(down)) {
    const engine::Collider& ground = *hit.collider;
    if (ground.IsTrigger() || (ground.AttachedBody() && !ground.Owner().HasTag("Road"))) continue;
    _roadHeight = hit.point.y;
    return;
  }
}

engine::Rect CameraTrack::VisibleArea() const {
  const engine::Ref<engine::Camera> camera = Get<engine::Camera>();
  return camera ? camera->VisibleArea(0) : engine::Rect{};
}

bool CameraTrack::ShowsCar() const {
  const engine::Rect area = VisibleArea();
  return _car && area.Contains(_carBounds.min) && area.Contains(_carBounds.max);
}

bool CameraTrack::ShowsRoad() const {
  const engine::Rect area = VisibleArea();
  const float x = _carBounds.Center().x;
  return _car && area.Contains({x, _roadHeight - kRoadBand}) && area.Contains({x, _roadHeight});
}

}  // namespace Cars
