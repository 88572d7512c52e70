/*
 * Runs the engine for tests frame by frame in simulated time and collects what it logs as errors.
 * All waiting goes through RunFrames, which also keeps pace with HTTP requests, and the destructor
 * judges the errors that are left.
 */
#include "tests/support/engine_test.h"

#include "engine/content/action_event.h"
#include "engine/content/addressing.h"
#include "engine/content/document.h"
#include "engine/content/type_info.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"

namespace {

// A fixed first day, so that nothing a test sees depends on the date it is run.
constexpr auto kCalendarStart = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);

int FramesIn(float seconds) { return engine::RoundToInt(seconds / engine::kFrameSeconds); }

}  // namespace

EngineTest::EngineTest()
    : _hook([this](engine::LogLevel level, std::string_view message) {
        // Only kept here, so that a test which provokes an error can take it before the destructor
        // looks.
        if (level >= engine::LogLevel::Error) _errors.emplace_back(message);
      }) {
  engine::SetScreenSize(1280, 720);
  _runtime.emplace(engine::RuntimeOptions{.contentFolder = engine::ContentFolder(), .simulatedStart = kCalendarStart});
}

EngineTest::~EngineTest() {
  // The engine goes first, so that errors logged while it shuts down still reach the hook and are
  // counted.
  _runtime.reset();
  EXPECT_THAT(_errors, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    _runtime->RunFrame();
    engine::KeepPaceWithHttp();
  }
}

void EngineTest::RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // A condition that already holds costs no frame. It is asked again after the loop, since the
  // last frame may have made it true.
  for (int left = FramesIn(seconds); left > 0 && !condition(); --left) RunFrames();
  return condition();
}

engine::Object& EngineTest::Build(std::string_view json) {
  return engine::BuildObject(engine::RawValue::Parse(json).Read());
}

engine::Ref<engine::Scene> EngineTest::Load(std::string address) {
  const engine::SceneLoad load = engine::LoadScene(std::move(address));
  EXPECT_TRUE(RunUntil([&] { return load.IsDone(); }) && load.Succeeded()) << load.Error();
  return load.Result();
}

void CallAction(engine::Object& object, std::string_view action) {
  engine::BoundAction(object, action, std::nullopt).Invoke();
}

std::string FieldOf(engine::Object& object, std::string_view type, std::string_view field) {
  for (engine::Component* component : object.Components()) {
    if (component->GetType().name == type) {
      if (auto value = engine::Inspect(*component, field)) return *value;
      throw std::runtime_error(fmt::format("{} of {} has no field {}", type, object.Name(), field));
    }
  }
  throw std::runtime_error(fmt::format("{} has no {}", object.Name(), type));
}
