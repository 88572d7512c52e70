/*
 * Carries entities through their lives: it owns them by slot, works out which are active, runs
 * their steps in order and takes them down. A change of flags or parents goes through
 * RefreshActivity, which first marks whole trees and then lets Reconcile run the create, enable
 * and disable steps. Enabled components wait in _pendingStarts for their start step and then join
 * the step lists. Destruction runs the last steps and moves entities to _destroyed, so pointers to
 * them stay usable until FreeDestroyed.
 */
#include "engine/scene/world.h"

#include "engine/content/type_info.h"

namespace engine {

World::World() {
  // These two scenes stay for good, the unnamed one first and the kept one last; other code finds
  // them by those positions.
  _running = {&NewScene(""), &NewScene("Kept")};
  for (Scene* scene : _running) scene->_running = true;
  _active = _running.front();
}

template <class T>
T& World::Own(std::unique_ptr<T> entity) {
  T& owned = *entity;
  _living.resize(EntityId::slots.size());
  _living[owned.Id().slot] = std::move(entity);
  return owned;
}

Scene& World::NewScene(std::string name) { return Own(std::unique_ptr<Scene>(new Scene(std::move(name)))); }

Object& World::NewObject(std::string name, Scene& scene, Object* parent) {
  Object& object = Own(std::unique_ptr<Object>(new Object(std::move(name))));
  object.Link(scene, parent);
  return object;
}

Component& World::Adopt(std::unique_ptr<Component> component) { return Own(std::move(component)); }

// --- Scenes ---

void World::RunScene(Scene& scene) {
  // Inserted before the last place, which belongs to the kept scene. The scene must count as
  // running before the refresh, since its roots take their activity from that.
  _running.insert(_running.end() - 1, &scene);
  scene._running = true;
  if (!scene._overlay) _active = &scene;
  RefreshActivity(scene._roots);
}

void World::Unload(std::span<Scene* const> scenes) {
  std::vector<Object*> roots;
  for (Scene* scene : scenes) {
    // With its scene stopped, an object that a destroy step still makes here stays dormant.
    scene->_running = false;
    roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
  }
  DestroyTrees(std::move(roots));

  for (Scene* scene : scenes) {
    while (!scene->_roots.empty()) DestroyTrees(scene->_roots);  // what the last steps made or detached
    // The permanent scenes are only emptied, then run again.
    if (scene == _running.front() || scene == &Kept()) {
      scene->_running = true;
    } else {
      std::erase(_running, scene);
      Retire(*scene);
    }
  }
  if (!_active->IsDestroyed()) return;

  const auto loaded = std::span(_running).subspan(1, _running.size() - 2);
  // The last loaded scene that is no overlay takes over. With {unnamed, A, overlay B, kept}, that
  // is A. With {unnamed, B, kept} it is B at index 1, and with {unnamed, kept} the unnamed scene
  // at index 0.
  const auto plain = std::find_if(loaded.rbegin(), loaded.rend(), [](const Scene* each) { return !each->_overlay; });
  _active = plain != loaded.rend() ? *plain : _running[_running.size() - 2];
}

// Passes a copy, because Unload erases from _running.
void World::UnloadAllButKept() { Unload(std::vector(_running.begin(), _running.end() - 1)); }

void World::DestroyEverything() {
  std::vector<Scene*> scenes;
  // Goes through the living entities rather than _running, to include scenes that were made but
  // not run.
  for (const auto& entity : _living) {
    if (auto* scene = dynamic_cast<Scene*>(entity.get())) scenes.push_back(scene);
  }
  Unload(scenes);
  while (!_running.front()->_roots.empty() || !Kept()._roots.empty()) Unload(std::vector(_running));
}

// --- Activity ---

void World::MarkActivity(Object& object, std::vector<Component*>& affected) {
  const bool active =
      object._activeSelf && !object._dying && (object._parent ? object._parent->_active : object._scene->_running);
  // Children depend on this object only through _active, so an unchanged value ends the walk here.
  if (active == object._active) return;

  object._active = active;
  for (Component* component : object._components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component);
  }
  for (Object* child : object._children) MarkActivity(*child, affected);
}

