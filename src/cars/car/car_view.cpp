/*
 * Moves a car between its garage state and its driving state, and records which wheels and
 * upgrades it carries. When the painting scene has loaded, the animator stops, the first outline
 * returns and the motor is cut; when a track has loaded, the animator runs, the body is unfrozen
 * and carColliderPoints shape the outline. OnAwakened has to come first, because it caches the
 * controller, the body and the outline that the other methods use. Wheel keys are mere records,
 * while SetWheel alters the wheel objects themselves.
 */
#include "cars/car/car_view.h"

#include "cars/car/car_wheel.h"
#include "engine/render/sprite_renderer.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {
namespace {

// Matches anywhere in the name and minds case, so RearWheel and MiddleFrontWheel both count.
bool IsWheelName(std::string_view name) { return name.find("Wheel") != std::string_view::npos; }

}  // namespace

void UpgradeModel::Describe(engine::Type<UpgradeModel>& type) {
  type.Field("key", &UpgradeModel::key).Field("type", &UpgradeModel::type).Field("position", &UpgradeModel::position);
}

std::string_view WheelObjectName(WheelPosition position) {
  switch (position) {
    case WheelPosition::Rear: return "RearWheel";
    case WheelPosition::MiddleFront: return "MiddleFrontWheel";
    case WheelPosition::MiddleRear: return "MiddleRearWheel";
    // Front shares the return below with a value outside the enumeration.
    case WheelPosition::Front: break;
  }
  return "FrontWheel";
}

void CarView::Describe(engine::Type<CarView>& type) {
  type.Base<VehicleView>()
      .Field("_hasTrack", &CarView::_hasTrack)
      .Field("carAnimator", &CarView::carAnimator)
      .Field("isBigCar", &CarView::isBigCar)
      .Field("frontWheelKey", &CarView::frontWheelKey)
      .Field("middleFrontWheelKey", &CarView::middleFrontWheelKey)
      .Field("middleRearWheelKey", &CarView::middleRearWheelKey)
      .Field("rearWheelKey", &CarView::rearWheelKey)
      .Field("isSkiingCar", &CarView::isSkiingCar)
      .Field("upgrades", &CarView::upgrades, engine::ReadOnly)
      .Action("CarInit", &CarView::SetUpComponents)
      .Action("FreezeRigidbodyRotationZ", &CarView::FreezeRigidbodyRotationZ)
      .Action("EnablePhysics", &CarView::EnablePhysics)
      .Action("DisablePhysics", &CarView::DisablePhysics)
      .Action("ChangeEnableAnimator", &CarView::ChangeEnableAnimator)
      .Action("EnableCarAnimator", &CarView::EnableCarAnimator)
      .Action("SetCollider", &CarView::SetCollider);
}
ENGINE_COMPONENT(CarView);

void CarView::OnAwakened() {
  instance = this;
  _currentCarWheel = Get<CarWheel>();
  _body = Get<engine::Body>();
  if (!carAnimator) carAnimator = Get<engine::Animator>();
  _carConstantForce = Get<engine::ConstantForce>();
  // Remembers the outline as it is at awakening, so that ResetCollider can bring it back after
  // SetCollider has replaced it.
  if (const auto outline = Get<engine::PolygonCollider>()) _templateOutline = outline->Points();
  dragableUpgrades.clear();
  // The car starts in its garage state, animator off and x frozen.
  DisableCarAnimator();
  if (_currentCarWheel && _currentCarWheel->centerOfMass && _body) {
    // The marker's local position is used as a point in the body's frame, which fits a marker
    // placed directly under the car.
    _body->centerOfMass = engine::Vec2(_currentCarWheel->centerOfMass->LocalPosition());
  }
}

void CarView::OnDestroyed() {
  // A newer car may have taken over the instance by now, and the old one must not clear it.
  if (instance.Id() == Id()) instance = nullptr;
}

void CarView::OnEnabled() {
  // Every listener added here has its match in OnDisabled; one left out there would stay
  // registered on a disabled view.
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &CarView::DisableCarAnimator);
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &CarView::ResetCollider);
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &CarView::DisableMotor);
  SceneTransition::onCarsTrackLoaded.AddListener(this, &CarView::EnableCarAnimator);
  SceneTransition::onCarsTrackLoaded.AddListener(this, &CarView::SetCollider);
}

void CarView::OnDisabled() {
  SceneTransition::onPaintingSceneLoaded.RemoveListener(this, &CarView::DisableCarAnimator);
  SceneTransition::onPaintingSceneLoaded.RemoveListener(this, &CarView::ResetCollider);
  SceneTransition::onPaintingSceneLoaded.RemoveListener(this, &CarView::DisableMotor);
  SceneTransition::onCarsTrackLoaded.RemoveListener(this, &CarView::EnableCarAnimator);
  SceneTransition::onCarsTrackLoaded.RemoveListener(this, &CarView::SetCollider);
}

