/*
 * Fits the shared garage to the van by giving it the van's driver and starting position, and
 * registers the van's components with the engine.
 */
#include "tests/vehicles/garage/van_game.h"

#include "vehicles/photo/framed_photo.h"

void VanData::SetupHero(engine::Object& hero) {
  // Under the view, so that the driver moves with the van.
  hero.SetParent(view->Owner());
  driver = hero;
}

class VanPaintingInitializator final : public Kivo::Common::PaintingGarage::PaintingInitializator<VanData> {
  void SetupVehicle() override {
    currentVehicleView->Owner().SetPosition(vehicleSpawnPoint->Position2D() + engine::Vec2(0, 2.5f));
  }
};

class VanPhotograph final : public Game::Reusable::FramedPhoto {};

ENGINE_COMPONENT(VanPhotograph);
ENGINE_COMPONENT(VanView);
ENGINE_COMPONENT(VanData);
ENGINE_COMPONENT(VanPaintingInitializator);
