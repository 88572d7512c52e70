#pragma once

#include "planes/session/hangar_manager.h"

namespace Kivo::Planes {

// One flight: it has a hangar ready for the departure and for the landing, and knows the prizes.
class PlaneGameSession final : public engine::Component {
 public:
  static void Describe(engine::Type<PlaneGameSession>& type);

  engine::Ref<engine::Object> GetCurrentHangar() const { return _currentHangar; }
  bool CanGiveFreeSticker() const;
  // The template of the sticker that was earned last.
  engine::Ref<engine::Object> GetFreeSticker() const;
  void GoVehicleSelectionScene();
  void ExitFromMiniGame();

  static inline engine::Ref<PlaneGameSession> instance;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFlightStatusChanged();

  engine::Ref<HangarManager> _hangarManager;
  std::vector<engine::Ref<engine::Object>> _freeStickers;
  engine::Ref<Vehicles::PlaneBehaviour> _plane;
  engine::Ref<engine::Object> _currentHangar;
};

}  // namespace Kivo::Planes
