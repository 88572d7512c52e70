#include "cars/car/car_view.h"
#include "engine/render/camera/camera.h"
#include "vehicles/garage/garage_animations.h"

namespace Kivo::Common::PaintingGarage {

// A big car on a narrow screen: the garage steps back to show all of it, and its slides go as far as the room's.
class GarageSizeChanger final : public engine::Component {
 public:
  static void Describe(engine::Type<GarageSizeChanger>& type) {
    type.Field("_camera", &GarageSizeChanger::_camera, engine::Required)
        .Field("_conveer", &GarageSizeChanger::_conveer)
        .Field("_platform", &GarageSizeChanger::_platform)
        .Field("_garageAnimations", &GarageSizeChanger::_garageAnimations, engine::Required)
        .Field("_sizeCamera", &GarageSizeChanger::_sizeCamera, engine::Required)
        .Field("_platformPositionY", &GarageSizeChanger::_platformPositionY)
        .Field("_conveerPositionY", &GarageSizeChanger::_conveerPositionY)
        .Field("_conveerSize", &GarageSizeChanger::_conveerSize)
        .Field("_newParalaxLayers", &GarageSizeChanger::_newParalaxLayers);
  }

 private:
  static constexpr float kNarrowest = 1.4f;  // width over height, at most: 4:3 and the like

  void OnCreate() override {
    const auto car = Roadvale::CarView::instance;
    if (!car || !car->isBigCar || _camera->Aspect() > kNarrowest) return;
    _camera->orthographicSize = _sizeCamera;
    if (_platform) _platform->SetPosition(engine::Vec2(_platform->Position().x, _platformPositionY));
    if (_conveer) {
      _conveer->SetPosition(engine::Vec2(_conveer->Position().x, _conveerPositionY));
      _conveer->SetLocalScale(engine::Vec3(_conveerSize, 1));
    }
    _garageAnimations->paralaxLayers = _newParalaxLayers;
  }

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Object> _conveer;   // the belt that the car stands on
  engine::Ref<engine::Object> _platform;  // what holds the car
  engine::Ref<Painting::GarageAnimations> _garageAnimations;
  float _sizeCamera = 5;
  float _platformPositionY = 0, _conveerPositionY = 0;  // world units
  engine::Vec2 _conveerSize{1};
  std::vector<Painting::ParalaxLayer> _newParalaxLayers;  // for the camera of that size
};
ENGINE_COMPONENT(GarageSizeChanger);

}  // namespace Kivo::Common::PaintingGarage
