#pragma once

#include <deque>
#include <vector>

#include "engine/engine.h"

class CustomInfinityScrollSnap;

namespace engine {
class ScrollView;
}

namespace Kivo::Planes::Outdoor {

// The planes of one garage, each waiting hidden until the garage's list first shows it.
class ObjectsPool final : public engine::Component {
 public:
  static void Describe(engine::Type<ObjectsPool>& type);

  // Parks every plane in the pool, held kinematic and fixed in x, up to the first that has no body.
  void InitPool();
  // The next plane, out of the pool and shown. Callers look at objectsCount first.
  engine::Ref<engine::Object> Pop();
  void ResetPool() { InitPool(); }
  int objectsCount() const { return static_cast<int>(_poolObjectsQueue.size()); }

 private:
  void OnCreate() override { InitPool(); }

  std::vector<engine::Ref<engine::Object>> poolObjects;
  std::deque<engine::Ref<engine::Object>> _poolObjectsQueue;
};

// The paging list under the carousel of the centre garage's planes. A tap on a plane takes it to be painted.
class OutdoorPlanes final : public engine::Component {
 public:
  static void Describe(engine::Type<OutdoorPlanes>& type);

  // Fills the list from the pool the first time, and glides it to a plane chosen by chance every time.
  void ShowPlanes(ObjectsPool& planesPool);
  void InitSelectedPlane(engine::Object& plane);

  // For a list of `total` planes that starts on its first page: where the glide begins and ends, to a plane chosen by
  // chance, passing `distance` pages at least on the way.
  static void ChooseRandomPlane(int total, int& from, int& to, int distance = 2);
  // The same, to the `item`th plane. A glide past the last page ends on a page counted back from the end.
  static void GlideTo(int total, int item, int distance, int& from, int& to);

 private:
  void OnCreate() override;
  engine::Routine Showing(engine::Ref<ObjectsPool> planesPool);
  void CreateList(ObjectsPool& planesPool);
  void OnItemClicked(engine::Ref<engine::Object> plane);

  engine::Ref<engine::Object> planeListItem;  // a template: a button as big as a page
  engine::Ref<engine::Object> _record;        // switched off: the plane record of the garage's island
  engine::Ref<CustomInfinityScrollSnap> _customInfinityScrollSnap;
  engine::Ref<engine::Object> _planeSelected;
  bool _canSelect = false;
  int _totalPlanesCount = 0;
  engine::RoutineHandle _showing;
};

// Keeps the list's last horizontal place, which nothing reads.
class PlanesListAnimator final : public engine::Component {
 public:
  static void Describe(engine::Type<PlanesListAnimator>& type);

  void Initialize() { _isInitialized = true; }
  void OnScrollValueChange();

 private:
  engine::Ref<engine::ScrollView> planesListRect;
  float _lastNormalizedPosition = 0;
  bool _isInitialized = false;
};

}  // namespace Kivo::Planes::Outdoor
