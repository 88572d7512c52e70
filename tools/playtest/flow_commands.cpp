// Letting the game run, and moving it from scene to scene.
#include "commands.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "fields.h"
#include "framework/transition/scene_transition.h"
#include "screen_place.h"

namespace playtest {
namespace {

constexpr float kDefaultPatience = 30;  // seconds

void UntilScene(Call call) {
  const std::string name = call.words.Text();
  const auto isUp = [&] { return Glob(name, engine::ActiveScene().Name()) && !engine::FindScene("TransitionScene"); };
  if (call.session.RunUntil(isUp, call.words.Seconds(kDefaultPatience))) return;
  Fail("timed out in scene '{}'", engine::ActiveScene().Name());
}

void UntilField(Call call) {
  const std::string thing = call.words.Text(), field = call.words.Text();
  const Comparison comparison(call.words);
  std::optional<Json> value;
  const auto holds = [&] { return (value = FindField(thing, field)) && comparison.Holds(*value); };
  if (!call.session.RunUntil(holds, call.words.Seconds(kDefaultPatience))) {
    Fail("timed out: {}", value ? "it is " + value->dump() : "there is no such thing with that field");
  }
  call.answer["value"] = *value;
}

void Until(Call call) {
  if (call.words.Left() >= 4) return UntilField(call);
  if (call.words.Skip("scene")) return UntilScene(call);
  if (call.words.Skip("seen")) {
    const std::string thing = call.words.Text();
    const auto seen = [&] {
      return std::ranges::any_of(FindThings(thing), [](const Thing& each) { return PlaceOf(*each.object).visible; });
    };
    if (!call.session.RunUntil(seen, call.words.Seconds(kDefaultPatience))) Fail("timed out");
    return;
  }
  const bool wantsNone = call.words.Skip("no");
  const std::string thing = call.words.Text();
  const auto holds = [&] { return FindThings(thing).empty() == wantsNone; };
  if (!call.session.RunUntil(holds, call.words.Seconds(kDefaultPatience))) Fail("timed out");
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](Call call) { call.session.Run(call.words.Seconds()); }},
    {"until", "(scene NAME | THING | no THING | seen THING | THING FIELD OP VALUE) [SECONDS]", 1, 5, Until},
    // The scene takes the place of the one shown, as the app's own change would: the next change lets it go.
    {"scene", "ADDRESS", 1, 1,
     [](Call call) {
       const std::string address = call.words.Text();
       call.session.GoToScene(address);
       SceneTransition::SetLastLoadedSceneName(address);
     }},
    {"allow", "TEXT", 1, kAnyNumber, [](Call call) { call.session.Allow(call.words.Rest()); }},
    {"restart", "", 0, 0, [](Call call) { call.session.wantsRestart = true; }},
    // From here on the run draws as if it had started with this seed, whatever came before: a journey that wants a
    // road of its own gives one, and keeps it however many islands the menu it came through shows.
    {"seed", "N", 1, 1, [](Call call) { engine::Random::Seed(static_cast<std::uint64_t>(call.words.Integer())); }},
};

}  // namespace

std::span<const Command> FlowCommands() { return kCommands; }

}  // namespace playtest
