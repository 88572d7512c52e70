// A helicopter climbs and dives with its whole frame turned to its heading, as every aircraft does; what is seen of
// it keeps near level, nose up a little in a climb and down a little at speed, the way rotors carry a body.

#include "planes/vehicle/plane_behaviour.h"

namespace Kivo::Planes::Vehicles {

class HelicopterBodyLevel final : public engine::Component {
 public:
  static void Describe(engine::Type<HelicopterBodyLevel>& type) {
    type.Field("_plane", &HelicopterBodyLevel::_plane, engine::Required)
        .Field("_roll", &HelicopterBodyLevel::_roll, engine::Required)
        .Field("_climbShare", &HelicopterBodyLevel::_climbShare)
        .Field("_maxTilt", &HelicopterBodyLevel::_maxTilt)
        .Field("_speedLean", &HelicopterBodyLevel::_speedLean)
        .Property("Tilt", &HelicopterBodyLevel::Tilt);
  }

  float Tilt() const { return _tilt; }  // degrees of the nose above level, as seen

 private:
  // After the animator has rolled the body to the side the plane faces.
  void OnLateFrame() override {
    const float heading = engine::ToEuler(_plane->Owner().LocalRotation()).z;        // 0 to 360
    const bool facingLeft = (_roll->LocalRotation() * engine::Vec3(0, 1, 0)).y < 0;  // rolled over
    const float climb = facingLeft ? engine::DeltaAngle(heading, 180) : engine::DeltaAngle(0, heading);
    const float speed = engine::Clamp01(_plane->Velocity() / _plane->TurboVelocity());
    _tilt = engine::Clamp(_climbShare * climb, -_maxTilt, _maxTilt) - _speedLean * speed;
    Owner().SetLocalRotation(engine::FromAngle(facingLeft ? heading - 180 + _tilt : _tilt - heading));
  }

  engine::Ref<PlaneBehaviour> _plane;
  engine::Ref<engine::Object> _roll;  // the part that the animator rolls over for flying left
  float _climbShare = 0.2f;           // of the heading's climb that the body shows
  float _maxTilt = 10;                // degrees
  float _speedLean = 7;               // degrees nose down at full speed
  float _tilt = 0;
};
ENGINE_COMPONENT(HelicopterBodyLevel);

}  // namespace Kivo::Planes::Vehicles
