/*
 * Feeds a queue of upgrade keys through an asynchronous load, a copy and a sink-and-rise
 * animation. OnStart shuffles and fills the queue, CreateNextUpgrade takes one key from it, and
 * the load's callback hands the template to InstantiateNewUpgrade, which puts a copy on the
 * platform. Two flags gate this: platformState tells whether an upgrade stands here, and _isNext
 * is false while a load is under way. Marking the platform empty starts nothing by itself;
 * CreateNextUpgrade or AddUpgradeToQueue must be called after it.
 */
#include "cars/garage/upgrade_platform.h"

#include "cars/car/car_view.h"
#include "cars/garage/dragable_upgrade.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Roadvale {
namespace {

using _DragableObjects::DragableUpgrade;
using _DragableObjects::UpgradeState;

constexpr float kSink = 500;  // canvas units
constexpr float kSinkSeconds = 0.75f;

}  // namespace

void UpgradePlatform::Describe(engine::Type<UpgradePlatform>& type) {
  type.Field("mainPath", &UpgradePlatform::mainPath)
      .Field("upgradeType", &UpgradePlatform::upgradeType, engine::Required)
      .Field("upgradesAttachingBehavior", &UpgradePlatform::upgradesAttachingBehavior)
      .Field("upgradesKeys", &UpgradePlatform::upgradesKeys, engine::Required)
      .Field("platformState", &UpgradePlatform::platformState, engine::ReadOnly);
}

void UpgradePlatform::OnStart() {
  platformState = UpgradePlatformState::Empty;
  engine::Random::Shared().Shuffle(upgradesKeys);
  AddUpgradesToQueue();
  const bool waits = upgradesAttachingBehavior == UpgradesAttachingBehavior::Disposable;
  // The queue is filled even when a Disposable platform holds back, so a later CreateNextUpgrade
  // can carry on from it.
  if (!waits || !CheckIsAnyDisposableUpgradeOnCar()) CreateNextUpgrade();
}

// Looks at the objects carried on the car, while CheckIsAnyDisposableUpgradeOnCar looks at the
// car's upgrade records. Without a car view both answer false.
bool UpgradePlatform::IsOnCar(std::string_view key) const {
  const auto view = CarView::instance;
  return view && std::ranges::any_of(view->dragableUpgrades, [key](const engine::Ref<engine::Object>& each) {
           const auto upgrade = each ? each->Get<DragableUpgrade>() : nullptr;
           return upgrade && upgrade->key == key;
         });
}

void UpgradePlatform::AddUpgradesToQueue() {
  _upgradesKeysQueue.clear();
  for (const std::string& key : upgradesKeys) {
    if (!IsOnCar(key)) _upgradesKeysQueue.push_back(key);
  }
}

bool UpgradePlatform::CheckIsAnyDisposableUpgradeOnCar() const {
  const auto view = CarView::instance;
  return view && std::ranges::any_of(view->upgrades, [this](const UpgradeModel& each) {
           return std::ranges::find(upgradesKeys, each.key) != upgradesKeys.end();
         });
}

void UpgradePlatform::CreateNextUpgrade() {
  if (platformState == UpgradePlatformState::NotEmpty || _upgradesKeysQueue.empty() || !_isNext) return;
  // The key is moved out first, because pop_front destroys the string it came from.
  const std::string key = std::move(_upgradesKeysQueue.front());
  _upgradesKeysQueue.pop_front();
  GetUpgradePrefab(upgradeType, key);
  _isNext = false;
}

void UpgradePlatform::GetUpgradePrefab(std::string_view type, std::string_view key) {
  LoadUpgradePrefabFromAddressable(mainPath, type, key);
}

// An address that does not load leaves the platform empty until the garage opens again.
void UpgradePlatform::LoadUpgradePrefabFromAddressable(std::string_view objectPath, std::string_view type,
                                                       std::string_view key) {
  // The three parts make the address: "a", "b" and "c" give "a/b/c.prefab".
  const auto load = engine::LoadTemplateAsync(fmt::format("{}/{}/{}.prefab", objectPath, type, key));
  _loads.push_back(load);
  // The callback owns its type and key as strings, because the views may point at
  // CreateNextUpgrade's local key, which is gone once that call returns.
  load.OnComplete(this, [this, load, type = std::string(type), key = std::string(key)] {
    const engine::Ref<engine::Object> upgrade = load.Result();
    if (!upgrade) return;
    const auto dragable = upgrade->Get<DragableUpgrade>();
    if (!dragable) return engine::LogError("The upgrade {} cannot be carried", key);
    // Key and type go onto the template before it is copied. IsOnCar later recognises an upgrade
    // by this key.
    dragable->key = key;
    dragable->type = type;
    InstantiateNewUpgrade(*upgrade);
  });
}

void UpgradePlatform::InstantiateNewUpgrade(engine::Object& upgrade) {
  const engine::Ref<engine::Object> copy = engine::Instantiate(upgrade, {.parent = Owner()});
  const auto dragable = copy->Get<DragableUpgrade>();
  copy->SetLocalScale(engine::Vec3(dragable->garageSize, dragable->garageSize, 1));
  // The copy stays hidden while the platform sinks, and its collider stays off until the platform
  // is up again, so it cannot be touched on the way.
  copy->SetActive(false);

  _currentUpgarde = copy;
  dragable->upgradeState = UpgradeState::OnPlatform;
  // Set before the animation starts, so that a CreateNextUpgrade during it is refused although
  // _isNext is true again.
  platformState = UpgradePlatformState::NotEmpty;
  const auto collider = copy->Get<engine::Collider>();
  collider->SetEnabled(false);
  _isNext = true;

  PopIn({this, [this, copy, collider] {
           // The copy may have been destroyed during the sinking, and then the platform stays
           // down.
           if (!copy) return;
           copy->SetActive(true);
           PopUp({collider, [collider] { collider->SetEnabled(true); }});
         }});
}

void UpgradePlatform::AddUpgradeToQueue(std::string key) {
  _upgradesKeysQueue.push_back(std::move(key));
  OnQueueAdd();
}

// With an upgrade still on offer the key just waits in the queue.
void UpgradePlatform::OnQueueAdd() {
  if (platformState == UpgradePlatformState::Empty) CreateNextUpgrade();
}

// Remembers the height that PopUp returns to, so it must run first. From a local y of 120 the
// platform sinks to -380 and then rises to 120 again.
void UpgradePlatform::PopIn(engine::Listener<> onComplete) {
  _platformStartYPosition = Owner().LocalPosition().y;
  engine::tween::LocalMoveY(Owner(), _platformStartYPosition - kSink, kSinkSeconds).OnComplete(std::move(onComplete));
}

void UpgradePlatform::PopUp(engine::Listener<> onComplete) {
  engine::tween::LocalMoveY(Owner(), _platformStartYPosition, kSinkSeconds).OnComplete(std::move(onComplete));
}

ENGINE_COMPONENT(UpgradePlatform);

}  // namespace Roadvale
