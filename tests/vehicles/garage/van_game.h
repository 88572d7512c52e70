/*
 * Drives a small vehicle game through its garage scenes for the tests that include it. The record
 * behind VanData::instance takes a vehicle's address, and once the vehicle is kept its view is
 * held there, where Van() and the helpers built on it read it. So Van(), OnVan() and PaintAt()
 * need a loaded vehicle, which EnterGarage() sees to.
 */
#pragma once

#include "engine/render/camera/camera.h"
#include "framework/transition/scene_transition.h"
#include "tests/support/touch_test.h"
#include "vehicles/garage/painting_initializator.h"

// The least that a game brings to the garage. Its content is in tests/content/garage/.

class VanView final : public Kivo::Common::Vehicles::VehicleView {};

class VanData final : public Kivo::Common::Vehicles::VehicleData<VanData> {
 public:
  engine::Ref<VanView> view;
  engine::Ref<engine::Object> driver;
  // Being static, it outlives each record and adds up from test to test, so compare it with a
  // count taken beforehand.
  static inline int unloads = 0;

  std::string GarageSceneName() const override { return "fixtures/garage/Garage_Van"; }

 private:
  void OnVehicleKept(engine::Object& vehicle) override { view = vehicle.Get<VanView>(); }
  void SetupHero(engine::Object& hero) override;
  void OnVehicleUnload() override { ++unloads; }
};

class VanGameTest : public TouchTest {
 protected:
  static constexpr const char* kSelection = "fixtures/garage/Selection_Van";
  static constexpr const char* kGarage = "fixtures/garage/Garage_Van";
  static constexpr const char* kTrack = "fixtures/garage/track";
  static constexpr const char* kVan = "fixtures/garage/Van.prefab";

  VanGameTest() { Load(kSelection); }

  [[nodiscard]] bool Reach(std::string_view scene) {
    return RunUntil([&] { return SceneTransition::CurrentSceneName() == scene && !SceneTransition::IsLoading(); });
  }
  void EnterGarage() {
    VanData::instance->SetVehicleInMemoryAddress(kVan);
    ASSERT_TRUE(Reach(kGarage));
    RunSeconds(1.5f);
  }

  static VanView& Van() { return *VanData::instance->view; }
  static engine::Vec2 OnScreen(engine::Vec2 world) { return engine::Camera::Main()->WorldToScreen({world, 0}); }
  // A point of the van, in units from its middle.
  static engine::Vec2 OnVan(float x, float y) { return OnScreen(Van().Owner().ToWorld({x, y, 0})); }
  // Takes the same units as OnVan(), at 100 pixels to a unit from the middle of the texture: (-3,
  // 1) is 300 pixels left of it and 100 along y.
  static engine::Color32 PaintAt(float x, float y) {
    const engine::Vec2 pixel = Van().MainTexture()->Size() / 2.f + engine::Vec2(x, y) * 100.f;
    return Van().MainTexture()->Pixels().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  void Stroke(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
    Press(from);
    MoveTo(to, frames);
    Release();
  }
  void Slide(std::string_view arrow) {
    TapOn(arrow);
    RunSeconds(1.1f);
  }
};
