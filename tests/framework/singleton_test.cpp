/*
 * Checks the life of a singleton component, from its creation on first use to its end, and the
 * lookup of signals by name. The component logs its hooks into one static string, which outlives
 * the instance and shows how often each hook ran.
 */
#include "framework/singleton.h"

#include "framework/signals/signals.h"
#include "tests/support/engine_test.h"

namespace {

class Lighthouse final : public OrvelCore::Utils::MonoBehaviourSingleton<Lighthouse> {
 public:
  static inline std::string steps;

 private:
  void OnAwakened() override { steps += "awakened "; }
  void OnStarted() override { steps += "started "; }
  void OnDestroyed() override { steps += "destroyed"; }
};
ENGINE_COMPONENT(Lighthouse);

struct FogSignal final : OrvelCore::Utils::ASignal<> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstStaysAndAfterItThereIsNone) {
  const engine::Ref<Lighthouse> first = Lighthouse::Instance();
  EXPECT_EQ(first->Owner().Name(), "__Lighthouse (Singleton)");
  const engine::Object& later = Build(R"({"name": "Later", "components": [{"type": "Lighthouse"}]})");
  RunFrames();
  // The later component has removed itself and left the first in place. Its hooks must not have
  // run either, as the log at the end holds each step once.
  EXPECT_FALSE(later.Get<Lighthouse>());
  EXPECT_EQ(Lighthouse::Instance(), first);

  engine::DestroyNow(first->Owner());
  // Once destroyed, the instance is not created anew by asking for it.
  EXPECT_FALSE(Lighthouse::Instance());
  EXPECT_EQ(Lighthouse::steps, "awakened started destroyed");
}

TEST_F(SingletonTest, ASignalIsFoundByNameOnlyInItsOwnHubOnceUsed) {
  using OrvelCore::Utils::Signals;
  std::string heard;
  Signals::AddListenerToHash("FogSignal", [&] { heard += "too early"; });
  // The first use makes the name known to this hub. The listener added before it is dropped, and
  // the games' hub still does not know the name.
  Signals::Get<FogSignal>();
  Signals::AddListenerToHash("FogSignal", [&] { heard += "library"; });
  Kivo::Utils::Messaging::Signals::AddListenerToHash("FogSignal", [&] { heard += "games"; });
  Signals::Get<FogSignal>().Dispatch();
  EXPECT_EQ(heard, "library");
}

}  // namespace
