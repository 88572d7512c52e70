#include "engine/audio/audio.h"

#include <optional>

#include <benchmark/benchmark.h>

#include "engine/audio/audio_source.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"

namespace {

using namespace engine;

void AddLoop(std::string_view address) {
  auto& source = CreateObject("Source").Add<AudioSource>();
  source.SetClip(RequireAsset<AudioClip>(address));
  source.SetLoop(true);
  source.Play();
}

// One frame of a streamed tune under 32 sounds. Recording adds the mixing, which a speaker does on its own thread.
void SoundFrame(benchmark::State& state) {
  const Runtime runtime({.contentFolder = ContentFolder()});
  AddLoop("shell/menu_tune");
  for (int i = 0; i < 32; ++i) AddLoop("common/sounds/engine_car");
  std::optional<SoundRecorder> recorder;
  if (state.range(0) != 0) recorder.emplace();
  for (auto _ : state) UpdateAudio();
}
BENCHMARK(SoundFrame)->ArgName("recording")->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
