#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/rect_transform.h"
#include "planes/camera/plane_camera.h"
#include "planes/constants_planes.h"
#include "planes/plane_data.h"
#include "planes/station/photograph.h"
#include "planes/station/station_view.h"
#include "planes/world/spawning/spawner_base.h"

namespace Kivo::Planes {

using Environment::Spawning::SpawnerBase;

namespace {

// The flight's buttons stand in the top corners, each a square of this share of the screen's height from the edges.
constexpr float kCornerShare = 0.2f;
constexpr float kViewDistance = 10;    // of the camera from a station's game
constexpr float kGlideSeconds = 0.8f;  // from one view of a game to another
// How far in from each edge of the flight's picture, as a share of it, a station's middle must be to be gone into.
constexpr float kPictureInset = 0.15f;

// The field of view that shows `halfHeight` above and below the middle at the game's depth.
float FieldOfView(float halfHeight) { return glm::degrees(2 * std::atan(halfHeight / kViewDistance)); }

}  // namespace

StationFraming FrameStation(engine::Rect area, float aspect) {
  // Below the buttons the area has all the width and the height under them.
  const float under = std::max(area.Height() / (2 * (1 - kCornerShare)), area.Width() / (2 * aspect));
  StationFraming framing{{area.Center().x, area.Center().y + under * kCornerShare}, under};
  // Between them it has all the height and the width that they leave.
  const float room = aspect - 2 * kCornerShare;
  if (room > 0) {
    const float between = std::max(area.Height() / 2, area.Width() / (2 * room));
    if (between < under) framing = {area.Center(), between};
  }
  return framing;
}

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
    if (!_view) _view = _cameraTarget->Get<StationView>();
    if (_view) {
      Frame(_view, _zoomDuration, true);
    } else {
      camera.SetPosition({_cameraTarget->Position2D(), _cameraTarget->Position().z - kViewDistance});
      camera.Zoom(_minigameFov, _zoomDuration);
    }
    camera.SetTargetObject(_cameraTarget);
    Lens().drawnOnly = _sceneryShown;
    Lens().drawnOnly.insert(Lens().drawnOnly.end(), {engine::Ref(&Owner()), engine::Ref(&camera.Owner())});

