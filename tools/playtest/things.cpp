/*
 * Turns a name from a script into the active objects and components it means. FindThings walks the
 * scene and tests the name against component types with Glob and against the object's path with
 * PathEndsWith, which itself uses Glob for each part. RequireThings adds a failure when nothing
 * matches.
 */
#include "things.h"

#include "engine/content/type_info.h"
#include "engine/scene/scene.h"
#include "words.h"

namespace playtest {
namespace {

// Matches from the last part upwards: for "Garage/Door" the object must match Door and its parent
// Garage. A leading slash ties the path to the root: "/Door" leaves an empty rest, which passes
// only where there is no parent.
bool PathEndsWith(const engine::Object& object, std::string_view path) {
  if (Glob(path, object.Name())) return true;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || !Glob(path.substr(slash + 1), object.Name())) return false;
  return object.Parent() ? PathEndsWith(*object.Parent(), path.substr(0, slash)) : slash == 0;
}

}  // namespace

bool Glob(std::string_view pattern, std::string_view text) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // Lets the star swallow nothing, then one character more each time: "a*c" on "abc" tries "c"
  // against "bc", then against "c", and matches. The prefix test above ensures that the text is at
  // least `star` long.
  for (std::size_t rest = star; rest <= text.size(); ++rest) {
    if (Glob(pattern.substr(star + 1), text.substr(rest))) return true;
  }
  return false;
}

std::vector<Thing> FindThings(std::string_view name) {
  std::vector<Thing> things;
  engine::AnyObject(engine::Search::Active, [&](engine::Object& object) {
    Thing thing{object, {}};
    for (engine::Component* component : object.Components()) {
      const engine::TypeInfo& type = component->GetType();
      if (Glob(name, type.name) || Glob(name, type.ShortName())) thing.components.emplace_back(component);
    }
    if (PathEndsWith(object, name)) {
      // An object may share its name with a type: that component answers first, then the others.
      thing.components.insert(thing.components.end(), object.Components().begin(), object.Components().end());
    } else if (thing.components.empty()) {
      // Skips this object, but the walk goes on.
      return false;
    }
    things.push_back(std::move(thing));
    return false;
  });
  return things;
}

std::vector<Thing> RequireThings(std::string_view name) {
  std::vector<Thing> things = FindThings(name);
  if (things.empty()) Fail("no active object is called '{}' in scene '{}'", name, engine::ActiveScene().Name());
  return things;
}

}  // namespace playtest
