#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/content/addressing.h"
#include "engine/engine.h"

namespace Roadvale {

enum class UpgradesAttachingBehavior {
  Disposable,  // offers nothing while one of its upgrades is on the car
  Balloon,
  Default,  // offers the next as soon as one is taken
};

enum class UpgradePlatformState { NotEmpty, Empty };

// Offers the upgrades of one type, one at a time and shuffled, each loaded by address when its turn comes.
class UpgradePlatform final : public engine::Component {
 public:
  static void Describe(engine::Type<UpgradePlatform>& type);

  void AddUpgradesToQueue();
  bool CheckIsAnyDisposableUpgradeOnCar() const;
  void CreateNextUpgrade();
  void GetUpgradePrefab(std::string_view type, std::string_view key);
  void LoadUpgradePrefabFromAddressable(std::string_view objectPath, std::string_view type, std::string_view key);
  void InstantiateNewUpgrade(engine::Object& upgrade);
  void PullUpgradeOutOfPlatform() { platformState = UpgradePlatformState::Empty; }
  void AddUpgradeToQueue(std::string key);  // one came back
  void OnQueueAdd();
  void PopIn(engine::Listener<> onComplete);
  void PopUp(engine::Listener<> onComplete);

  std::string mainPath;     // the first part of its upgrades' addresses
  std::string upgradeType;  // the second, by which its upgrades find it
  UpgradesAttachingBehavior upgradesAttachingBehavior = UpgradesAttachingBehavior::Default;
  std::vector<std::string> upgradesKeys;
  UpgradePlatformState platformState = UpgradePlatformState::Empty;

 private:
  void OnStart() override;

  bool IsOnCar(std::string_view key) const;

  float _platformStartYPosition = 0;  // local
  std::deque<std::string> _upgradesKeysQueue;
  engine::Ref<engine::Object> _currentUpgarde;
  bool _isNext = true;                                               // no load is running
  std::vector<engine::Pending<engine::Ref<engine::Object>>> _loads;  // holds the templates while the garage is open
};

}  // namespace Roadvale
