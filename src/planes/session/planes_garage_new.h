/*
 * Plays the gate's animations and controls where its door and door mask are drawn. While the plane
 * rolls out, PlaneGarageController puts the door behind it, moves the mask to the plane's layer
 * and only then closes the gate.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/sprite_mask.h"

namespace Kivo::Planes::Outdoor {

// A hangar's gate. Its door is drawn over the plane until it is told to go behind.
class PlanesGarageNew final : public engine::Component {
 public:
  static void Describe(engine::Type<PlanesGarageNew>& type);

  void OpenGate() { _gate->Play("GarageDoorOpen"); }
  void CloseGate() { _gate->Play("GarageDoorClose"); }
  void SetSortingBehindPlane(const engine::SortingGroup& planeSorting);
  // Front and back get the same layer, so the mask's range narrows to that one.
  void SetDoorMaskLayer(engine::SortingLayer layer) {
    _doorMask->frontSortingLayer = _doorMask->backSortingLayer = layer;
  }
  void ResetDoorMaskLayer() { SetDoorMaskLayer(_startDoorMaskLayerID); }
  engine::Ref<engine::SortingGroup> DoorSorting() const { return _doorSorting; }
  void SetDoorSorting(engine::Ref<engine::SortingGroup> door) { _doorSorting = std::move(door); }

 private:
  // Remembered at creation, since ResetDoorMaskLayer later gives this layer to both ends of the
  // mask.
  void OnCreate() override { _startDoorMaskLayerID = _doorMask->backSortingLayer; }

  engine::Ref<engine::Animator> _gate;
  engine::Ref<engine::SortingGroup> _doorSorting;
  engine::Ref<engine::SpriteMask> _doorMask;
  engine::SortingLayer _startDoorMaskLayerID;
};

}  // namespace Kivo::Planes::Outdoor
