// Things in the sky that act on the plane where it flies: a thunder cloud that shakes it for a moment, a booster that
// sends it off fast, and a teleport that puts it somewhere else.

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "planes/constants_planes.h"
#include "planes/world/devices/plane_hold.h"
#include "planes/world/reactions/hero_reaction.h"
#include "services/sound/sound.h"

namespace Kivo::Planes {

using engine::Ref;
using Vehicles::PlaneBehaviour;
using Vehicles::PlaneMode;

// Strikes the plane with lightning: it shakes along slowly out of the child's hands for two seconds.
class ThunderCloudController final : public engine::Component {
 public:
  static void Describe(engine::Type<ThunderCloudController>& type) {
    type.Field("_lightningsFollow", &ThunderCloudController::_lightningsFollow, engine::Required)
        .Field("_sound", &ThunderCloudController::_sound, engine::Required)
        .Field("_planeControlLostVelocity", &ThunderCloudController::_planeControlLostVelocity)
        .Field("_planeControlTakeVelocity", &ThunderCloudController::_planeControlTakeVelocity)
        .Field("_planeControlLostDuration", &ThunderCloudController::_planeControlLostDuration)
        .Field("_particleSystem", &ThunderCloudController::_particleSystem)
        .Action("OnPlaneTriggered", &ThunderCloudController::OnPlaneTriggered)
        .Action("SetThunderState", &ThunderCloudController::SetThunderState)
        .Action("PlaySound", &ThunderCloudController::PlaySound)
        .Property("IsStriking", &ThunderCloudController::IsStriking);
  }

  void OnPlaneTriggered() {
    if (_canThunder) ControlLoss();
  }
  void SetThunderState(bool value) { _canThunder = value; }

  void ControlLoss() {
    if (!_plane && _planeHitTrigger) _plane = _planeHitTrigger->Owner();
    if (!_plane || !_planeHitTrigger || !_planeHitTrigger->planeBehaviour) return;
    PlayEffects();
    PlaySound(6);
    SetParentForFollowingParticles(*_plane);
    _disablingPlane.Stop();
    _struck = _planeHitTrigger->planeBehaviour;
    _disablingPlane = Start(ControlLoss(*_struck));
  }

  void PlayEffects() const {
    ObjectAndHeroReaction::PlayingHeroAnimation::InvokeHeroAnimationReaction(
        ObjectAndHeroReaction::HeroAnimationType::Stun);
    _lightningsFollow->Play();
  }

  // The lightnings go with `parent`, at the front edge of its collider.
  void SetParentForFollowingParticles(engine::Object& parent) const {
    engine::Object& lightnings = _lightningsFollow->Owner();
    lightnings.SetParent(parent, engine::Keep::LocalPose);
    const Ref<engine::Collider> collider = parent.Get<engine::Collider>();
    const float halfWidth = collider ? 0.5f * collider->WorldBounds().Size().x : 0;
    lightnings.SetLocalPosition({halfWidth, lightnings.LocalPosition().y, lightnings.LocalPosition().z});
  }

  void Restart() const { SetParentForFollowingParticles(*_mainParent); }

  void PlaySound(int index) const {
    if (index >= 0 && index < static_cast<int>(_sound->clips.size())) _sound->PlaySoundClip(index);
  }

  bool IsStriking() const { return static_cast<bool>(_struck); }

 private:
  void OnStart() override {
    _planeHitTrigger = Outdoor::PlaneData::instance ? Outdoor::PlaneData::instance->currentPlaneHitTrigger : nullptr;
    _mainParent = Owner().Parent() ? Owner().Parent() : Ref<engine::Object>(Owner());
  }
  // Recycled in the middle of a strike, it gives the plane back at once.
  void OnDisable() override {
    _canThunder = true;
    _disablingPlane.Stop();
    if (const Ref<PlaneBehaviour> struck = std::exchange(_struck, nullptr))
      struck->EnablePlane(PlaneMode::Autopilot, _planeControlTakeVelocity, true);
    if (_mainParent && _lightningsFollow) {
      _lightningsFollow->Stop();
      Restart();
    }
  }

