/*
 * Makes a copy of an object with all its descendants and components, then names, places and wakes
 * it. A map from each original to its twin is filled while the tree is copied, and the field pass
 * uses it to point references inside the tree at the copies.
 */
#include "engine/scene/instantiate.h"

#include "engine/content/type_info.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace engine {

// Copies the tree first and the fields after, so that every reference finds its target's copy.
class ObjectCopier {
 public:
  Object& Copy(const Object& original, Object* parent) {
    Scene& scene = parent ? parent->OwningScene() : _world.Active();
    // Built without a parent, so the tree being read doesn't change. If the parent were a child of
    // the original, linking now would make the walk meet the unfinished copy.
    Object& copy = CopyTree(original, scene, nullptr);
    for (const auto& [from, to] : _components) to->_type->Copy(to, from, _map);
    // Only now, since the parent may be inside the original.
    copy.Unlink();
    copy.Link(scene, parent);
    return copy;
  }

 private:
  Object& CopyTree(const Object& original, Scene& scene, Object* parent) {
    Object& copy = _world.NewObject(original._name, scene, parent);
    _map[&original] = &copy;
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._position = original._position;
    copy._rotation = original._rotation;
    copy._euler = original._euler;
    copy._eulerOf = original._eulerOf;
    copy._scale = original._scale;
    copy._templatesInUse = original._templatesInUse;

    for (const Component* component : original._components) {
      Component& twin = copy.AttachDormant(component->_type->makeComponent());
      twin._enabled = component->_enabled;
      twin._stepOrder = component->_stepOrder;
      _map[component] = &twin;
      _components.emplace_back(component, &twin);
    }
    for (const Object* child : original._children) CopyTree(*child, scene, &copy);
    return copy;
  }

  World& _world = Service<World>();
  CopyMap _map;
  std::vector<std::pair<const Component*, Component*>> _components;
};

Ref<Object> Instantiate(const Object& original, const Placement& placement) {
  const Ref<Object> copy = ObjectCopier().Copy(original, placement.parent.Get());
  copy->SetName(original.Name() + "(Clone)");
  if (placement.position) copy->SetPosition(*placement.position);
  if (placement.rotation) copy->SetRotation(*placement.rotation);
  // Comes after the name and the placement, so that whatever wakes up now finds them set.
  Service<World>().RefreshActivity(*copy);
  // The parent is tested again because waking the copy may have destroyed it.
  if (placement.parent) placement.parent->Send(&Component::OnChildrenChanged);
  return copy;
}

}  // namespace engine
