#pragma once

#include <string>

#include "cars/water/sleigh_track.h"
#include "engine/engine.h"

namespace Roadvale {
class CarWheel;
}

namespace Roadvale::Cars {

// What one wheel was given to plough its grooves.
struct CarWheelSleighItem {
  engine::Ref<SnowTrack::SleighTrack> track;
  engine::Ref<SnowTrack::SleighDirection> direction;
  engine::Ref<SnowTrack::SleighOnGround> onGround;
  engine::Ref<engine::Object> front, back;

  void Destroy();
};

// On the car's root beside its controller: puts grooves on the front, middle and rear wheels on the snow track, and
// takes them off again.
class CarWheelSleighActivator final : public engine::Component {
 public:
  static void Describe(engine::Type<CarWheelSleighActivator>& type);

  void AddSleighTracks();
  void RemoveSleighTracks();

  // The scenes whose snow the car ploughs.
  static bool IsSnowScene(std::string_view sceneName) { return sceneName.find("City_Christmas") != std::string::npos; }

  float pointOffset = 0.4f;        // units the lower line runs above the bottom of a wheel's diameter below its centre
  float trackWheelScaler = 1.05f;  // groove width for each unit of wheel diameter
  std::string shaderName = "cars/track/snow#groove";  // the picture the grooves are drawn with

  CarWheelSleighItem frontWheelItem, middleWheelItem, rearWheelItem;

 private:
  void BuildSleighItem(engine::Object& wheel, CarWheelSleighItem& item);

  engine::Ref<CarWheel> _carWheel;
  engine::Ref<engine::Object> _frontWheel, _middleWheel, _rearWheel;
};

}  // namespace Roadvale::Cars
