/*
 * Measures how far each listed point stands from the owner, then puts it back at that distance on
 * each physics step and late frame while canUpdate is set. SetNewOffset must run before anything
 * moves, as the lists are empty until then. It also saves the local positions that
 * SetStartPositions restores when the painting scene loads.
 */
#include "cars/caterpillar/fix_positions.h"

#include "engine/engine.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale::Track {

void FixPositions::Describe(engine::Type<FixPositions>& type) {
  type.Field("isLocal", &FixPositions::isLocal)
      .Field("_fixedObjects", &FixPositions::_fixedObjects)
      .Field("canUpdate", &FixPositions::canUpdate)
      .Action("SetNewOffset", &FixPositions::SetNewOffset)
      .Action("SetStartPositions", &FixPositions::SetStartPositions);
}

void FixPositions::OnStart() { SetNewOffset(); }

void FixPositions::OnEnable() {
  // Removing first keeps a repeated enable from adding the listener twice.
  SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this);
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &FixPositions::SetStartPositions);
}

void FixPositions::OnDisable() { SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this); }

// The points rest again where they stood as the fixing began: after a change of wheels in the garage, that is where
// they fit the new wheel, not where they fitted the first one.
void FixPositions::SetNewOffset() {
  _startOffsets.clear();
  _fixedObjectsStartPositions.clear();
  for (const engine::Ref<engine::Object>& point : _fixedObjects) {
    // An empty point still gets an entry, so the indices of the three lists agree.
    _startOffsets.push_back(point ? Place(*point) - Place(Owner()) : engine::Vec3(0));
    _fixedObjectsStartPositions.push_back(point ? point->LocalPosition() : engine::Vec3(0));
  }
  canUpdate = true;
}

void FixPositions::SetStartPositions() {
  for (std::size_t i = 0; i < _fixedObjects.size() && i < _fixedObjectsStartPositions.size(); ++i) {
    if (_fixedObjects[i]) _fixedObjects[i]->SetLocalPosition(_fixedObjectsStartPositions[i]);
  }
}

void FixPositions::Follow() {
  if (!canUpdate) return;
  // With the owner at height 1 and a point at 0.4, the offset is -0.6; when the owner rises to
  // 1.2, the point goes to 0.6.
  const engine::Vec3 here = Place(Owner());
  for (std::size_t i = 0; i < _fixedObjects.size() && i < _startOffsets.size(); ++i) {
    const engine::Ref<engine::Object>& point = _fixedObjects[i];
    if (!point) continue;
    if (isLocal) {
      point->SetLocalPosition(here + _startOffsets[i]);
    } else {
      point->SetPosition(here + _startOffsets[i]);
    }
  }
}

ENGINE_COMPONENT(FixPositions);

}  // namespace Roadvale::Track
