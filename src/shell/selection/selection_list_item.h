#pragma once

#include <string>

#include "engine/engine.h"
#include "services/island_type.h"

namespace Kivo::Common::SceneSelection {

// Where the template of an island's vehicle is.
std::string VehicleAddress(IslandType island, std::string_view vehicleName);

// A vehicle to choose. A tap on its collider makes it bounce, and then hands its address to the game's record.
class SelectionListItem : public engine::Component {
 public:
  static void Describe(engine::Type<SelectionListItem>& type);

  void Choose();

  // No vehicle can be chosen: one has been, or a screen is open.
  static inline bool IsClicked = false;

 protected:
  virtual std::string VehicleName() const { return Owner().Name(); }

 private:
  void OnCreate() final { IsClicked = false; }
  void OnEnable() final;
  void OnDisable() final;
  void OnPress() final;
  void OnPressDrag() final;
  void OnRelease() final;

  void SetSwipeInactive() { IsClicked = true; }
  void SetSwipeActive() { IsClicked = false; }
  void OnClick() const;
  void SendEvent() const;

  float _thresholdDistance = 2;  // world units that a finger travels before its press is a drag
  engine::Vec2 _startPos{0};
  bool _isDragged = false;
};

}  // namespace Kivo::Common::SceneSelection
