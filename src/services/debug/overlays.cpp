// Read-outs of the frame rate and the geometry, for a developer to drop into a scene.

#include <chrono>

#include "engine/engine.h"
#include "engine/render/shapes/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

using engine::Vec2;

// Game time always runs at 60 frames a second, so these time the frames by the wall.
class DebugOverlay : public engine::Component {
 protected:
  // `area` is in fractions of the screen.
  void MakeLabel(const engine::Rect& area, engine::Alignment alignment, engine::Color color) {
    engine::Object& canvas = engine::CreateObject("Overlay", Owner());
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::Canvas>([](engine::Canvas& made) { made.scaling = engine::CanvasScaling::Pixels; });

    engine::Object& label = engine::CreateObject("Label", canvas);
    auto& box = label.Add<engine::RectTransform>();
    box.SetAnchors(area.min, area.max);
    box.SetSizeDelta(Vec2(0));
    _label = label.Add<engine::Text>();
    _label->style.size = static_cast<float>(engine::ScreenHeight() * 6 / 100);
    _label->style.alignment = alignment;
    _label->color = color;
    _label->tappable = false;
  }

  float TakeFrameSeconds() {
    const auto now = engine::WallTime();
    return std::max(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count(), 1e-4f);
  }

  engine::Ref<engine::Text> _label;

 private:
  engine::Clock::WallTime _lastFrame = engine::WallTime();
};

constexpr engine::Rect kTopOfScreen{{0, 0.7f}, {1, 1}};

std::string WithThousands(int number) {
  return number < 1000 ? std::to_string(number) : fmt::format("{},{:03}", WithThousands(number / 1000), number % 1000);
}

}  // namespace

class FPS final : public DebugOverlay {
 public:
  static void Describe(engine::Type<FPS>& type) { type.Field("delay", &FPS::delay); }

 private:
  void OnCreate() override { MakeLabel(kTopOfScreen, engine::Alignment::UpperCenter, engine::Color::Black()); }
  void OnFrame() override {
    const float seconds = TakeFrameSeconds();
    if (engine::Time() < lastTime) return;
    lastTime = engine::Time() + delay;
    _label->SetText(std::to_string(static_cast<int>(1 / seconds)));
  }

  float delay = 0.2f;
  float lastTime = 0;
};
ENGINE_COMPONENT(FPS);

class FPSDisplayq final : public DebugOverlay {
  void OnCreate() override { MakeLabel(kTopOfScreen, engine::Alignment::UpperLeft, {0, 0, 0.5f}); }
  void OnFrame() override {
    deltaTime = engine::Lerp(deltaTime, TakeFrameSeconds(), 0.1f);
    _label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
  }

  float deltaTime = 0;
};
ENGINE_COMPONENT(FPSDisplayq);

class Statistics final : public DebugOverlay {
 public:
  static void Describe(engine::Type<Statistics>& type) {
    type.Field("Show_Stats", &Statistics::Show_Stats)
        .Field("Show_FPS", &Statistics::Show_FPS)
        .Field("Show_Tris", &Statistics::Show_Tris)
        .Field("Show_Verts", &Statistics::Show_Verts)
        .Field("updateInterval", &Statistics::updateInterval)
        .Field("tris", &Statistics::tris, engine::ReadOnly)
        .Field("verts", &Statistics::verts, engine::ReadOnly);
  }

 private:
  void OnStart() override {
    timeleft = updateInterval;
    MakeLabel({{0.06f, 0.6f}, {0.6f, 0.97f}}, engine::Alignment::UpperLeft, engine::Color::Black());
  }

  void OnFrame() override {
    const float seconds = TakeFrameSeconds();
    accum += 1 / seconds;
    ++frames;
    if ((timeleft -= seconds) > 0) return;

    const int fps = engine::RoundToInt(std::exchange(accum, 0) / std::exchange(frames, 0));
    timeleft = updateInterval;
    GetObjectStats();
    const auto line = [this](bool shown, int number, const char* unit) {
      return Show_Stats && shown ? WithThousands(number) + unit : "";
    };
    _label->SetText(line(Show_FPS, fps, "  FPS1\n") + line(Show_Tris, tris, " TRIS\n") +
                    line(Show_Verts, verts, " verts"));
  }

  void GetObjectStats() {
    tris = verts = 0;
    for (const auto& renderer : engine::FindAll<engine::MeshRenderer>()) {
      if (!renderer->mesh) continue;
      tris += static_cast<int>(renderer->mesh->triangles.size() / 3);
      verts += static_cast<int>(renderer->mesh->vertices.size());
    }
  }

  bool Show_Stats = false, Show_FPS = false, Show_Tris = false, Show_Verts = false;
  float updateInterval = 0.5f;
  float accum = 0, timeleft = 0;
  int frames = 0, tris = 0, verts = 0;
};
ENGINE_COMPONENT(Statistics);
