// The row of vehicles is scrolled by an empty UI scroll view, one unit to the pixel, which the world's layers follow.
#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace Kivo::Common::SceneSelection {

// Moves each layer by its own share of the way that the scrolled content has gone.
class LayersWithOffset final : public engine::Component {
 public:
  struct OffsetLayers {
    static void Describe(engine::Type<OffsetLayers>& type);

    engine::Ref<engine::Object> transform;
    float power = 0;  // 1 stays under the finger
    float startPosition = 0;
  };

  static void Describe(engine::Type<LayersWithOffset>& type);

  // Takes the content's present place as its rest, and scrolls to the vehicle chosen last.
  void SetupTarget(engine::Object& target);
  void Move();
  void UpdateLayersOffset(float offset);

 private:
  void OnStart() override;

  std::vector<OffsetLayers> _offsetLayers;
  engine::Ref<engine::Object> _targetTransform;
  float _startTargetPos = 0;
};

// Brings the vehicle chosen last to the middle of the screen, unless a finger takes over. Beside a LayersWithOffset.
class MoveScrollTarget final : public engine::Component, public engine::IPressHandler {
 public:
  static void Describe(engine::Type<MoveScrollTarget>& type);

  void MoveToLastPressedObject(engine::Object& content);
  void MoveToTarget(int idObject);

  static inline std::string lastSelectedObject;  // a name; it lasts as long as the app runs

 private:
  void OnPointerDown(const engine::PointerEvent&) override { _moveTween.Kill(); }

  std::vector<engine::Ref<engine::Object>> _objects;
  engine::Ease _ease = engine::Ease::InOutSine;
  float _duration = 1;  // seconds
  engine::Ref<engine::RectTransform> _targetTransform;
  engine::Tween _moveTween;
};

}  // namespace Kivo::Common::SceneSelection
