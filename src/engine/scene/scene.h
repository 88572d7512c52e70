#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A list of root objects that are loaded and unloaded together.
class Scene final : public Entity {
 public:
  const std::string& Name() const { return _name; }  // its address
  int BuildIndex() const { return _buildIndex; }     // -1 when it has none
  bool IsOverlay() const { return _overlay; }
  std::span<Object* const> Roots() const { return _roots; }

 private:
  friend class DocumentLoader;
  friend class Object;
  friend class World;

  explicit Scene(std::string name) : _name(std::move(name)) {}

  std::string _name;
  int _buildIndex = -1;
  bool _overlay = false;
  bool _running = false;  // only then can its objects be active
  std::vector<Object*> _roots;
};

// Where new objects go. It has an empty name while no scene is loaded.
Scene& ActiveScene();
Ref<Scene> FindScene(std::string_view name);  // among the loaded ones

// The roots of every loaded scene in the order of loading, then the kept objects.
std::vector<Ref<Object>> RootObjects();

// Like Object::AnyInTree, over all of them.
template <class Visit>
bool AnyObject(Search search, Visit&& visit) {
  return std::ranges::any_of(RootObjects(), [&](const Ref<Object>& root) {
    return (root->IsActive() || search == Search::IncludeInactive) && root->AnyInTree(search, visit);
  });
}

// Searches of every loaded scene and the kept objects. They walk the whole tree: not for every frame.
Ref<Object> FindObject(std::string_view name, Search search = Search::Active);
Ref<Object> FindWithTag(std::string_view tag, Search search = Search::Active);

template <class T>
Ref<T> Find(Search search = Search::Active) {
  Ref<T> found;
  AnyObject(search, [&](const Object& each) { return bool(found = each.Get<T>()); });
  return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
  std::vector<Ref<T>> found;
  AnyObject(search, [&](const Object& each) {
    for (const Ref<T>& match : each.GetAll<T>()) found.push_back(match);
    return false;
  });
  return found;
}

}  // namespace engine
