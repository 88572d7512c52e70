#pragma once

#include <string>

#include "cars/garage/wheel_drop_cell.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/pointer/pointer_event.h"
#include "services/sound/clip_list.h"

namespace Roadvale {
class WheelPlatform;
}

namespace Roadvale::_DragableObjects {

// The address folders of the wheel sets. A name is spelled as the folder is.
enum class WheelsPath {
  CityWheels,
  Christmas1Wheels,
  Christmas2Wheels,
  Construction1Wheels,
  Construction2Wheels,
  CrazyWheels,
  FutureWheels,
  Halloween1Wheels,
  Halloween2Wheels,
  MonstertrucksWheels,
  NYWheels,
  SyndeyWheels,
  ZooWheels,
  None,
};

// A wheel on its platform. Carried onto one of the car's wheels it takes that one's place; let go anywhere else, it
// falls. Either way it is never picked up again. Every finger that comes down on it on its platform, one that only taps
// it too, turns it once with a click of its ratchet; a pair of runners rocks instead. The same component on a wheel's
// template tells the car its size.
class DragableWheel final : public engine::Component, public engine::IDragHandler {
 public:
  static void Describe(engine::Type<DragableWheel>& type);

  void OnDragPossible(const engine::PointerEvent&) override;
  void OnBeginDrag(const engine::PointerEvent&) override;
  void OnDrag(const engine::PointerEvent&) override;
  void OnEndDrag(const engine::PointerEvent& pointer) override;

  WheelsPath wheelsPath = WheelsPath::None;
  std::string wheelKey;            // its name in the set, and what the car records for the position
  bool isSkiing = false;           // a pair of runners rather than a round wheel
  float percentOfScale = 0.3f;     // how much larger than the car's own wheel it is put on: 0.3 is 30% larger
  float visualPercentOfScale = 0;  // the size step for a caterpillar track around it
  Kivo::Common::Audio::Clip tapClip;

 private:
  void OnStart() override { FindWheelPlatform(); }
  void OnAppPause(bool paused) override;

  void FindWheelPlatform();
  void FollowTouch(engine::Vec2 screenPoint);
  engine::Ref<WheelDropCell> Raycast() const;  // the cell under the wheel, if any
  void OnDropCellEnter(engine::Vec3 scale);
  void OnDropCellExit();
  void DropDown();
  void Release();
  void ReportAttachment(bool attached) const;

  float yOffset = 1;  // world units between the finger and the wheel

  bool _isOver = false;
  engine::Ref<WheelDropCell> _currentDropCell;
  engine::Vec3 _startScale{1};
  engine::Ref<WheelPlatform> _wheelPlatform;
  bool _canDrag = false;
  engine::Tween _turn;
};

}  // namespace Roadvale::_DragableObjects
