// The band of twinkling stars high in the sky: it comes down as the camera climbs, shows from a height on, and walks
// along with the camera in tiles.
#include "engine/particles/particle_system.h"
#include "planes/camera/plane_camera.h"

namespace Kivo::Planes::Stars {

// The physics step works out the band's height, and the frame applies it, then moves the tiles and
// switches emission by the camera's height.
class StarsManager final : public engine::Component {
 public:
  static void Describe(engine::Type<StarsManager>& type) {
    type.Field("_cameraMinY", &StarsManager::_cameraMinY)
        .Field("_listStars", &StarsManager::_listStars)
        .Field("_starsLength", &StarsManager::_starsLength)
        .Field("_starsCount", &StarsManager::_starsCount)
        .Field("_hidePosY", &StarsManager::_hidePosY)
        .Field("_showPosY", &StarsManager::_showPosY)
        .Field("yToStartMove", &StarsManager::yToStartMove)
        .Field("_areStarsEnabled", &StarsManager::_areStarsEnabled);
  }

  bool IsPlaneWithinRange() const { return _planeCamera && _planeCamera->Owner().Position().y >= _cameraMinY; }

  // One tile at most a frame: forward past the far edge, back before the near one.
  void UpdateStarsPositionX() {
    if (_listStars.empty()) return;
    const float x = _planeCamera->Owner().Position().x;
    // The camera's tile runs from _starsCount - 1 to _starsCount lengths. At x 0 and a length of
    // 500, the starting count of -1 rises to 0 and then to 1 over two frames, and stays there
    // while x is from 0 up to 500.
    if (x >= _starsLength * float(_starsCount)) {
      ++_starsCount;
      MoveBand();
    } else if (x < _starsLength * float(_starsCount - 1)) {
      --_starsCount;
      MoveBand();
    }
  }

  void EnableEmission() { SetEmission(true); }
  void DisableEmission() { SetEmission(false); }

 private:
  void OnCreate() override {
    const engine::Vec3 at = Owner().Position();
    Owner().SetPosition(engine::Vec3(at.x, _hidePosY, at.z));
    _currentPosY = _hidePosY;
    for (const auto& band : _listStars) {
      if (band) band->SetEmission(false);
    }
    _areStarsEnabled = false;
  }
  void OnStart() override { _planeCamera = PlaneCamera::instance; }

  void OnPhysicsStep() override {
    if (!_planeCamera) return;
    // With the defaults, a ratio of 0.25 gives a height of 500, 0.625 gives 300 and 1 gives 100.
    _currentPosY = engine::Lerp(_hidePosY, _showPosY, engine::InverseLerp(yToStartMove, 1, _planeCamera->RatioY()));
  }

  void OnFrame() override {
    if (!_planeCamera) return;
    const engine::Vec3 at = Owner().Position();
    Owner().SetPosition(engine::Vec3(at.x, _currentPosY, at.z));
    _isPlaneHigh = IsPlaneWithinRange();
    if (_isPlaneHigh) {
      UpdateStarsPositionX();
      // Emission is set only when the state changes, not every frame.
      if (!_areStarsEnabled) EnableEmission();
    } else if (_areStarsEnabled) {
      DisableEmission();
    }
  }

  // Runs after _starsCount has changed. It puts the current band at the far edge and the next one
  // a length behind. With two bands, going from count 1 to 2 moves one from 0 to 1000, while the
  // other is placed at 500, where it already was.
  void MoveBand() {
    const auto place = [this](int index, float x) {
      if (!_listStars[index]) return;
      engine::Object& band = _listStars[index]->Owner();
      const engine::Vec3 at = band.LocalPosition();
      band.SetLocalPosition(engine::Vec3(x, at.y, at.z));
    };
    place(_currentStarsIndex, _starsLength * float(_starsCount));
    // The list can't be empty here, since UpdateStarsPositionX returns early then; otherwise this
    // would divide by zero.
    _currentStarsIndex = (_currentStarsIndex + 1) % int(_listStars.size());
    place(_currentStarsIndex, _starsLength * float(_starsCount - 1));
  }

  void SetEmission(bool enabled) {
    for (const auto& band : _listStars) {
      if (band) band->SetEmission(enabled);
    }
    // OnFrame compares this flag with the camera's height, so it must change together with the
    // emission.
    _areStarsEnabled = enabled;
  }

  float _cameraMinY = 80;
  engine::Ref<PlaneCamera> _planeCamera;
  bool _isPlaneHigh = false;
  std::vector<engine::Ref<engine::ParticleSystem>> _listStars;
  float _starsLength = 500;
  int _starsCount = -1;
  int _currentStarsIndex = 0;
  bool _areStarsEnabled = false;
  float _hidePosY = 500, _showPosY = 100, _currentPosY = 500;
  float yToStartMove = 0.25f;
};
ENGINE_COMPONENT(StarsManager);

}  // namespace Kivo::Planes::Stars
