#include "cars/car/car_data.h"
#include "cars/car/car_view.h"
#include "cars/car/car_wheel.h"
#include "cars/driver/hero_animation.h"
#include "cars/garage/car_movement_simulator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "vehicles/garage/painting_initializator.h"

namespace Roadvale::_Controllers {

// Puts the chosen car on the garage's stand: standing still on its wheels, quiet, and ready for paint and parts.
class CarPaintingInitializator final : public Kivo::Common::PaintingGarage::PaintingInitializator<Cars::CarData> {
  void OnStarted() override { _currentCarWheel = vehicleData->currentCarWheel; }

  void SetupVehicle() override {
    SetCarComponents();
    vehicleData->currentCarView->StandInGarage();
  }

  void OnDisabled() override {
    if (const auto driver = HeroAnimation::instance) driver->ExitFromColoring();
    if (!vehicleData || !vehicleData->currentCarView) return;
    if (const auto simulator = vehicleData->currentCarView->Get<CarMovementSimulator>()) simulator->SetEnabled(false);
  }

  // It bounces on its springs, and a finger drumming on it does not throw it off them.
  void Bounce(engine::Object& car) override {
    constexpr float kHop = 3.5f;  // units a second, upward
    const auto body = car.Get<engine::Body>();
    if (body && body->Velocity().y < kHop / 3) body->SetVelocity(body->Velocity() + engine::Vec2(0, kHop));
  }

  void SetCarComponents() {
    const engine::Ref<CarView> view = vehicleData->currentCarView;
    view->SetUpComponents(false);
    if (_currentCarWheel) _currentCarWheel->WheelParticleControl(0, 0, CarWheel::DriveUnit::AllWheelDrive);
    if (const auto body = view->Get<engine::Body>()) body->freezeX = true;
    if (const auto outline = view->Get<engine::PolygonCollider>()) view->carColliderPoints = outline->Points();
    // It rocks the car as the garage slides, and only here: on the road the car drives.
    if (const auto simulator = view->Get<CarMovementSimulator>()) {
      simulator->Initialize();
      simulator->SetEnabled(true);
    }
  }

  engine::Ref<CarWheel> _currentCarWheel;
};
ENGINE_COMPONENT(CarPaintingInitializator);

}  // namespace Roadvale::_Controllers
