/*
 * Times a full particle system updated alone, the same system also drawn into a list, and a
 * thousand endless tweens. Each benchmark creates its Runtime before its objects and finishes the
 * set-up outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/runtime.h"
#include "engine/tween/tween.h"

namespace {

using namespace engine;

constexpr int kParticles = 10'000;

// A fountain in its steady state, with births, deaths and every curve in use.
ParticleSystem& MakeFountain() {
  auto& fountain = CreateObject("Fountain").Add<ParticleSystem>();
  fountain.sprites = {MakeAsset<Sprite>(MakeAsset<Texture>(Image(64, 64)))};
  fountain.maxParticles = kParticles;
  fountain.rateOverTime = kParticles;
  // With lifetimes spread evenly over 1 to 3, about 2 on average, 10,000 births a second would
  // sustain some 20,000 particles. That is twice maxParticles, so the cap and not the rate holds
  // the count.
  fountain.startLifetime = {1, 3};
  fountain.startSpeed = {2, 8};
  fountain.spin = {-90, 90};
  fountain.gravity = 0.5f;
  fountain.drag = 1;
  fountain.wobble = 0.1f;
  fountain.sizeOverLife = Curve::Through({{0, 0}, {0.2f, 1}, {1, 0}});
  fountain.colorOverLife = {{{0.5f, Color::White()}, {1, Color::Clear()}}};
  for (int frame = 0; frame < 300; ++frame) UpdateParticles();
  return fountain;
}

void LiveParticles(benchmark::State& state) {
  const Runtime runtime({});
  const ParticleSystem& fountain = MakeFountain();
  for (auto _ : state) UpdateParticles();
  state.counters["particles"] = fountain.Count();
}
BENCHMARK(LiveParticles)->Unit(benchmark::kMillisecond);

// The same, and turning them into the triangles that the graphics card is given.
void LiveParticlesPainted(benchmark::State& state) {
  const Runtime runtime({});
  ParticleSystem& fountain = MakeFountain();
  DrawList list;
  for (auto _ : state) {
    UpdateParticles();
    // The scale of 0.1 maps world coordinates from -10 to 10 onto clip coordinates from -1 to 1.
    Painter painter(list, {.worldToClip = Mat4(glm::mat3(0.1f)), .pixelSize = {1280, 720}});
    fountain.Draw(painter);
  }
  state.counters["triangles"] = static_cast<double>(list.indices.size()) / 3;
}
BENCHMARK(LiveParticlesPainted)->Unit(benchmark::kMillisecond);

void ThousandTweens(benchmark::State& state) {
  const Runtime runtime({});
  // Endless yoyo loops keep the tweens from finishing, so late iterations still update all
  // thousand.
  for (int i = 0; i < 1000; ++i) tween::LocalMoveY(CreateObject("Buoy"), 1, 2).SetLoops(kForever, LoopType::Yoyo);
  for (auto _ : state) UpdateTweens(UpdateLoop::Frame);
}
BENCHMARK(ThousandTweens)->Unit(benchmark::kMillisecond);

}  // namespace