void World::RefreshActivity(std::span<Object* const> roots) {
  std::vector<Component*> affected;
  for (Object* root : roots) MarkActivity(*root, affected);
  // Sorted by the type's order, then the component's own. Being stable, the sort leaves equals as
  // they were gathered, parents before children.
  std::ranges::stable_sort(affected, {},
                           [](const Component* c) { return std::pair(c->_type->stepOrder, c->_stepOrder); });
  for (Component* component : affected) Reconcile(*component);
}

// Any step may change the state again, so each decision is made from the flags as they are at that moment.
void World::Reconcile(Component& component) {
  const auto isActive = [&] { return component._owner->_active && !component._dying; };
  // The create step comes once, when the object is first active, even if the component is
  // disabled.
  if (isActive() && !component._created) {
    component._created = true;
    Guarded(&component, [&] { component.OnCreate(); });
  }

  const bool live = isActive() && component._enabled;
  if (live == component._live) return;
  // Set before the step runs, so that a nested call from within it sees the new state and doesn't
  // run the same step again.
  component._live = live;
  if (!live) return Guarded(&component, [&] { component.OnDisable(); });

  component._type->wasEnabled = true;
  NoteTreeChanged();
  // A component that has started before goes straight back to its lists; a new one first waits for
  // its start step.
  if (component._started) {
    Enlist(component);
  } else {
    _pendingStarts.emplace_back(component);
  }
  Guarded(&component, [&] { component.OnEnable(); });
}

// --- Steps ---

bool World::StepsBefore(const Component* a, const Component* b) {
  return std::tie(a->_type->stepOrder, a->_stepOrder, a->_treeOrder) <
         std::tie(b->_type->stepOrder, b->_stepOrder, b->_treeOrder);
}

void World::RefreshTreeOrder() {
  if (!std::exchange(_treeOrderIsStale, false)) return;
  std::uint32_t order = 0;
  for (const Scene* scene : _running) {
    for (Object* root : scene->_roots) {
      root->AnyInTree(Search::Active, [&](const Object& object) {
        for (Component* component : object._components) component->_treeOrder = order++;
        return false;
      });
    }
  }
  for (StepList& list : _steps) list.sorted = false;
}

void World::Enlist(Component& component) {
  for (int step = 0; step < Component::StepCount; ++step) {
    // _listed keeps a component from entering twice when it is disabled and enabled again before
    // DropIdle has removed it.
    if (!component._wantsStep[step] || std::exchange(component._listed[step], true)) continue;
    _steps[step].members.push_back(&component);
    _steps[step].sorted = false;
  }
}

void World::RunPendingStarts() {
  // Start steps may enable further components; these get their start in another round, before any
  // other step runs.
  while (!_pendingStarts.empty()) {
    std::vector<Component*> starting;
    for (const Ref<Component>& pending : std::exchange(_pendingStarts, {})) {
      if (pending) starting.push_back(pending.Get());
    }
    RefreshTreeOrder();
    std::ranges::stable_sort(starting, StepsBefore);
    for (Component* component : starting) {
      // A component enabled twice before its start is pending twice, and the second entry is
      // skipped here. One that is disabled by now keeps _started false and is queued again when
      // enabled.
      if (!component->_live || std::exchange(component->_started, true)) continue;
      Enlist(*component);
      Guarded(component, [&] { component->OnStart(); });
    }
  }
}

// In a scene too large for the cache, most of a short step is the wait for its component and its transform.
void World::PrefetchAhead(std::span<Component* const> upcoming) {
  // The owner is looked up at the shorter lead because reading it needs the component, which was
  // requested 12 turns earlier.
  constexpr std::size_t kComponentLead = 24, kOwnerLead = 12;
  if (upcoming.size() <= kComponentLead) return;
  __builtin_prefetch(upcoming[kComponentLead]);
  __builtin_prefetch(&upcoming[kComponentLead]->_live);
  const Object& owner = *upcoming[kOwnerLead]->_owner;
  for (const void* field : std::array<const void*, 3>{&owner._position, &owner._children, &owner._world[3]}) {
    __builtin_prefetch(field);
  }
}

