#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/runtime.h"

namespace {
thread_local std::int64_t allocations = 0;
}

// Counts what the whole benchmark program allocates.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

class Drifter final : public engine::Component {
  void OnFrame() override { Owner().Move({engine::DeltaTime(), 0, 0}); }
};
ENGINE_COMPONENT(Drifter);

// A whole frame of the runtime, in which every object takes a frame step that reads and moves its world position.
void MovingObjects(benchmark::State& state) {
  engine::Runtime runtime({});
  constexpr int kPerParent = 100;
  for (int made = 0; made < state.range(0); made += kPerParent) {
    engine::Object& parent = engine::CreateObject("Shoal");
    for (int i = 0; i < kPerParent; ++i) engine::CreateObject("Fish", parent).Add<Drifter>();
  }
  for (int warmUp = 0; warmUp < 5; ++warmUp) runtime.RunFrame();

  const std::int64_t before = allocations;
  for ([[maybe_unused]] auto frame : state) runtime.RunFrame();
  const auto made = static_cast<double>(allocations - before);
  state.counters["allocations_per_frame"] = {made, benchmark::Counter::kAvgIterations};
}
BENCHMARK(MovingObjects)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
