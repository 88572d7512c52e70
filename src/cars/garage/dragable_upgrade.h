#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/pointer/pointer_event.h"
#include "services/sound/clip_list.h"

namespace engine {
class Collider;
class SortingGroup;
}  // namespace engine

namespace Roadvale {
class UpgradePlatform;
}

namespace Roadvale::_DragableObjects {

enum class UpgradeState { Dragging, OnPlatform, Attached, Falling, FlyingUp };

// An upgrade, on its platform or on the car. Let go with its attach point on the car's body it stays there, and
// rides with the car; let go elsewhere it falls, and its platform may offer it again. Every finger that comes down on
// it where it rests, on its platform or on the car, one that only taps it too, wobbles it with a sound of its own.
class DragableUpgrade final : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
 public:
  static void Describe(engine::Type<DragableUpgrade>& type);

  // Finds its platform in a garage, and keeps to its own layer on the road.
  void Init();
  void FindUpgradePlatform();

  void OnPointerDown(const engine::PointerEvent& pointer) override;
  void OnBeginDrag(const engine::PointerEvent&) override;
  void OnDrag(const engine::PointerEvent&) override;
  void OnEndDrag(const engine::PointerEvent& pointer) override;
  void OnDragPossible(const engine::PointerEvent&) override;

  void DropDown();
  void FlyUp();

  engine::Ref<engine::Object> attachPoint;  // what must touch the car
  float garageSize = 150;                   // its scale on a platform, which is measured in canvas units
  float upgradeSizeOffset = 1;              // on its own scale, once picked up
  std::string key, type;                    // given by its platform
  bool isFromCar = false;                   // it has been on the car
  UpgradeState upgradeState = UpgradeState::OnPlatform;
  bool isBaloon = false;  // it is held where the finger caught it
  float yOffset = 1;      // world units between the finger and it
  Kivo::Common::Audio::Clip tapClip;

 private:
  void OnCreate() override;
  void OnStart() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;

  void FollowTouch(engine::Vec2 screenPoint);
  bool Raycast(engine::Vec2& hit) const;
  void Attach(engine::Vec2 hit);
  void OnAttached();
  void FallAway();
  void ReturnToPlatform();
  void Leave(float height);
  void ReportAttachment(bool attached) const;

  engine::Ref<UpgradePlatform> _upgradePlatform;
  bool _isScaled = false;
  engine::Vec2 _startScale{1};
  engine::Ref<engine::SortingGroup> _sortingGroup;
  engine::Ref<engine::Collider> _collider2D;
  engine::Tween _wobble;
};

}  // namespace Roadvale::_DragableObjects
