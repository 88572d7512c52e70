#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/controls/control.h"
#include "planes/camera/plane_camera.h"
#include "planes/constants_planes.h"
#include "planes/plane_data.h"
#include "planes/station/photograph.h"
#include "planes/world/spawning/spawner_base.h"

namespace Kivo::Planes {

using Environment::Spawning::SpawnerBase;

// A place in the sky with a game of its own. It offers a button while the plane is near, and keeps the plane out of
// sight while the game is played. The picture then shows the game alone, under the camera's own sky and the scenery
// given: whatever flies around goes on flying unseen, and is there again as the plane comes back.
class MiniGameController final : public engine::Component {
 public:
  static void Describe(engine::Type<MiniGameController>& type) {
    type.Field("_cameraTarget", &MiniGameController::_cameraTarget, engine::Required)
        .Field("_minigameFov", &MiniGameController::_minigameFov)
        .Field("_zoomDuration", &MiniGameController::_zoomDuration)
        .Field("_planeExitOffset", &MiniGameController::_planeExitOffset)
        .Field("_minigameEnterButton", &MiniGameController::_minigameEnterButton, engine::Required)
        .Field("_minigameExitButton", &MiniGameController::_minigameExitButton, engine::Required)
        .Field("_sceneryShown", &MiniGameController::_sceneryShown)
        .Field("_onMinigameInit", &MiniGameController::_onMinigameInit)
        .Field("_onMinigameExit", &MiniGameController::_onMinigameExit)
        .Action("Init", &MiniGameController::Init)
        .Action("Exit", &MiniGameController::Exit);
  }

  void Init() {
    if (std::exchange(_isInMinigame, true)) return;
    Common::Photograph::instance->Flash({});
    PlaneCamera& camera = *PlaneCamera::instance;
    camera.CanUpdate = false;
    camera.SetPosition({_cameraTarget->Position2D(), -10});
    camera.Zoom(_minigameFov, _zoomDuration);
    camera.SetTargetObject(_cameraTarget);
    Lens().drawnOnly = _sceneryShown;
    Lens().drawnOnly.insert(Lens().drawnOnly.end(), {engine::Ref(&Owner()), engine::Ref(&camera.Owner())});

    Get<engine::Collider>()->SetEnabled(false);
    Plane().SetActive(false);
    Plane().SetPosition(Owner().Position2D() + _planeExitOffset);
    Withdraw(*_minigameEnterButton);
    Offer(*_minigameExitButton, &MiniGameController::Exit);
    SpawnerBase::isPausedForStation = true;
    engine::LogInfo("Minigame init");
    _onMinigameInit.Dispatch();
  }

  void Exit() {
    if (!std::exchange(_isInMinigame, false)) return;
    Get<engine::Collider>()->SetEnabled(true);
    Plane().SetActive(true);
    PlaneCamera::instance->CanUpdate = true;
    Lens().drawnOnly.clear();
    SpawnerBase::isPausedForStation = false;
    Withdraw(*_minigameExitButton);
    _onMinigameExit.Dispatch();
    Common::Photograph::instance->Flash({});
    engine::LogInfo("Minigame exit");
  }

 private:
  static engine::Object& Plane() { return *Outdoor::PlaneData::instance->Vehicle(); }
  static engine::Camera& Lens() { return *PlaneCamera::instance->Get<engine::Camera>(); }

  // Several stations share the two buttons.
  static void Withdraw(engine::Button& button) {
    button.onClick.RemoveAllListeners();
    button.Owner().SetActive(false);
  }

  void Offer(engine::Button& button, void (MiniGameController::*action)()) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(this, action);
    button.Owner().SetActive(true);
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (other.HasTag(ConstantsPlanes::player) && !_isInMinigame)
      Offer(*_minigameEnterButton, &MiniGameController::Init);
  }

  void OnTriggerExit(engine::Collider& other) override {
    if (other.HasTag(ConstantsPlanes::player) && !_isInMinigame) Withdraw(*_minigameEnterButton);
  }

  engine::Ref<engine::Object> _cameraTarget;
  float _minigameFov = 40;
  float _zoomDuration = 1;           // seconds
  engine::Vec2 _planeExitOffset{0};  // where the plane comes back, from the station
  engine::Ref<engine::Button> _minigameEnterButton, _minigameExitButton;
  std::vector<engine::Ref<engine::Object>> _sceneryShown;  // drawn behind the game, such as the far clouds
  engine::ActionEvent _onMinigameInit, _onMinigameExit;
  bool _isInMinigame = false;
};
ENGINE_COMPONENT(MiniGameController);

}  // namespace Kivo::Planes
