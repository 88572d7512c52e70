#include "engine/engine.h"
#include "engine/physics/body.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {

// A balloon on a string behind the car: the balloon's anchor turns so that its string points back at the car.
class BalloonScript final : public engine::Component {
 public:
  static void Describe(engine::Type<BalloonScript>& type) {
    type.Field("RotationSpeed", &BalloonScript::RotationSpeed)
        .Field("_carConnect", &BalloonScript::_carConnect, engine::Required)
        .Field("_balloonConnect", &BalloonScript::_balloonConnect, engine::Required)
        .Action("ResetRotation", &BalloonScript::ResetRotation);
  }

  void ResetRotation() {
    if (_balloonConnect) _balloonConnect->SetRotation(engine::Quat(1, 0, 0, 0));
  }

 private:
  void OnStart() override {
    _balloonRigid = _balloonConnect->Get<engine::Body>();
    if (const auto anchor = _carConnect->Get<engine::Body>()) anchor->kind = engine::BodyKind::Kinematic;
    if (!_balloonRigid) return;
    if (Owner().Name().find("B5") != std::string::npos) _balloonRigid->gravityScale = -0.5f;
    if (RotationSpeed <= kStill) _balloonRigid->freezeRotation = true;
  }

  void OnEnable() override {
    SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
    SceneTransition::onPaintingSceneLoaded.AddListener(this, &BalloonScript::ResetRotation);
  }

  void OnDisable() override { SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this); }

  void OnFrame() override {
    if (RotationSpeed <= kStill) {
      _balloonConnect->SetEuler({0, 0, 0});
      return;
    }
    const engine::Vec2 toCar = _carConnect->Position2D() - _balloonConnect->Position2D();
    if (toCar == engine::Vec2(0)) return;
    _direction = glm::normalize(toCar);
    // Turned about z only, with the anchor's underside, where the string is tied, toward the car.
    _lookRotation = engine::FromAngle(glm::degrees(std::atan2(_direction.y, _direction.x)) + 90);
    _balloonConnect->SetRotation(
        engine::Slerp(_balloonConnect->Rotation(), _lookRotation, engine::DeltaTime() * RotationSpeed));
  }

  static constexpr float kStill = 0.01f;

  float RotationSpeed = 4;  // the share of the way turned in a second
  engine::Ref<engine::Object> _carConnect;
  engine::Ref<engine::Object> _balloonConnect;
  engine::Quat _lookRotation{1, 0, 0, 0};
  engine::Vec2 _direction{0};
  engine::Ref<engine::Body> _balloonRigid;
};
ENGINE_COMPONENT(BalloonScript);

}  // namespace Roadvale
