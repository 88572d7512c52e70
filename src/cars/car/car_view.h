#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/forces.h"
#include "vehicles/vehicle_view.h"

namespace Roadvale {

class CarWheel;

// An upgrade on the car: which one, and where it sits on it.
struct UpgradeModel {
  static void Describe(engine::Type<UpgradeModel>& type);

  std::string key;
  std::string type;
  engine::Vec3 position{0};
};

enum class WheelPosition { Front, Rear, MiddleFront, MiddleRear };

// The name of the car's child that holds the wheel at that place.
std::string_view WheelObjectName(WheelPosition position);

// On the root of every car. Switches the car between the garage, where it stands still to be painted and fitted, and
// the track, where it drives; and keeps what the garage chose for it: its wheels and its upgrades.
class CarView final : public Kivo::Common::Vehicles::VehicleView {
 public:
  static void Describe(engine::Type<CarView>& type);

  static inline engine::Ref<CarView> instance;  // the car last made

  // True for the track: it drives. False for the garage: it stands, and its upgrades can be taken off.
  void SetUpComponents(bool enabledState);
  void FreezeRigidbodyPositionX(bool value);
  void FreezeRigidbodyRotationZ(bool value);
  void DisableCarAnimator();
  void EnableCarAnimator();
  void ChangeParticleEnable(bool enable, bool disableWheelParticles);
  void WheelParticleEnable(bool enable);
  void SetEnabledUpgradesColliders(bool value);
  void ResetRigidbody();
  void ChangePhysicsWheels(engine::BodyKind kind);
  void EnablePhysics() { ChangePhysicsWheels(engine::BodyKind::Dynamic); }
  void DisablePhysics() { ChangePhysicsWheels(engine::BodyKind::Static); }
  void ChangeEnableAnimator(bool enable);
  void DisableMotor();
  void SetCollider();
  void ResetCollider();

  void ChangeWheel(std::string wheelKey, WheelPosition wheelPosition);
  const std::string& GetWheelKey(WheelPosition wheelPosition) const;
  // Puts that wheel on: its picture, its collider's size and its children. `scale` is the wheel object's new scale,
  // which the garage works out from the place's own and the wheel's.
  void SetWheel(WheelPosition wheelPosition, const engine::Object& wheel, float scale);

  void AddUpgrade(std::string key, std::string type, engine::Object& upgrade);
  void RemoveUpgrade(std::string_view upgradeKey);

  bool HasTrack() const { return _hasTrack; }
  engine::Ref<engine::Body> Body() const { return _body; }
  engine::Ref<CarWheel> Wheel() const { return _currentCarWheel; }

  std::vector<UpgradeModel> upgrades;
  std::vector<engine::Ref<engine::Object>> dragableUpgrades;  // beside `upgrades`
  engine::Ref<engine::Animator> carAnimator;
  engine::Polygon carColliderPoints;  // the outline on the track, recorded by the garage
  bool isBigCar = false;
  std::string frontWheelKey, middleFrontWheelKey, middleRearWheelKey, rearWheelKey;
  bool isSkiingCar = false;

 private:
  void OnAwakened() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  engine::Ref<engine::Object> WheelObject(WheelPosition position) const;

  bool _hasTrack = false;
  engine::Ref<CarWheel> _currentCarWheel;
  engine::Ref<engine::Body> _body;
  std::vector<engine::Ref<engine::ParticleSystem>> _carsParticle;
  engine::Ref<engine::ConstantForce> _carConstantForce;
  engine::Polygon _templateOutline;  // the outline it was made with, for the garage
};

}  // namespace Roadvale
