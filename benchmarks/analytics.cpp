#include <benchmark/benchmark.h>

#include "cloud/analytics/analytic_compositor.h"
#include "engine/content/addressing.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/runtime.h"
#include "framework/prefs/prefs.h"

namespace {

using namespace engine;
using namespace OrvelCore::Analytics;

// One more event and the frame it lands in, with 10,000 queued by a device that has long been offline: the queue file
// is rewritten on every event, so its size must not reach the frame.
void EventWithALongQueue(benchmark::State& state) {
  OverrideSetting("analyticsUrl", "http://127.0.0.1:9/api/");  // and no probe: offline
  Runtime runtime({.contentFolder = ContentFolder()});
  Instantiate(LoadTemplate("common/cloud/analytics"));
  const Ref<ITabix> tabix = Receive<ITabix>();
  const Parameters parameters{{"name", TabixColumns::param_str_0, std::string("wheel")},
                              {"try", TabixColumns::param_int_0, 3}};
  for (int i = 0; i < 10'000; ++i) tabix->SendEvent("garage_wheel_pasted", parameters);
  runtime.RunFrame();
  for (auto _ : state) {
    tabix->SendEvent("garage_wheel_pasted", parameters);
    runtime.RunFrame();
  }
  FlushFiles();
  state.counters["queue_kb"] = double(std::filesystem::file_size(Prefs::GetPath("user-prefs-sync"))) / 1024;
}
BENCHMARK(EventWithALongQueue)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
