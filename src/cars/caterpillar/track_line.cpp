#include "engine/engine.h"
#include "engine/render/shapes/line_renderer.h"

namespace Roadvale::Track {

// Draws a belt line through its point objects, wherever the wheels and the closing of the belt have put them.
class TrackLine final : public engine::Component {
 public:
  static void Describe(engine::Type<TrackLine>& type) {
    type.Field("points", &TrackLine::points).StepOrder(100);  // after the belt is closed
  }

 private:
  void OnCreate() override {
    _line = Get<engine::LineRenderer>();
    if (_line) _line->worldSpace = false;
    Draw();
  }

  void OnLateFrame() override { Draw(); }

  void Draw() {
    if (!_line) return;
    _line->points.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (points[i]) _line->points[i] = Owner().ToLocal(points[i]->Position());
    }
  }

  std::vector<engine::Ref<engine::Object>> points;  // in order along the belt
  engine::Ref<engine::LineRenderer> _line;
};
ENGINE_COMPONENT(TrackLine);

}  // namespace Roadvale::Track
