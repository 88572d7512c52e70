/*
 * Lays a runway out of a small pool of tiles that are moved and not created anew. Positions are
 * counted in whole tile lengths, called places, and PlaceX turns a place into an x coordinate.
 * OnFrame compares the camera with the current place, and when that place changes it shows the
 * tiles and moves one of them to the next place in the plane's direction.
 */
#include "engine/render/camera/camera.h"
#include "planes/plane_data.h"
#include "services/extended_methods.h"

namespace Kivo::Planes::Runway::old {

// A ring of tiles that follows the camera: whenever that enters a tile's place, one is laid on the place ahead.
class RunWayManagerNew final : public engine::Component {
 public:
  static void Describe(engine::Type<RunWayManagerNew>& type) {
    type.Field("_runWayCount", &RunWayManagerNew::_runWayCount)
        .Field("_runWayAtIsland", &RunWayManagerNew::_runWayAtIsland, engine::Required)
        .Field("_lenghtRunWay", &RunWayManagerNew::_lenghtRunWay)
        .Field("_camera", &RunWayManagerNew::_camera)
        .Field("_direction", &RunWayManagerNew::_direction)
        .Action("HideRunWay", &RunWayManagerNew::HideRunWay);
  }

  void HideRunWay() { Show(false); }  // until the camera enters another place

  static inline engine::Ref<RunWayManagerNew> instance;

 private:
  void OnCreate() override {
    // The first manager keeps the instance. A later one does not replace it but still builds tiles
    // of its own.
    if (!instance) instance = this;
    for (int i = 0; i < _runWayCount; ++i) {
      _runWayPool.push_back(engine::Instantiate(_runWayAtIsland, {.parent = Owner()}));
      // With the default five tiles, numbers 0 and 1 go to places 1 and 2, and numbers 2, 3 and 4
      // to places -2, -1 and 0. Together they cover the places from -2 to 2.
      ExtendedMethods::SetPositionX(*_runWayPool.back(), PlaceX(i < 2 ? i + 1 : i - 4));
    }
  }

  void OnStart() override {
    // A camera set in the scene takes precedence over the main one.
    if (!_camera) _camera = engine::Camera::Main()->Owner();
  }

  void OnFrame() override {
    const float offset = _camera->Position().x - PlaceX(_currentBlockPosition), reach = _lenghtRunWay / 8;
    // An empty pool ends the frame here, before the modulo below could divide by a count of zero.
    if (_runWayPool.empty() || (offset >= -reach && offset < reach)) return;
    _currentBlockPosition += offset > 0 ? 1 : -1;
    // Without a chosen plane the last direction stays, at first the one set in the scene.
    if (const auto plane = SelectedPlane()) _direction = plane->GetPlaneDirection();
    Show(true);
    const int ahead = _currentBlockPosition + _direction;
    // In C++ the remainder takes the sign of the dividend, so abs is needed for a valid index:
    // with five tiles, place 7 uses tile 2 and place -3 uses tile 3.
    ExtendedMethods::SetPositionX(*_runWayPool[std::abs(ahead % _runWayCount)], PlaceX(ahead));
  }

  float PlaceX(int place) const { return _lenghtRunWay * static_cast<float>(place); }

  void Show(bool shown) {
    for (const auto& tile : _runWayPool) tile->SetActive(shown);
  }

  int _runWayCount = 5;
  engine::Ref<engine::Object> _runWayAtIsland;  // the tile's template
  float _lenghtRunWay = 9.54f;
  engine::Ref<engine::Object> _camera;
  int _direction = 1;
  std::vector<engine::Ref<engine::Object>> _runWayPool;
  int _currentBlockPosition = 0;
};
ENGINE_COMPONENT(RunWayManagerNew);

}  // namespace Kivo::Planes::Runway::old