void World::RunSteps(Component::Step step, void (Component::*method)()) {
  RunPendingStarts();
  RefreshTreeOrder();
  StepList& list = _steps[step];
  if (list.hasIdle) DropIdle(step);
  if (!std::exchange(list.sorted, true) && !std::ranges::is_sorted(list.members, StepsBefore)) {
    std::ranges::stable_sort(list.members, StepsBefore);
  }

  // Components that are enabled meanwhile join at the end, and wait for the next turn.
  for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
    PrefetchAhead(std::span(list.members).subspan(i));
    // Fetched by index, since a step may enlist components and reallocate the list.
    Component& component = *list.members[i];
    if (component._live) Guarded(&component, [&] { (component.*method)(); });
    // Idle members are only noted here, as erasing them would shift the list under the loop.
    list.hasIdle |= !component._live || !component._wantsStep[step];
  }
}

void World::DropIdle(Component::Step step) {
  std::erase_if(_steps[step].members, [step](Component* component) {
    component->_listed[step] = component->_live && component->_wantsStep[step];
    return !component->_listed[step];
  });
  _steps[step].hasIdle = false;
}

// --- Destruction ---

void World::DestroyNow(Entity& target) {
  if (auto* object = dynamic_cast<Object*>(&target)) {
    // Held as a Ref because the destroy steps may take the parent away too.
    const Ref<Object> parent = object->_parent;
    if (!object->_dying) DestroyTrees({object});
    if (parent) parent->Send(&Component::OnChildrenChanged);
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    DestroyComponent(*component);
  } else if (auto* scene = dynamic_cast<Scene*>(&target)) {
    Unload(std::array{scene});
  }
}

void World::DestroyComponent(Component& component) {
  RunDestroyStep(component);
  std::erase(component._owner->_components, &component);
  Retire(component);
}

void World::RunDestroyStep(Component& component) {
  // Marking it first makes Reconcile run the disable step if the component was live, and makes a
  // second call do nothing. A component without a create step gets no destroy step.
  if (std::exchange(component._dying, true)) return;
  Reconcile(component);
  if (component._created) Guarded(&component, [&] { component.OnDestroy(); });
}

// Three passes, so that every disable and destroy step still finds the rest of the trees in place.
void World::DestroyTrees(std::vector<Object*> roots) {
  for (Object* root : roots) root->_dying = true;
  RefreshActivity(roots);

  std::vector<Component*> components;
  for (Object* root : roots) {
    root->AnyInTree(Search::IncludeInactive, [&](Object& object) {
      object._dying = true;
      components.insert(components.end(), object._components.begin(), object._components.end());
      return false;
    });
  }
  // Walks the collected list, as a step may rearrange the trees. The pointers hold even if a step
  // destroys some of the components, since retired ones aren't freed yet.
  for (Component* component : components) RunDestroyStep(*component);

  for (Object* root : roots) {
    // A step may already have destroyed this root by itself.
    if (root->IsDestroyed()) continue;
    root->Unlink();
    root->AnyInTree(Search::IncludeInactive, [&](Object& object) {
      for (Component* component : object._components) Retire(*component);
      Retire(object);
      return false;
    });
  }
}

void World::Retire(Entity& entity) {
  if (entity.IsDestroyed()) return;
  _destroyed.push_back(std::move(_living[entity.Id().slot]));
  entity.Retire();
}

void World::DestroyDoomed() {
  for (std::size_t i = 0; i < _doomed.size(); ++i) {  // a destroy step may doom more
    if (Entity* target = _doomed[i].Get()) DestroyNow(*target);
  }
  _doomed.clear();
}

bool World::FreeDestroyed() {
  if (_destroyed.empty()) return false;
  while (!_destroyed.empty()) {  // freeing an object can release a template, and with it more objects
    // The step lists hold bare pointers, so retired components, which are no longer live, must
    // leave them before the memory goes.
    for (int step = 0; step < Component::StepCount; ++step) DropIdle(static_cast<Component::Step>(step));
    // The list is swapped out first, so that destructors can add to _destroyed while the old one
    // is being cleared.
    std::exchange(_destroyed, {}).clear();
  }
  return true;
}

}  // namespace engine
