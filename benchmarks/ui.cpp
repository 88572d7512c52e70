#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/ui_image.h"

namespace {

using namespace engine;

// Far more boxes than any screen has.
Canvas& MakeColumnOfImages() {
  constexpr int kImages = 500;
  Canvas& canvas = CreateObject("Canvas").Add<Canvas>();
  canvas.Owner().Add<LineLayout>().axis = Axis::Vertical;
  for (int i = 0; i < kImages; ++i) {
    Object& cell = CreateObject("Cell", canvas.Owner());
    cell.Add<RectTransform>();
    cell.Add<UiImage>();
  }
  canvas.Rebuild();
  return canvas;
}

// What every frame pays.
void UiLayout(benchmark::State& state) {
  const Runtime runtime({});
  Canvas& canvas = MakeColumnOfImages();
  for (auto _ : state) canvas.Rebuild();
}
BENCHMARK(UiLayout)->Unit(benchmark::kMillisecond);

// What a finger pays in every frame, at worst: it is over nothing.
void UiHitTest(benchmark::State& state) {
  const Runtime runtime({});
  const Canvas& canvas = MakeColumnOfImages();
  for (auto _ : state) benchmark::DoNotOptimize(canvas.GraphicAt({-1, -1}));
}
BENCHMARK(UiHitTest)->Unit(benchmark::kMillisecond);

}  // namespace
