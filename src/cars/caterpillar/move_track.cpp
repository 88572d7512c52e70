#include "cars/caterpillar/move_track.h"

#include "cars/car/car_wheel.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/shapes/line_renderer.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale::Track {

void MoveTrack::Describe(engine::Type<MoveTrack>& type) {
  type.Field("tracks", &MoveTrack::tracks)
      .Field("trackMaterial", &MoveTrack::trackMaterial, engine::Required)
      .Field("wheels", &MoveTrack::wheels)
      .Field("moveOffset", &MoveTrack::moveOffset)
      .Action("SetOnRoad", &MoveTrack::SetOnRoad)
      .Action("DisableTrack", &MoveTrack::DisableTrack);
}

void MoveTrack::OnCreate() {
  // One copy for the whole belt, so that its lines scroll together and no other car's belt moves with them.
  trackMaterial = engine::MakeAsset<engine::Material>(*trackMaterial);
  trackMaterial->textureOffset = {0, 0};
  for (const engine::Ref<engine::LineRenderer>& line : tracks) {
    if (line) line->material = trackMaterial;
  }
}

void MoveTrack::OnStart() {
  _carWheel = Get<CarWheel>();
  if (_carWheel && _carWheel->currentMaxSpeed != 0) _maxSpeed = _carWheel->currentMaxSpeed;
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &MoveTrack::DisableTrack);
  SceneTransition::onCarsTrackLoaded.AddListener(this, &MoveTrack::SetOnRoad);
  if (SceneTransition::IsTrack()) SetOnRoad();
}

// The car is hidden while a track loads, which ends the routine; it goes on as the car shows again on the road.
void MoveTrack::OnEnable() {
  if (SceneTransition::IsTrack() && !_trackCoroutine.IsRunning()) SetOnRoad();
}

void MoveTrack::OnDestroy() {
  SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
  SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this);
}

void MoveTrack::SetOnRoad() {
  _trackCoroutine.Stop();
  _trackCoroutine = Start(Scroll());
}

void MoveTrack::DisableTrack() { _trackCoroutine.Stop(); }

std::vector<engine::Ref<engine::Body>> MoveTrack::TurningWheels() const {
  std::vector<engine::Ref<engine::Body>> bodies;
  for (const engine::Ref<engine::WheelJoint>& wheel : wheels) {
    const engine::Ref<engine::Body> body = wheel ? wheel->connectedBody : nullptr;
    if (body && body->kind != engine::BodyKind::Static) bodies.push_back(body);
  }
  return bodies;
}

engine::Routine MoveTrack::Scroll() {
  while (true) {
    co_await engine::NextPhysicsStep();
    if (!IsActiveAndEnabled() || wheels.empty() || !wheels.front()) continue;
    float speed = wheels.front()->motor.speed;
    const bool coasting = !_carWheel || (!_carWheel->accelerate && !_carWheel->breaks);
    if (coasting && wheels.front()->connectedBody) {
      // The belt holds every wheel to the slowest of them, and lets them all run down together.
      speed = wheels.front()->connectedBody->AngularVelocity();
      for (const engine::Ref<engine::Body>& body : TurningWheels()) {
        if (std::abs(body->AngularVelocity()) < speed) speed = body->AngularVelocity();
      }
      for (const engine::Ref<engine::Body>& body : TurningWheels()) {
        body->SetAngularVelocity(engine::Lerp(speed, 0, engine::DeltaTime()));
      }
      speed *= 2.5f;
    }
    trackMaterial->textureOffset.x -= speed / _maxSpeed * moveOffset;
  }
}

ENGINE_COMPONENT(MoveTrack);

}  // namespace Roadvale::Track
