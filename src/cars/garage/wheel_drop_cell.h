#pragma once

#include <string>
#include <vector>

#include "cars/car/car_view.h"
#include "engine/engine.h"
#include "engine/scene/operation.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class SpriteRenderer;
}

namespace Roadvale {

class FixSizeTrack;

// On each wheel of a car: where a wheel from the garage's platforms may be dropped, and how that wheel is put on. On
// the road it marks the car's wheels.
class WheelDropCell final : public engine::Component {
 public:
  static void Describe(engine::Type<WheelDropCell>& type);

  // A wheel is held over this one: it fades out of the way, and comes back.
  void OnWheelEnter();
  void OnWheelExit();
  // The wheel was let go over this one: its model replaces this wheel's, and the dropped object goes.
  void OnDrop(engine::Object& wheel, std::string_view mainPath, std::string_view wheelKey);
  void LoadWheelPrefabFromAddressable(std::string_view mainPath, std::string_view wheelKey, WheelPosition position);
  // Every wheel upright, and this one back on its axle.
  void ResetRotationOfWheel();

  WheelPosition wheelPosition = WheelPosition::Front;
  float defaultWheelScale = 1;             // the local scale it starts with, from which a new model is sized
  engine::Ref<FixSizeTrack> fixSizeTrack;  // the belt round this wheel, if there is one

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void ApplyModel(const engine::Pending<engine::Ref<engine::Object>>& load);
  void FadeParts(float alpha);

  engine::Ref<engine::SpriteRenderer> _wheelSprite;
  engine::Vec3 _startPos{0};
  float _defaultRadiusSize = 0;  // of its tyre, as the car was made
  std::vector<engine::Tween> _fades;
};

// Every cell of the scene gives its wheel back.
void FadeOutAllDropCells();

}  // namespace Roadvale
