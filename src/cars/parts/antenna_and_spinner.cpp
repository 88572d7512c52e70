#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/render/shapes/line_renderer.h"

namespace Roadvale::Cars {

// An antenna drawn as a line from its mount to its top, which wobbles on a spring of its own.
class AntenaBody final : public engine::Component {
 public:
  static void Describe(engine::Type<AntenaBody>& type) {
    type.Field("_top", &AntenaBody::_top)
        .Field("_mount", &AntenaBody::_mount)
        .Field("_useLocalPosition", &AntenaBody::_useLocalPosition);
  }

 private:
  void OnStart() override {
    if (!_top) {
      engine::Log(engine::LogLevel::Info, "Set top of antenna");
    } else if (!_mount) {
      engine::Log(engine::LogLevel::Info, "Set mount of antenna");
    } else {
      _lineRenderer = Get<engine::LineRenderer>();
    }
    if (_lineRenderer) _lineRenderer->worldSpace = !_useLocalPosition;
  }

  void OnLateFrame() override {
    if (!_lineRenderer || !_top || !_mount) return;
    _lineRenderer->points.resize(2);
    _lineRenderer->points[0] = _useLocalPosition ? _top->LocalPosition() : _top->Position();
    _lineRenderer->points[1] = _useLocalPosition ? _mount->LocalPosition() : _mount->Position();
  }

  engine::Ref<engine::Object> _top, _mount;
  bool _useLocalPosition = false;
  engine::Ref<engine::LineRenderer> _lineRenderer;
};
ENGINE_COMPONENT(AntenaBody);

// A part that turns with the car's speed, a wheel of stars or a dish: so many degrees a frame for each unit a
// second.
class AlienCarScript final : public engine::Component {
 public:
  static void Describe(engine::Type<AlienCarScript>& type) {
    type.Field("obj", &AlienCarScript::obj, engine::Required).Field("delta", &AlienCarScript::delta);
  }

 private:
  void OnStart() override { rb = Owner().GetInParents<engine::Body>(engine::Search::IncludeInactive); }

  void OnFrame() override {
    if (!rb) return;
    _newEuler = {0, 0, obj->LocalAngle() + rb->Velocity().x * delta};
    obj->SetLocalEuler(_newEuler);
  }

  engine::Ref<engine::Object> obj;
  engine::Ref<engine::Body> rb;
  float delta = -0.5f;
  engine::Vec3 _newEuler{0};
};
ENGINE_COMPONENT(AlienCarScript);

}  // namespace Roadvale::Cars