// With true the controller goes on and the upgrades' colliders go off; with false it is the other
// way round. The car and its wheels are halted or made dynamic regardless of the argument, the
// body's motion being cleared first.
void CarView::SetUpComponents(bool enabledState) {
  ResetRigidbody();
  if (_currentCarWheel) _currentCarWheel->SetEnabled(enabledState);
  if (_carConstantForce) _carConstantForce->SetEnabled(!IsEnabled());
  WheelParticleEnable(enabledState);
  SetEnabledUpgradesColliders(!enabledState);
  ChangePhysicsWheels(engine::BodyKind::Dynamic);
}

void CarView::FreezeRigidbodyPositionX(bool value) {
  if (!_body) return;
  // Lifts every constraint first, so true leaves x as the only frozen axis and also undoes an
  // earlier rotation freeze.
  _body->UnfreezeAll();
  _body->freezeX = value;
}

void CarView::FreezeRigidbodyRotationZ(bool value) {
  if (_body) _body->freezeRotation = value;
}

void CarView::DisableCarAnimator() {
  if (carAnimator) {
    carAnimator->Rebind();
    carAnimator->SetEnabled(false);
  }
  // Searched afresh each time, since wheels and upgrades may have brought new systems. Inactive
  // ones are included because ChangeParticleEnable deactivates their objects, and they must be
  // found again to be switched on.
  _carsParticle = Owner().GetAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
  ChangeParticleEnable(false, false);
  FreezeRigidbodyPositionX(true);
}

void CarView::EnableCarAnimator() {
  if (carAnimator) carAnimator->SetEnabled(true);
  _carsParticle = Owner().GetAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
  ChangeParticleEnable(true, false);
  if (_body) _body->UnfreezeAll();
}

void CarView::ChangeParticleEnable(bool enable, bool disableWheelParticles) {
  for (const auto& system : _carsParticle) {
    if (!system) continue;
    const auto parent = system->Owner().Parent();
    // Systems directly under a wheel are left to WheelParticleEnable. Passing true for
    // disableWheelParticles lifts that exception, and they then follow enable like the rest.
    if (parent && IsWheelName(parent->Name()) && !disableWheelParticles) continue;
    system->Owner().SetActive(enable);
  }
}

void CarView::WheelParticleEnable(bool enable) {
  if (!_currentCarWheel) return;
  for (const auto& joint : _currentCarWheel->wheels) {
    if (!joint || !joint->connectedBody) continue;
    engine::Object& wheel = joint->connectedBody->Owner();
    // The order of the children matters: the first shows while driving is off, the second while it
    // is on. A wheel with fewer than two children, or with no particle system on the first, is
    // left alone.
    if (wheel.ChildCount() < 2 || !wheel.Child(0).Get<engine::ParticleSystem>()) continue;
    wheel.Child(0).SetActive(!enable);
    wheel.Child(1).SetActive(enable);
  }
}

void CarView::SetEnabledUpgradesColliders(bool value) {
  for (const auto& upgrade : dragableUpgrades) {
    if (!upgrade) continue;
    if (const auto collider = upgrade->Get<engine::Collider>()) collider->SetEnabled(value);
  }
}

void CarView::ResetRigidbody() {
  if (!_body) return;
  _body->linearDrag = 0;
  _body->Halt();
}

void CarView::ChangePhysicsWheels(engine::BodyKind kind) {
  // The car's own body changes kind along with the wheels, even when there is no controller.
  if (_body) _body->kind = kind;
  if (!_currentCarWheel) return;
  for (const auto& joint : _currentCarWheel->wheels) {
    if (joint && joint->connectedBody) joint->connectedBody->kind = kind;
  }
}

void CarView::ChangeEnableAnimator(bool enable) {
  for (const auto& animator : Owner().GetAllInChildren<engine::Animator>(engine::Search::IncludeInactive)) {
    animator->SetEnabled(enable);
  }
}

void CarView::DisableMotor() {
  if (!_currentCarWheel) return;
  // The controller's stored speed is cleared too; stopping the joints alone would leave the old
  // value in it.
  _currentCarWheel->curSpeed = 0;
  for (const auto& joint : _currentCarWheel->wheels) {
    if (!joint) continue;
    joint->useMotor = false;
    const auto wheel = joint->connectedBody;
    if (!wheel || wheel->kind == engine::BodyKind::Static) break;
    wheel->Halt();
  }
}

