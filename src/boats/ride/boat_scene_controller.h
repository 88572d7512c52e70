#pragma once

#include "engine/engine.h"
#include "engine/ui/ui_image.h"

// What everything in the ride's scene shares, and the ways out of it.
class BoatSceneController final : public engine::Component {
 public:
  static void Describe(engine::Type<BoatSceneController>& type);

  static inline engine::Ref<BoatSceneController> instance;

  void GoVehicleSelectionScene();
  void GoPaintingScene();
  void TapBoat();  // the spray button answers as the boat itself does

  // The first sticker comes at once and each later one after four rides. A yes restarts that count.
  static bool CanGiveFreeSticker();
  engine::Ref<engine::Object> GetFreeSticker() const;  // the template of the one earned last

  engine::Ref<engine::Object> bouyContainer;  // the parent of loose things
  engine::Ref<engine::Object> topCollider;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  void EnableHomeButton() { _homeBtn->tappable = true; }

  engine::Ref<engine::UiImage> _homeBtn;
  std::vector<engine::Ref<engine::Object>> _freeStickers;
};
