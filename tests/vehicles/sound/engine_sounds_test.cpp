/*
 * Checks the sounds of a motor by playing its driver. The fixture sets a Driving record, lets time
 * pass, and the test then reads whether a source plays or how loud it is. The sounds get that
 * record through the engine's Drive(), so it holds until the test sets another. The driving starts
 * only after EngineStarted() has become true.
 */
#include "vehicles/sound/engine_sounds.h"

#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// A motor whose driver the test plays. Its engine starts as soon as it is there, and is started half a second after
// the cough has run its course.
struct TestEngine final : Kivo::Common::Vehicles::EngineSounds {
  using EngineSounds::Driving;

  static void Describe(Type<TestEngine>& type) { type.Base<EngineSounds>(); }

  void OnStart() override {
    BuildSources();
    SetSourcesEnabled(true);
    RestartEngine(0, 0.5f);
  }
  std::optional<Driving> Drive() override { return now; }

  bool Whooshes() const { return _audioAccelerate->IsPlaying(); }
  bool Squeals() const { return _audioBreaks->IsPlaying(); }
  float Revs() const { return _audioEngineAcceleration->Volume(); }
  float Wind() const { return _audioWind->Volume(); }

  Driving now;
};
ENGINE_COMPONENT(TestEngine);

class EngineSoundsTest : public EngineTest {
 protected:
  EngineSoundsTest()
      : _engine(Build(R"({"name": "Motor", "components": [{"type": "TestEngine",
          "startEngine": "fixtures/audio/tones/half", "acceleration": "fixtures/audio/tones/half_2",
          "breaks": "fixtures/audio/tones/half_3", "engineNormal": "fixtures/audio/tones/long",
          "engineAcceleration": "fixtures/audio/tones/long", "wind": "fixtures/audio/tones/long"}]})")
                    .Get<TestEngine>()) {}

  void Drive(TestEngine::Driving now, float seconds) {
    _engine->now = now;
    RunSeconds(seconds);
  }

  Ref<TestEngine> _engine;
};

TEST_F(EngineSoundsTest, TheEngineIsStartedOnlyOnceItHasCoughedIntoLife) {
  RunSeconds(1.2f);
  EXPECT_FALSE(_engine->EngineStarted());
  // 1.2 seconds is still too early and 1.7 is late enough, which is why the next test waits for 2.
  RunSeconds(0.5f);
  EXPECT_TRUE(_engine->EngineStarted());
}

TEST_F(EngineSoundsTest, TheVoiceFollowsWhatTheDriverDoes) {
  RunSeconds(2);
  ASSERT_TRUE(_engine->EngineStarted());

  Drive({.pushing = true, .revs = 0.5f, .revShare = 0.1f}, 0.1f);
  EXPECT_TRUE(_engine->Whooshes()) << "setting off";
  // The volume gets a further second to come within 0.01 of the revs of 0.5.
  Drive({.pushing = true, .revs = 0.5f, .revShare = 0.1f}, 1);
  EXPECT_NEAR(_engine->Revs(), 0.5f, 0.01f);

  Drive({.braking = true}, 0.1f);
  EXPECT_FALSE(_engine->Whooshes()) << "a brake cuts the whoosh short";
  EXPECT_FALSE(_engine->Squeals()) << "too slow to be heard";
  // Letting go in between makes the next braking a new one, this time with squeals set.
  Drive({}, 0.1f);
  Drive({.braking = true, .squeals = true}, 0.1f);
  EXPECT_TRUE(_engine->Squeals());

  Drive({.windy = true}, 0.1f);
  EXPECT_FALSE(_engine->Squeals()) << "letting go ends the brake";
  // The wind takes its time to rise, to about 0.8 after 4.1 seconds, and with no push the revs
  // sink below the 0.5 they had.
  Drive({.windy = true}, 4);
  EXPECT_NEAR(_engine->Wind(), 0.8f, 0.05f);
  EXPECT_LT(_engine->Revs(), 0.5f);
}

}  // namespace
