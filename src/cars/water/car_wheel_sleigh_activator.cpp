/*
 * Fits the car's wheels to plough grooves in the snow, and strips them again. AddSleighTracks
 * finds the wheels through the CarWheel joints and passes them to BuildSleighItem, which adds the
 * groove components, hangs two points on the wheel and sets the look of the lines. What was added
 * is remembered in one item per wheel, and the item's track tells whether that wheel is already
 * fitted. RemoveSleighTracks empties the items, so the wheels can be fitted anew.
 */
#include "cars/water/car_wheel_sleigh_activator.h"

#include <vector>

#include "cars/car/car_view.h"
#include "cars/car/car_wheel.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite.h"

namespace Roadvale::Cars {
namespace {

constexpr float kMarkRadius = 0.1f;
// The grooves' colours: the packed snow of the upper line, and the blue shade of the far wall.
constexpr engine::Color32 kForeground{255, 253, 255, 255}, kBackground{210, 241, 239, 255};
// The far wall is sorted by depth, just behind the road and in front of the land behind it; the crest lies over the
// road.
constexpr int kBackgroundOrder = 0, kForegroundOrder = 6;
constexpr float kFarWallDepth = 0.5f;

// The radius is multiplied by the wheel's local x scale: radius 0.5 at scale 1.2 gives 1.2.
// Without a circle collider the result is 0, and so is the groove width.
float Diameter(const engine::Object& wheel) {
  const auto tyre = wheel.Get<engine::CircleCollider>();
  return tyre ? 2 * tyre->Radius() * wheel.LocalScale().x : 0;
}

engine::Object& Point(engine::Object& wheel, std::string name, float down, float box, float depth = 0) {
  engine::Object& point = engine::CreateObject(std::move(name), wheel);
  // The point must be in place before SleighFixRotation is added, because that component's
  // OnCreate records the offset it then holds.
  point.SetPosition(wheel.Position() + engine::Vec3(0, -down, depth));
  point.Add<SnowTrack::SleighFixRotation>();
  auto& mark = point.Add<SnowTrack::GizmoPoint>();
  mark.radius = kMarkRadius;
  mark.boxSize = box;
  return point;
}

}  // namespace

void CarWheelSleighItem::Destroy() {
  // Components and point objects go through one list of entities; the wheel itself stays. Clearing
  // the item afterwards lets AddSleighTracks fit the wheel again.
  for (const engine::Ref<engine::Entity> part :
       std::vector<engine::Ref<engine::Entity>>{track, direction, onGround, front, back}) {
    if (part) engine::Destroy(part);
  }
  *this = {};
}

void CarWheelSleighActivator::Describe(engine::Type<CarWheelSleighActivator>& type) {
  type.Field("pointOffset", &CarWheelSleighActivator::pointOffset)
      .Field("trackWheelScaler", &CarWheelSleighActivator::trackWheelScaler)
      .Field("shaderName", &CarWheelSleighActivator::shaderName)
      .Property("grooves",
                [](const CarWheelSleighActivator& a) {
                  return static_cast<int>(static_cast<bool>(a.frontWheelItem.track)) +
                         static_cast<int>(static_cast<bool>(a.middleWheelItem.track)) +
                         static_cast<int>(static_cast<bool>(a.rearWheelItem.track));
                })
      .Action("AddSleighTracks", &CarWheelSleighActivator::AddSleighTracks)
      .Action("RemoveSleighTracks", &CarWheelSleighActivator::RemoveSleighTracks);
}
ENGINE_COMPONENT(CarWheelSleighActivator);

void CarWheelSleighActivator::AddSleighTracks() {
  if (!_carWheel) _carWheel = Get<CarWheel>();
  if (!_carWheel) return;
  const auto& joints = _carWheel->wheels;
  const auto wheelOf = [&](std::size_t i) -> engine::Ref<engine::Object> {
    // A missing joint or body gives null, and that wheel is then passed over while the others are
    // still fitted.
    if (i >= joints.size() || !joints[i] || !joints[i]->connectedBody) return nullptr;
    return engine::Ref<engine::Object>(&joints[i]->connectedBody->Owner());
  };
  // Three axles give three grooves; two or four give two, from the first two joints (the rear and the front).
  if (joints.size() == 3) {
    _frontWheel = wheelOf(0);
    _middleWheel = wheelOf(1);
    _rearWheel = wheelOf(2);
  } else if (joints.size() == 2 || joints.size() == 4) {
    _frontWheel = wheelOf(0);
    _rearWheel = wheelOf(1);
  }
  // The track test makes a repeated call harmless: a wheel that has its grooves is not given a
  // second set.
  if (_frontWheel && !frontWheelItem.track) BuildSleighItem(*_frontWheel, frontWheelItem);
  if (_middleWheel && !middleWheelItem.track) BuildSleighItem(*_middleWheel, middleWheelItem);
  if (_rearWheel && !rearWheelItem.track) BuildSleighItem(*_rearWheel, rearWheelItem);
}

void CarWheelSleighActivator::BuildSleighItem(engine::Object& wheel, CarWheelSleighItem& item) {
  item.track = wheel.Add<SnowTrack::SleighTrack>();
  item.direction = wheel.Add<SnowTrack::SleighDirection>();
  item.onGround = wheel.Add<SnowTrack::SleighOnGround>();
  const float diameter = Diameter(wheel);
  item.front = Point(wheel, "front", 0, diameter);
  // With a diameter of 1 and an offset of 0.4, the lower line runs 0.6 below the wheel's centre.
  item.back = Point(wheel, "back", diameter - pointOffset, diameter, kFarWallDepth);

  SnowTrack::SleighTrack& track = *item.track;
  // SleighTrack copies these settings into its descriptor in OnStart, so they have to be set
  // before that runs.
  track.SetTrackWidth(diameter * trackWheelScaler);
  track.SetForwardFrontPoint(item.front);
  track.SetBackwardFrontPoint(item.front);
  track.SetForwardBackPoint(item.back);
  track.SetBackwardBackPoint(item.back);
  auto material = engine::MakeAsset<engine::Material>();
  material->sprite = engine::LoadAsset<engine::Sprite>(shaderName);
  material->SetFloat("_StencilMask", 2);
  track.SetTrailMaterial(std::move(material));
  track.SetForegroundTrailColor(engine::ToColor(kForeground));
  track.SetBackgroundTrailColor(engine::ToColor(kBackground));
  track.SetBackgroundSortingOrder(kBackgroundOrder);
  track.SetForegroundSortingOrder(kForegroundOrder);
}

void CarWheelSleighActivator::RemoveSleighTracks() {
  for (CarWheelSleighItem* item : {&frontWheelItem, &middleWheelItem, &rearWheelItem}) item->Destroy();
  // Forgetting the wheels makes the next AddSleighTracks look them up afresh.
  _carWheel = nullptr;
  _frontWheel = _middleWheel = _rearWheel = nullptr;
}

}  // namespace Roadvale::Cars