    Get<engine::Collider>()->SetEnabled(false);
    Plane().SetActive(false);
    Plane().SetPosition(Owner().Position2D() + _planeExitOffset);
    Withdraw(*_minigameEnterButton);
    _offered = false;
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
    _glide.Kill();
    SpawnerBase::isPausedForStation = false;
    Withdraw(*_minigameExitButton);
    _onMinigameExit.Dispatch();
    Common::Photograph::instance->Flash({});
    engine::LogInfo("Minigame exit");
  }

  // Shows `view` whole on the screen: at once where the game has only begun, or else gliding to it over `seconds`. Out
  // of the game, `view` is kept for the next time.
  void Frame(engine::Ref<StationView> view, float seconds, bool jump = false) {
    _view = view;
    if (!_isInMinigame || !_view) return;
    const engine::Rect area = _view->Area();
    _framedAspect = engine::ScreenAspect();
    const StationFraming framing = FrameStation(area, _framedAspect);
    PlaneCamera& camera = *PlaneCamera::instance;
    const engine::Vec3 at{framing.centre, _view->Owner().Position().z - kViewDistance};
    _glide.Kill();
    if (jump) {
      camera.SetPosition(at);
    } else {
      _glide = engine::tween::Move(camera.Owner(), at, seconds).SetEase(engine::Ease::InOutSine);
    }
    camera.Zoom(FieldOfView(framing.halfHeight), seconds);
  }

 private:
  // A screen that changes its shape meanwhile is framed again at once.
  // The way in is offered while the plane is at the station with its game well in the picture: near its edge, the
  // button would offer a game that the child cannot see.
  void OnLateFrame() override {
    if (_isInMinigame) {
      if (_view && engine::ScreenAspect() != _framedAspect) Frame(_view, 0, true);
      return;
    }
    const bool offer = _planeNear && IsInPicture();
    if (offer == _offered) return;
    _offered = offer;
    if (offer) {
      Offer(*_minigameEnterButton, &MiniGameController::Init);
    } else {
      Withdraw(*_minigameEnterButton);
    }
  }

  // On a wide screen the middle of a game is in the picture while its edge still lies under the way in, which would
  // hide what it stands on: the button waits until the game is clear of it. Where the game is too wide to stand beside
  // it at all, as on a narrow screen, it waits until the game is wholly in the picture, unless that cannot be either:
  // else the way in would come while the game still ran off the edge.
  bool IsInPicture() const {
    const engine::Ref<StationView> view = _view ? _view : _cameraTarget->Get<StationView>();
    const engine::Vec2 middle = view ? view->Area().Center() : _cameraTarget->Position2D();
    const float depth = _cameraTarget->Position().z;
    const engine::Rect seen = Lens().VisibleArea(depth);
    const engine::Vec2 inset = seen.Size() * kPictureInset;
    if (!engine::Rect{seen.min + inset, seen.max - inset}.Contains(middle)) return false;
    const std::optional<engine::Rect> button = WayInOnScreen();
    if (!view || !button) return true;
    const engine::Vec3 low = Lens().WorldToScreen({view->Area().min, depth});
    const engine::Vec3 high = Lens().WorldToScreen({view->Area().max, depth});
    const engine::Rect game{glm::min(engine::Vec2(low), engine::Vec2(high)),
                            glm::max(engine::Vec2(low), engine::Vec2(high))};
    if (!button->Overlaps(game)) return true;
    if (game.Width() <= button->min.x) return false;
    const float width = engine::ScreenSize().x;
    return (game.min.x >= 0 && game.max.x <= width) || game.Width() > width;
  }

  // A hidden button is left out of its canvas's layout, so that it still stands where it was made, for the canvas's
  // own size and not the screen's: it is placed before it is measured.
  std::optional<engine::Rect> WayInOnScreen() const {
    const engine::Object& button = _minigameEnterButton->Owner();
    const auto canvas = button.GetInParents<engine::Canvas>(engine::Search::IncludeInactive);
    const auto box = button.Get<engine::RectTransform>();
    if (!canvas || !box) return {};
    box->Place();
    std::optional<engine::Rect> shown;
    for (const engine::Vec3& corner : box->WorldCorners()) {
      const engine::Vec2 at = canvas->WorldToScreen(corner);
      shown = shown ? shown->Including(at) : engine::Rect{at, at};
    }
    return shown;
  }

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

  // A station sent away with its button up takes its button along.
  void OnDisable() override {
    _planeNear = false;
    if (std::exchange(_offered, false)) Withdraw(*_minigameEnterButton);
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (other.HasTag(ConstantsPlanes::player)) _planeNear = true;
  }

  void OnTriggerExit(engine::Collider& other) override {
    if (other.HasTag(ConstantsPlanes::player)) _planeNear = false;
  }

  engine::Ref<engine::Object> _cameraTarget;
  float _minigameFov = 40;
  float _zoomDuration = 1;           // seconds
  engine::Vec2 _planeExitOffset{0};  // where the plane comes back, from the station
  engine::Ref<engine::Button> _minigameEnterButton, _minigameExitButton;
  std::vector<engine::Ref<engine::Object>> _sceneryShown;  // drawn behind the game, such as the far clouds
  engine::ActionEvent _onMinigameInit, _onMinigameExit;
  bool _isInMinigame = false;
  bool _planeNear = false;         // in the station's area
  bool _offered = false;           // the way in
  engine::Ref<StationView> _view;  // what is shown in the game, and shown again on coming back
  float _framedAspect = 0;
  engine::Tween _glide;
};
ENGINE_COMPONENT(MiniGameController);

void StationView::Describe(engine::Type<StationView>& type) {
  type.Field("area", &StationView::area, engine::Required).Action("Frame", &StationView::Frame);
}

engine::Rect StationView::Area() const { return engine::Transformed(area, Owner().WorldMatrix()); }

void StationView::Frame() {
  if (const auto station = Owner().GetInParents<MiniGameController>()) station->Frame(this, kGlideSeconds);
}

ENGINE_COMPONENT(StationView);

}  // namespace Kivo::Planes
