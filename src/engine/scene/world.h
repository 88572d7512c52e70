#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

// Owns every scene, object and component, and runs their steps. For the engine only: reach it as Service<World>().
class World {
 public:
  World();

  // New things are dormant: a scene until it is run, an object until its activity is refreshed.
  Scene& NewScene(std::string name);
  Object& NewObject(std::string name, Scene& scene, Object* parent);
  Component& Adopt(std::unique_ptr<Component> component);

  void RunScene(Scene& scene);
  void Unload(std::span<Scene* const> scenes);
  void UnloadAllButKept();
  void DestroyEverything();
  std::span<Scene* const> RunningScenes() const { return _running; }  // the kept objects' scene is last
  Scene& Active() const { return *_active; }
  Scene& Kept() const { return *_running.back(); }

  // Brings the trees' activity in line with their flags and parents, running the steps that follow from it.
  void RefreshActivity(std::span<Object* const> roots);
  void RefreshActivity(Object& root) { RefreshActivity(std::array{&root}); }
  void Reconcile(Component& component);
  void NoteTreeChanged() { _treeOrderIsStale = true; }

  void RunPendingStarts();
  void RunPhysicsSteps() { RunSteps(Component::PhysicsStep, &Component::OnPhysicsStep); }
  void RunFrameSteps() { RunSteps(Component::FrameStep, &Component::OnFrame); }
  void RunLateSteps() { RunSteps(Component::LateStep, &Component::OnLateFrame); }

  void DestroyLater(Entity& target) { _doomed.emplace_back(target); }
  void DestroyNow(Entity& target);
  void DestroyDoomed();
  bool FreeDestroyed();  // says whether there was anything to free

 private:
  struct StepList {
    std::vector<Component*> members;
    bool sorted = true;
    bool hasIdle = false;  // some members no longer take the step
  };

  static bool StepsBefore(const Component* a, const Component* b);
  static void MarkActivity(Object& object, std::vector<Component*>& affected);
  static void PrefetchAhead(std::span<Component* const> upcoming);

  template <class T>
  T& Own(std::unique_ptr<T> entity);
  void Retire(Entity& entity);
  void DestroyTrees(std::vector<Object*> roots);
  void DestroyComponent(Component& component);
  void RunDestroyStep(Component& component);

  void Enlist(Component& component);
  void RefreshTreeOrder();
  void RunSteps(Component::Step step, void (Component::*method)());
  void DropIdle(Component::Step step);

  std::vector<std::unique_ptr<Entity>> _living;  // by slot
  std::vector<std::unique_ptr<Entity>> _destroyed;
  std::vector<Ref<Entity>> _doomed;

  std::vector<Scene*> _running;  // first the unnamed scene, which is active while no other is
  Scene* _active = nullptr;

  std::vector<Ref<Component>> _pendingStarts;
  std::array<StepList, Component::StepCount> _steps;
  bool _treeOrderIsStale = false;
};

}  // namespace engine
