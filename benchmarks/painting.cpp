// The worst frame of painting: a stroke from corner to corner of the largest body, with each of the garage's marks.
#include <benchmark/benchmark.h>

#include "engine/platform/files.h"
#include "engine/render/camera/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "vehicles/painting/brushwick.h"

namespace {

using namespace engine;

constexpr int kSide = 1024;

// Runs one drawing mode with one mark. The loop times the strokes alone; the texture uploads they
// cause are counted afterwards, in frames that are not timed.
void Stroke(benchmark::State& state, DrawMode mode, const char* mark) {
  const Runtime runtime({.contentFolder = ContentFolder()});
  CreateObject("Camera").Add<Camera>().Owner().SetPosition(Vec3(0, 0, -10));
  const Asset<Texture> paint = MakeAsset<Texture>(Image(kSide, kSide, {40, 120, 200, 255}));
  Object& body = CreateObject("Body");
  body.Add<SpriteRenderer>().sprite = MakeAsset<Sprite>(paint);
  Brushwick& brushwick = body.Add<Brushwick>();
  // The brush paints into the same texture asset that the sprite shows. That is what lets a stroke
  // turn up as an upload when the frame is drawn.
  brushwick.SetPaintTexture(paint);
  brushwick.Use(mode, RequireAsset<Sprite>(fmt::format("common/garage/marks#{}", mark))->ReadPixels());

  const auto stroke = [&] {
    brushwick.BeginStroke(Vec2(0));
    // Pixels run from 0 to 1023, so the last corner is kSide - 1.
    brushwick.ContinueStroke(Vec2(kSide - 1));
  };
  for (auto _ : state) stroke();

  // This frame takes up what the timed strokes left pending, so that the next count belongs to a
  // single stroke.
  DrawFrame();
  stroke();
  state.counters["uploads"] = DrawFrame().textureUploads;
  // Nothing was painted since the frame before, so this counts the uploads of an unchanged
  // picture.
  state.counters["uploads_at_rest"] = DrawFrame().textureUploads;
}

BENCHMARK_CAPTURE(Stroke, Pencil, DrawMode::Pencil, "brush")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, Brush, DrawMode::Brush, "brush")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, Spray, DrawMode::Spray, "spray")->Unit(benchmark::kMillisecond);
// Shares its mode with Spray and differs in the mark alone.
BENCHMARK_CAPTURE(Stroke, StarWand, DrawMode::Spray, "wand")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, Scatter, DrawMode::Scatter, "shaker")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, Rail, DrawMode::Rail, "roller")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, Sand, DrawMode::Sand, "glitter")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, Pattern, DrawMode::Pattern, "meadow")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, Paster, DrawMode::Paster, "stamp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, Rainbow, DrawMode::Rainbow, "brush")->Unit(benchmark::kMillisecond);

}  // namespace
