#pragma once

#include <string_view>

#include "engine/content/addressing.h"
#include "framework/transition/scene_transition.h"
#include "planes/plane_data.h"
#include "planes/vehicle/plane_behaviour.h"
#include "planes/vehicle/plane_hit_trigger.h"
#include "tests/support/touch_test.h"

// The shipped flight with the first plane of the shipped fleet, kept by its record as the garage would leave it.
class ShippedFlightTest : public TouchTest {
 protected:
  ShippedFlightTest() {
    Build(R"({"name": "Record", "components": [{"type": "Kivo.Planes.Outdoor.PlaneData",
              "_heroAsset": "planes/fleet/pilot_pilot", "_trackSceneName": "Planes", "_islandType": "PlaneStandart"}]})");
    Record().KeepVehicle(*engine::Instantiate(engine::LoadTemplate("Standart/PropPlane.prefab")));
  }

  [[nodiscard]] bool Reach(std::string_view scene) {
    return RunUntil([&] { return SceneTransition::CurrentSceneName() == scene && !SceneTransition::IsLoading(); }, 30);
  }

  // As from the garage, which parks the plane.
  void Depart() {
    Record().Init();
    SceneTransition::Instance()->LoadSceneAddress("Planes");
    ASSERT_TRUE(Reach("Planes"));
  }
  // Out of the hangar, and up with one press.
  void TakeOff() {
    Depart();
    RunSeconds(4.5f);
    Tap({640, 360});
    RunSeconds(3);
    ASSERT_EQ(Plane().Mode(), Kivo::Planes::Vehicles::PlaneMode::Autopilot);
  }

  static Kivo::Planes::Outdoor::PlaneData& Record() { return *Kivo::Planes::Outdoor::PlaneData::instance; }
  static Kivo::Planes::Vehicles::PlaneBehaviour& Plane() { return *Record().currentPlaneBehaviour; }
  static engine::Object& HitTrigger() { return Record().currentPlaneHitTrigger->Owner(); }
  static float FromHitTrigger() { return engine::Distance(HitTrigger().Position(), Plane().Owner().Position()); }
};