void CarView::SetCollider() {
  const auto outline = Get<engine::PolygonCollider>();
  // With no points given, the present outline stays, as an empty list would describe no shape.
  if (outline && !carColliderPoints.empty()) outline->SetPoints(carColliderPoints);
}

void CarView::ResetCollider() {
  const auto outline = Get<engine::PolygonCollider>();
  if (outline && !_templateOutline.empty()) outline->SetPoints(_templateOutline);
}

// Records the key and nothing more; the visible wheel changes through SetWheel, so a swap takes
// both calls.
void CarView::ChangeWheel(std::string wheelKey, WheelPosition wheelPosition) {
  switch (wheelPosition) {
    case WheelPosition::Front: frontWheelKey = std::move(wheelKey); break;
    case WheelPosition::Rear: rearWheelKey = std::move(wheelKey); break;
    case WheelPosition::MiddleFront: middleFrontWheelKey = std::move(wheelKey); break;
    case WheelPosition::MiddleRear: middleRearWheelKey = std::move(wheelKey); break;
  }
}

// The reference points into this view, so a later ChangeWheel for the same position shows through
// it.
const std::string& CarView::GetWheelKey(WheelPosition wheelPosition) const {
  switch (wheelPosition) {
    case WheelPosition::Rear: return rearWheelKey;
    case WheelPosition::MiddleFront: return middleFrontWheelKey;
    case WheelPosition::MiddleRear: return middleRearWheelKey;
    case WheelPosition::Front: break;
  }
  return frontWheelKey;
}

engine::Ref<engine::Object> CarView::WheelObject(WheelPosition position) const {
  return Owner().FindChild(WheelObjectName(position));
}

// Copies the look and the collider size of a model wheel onto the car's existing wheel object,
// which keeps its identity. Does nothing if the car has no child for that position.
void CarView::SetWheel(WheelPosition wheelPosition, const engine::Object& wheel, float scale) {
  const auto target = WheelObject(wheelPosition);
  if (!target) return;
  if (isSkiingCar) {
    for (const auto& child : target->Children()) engine::Destroy(child);
  }
  for (const auto& child : wheel.Children()) {
    // The copy gets its model's name, so that lookups by name still find it.
    engine::Instantiate(*child, {.parent = target})->SetName(child->Name());
  }
  const auto picture = target->Get<engine::SpriteRenderer>();
  const auto model = wheel.Get<engine::SpriteRenderer>();
  if (picture && model) picture->sprite = model->sprite;
  // Skiing cars have box-shaped runners and take over the box size, ignoring scale; other cars
  // take the tyre's radius and are then scaled.
  if (isSkiingCar) {
    const auto runner = target->Get<engine::BoxCollider>();
    const auto modelRunner = wheel.Get<engine::BoxCollider>();
    if (runner && modelRunner) runner->SetSize(modelRunner->Size());
  } else {
    const auto tyre = target->Get<engine::CircleCollider>();
    const auto modelTyre = wheel.Get<engine::CircleCollider>();
    if (tyre && modelTyre) tyre->SetRadius(modelTyre->Radius());
    target->SetLocalScale(scale);
  }
  const auto sparks = target->GetInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
  if (!sparks) return;
  if (picture) picture->sortingOrder = 3;
  for (const auto& child : target->Children()) {
    // In world space, particles already emitted stay where they are instead of moving and turning
    // with the wheel.
    if (const auto system = child->Get<engine::ParticleSystem>()) system->space = engine::ParticleSpace::World;
  }
}

void CarView::AddUpgrade(std::string key, std::string type, engine::Object& upgrade) {
  const engine::Vec3 local = upgrade.LocalPosition();
  // The position is relative to the upgrade's parent at this moment, and its depth is dropped: (2,
  // 1, -5) is kept as (2, 1, 0).
  upgrades.push_back({std::move(key), std::move(type), engine::Vec3(local.x, local.y, 0)});
  // Added in step with upgrades, as RemoveUpgrade uses one index for both lists.
  dragableUpgrades.push_back(upgrade);
}

// An entry that moves into the place of a removed one is passed over, as the garage has always done.
void CarView::RemoveUpgrade(std::string_view upgradeKey) {
  // With the keys a, a, b, removing a erases index 0 and goes on at index 1, where b now stands,
  // so a and b remain.
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    if (upgrades[i].key != upgradeKey) continue;
    upgrades.erase(upgrades.begin() + static_cast<std::ptrdiff_t>(i));
    // The list of objects can be the shorter one, since OnAwakened clears it without touching
    // upgrades.
    if (i < dragableUpgrades.size()) dragableUpgrades.erase(dragableUpgrades.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Roadvale
