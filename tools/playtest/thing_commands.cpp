// Looking at the objects of the game, and reaching into them.
#include "commands.h"
#include "engine/content/action_event.h"
#include "engine/physics/queries.h"
#include "fields.h"
#include "screen_place.h"

namespace playtest {
namespace {

// Finding nothing is an answer here, not a failure: the list is then empty.
void Find(Call call) {
  Json& objects = call.answer["objects"] = Json::array();
  for (const Thing& thing : FindThings(call.words.Text())) {
    const ScreenPlace place = PlaceOf(*thing.object);
    // The point is given a third coordinate just to pass through ToJson, and only the first two
    // are reported.
    const Json screen = ToJson({ToFractions(place.pixels), 0});
    objects.push_back({{"path", thing.object->Path()},
                       {"world", ToJson(thing.object->Position())},
                       {"screen", {screen[0], screen[1]}},
                       {"visible", place.visible}});
  }
}

void Get(Call call) {
  const std::string thing = call.words.Text();
  const auto value = FindField(thing, call.words.Text());
  // RequireThings fails with its own message when nothing has that name, so this one is left for
  // things that exist but lack the field.
  if (!value) Fail("none of the {} things by that name has such a field", RequireThings(thing).size());
  call.answer["value"] = *value;
}

void Expect(Call call) {
  // Get uses up the thing and the field and stores the value, so the comparison reads from the
  // operator on. The value stays in the answer.
  Get(call);
  if (!Comparison(call.words).Holds(call.answer["value"])) Fail("it is {}", call.answer["value"].dump());
}

void Set(Call call) {
  // Declarations in one statement are read from left to right. Two Text() calls as arguments of
  // one function would have no fixed order.
  const std::string thing = call.words.Text(), field = call.words.Text();
  SetField(thing, field, call.words.Text());
}

void CallAction(Call call) {
  const std::vector<Thing> things = RequireThings(call.words.Text());
  const std::string name = call.words.Text();
  const std::optional<std::string> word = call.words.AtEnd() ? std::nullopt : std::optional(call.words.Text());
  const auto invoke = [&](engine::Entity& target, engine::Object& owner, bool takesText) {
    // An action that takes text gets the word as written, so 12 stays "12"; for others ToValue
    // interprets it. With no word there is no argument at all, which differs from passing null.
    const nlohmann::json value = !word ? nlohmann::json() : takesText ? nlohmann::json(*word) : ToValue(*word);
    const auto argument = word ? std::optional(engine::Reader(value, {.self = &owner})) : std::nullopt;
    engine::BoundAction(target, name, argument).Invoke();
  };

  // Only the first match is invoked, in the order of the things and then of their components.
  // SetActive is called on the object itself, before any component is asked.
  for (const auto& [object, components] : things) {
    if (name == "SetActive") return invoke(*object, *object, false);
    for (const auto& component : components) {
      const engine::ActionInfo* action = component->GetType().FindAction(name);
      if (!action) continue;
      return invoke(*component, *object, action->argumentType && action->argumentType->id == typeid(std::string));
    }
  }
  Fail("there is no such action");
}

// The first road below a point, as a wheel there would find it: what the cars' rides are measured against.
void Ground(Call call) {
  const float x = call.words.Number(), y = call.words.Number();
  for (const engine::RayHit& hit : engine::CastRayAll({.origin = {x, y}, .direction = {0, -1}})) {
    // Triggers and anything not tagged Road are passed over, so a bridge rail or a sensor above
    // the road does not hide it.
    if (!hit.collider->IsTrigger() && hit.collider->Owner().HasTag("Road")) {
      call.answer["y"] = hit.point.y;
      call.answer["road"] = hit.collider->Owner().Name();
      return;
    }
  }
  // Null tells "no road" from a road at height 0, and "road" is then left out.
  call.answer["y"] = nullptr;
}

// The two numbers are the fewest and the most words a command takes: `call` has 2, or 3 with its
// argument.
constexpr Command kCommands[] = {
    {"find", "THING", 1, 1, Find},
    {"get", "THING FIELD", 2, 2, Get},
    {"expect", "THING FIELD OP VALUE", 4, 4, Expect},
    {"set", "THING FIELD VALUE", 3, 3, Set},
    {"call", "THING ACTION [ARGUMENT]", 2, 3, CallAction},
    {"ground", "X Y", 2, 2, Ground},
};

}  // namespace

std::span<const Command> ThingCommands() { return kCommands; }

}  // namespace playtest
