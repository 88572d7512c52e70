#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/shapes/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"
#include "services/u_random.h"

namespace Kivo::Common {
class Sound;
}

namespace Game::Games::Boats {

// A row of pieces `interval` apart that leapfrog with the camera, so that a few cover the whole route.
class PoolingSew : public engine::Component {
 public:
  static void Describe(engine::Type<PoolingSew>& type);

 protected:
  void OnStart() override { Build(); }
  void OnFrame() override;

  void Build();
  virtual void OnMoved(engine::Object& /*piece*/) {}

  std::vector<engine::Ref<engine::Object>> prefabs;
  int count = 3;
  float interval = 50;
  std::vector<engine::Ref<engine::Object>> _pieces;
  float _tInitPosX = 0, _cInitPosX = 0, _lastPositionX = 0;
  float _direction = 1;
  int _randomIndex = 0;
};

// Clouds that drift in ahead of the camera, and fade with the day.
class PoolingClouds final : public engine::Component {
 public:
  static void Describe(engine::Type<PoolingClouds>& type);

  void Active(bool value, bool isFading);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Spawn();
  void Place(engine::Object& cloud, float x);
  float NextInterval() { return engine::RandomRange(intervalMinMax.x, intervalMinMax.y); }

  engine::Ref<engine::Object> prefab;
  int count = 5;
  engine::Vec2 intervalMinMax{1, 2};
  float verticalOffsetMax = 1;
  engine::Vec2 randomScaling{1, 1};
  float spawnOffset = 0.7f;

  std::vector<engine::Ref<engine::Object>> _clouds;
  std::vector<std::vector<engine::Ref<engine::SpriteRenderer>>> _cloudSprites;  // all the puffs of each cloud
  std::vector<std::vector<engine::Tween>> _tweeners;
  engine::Vec3 _defScale{1};
  float _cameraInitPosX = 0, _lastPositionX = 0, _delta = 0, _viewPos = 0;
  float _direction = 1;
  bool _generating = true;
};

}  // namespace Game::Games::Boats

// The stars: a leapfrogging row whose shared material fades in at night.
class PoolingStars final : public Game::Games::Boats::PoolingSew {
 public:
  static void Describe(engine::Type<PoolingStars>& type);

  void ActivateStars();
  void DeactivateStars();

 private:
  void OnCreate() override;
  void OnStart() override {}
  void OnDestroy() override;
  void FadeTo(engine::Color color, bool activeAtEnd);

  engine::Ref<Kivo::Common::Sound> _sound;
  float _transition = 3;  // seconds
  engine::Asset<engine::Material> _changeMaterial;
  engine::Color _initColor{1, 1, 1, 1};
  engine::Color _toColor{0, 0, 0, 0};
  engine::RoutineHandle _fade;
};

// The moon, which rises ahead of the camera at night.
class MoonController final : public engine::Component {
 public:
  static void Describe(engine::Type<MoonController>& type);

  void ActivateMoon();
  void DeactivateMoon();

 private:
  std::string _boolAppear = "appear";
};

class FireFliesController final : public engine::Component {
 public:
  static void Describe(engine::Type<FireFliesController>& type);

  void EnableFireFlies();
  void DisableFireFlies();
};

// Puts one copy of a template ahead of the camera when it is called for: the moon, or the fireflies.
class SkyCompanion : public engine::Component {
 protected:
  void OnCreate() override;
  void Bring();

  engine::Ref<engine::Object> _prefab;
  float _interval = 10;  // ahead of the camera
  engine::Ref<engine::Object> _instance;
};

class PoolingMoon final : public SkyCompanion {
 public:
  static void Describe(engine::Type<PoolingMoon>& type);
  void ActivateMoon();
  void DeactivateMoon();
};

class PoolingFireFlies final : public SkyCompanion {
 public:
  static void Describe(engine::Type<PoolingFireFlies>& type);
  void ActivateFireFlies();
  void DeactivateFireFlies();

 private:
  void OnCreate() override;
};

// A figure of stars whose lines fade in and out.
class ConstellationFade final : public engine::Component {
 public:
  static void Describe(engine::Type<ConstellationFade>& type);

  void ConstellationFadeIn();
  void ConstellationFadeOut();

 private:
  void OnCreate() override;
  void OnEnable() override { ConstellationFadeIn(); }

  std::vector<engine::Ref<engine::LineRenderer>> _connections;
  std::vector<engine::Ref<engine::Animator>> _animators;
  std::vector<engine::Tween> _tweeners;
  engine::Color startColor{1, 1, 1, 0};
  engine::Color endColor{1, 1, 1, 0.15f};
  float fadeOutTime = 2;  // seconds
  float fadeInTime = 5;
};

class ConstellationControl final : public engine::Component {
 public:
  static void Describe(engine::Type<ConstellationControl>& type);

  void TurnOn();
  void TurnOff();

 private:
  void OnStart() override;

  std::vector<engine::Ref<engine::Object>> _constellations;
  float _interval = 13;
  float _distanceCoefficient = 0.75f;
  int _totalAmount = 6;
  std::vector<engine::Ref<engine::Object>> _pieces;
  std::vector<engine::Ref<ConstellationFade>> _constellationFade;
};

// Weather that a port may have, decided once a ride: a rain cloud, a rainbow.
class WeatherGenerator final : public engine::Component {
 public:
  static void Describe(engine::Type<WeatherGenerator>& type);

  struct GeneratePortBool {
    static void Describe(engine::Type<GeneratePortBool>& type);
    std::string portName;
    bool state = false;
  };
  struct WeatherObject {
    static void Describe(engine::Type<WeatherObject>& type);
    engine::Ref<engine::Object> weatherPrefab;
    engine::Vec2 minMaxPositionX{0};
    std::vector<GeneratePortBool> _canGenerateOnPort{{"PortDino", false},
                                                     {"PortNorway", false},
                                                     {"PortPirate", false},
                                                     {"PortSeaport", false},
                                                     {"PortWizard", false}};
  };

  void GenerateWeatherObjects();
  static bool ShouldBeInCurrentPort(const WeatherObject& weather);

 private:
  void OnStart() override { Start(WhenThePortStands()); }
  engine::Routine WhenThePortStands();

  std::vector<WeatherObject> _weatherObjects;
};
