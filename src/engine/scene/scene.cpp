/*
 * Looks up scenes and objects across the running scenes that the World holds. The object searches
 * share FindFirst, and a search without a match gives an empty Ref.
 */
#include "engine/scene/scene.h"

#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class Test>
Ref<Object> FindFirst(Search search, Test test) {
  Ref<Object> found;
  // The assignment yields true for the found object, which ends the search at the first match.
  AnyObject(search, [&](Object& each) { return test(each) && (found = each); });
  return found;
}

}  // namespace

Scene& ActiveScene() { return Service<World>().Active(); }

Ref<Scene> FindScene(std::string_view name) {
  const auto running = Service<World>().RunningScenes();
  // Leaves out the first and last entries, so the list must hold at least two. RootObjects
  // includes both.
  for (Scene* scene : running.subspan(1, running.size() - 2)) {
    if (scene->Name() == name) return scene;
  }
  return {};
}

std::vector<Ref<Object>> RootObjects() {
  std::vector<Ref<Object>> roots;
  for (const Scene* scene : Service<World>().RunningScenes()) {
    roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
  }
  return roots;
}

Ref<Object> FindObject(std::string_view name, Search search) {
  return FindFirst(search, [&](const Object& each) { return each.Name() == name; });
}

Ref<Object> FindWithTag(std::string_view tag, Search search) {
  return FindFirst(search, [&](const Object& each) { return each.HasTag(tag); });
}

}  // namespace engine