  engine::Routine ControlLoss(PlaneBehaviour& plane) {
    plane.DisablePlane(PlaneMode::Autopilot, _planeControlLostVelocity);
    co_await engine::Seconds(_planeControlLostDuration);
    plane.EnablePlane(PlaneMode::Autopilot, _planeControlTakeVelocity, true);
    _struck = nullptr;
    Restart();
  }

  Ref<engine::ParticleSystem> _lightningsFollow;  // what stays with the struck plane
  Ref<Common::Sound> _sound;
  float _planeControlLostVelocity = 12;
  float _planeControlTakeVelocity = 4;
  float _planeControlLostDuration = 2;  // seconds
  engine::RoutineHandle _disablingPlane;
  Ref<Vehicles::PlaneHitTrigger> _planeHitTrigger;
  Ref<engine::Object> _mainParent;
  Ref<engine::Object> _plane;
  Ref<PlaneBehaviour> _struck;
  Ref<engine::ParticleSystem> _particleSystem;  // the cloud's own lightning
  bool _canThunder = true;
};
ENGINE_COMPONENT(ThunderCloudController);

namespace Environment {

// A ring that sends the plane off at its own turbo speed for a while.
class AccelerateTarget final : public engine::Component {
 public:
  static void Describe(engine::Type<AccelerateTarget>& type) {
    type.Field("_playerTag", &AccelerateTarget::_playerTag)
        .Field("_accelerattionTime", &AccelerateTarget::_accelerattionTime)
        .Field("_accelerationValue", &AccelerateTarget::_accelerationValue);
  }

  bool IsPlayer(const engine::Object& object) const { return object.HasTag(_playerTag); }
  bool CanAccelerate() const { return _pBehaviour && _pBehaviour->Mode() != PlaneMode::Turbo; }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!IsPlayer(other.Owner())) {
      engine::LogInfo("This is not a player");
      engine::LogWarning("Can accelerate only a player");
      return;
    }
    // The hit trigger stands apart from the plane: the plane is the one it follows.
    if (!_pBehaviour) _pBehaviour = Devices::PlaneOf(other);
    if (!_pBehaviour) _pBehaviour = other.Owner().Get<PlaneBehaviour>();
    if (!_pBehaviour) return engine::LogWarning("Plane doesn't has a PlaneBehaviour component");
    if (!CanAccelerate()) return engine::LogWarning("Plane in turbo mode already");
    _boost.Stop();
    _boost = Start(Accelerate());
  }

  engine::Routine Accelerate() {
    _pBehaviour->SetTurboVelocity(_accelerationValue);
    _pBehaviour->SetMode(PlaneMode::Turbo);
    co_await engine::Seconds(_accelerattionTime);
    // A turn, a device or the landing may have taken the plane over meanwhile.
    if (_pBehaviour && _pBehaviour->Mode() == PlaneMode::Turbo) _pBehaviour->SetMode(PlaneMode::Autopilot);
  }

  std::string _playerTag = ConstantsPlanes::player;
  float _accelerattionTime = 2;   // seconds
  float _accelerationValue = 30;  // units a second
  Ref<PlaneBehaviour> _pBehaviour;
  engine::RoutineHandle _boost;
};
ENGINE_COMPONENT(AccelerateTarget);

// Puts the plane at another place in the sky, heading on as it was.
class Teleport final : public engine::Component {
 public:
  static void Describe(engine::Type<Teleport>& type) {
    type.Field("_to", &Teleport::_to, engine::Required).Field("_playerTag", &Teleport::_playerTag);
  }

  bool IsPlayer(const engine::Object& object) const { return object.HasTag(_playerTag); }

  void Process(engine::Object& player) const {
    player.SetPosition({_to->Position().x, _to->Position().y, player.Position().z});
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!IsPlayer(other.Owner())) {
      engine::LogInfo("This is not a player");
      engine::LogWarning("Can teleport only a player");
      return;
    }
    // What entered is the hit trigger; the plane itself is what must move, and the trigger follows it.
    const Ref<PlaneBehaviour> plane = Devices::PlaneOf(other);
    Process(plane ? plane->Owner() : other.Owner());
  }

  Ref<engine::Object> _to;
  std::string _playerTag = ConstantsPlanes::player;
};
ENGINE_COMPONENT(Teleport);

}  // namespace Environment
}  // namespace Kivo::Planes
