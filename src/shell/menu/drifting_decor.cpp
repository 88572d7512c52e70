// Scenery of the menu that moves by itself.
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "services/extended_methods.h"

namespace {

// Follows the object's own right, so a turned object drifts along its turned axis and a negative
// speed goes the other way. Frame time scales the step: at -1 a frame of 0.02 seconds moves it
// 0.02 units to its left.
void Drift(engine::Object& object, float speed) { object.Move(object.Right() * speed * engine::DeltaTime()); }

// The range is in the parent's space, not the world's.
void PickHeight(engine::Object& object, float lowest, float highest) {
  ExtendedMethods::SetLocalPositionY(object, engine::RandomRange(lowest, highest));
}

}  // namespace

namespace Kivo::MainMenu {

// Gives each cloud a random height and size once, at creation, then drifts them all at one shared
// speed.
class MovingClouds final : public engine::Component {
 public:
  static void Describe(engine::Type<MovingClouds>& type) {
    type.Field("clouds", &MovingClouds::clouds)
        .Field("_speed", &MovingClouds::_speed)
        .Field("_minYPosition", &MovingClouds::_minYPosition)
        .Field("_maxYPosition", &MovingClouds::_maxYPosition)
        .Field("_minScale", &MovingClouds::_minScale)
        .Field("_maxScale", &MovingClouds::_maxScale);
  }

 private:
  void OnCreate() override {
    for (const auto& cloud : clouds) {
      PickHeight(*cloud, _minYPosition, _maxYPosition);
      // One draw serves both axes, so the cloud keeps its proportions.
      const float scale = engine::RandomRange(_minScale, _maxScale);
      cloud->SetLocalScale({scale, scale, 1});
    }
  }

  void OnFrame() override {
    for (const auto& cloud : clouds) Drift(*cloud, _speed);
  }

  std::vector<engine::Ref<engine::Object>> clouds;
  float _speed = -1;  // units a second
  float _minYPosition = 0;
  float _maxYPosition = 1;
  float _minScale = 0.5f;
  float _maxScale = 1;
};
ENGINE_COMPONENT(MovingClouds);

// Drifts each object at a speed of its own; unlike MovingClouds it leaves sizes alone, and heights
// too unless _randomYPosition is set.
class MovingObjects final : public engine::Component {
 public:
  struct MoveObjects {
    static void Describe(engine::Type<MoveObjects>& type) {
      type.Field("movingObject", &MoveObjects::movingObject, engine::Required).Field("speed", &MoveObjects::speed);
    }

    engine::Ref<engine::Object> movingObject;
    float speed = 0;  // units a second, along its own x axis
  };

  static void Describe(engine::Type<MovingObjects>& type) {
    type.Field("objects", &MovingObjects::objects)
        .Field("_randomYPosition", &MovingObjects::_randomYPosition)
        .Field("_minYPosition", &MovingObjects::_minYPosition)
        .Field("_maxYPosition", &MovingObjects::_maxYPosition);
  }

 private:
  void OnCreate() override {
    if (!_randomYPosition) return;
    for (const MoveObjects& each : objects) PickHeight(*each.movingObject, _minYPosition, _maxYPosition);
  }

  void OnFrame() override {
    for (const MoveObjects& each : objects) Drift(*each.movingObject, each.speed);
  }

  std::vector<MoveObjects> objects;
  bool _randomYPosition = false;
  float _minYPosition = 0;
  float _maxYPosition = 1;
};
ENGINE_COMPONENT(MovingObjects);

}  // namespace Kivo::MainMenu

namespace Kivo::Common::MainMenu {

// Slides repeating pictures sideways.
class WaveMover final : public engine::Component {
 public:
  static void Describe(engine::Type<WaveMover>& type) {
    type.Field("_renderers", &WaveMover::_renderers)
        .Field("_speed", &WaveMover::_speed)
        .Field("_textureOffset", &WaveMover::_textureOffset);
  }

 private:
  void OnCreate() override {
    // With nothing to move, the component reports the empty list and turns itself off.
    if (!_renderers.empty()) return;
    engine::LogError("There in no renderer in the array");
    SetEnabled(false);
  }

  void OnFrame() override {
    // Counted in frames, not seconds: at 0.01 a picture comes round after about 100 frames.
    _textureOffset.x += _speed;
    // On a repeating picture an offset of 1 looks like 0, so the jump back does not show; the
    // small excess past 1 is dropped.
    if (_textureOffset.x >= 1) _textureOffset.x = 0;
    // One offset for all renderers keeps them in step.
    for (const auto& renderer : _renderers) renderer->OwnMaterial().textureOffset = _textureOffset;
  }

  std::vector<engine::Ref<engine::Renderer>> _renderers;
  float _speed = 0.01f;  // pictures a frame
  // Starting from an x of 1, the first frame's step at a positive speed sets it back to 0.
  engine::Vec2 _textureOffset{1};
};
ENGINE_COMPONENT(WaveMover);

}  // namespace Kivo::Common::MainMenu
