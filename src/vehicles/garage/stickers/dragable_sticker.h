#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Kivo::Common::Painting {

// A sticker on its platform. Let go over the vehicle it becomes a part of the paint; elsewhere it falls.
class DragableSticker final : public engine::Component, public engine::IDragHandler {
 public:
  static void Describe(engine::Type<DragableSticker>& description);

  void OnDragPossible(const engine::PointerEvent&) override;
  void OnBeginDrag(const engine::PointerEvent&) override;
  void OnDrag(const engine::PointerEvent& pointer) override;
  void OnEndDrag(const engine::PointerEvent& pointer) override;

  static inline int stickersStack = 0;  // how many are still being pressed on
  std::string VehicleTag;
  std::string type;  // its platform's

 private:
  void OnAppPause(bool paused) override;
  void OnDestroy() override { LeaveStack(); }

  void LetGo();
  bool IsOverVehicle() const;
  void Stick();
  void OnStuck();
  void LeaveStack();
  void DropDown();
  void ReportAttachment(bool attached) const;

  engine::Asset<engine::Sprite> stickerTexture;  // what is pasted, unless that is its own sprite
  float yOffset = 1;                             // how far above the finger it is carried
  // Each is a scale and the seconds to reach it.
  engine::Vec2 _scaleOnDrag{1.1f, 0.5f};
  engine::Vec2 _scaleOnSticking{1, 0.2f};
  engine::Vec2 _scaleOnStuck{1.1f, 0.2f};
  engine::Tween _wiggle;  // what a finger gets as soon as it comes down, before it drags
  bool _canDrag = false;  // a drag is running
  bool _isSticking = false;
};

}  // namespace Kivo::Common::Painting
