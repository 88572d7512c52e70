#include "engine/render/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "planes/camera/plane_camera.h"

namespace Kivo::Planes::Blocks {

// The day's sun, far behind everything: it keeps its corner of the view however the camera goes, and sinks and fades
// as the camera climbs to where the sky turns violet, so that no sun shines among the planets.
class SkySun final : public engine::Component {
 public:
  static void Describe(engine::Type<SkySun>& type) {
    type.Field("_camera", &SkySun::_camera, engine::Required)
        .Field("_viewPoint", &SkySun::_viewPoint)
        .Field("_distance", &SkySun::_distance)
        .Field("_sinking", &SkySun::_sinking)
        .Field("_setFrom", &SkySun::_setFrom)
        .Field("_setTo", &SkySun::_setTo);
  }

 private:
  void OnStart() override {
    _pictures = Owner().GetAllInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive);
  }

  void OnFrame() override {
    const float set = engine::InverseLerp(_setFrom, _setTo, _camera->RatioY());
    const engine::Vec2 point = _viewPoint - engine::Vec2(0, _sinking * set);
    Owner().SetPosition(_camera->Get<engine::Camera>()->ViewportToWorld({point, _distance}));
    for (const engine::Ref<engine::SpriteRenderer>& picture : _pictures) {
      if (picture) picture->color.a = 1 - set;
    }
  }

  engine::Ref<PlaneCamera> _camera;
  engine::Vec2 _viewPoint{0.8f, 0.8f};   // a share of the view from its lower left, at the day's height
  float _distance = 120;                 // units in front of the camera
  float _sinking = 0.3f;                 // share of the view's height that it sinks as it sets
  float _setFrom = 0.4f, _setTo = 0.6f;  // shares of the camera's range of heights
  std::vector<engine::Ref<engine::SpriteRenderer>> _pictures;
};
ENGINE_COMPONENT(SkySun);

}  // namespace Kivo::Planes::Blocks
