#pragma once

#include "boats/world/sky_fade.h"
#include "boats/world/sky_objects.h"
#include "boats/zones/boat_detection.h"
#include "engine/render/sprite_renderer.h"

class PoolingStars;
class PoolingFireFlies;
class PoolingMoon;
class ConstellationControl;

// Morning, day and night along the route: the sky's colours, the far islands' tint, and what shines at night.
class DayNightController final : public engine::Component {
 public:
  static void Describe(engine::Type<DayNightController>& type);

  enum class DayConditions { Morning = 0, Day = 1, Night = 2 };

  static inline engine::Ref<DayNightController> instance;

  void ApplyDayCondition(DayConditions condition);
  void ChangeSkyColor(const SkyColorGradientPalete& colors);
  void ChangeFarIslandColor(engine::Color color);
  engine::Color GetCurrentFarIslandColor() const;
  engine::Ref<ConstellationControl> Constellation() const { return _constellations; }

  DayConditions currentCondition = DayConditions::Morning;

  // A port's own light: the ride from it sets out in its morning, goes through its day and comes home in its night.
  struct PortLight {
    static void Describe(engine::Type<PortLight>& type);
    std::string portName;  // as the port's template is named
    SkyColorGradientPalete morning, day, night;
  };

 private:
  void OnCreate() override {
    if (!instance) instance = this;
  }
  void OnStart() override { Start(TakePortLight()); }
  void OnDestroy() override;

  // Once the start port stands, its row of `_portLights`, if it has one, replaces the three palettes, and the sky and
  // the far islands take the current one at once.
  engine::Routine TakePortLight();
  const SkyColorGradientPalete& Palette(DayConditions condition) const;
  void ToNight();
  void ToDayOrMorning(const SkyColorGradientPalete& colors);

  bool _alwaysNight = false;
  SkyColorGradientPalete _morningSkyColors, _daySkyColors, _nightSkyColors;
  std::vector<PortLight> _portLights;
  float _transitionTime = 2;  // seconds
  engine::Asset<engine::Material> _farIslandMaterial;
  engine::Ref<Game::Games::Boats::PoolingClouds> _clouds;
  engine::Ref<PoolingStars> _stars;
  engine::Ref<PoolingFireFlies> _fireFlies;
  engine::Ref<ConstellationControl> _constellations;
  engine::Ref<PoolingMoon> _moon;
  engine::RoutineHandle _farIslandColorRoutine;
};

namespace Game::Games::Boats {

// Across the route: the boat that sails through it brings the condition of the side it came from.
class SkyFadeBoatDetection final : public BoatDetection {
 public:
  static void Describe(engine::Type<SkyFadeBoatDetection>& type);

 private:
  void OnBoatEnter(BoatDrag& boat) override;
  void OnBoatExit(BoatDrag& boat) override;

  DayNightController::DayConditions leftEnterCondition = DayNightController::DayConditions::Day;
  DayNightController::DayConditions rightEnterCondition = DayNightController::DayConditions::Morning;
  DayNightController::DayConditions selectedCondition = DayNightController::DayConditions::Morning;
  bool isBoatMovingToRight = true;
};

// Tints the sky while the boat is inside, then gives the day its colours back.
class ChangeSkyFade final : public BoatDetection {
 public:
  static void Describe(engine::Type<ChangeSkyFade>& type);

 private:
  void OnBoatEnter(BoatDrag& boat) override;
  void OnBoatStay(BoatDrag& boat) override;
  void OnBoatExit(BoatDrag& boat) override;

  SkyColorGradientPalete _colors;
  float _transition = 3;  // seconds
  bool _entered = false;
};

}  // namespace Game::Games::Boats

// The look of a port by night: its sprites recoloured, its daytime things switched off.
class NightMode final : public engine::Component {
 public:
  static void Describe(engine::Type<NightMode>& type);

  struct RecolorSprites {
    static void Describe(engine::Type<RecolorSprites>& type);
    engine::Color color;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
  };

  void Switch();

 private:
  std::vector<RecolorSprites> changes;
  std::vector<engine::Ref<engine::Object>> switchedObjects;
};
