#include "engine/engine.h"
#include "engine/render/shapes/line_renderer.h"

namespace Kivo::Utils::RopeSimulator {

using engine::Vec2;

// A stretchy chain of points that hangs between two anchors, drawn by the object's line in the anchors' local space.
class Rope2D final : public engine::Component {
 public:
  static void Describe(engine::Type<Rope2D>& type) {
    type.Field("_startPoint", &Rope2D::_startPoint, engine::Required)
        .Field("_endPoint", &Rope2D::_endPoint, engine::Required)
        .Field("_segmentLength", &Rope2D::_segmentLength)
        .Field("_segmentCount", &Rope2D::_segmentCount)
        .Field("_lineWidth", &Rope2D::_lineWidth);
  }

 private:
  struct RopeSegment {
    Vec2 posNow;
    Vec2 posOld;
  };

  static constexpr Vec2 kPull{0, -1};
  static constexpr int kPasses = 5;
  static constexpr float kStiffness = 0.05f;  // the share of a link's error by which each of its ends moves in a pass

  void OnStart() override {
    _lineRenderer = Get<engine::LineRenderer>();
    for (int i = 0; i < _segmentCount; ++i) {
      const Vec2 position = Vec2(_startPoint->LocalPosition()) - Vec2(0, i * _segmentLength);
      _ropeSegments.push_back({position, position});
    }
  }

  void OnPhysicsStep() override {
    if (_ropeSegments.empty()) return;
    for (RopeSegment& point : std::span(_ropeSegments).subspan(1)) {
      const Vec2 velocity = point.posNow - std::exchange(point.posOld, point.posNow);
      point.posNow += velocity + kPull * engine::DeltaTime();
    }
    for (int pass = 0; pass < kPasses; ++pass) ApplyConstraints();
  }

  void ApplyConstraints() {
    _ropeSegments.front().posNow = _startPoint->LocalPosition();
    _ropeSegments.back().posNow = _endPoint->LocalPosition();
    for (std::size_t i = 0; i + 1 < _ropeSegments.size(); ++i) {
      Vec2 &a = _ropeSegments[i].posNow, &b = _ropeSegments[i + 1].posNow;
      const Vec2 change = engine::Normalized(a - b) * (engine::Distance(a, b) - _segmentLength);
      if (i > 0) a -= change * kStiffness;
      b += i > 0 ? change * kStiffness : change;
    }
  }

  void OnFrame() override {
    _lineRenderer->width = _lineWidth;
    _lineRenderer->points.clear();
    for (const RopeSegment& point : _ropeSegments) _lineRenderer->points.emplace_back(point.posNow, 0);
  }

  engine::Ref<engine::Object> _startPoint;
  engine::Ref<engine::Object> _endPoint;
  float _segmentLength = 0.02f;
  int _segmentCount = 7;  // of points
  float _lineWidth = 0.08f;
  engine::Ref<engine::LineRenderer> _lineRenderer;
  std::vector<RopeSegment> _ropeSegments;
};
ENGINE_COMPONENT(Rope2D);

// A rope pulled straight between two things, such as a crane's trolley and its hook, drawn by its object's line.
class TautLine final : public engine::Component {
 public:
  static void Describe(engine::Type<TautLine>& type) {
    type.Field("_from", &TautLine::_from, engine::Required).Field("_to", &TautLine::_to, engine::Required);
  }

 private:
  void OnStart() override {
    _line = Get<engine::LineRenderer>();
    _line->worldSpace = true;
  }
  void OnLateFrame() override {
    if (_line && _from && _to) _line->points = {_from->Position(), _to->Position()};
  }

  engine::Ref<engine::Object> _from, _to;
  engine::Ref<engine::LineRenderer> _line;
};
ENGINE_COMPONENT(TautLine);

}  // namespace Kivo::Utils::RopeSimulator
