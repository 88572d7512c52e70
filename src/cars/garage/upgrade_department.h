#pragma once

#include "cars/garage/upgrade_platform.h"
#include "vehicles/garage/department_base.h"

namespace Roadvale {

// Puts upgrades on the car. Its platforms must be active when it is created.
class UpgradeDepartment final : public Kivo::Common::Painting::DepartmentBase {
 public:
  static void Describe(engine::Type<UpgradeDepartment>& type) { type.Base<DepartmentBase>(); }

  void PrepareCar() override;
  void FindUpgradesPlatforms() { _upgradePlatforms = engine::FindAll<UpgradePlatform>(); }
  engine::Ref<UpgradePlatform> GetUpgradesPlatform(std::string_view upgradeType) const;

  static inline engine::Ref<UpgradeDepartment> instance;

 private:
  void OnCreate() override;

  std::vector<engine::Ref<UpgradePlatform>> _upgradePlatforms;
};

}  // namespace Roadvale
