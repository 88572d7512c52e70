/*
 * Collects the scene's upgrade platforms once, at creation, and hands out the one whose
 * upgradeType matches a request. Preparing the car turns painting off and the body's polygon
 * collider on.
 */
#include "cars/garage/upgrade_department.h"

#include "cars/car/car_view.h"
#include "engine/physics/collider.h"
#include "vehicles/garage/paint_department.h"

namespace Roadvale {

void UpgradeDepartment::OnCreate() {
  instance = this;
  FindUpgradesPlatforms();
}

// A finger here carries upgrades, and finds the car's body to put them on.
void UpgradeDepartment::PrepareCar() {
  if (const auto paint = Kivo::Common::Painting::PaintDepartment::instance) paint->SetActivePaint(false);
  if (const auto view = CarView::instance) {
    if (const auto body = view->Get<engine::PolygonCollider>()) body->SetEnabled(true);
  }
}

// The first match wins. An empty reference means no platform has this type, so callers must test
// it.
engine::Ref<UpgradePlatform> UpgradeDepartment::GetUpgradesPlatform(std::string_view upgradeType) const {
  for (const engine::Ref<UpgradePlatform>& platform : _upgradePlatforms) {
    if (platform && platform->upgradeType == upgradeType) return platform;
  }
  return {};
}

ENGINE_COMPONENT(UpgradeDepartment);

}  // namespace Roadvale
