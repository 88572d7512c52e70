/*
 * Switches an island between its small drifting shape and the full-sized view with the boat
 * moored. Open and Close only claim or give up the shared `opened` reference and pass ComeForward
 * or GoBack to the photograph's flash, which carries out the change. ComeForward places the
 * island, then the boat, then the camera, since each step uses the one before; GoBack returns the
 * island to drifting and runs the action left by Close. While the view is open, OnFrame watches
 * for a new screen size.
 */
#include "boats/islands/island.h"

#include "boats/boat/boat_drag.h"
#include "boats/boat/boat_view.h"
#include "boats/camera/link_position_camera.h"
#include "boats/constants_boat.h"
#include "services/extended_methods.h"
#include "vehicles/photo/photograph.h"

namespace Game::Games::Boats {
namespace {

using Reusable::Photograph;
using Reusable::LinkPos::LinkPositionCamera;

constexpr float kOpenHeight = -1;
constexpr float kCloseZoom = 0.7f;
constexpr float kCloseZoomSeconds = 0.5f;
constexpr float kSinkingMass = 5;
constexpr float kSinkingSeconds = 2;
constexpr float kBoatMargin = 0.3f;  // between the moored boat and the edge of the view

}  // namespace

void Island::Describe(engine::Type<Island>& type) {
  type.Field("_farScale", &Island::_farScale)
      .Field("onOpen", &Island::onOpen)
      .Field("onClose", &Island::onClose)
      .Field("onOpenComplete", &Island::onOpenComplete)
      .Field("onCloseComplete", &Island::onCloseComplete)
      .Field("_onOpenOffset", &Island::_onOpenOffset)
      .Field("_cameraPosition", &Island::_cameraPosition, engine::Required)
      .Field("_boatPosition", &Island::_boatPosition, engine::Required)
      .Field("_rope", &Island::_rope)
      .Field("_islandOpenCameraZoomValue", &Island::_islandOpenCameraZoomValue)
      .Field("_cameraZoomValue", &Island::_cameraZoomValue)
      .Field("_cameraZoomDuration", &Island::_cameraZoomDuration)
      .Field("_frame", &Island::_frame)
      .Field("objects", &Island::objects, engine::Required)
      .Field("objectsMaxCount", &Island::objectsMaxCount)
      .Property("isOpen", [](const Island& island) { return opened.Get() == &island; })
      .Action("Open", &Island::Open)
      .Action("Close", static_cast<void (Island::*)()>(&Island::Close))
      .Action("CheckObjectsCount", &Island::CheckObjectsCount);
}
ENGINE_COMPONENT(Island);

void Island::OnCreate() {
  _collider = Get<engine::Collider>();
  _link = Get<Reusable::LinkPos::LinkPositionIsland>();
  // Must be read before the shrinking below, as both the open and the far size are reckoned from
  // it: an authored scale of 1.2 with a _farScale of 0.5 lies at 0.6.
  _initialScale = Owner().LocalScale();
  Owner().SetLocalScale(_initialScale * _farScale);
}

bool Island::IsMiniGame() const {
  // Instantiated copies carry "(Clone)" after their name, which is cut off before the comparison.
  // Where it is absent, find gives npos and substr keeps the whole name.
  const std::string& name = Owner().Name();
  return std::ranges::count(ConstantsBoat::miniGamesNames, name.substr(0, name.find("(Clone)"))) > 0;
}

void Island::Open() {
  if (opened) return;
  // Claimed before the flash, so a second Open while it runs is refused.
  opened = this;
  Photograph::instance->Flash({this, &Island::ComeForward});
}

void Island::Close() {
  if (opened != this) return;
  opened = nullptr;
  Photograph::instance->Flash({this, &Island::GoBack});
}

// One action is held at a time: a second call before the close replaces the first one's.
void Island::Close(engine::Listener<> action) {
  _action = std::move(action);
  Close();
}

void Island::CloseIsland() {
  if (opened) opened->Close();
}

void Island::SetDrifting(bool drifting) {
  if (_collider) _collider->SetEnabled(drifting);
  if (_link) _link->SetEnabled(drifting);
}

void Island::ComeForward() {
  onOpenAction.Dispatch();
  SetDrifting(false);
  onOpen.Dispatch();
  // The height is replaced, not added to: with the default offset of 0.5 the island ends at y =
  // -0.5, wherever it drifted. The x and z only shift by the offset.
  Owner().SetPosition(ExtendedMethods::WithY(Owner().Position(), kOpenHeight) + _onOpenOffset);
  Owner().SetLocalScale(_initialScale);

  BoatDrag& boat = *BoatDrag::instance;
  boat.StopBoatMove();
  // The boat has to be moored before FrameView, which measures the boat's picture where it now
  // lies.
  boat.Owner().SetPosition(_boatPosition->Position2D());
  FrameView(true);
  if (_rope) _rope->TieTo(boat.ropePosition);
  onOpenComplete.Dispatch();
}

// A screen that changes its shape while the island is open (a window resized) is framed again at once, unless the
// camera follows something of the game.
void Island::OnFrame() {
  // Empty until the first framing and again after GoBack, so a closed island stops here.
  if (!_framedScreen || *_framedScreen == engine::ScreenSize()) return;
  if (const auto camera = LinkPositionCamera::Instance; camera && !camera->target) FrameView(false);
}

// Shows the frame and the moored boat whole, whatever the shape of the screen.
void Island::FrameView(bool glide) {
  _framedScreen = engine::ScreenSize();
  LinkPositionCamera& camera = *LinkPositionCamera::Instance;
  engine::Vec2 centre = _cameraPosition->Position2D();
  float size = _cameraZoomValue;
  if (_frame.x != _frame.y) {
    // The frame is in the island's own units at full size. At x = 100 with a scale of 1.5, a frame
    // from -4 to 6 covers 94 to 109 in the world.
    float left = Owner().Position().x + _frame.x * _initialScale.x;
    float right = Owner().Position().x + _frame.y * _initialScale.x;
    if (const auto boat = BoatDrag::instance->Get<BoatView>()) {
      const engine::Rect drawn = boat->PictureBounds();
      left = std::min(left, drawn.min.x - kBoatMargin);
      right = std::max(right, drawn.max.x + kBoatMargin);
    }
    const auto framing = LinkPositionCamera::Fit(centre.x, size, camera.Aspect(), left, right);
    centre.x = framing.x;
    size = framing.size;
  }
  camera.SetTarget(centre);
  if (glide) {
    // The starting size grows in the same ratio as the final one, so the glide looks alike on each
    // screen: with 6.5 and 5, a fitted size of 6 starts from 7.8. _cameraZoomValue must not be
    // zero.
    camera.ZoomOut(_islandOpenCameraZoomValue * size / _cameraZoomValue, size, _cameraZoomDuration);
  } else {
    camera.ZoomOut(size, size, 0);
  }
}

void Island::GoBack() {
  _framedScreen.reset();
  onCloseAction.Dispatch();
  onClose.Dispatch();
  // Takes back the offset alone; the height stays at kOpenHeight, as the old one was not kept.
  Owner().Move(-_onOpenOffset);
  Owner().SetLocalScale(_initialScale * _farScale);
  if (_rope) _rope->TieTo(nullptr);

  BoatDrag::instance->LinkCamera(false);
  LinkPositionCamera::Instance->ZoomOut(kCloseZoom, kCloseZoomSeconds);

  SetDrifting(true);
  // Emptied before it runs, so the action can't run twice, and one that it sets for a later close
  // is not wiped out.
  std::exchange(_action, {})();
  onCloseComplete.Dispatch();
}

void Island::CheckObjectsCount() {
  // The limit itself is already too many: with the default of 10, the tenth object sends one down.
  // Each call picks a single object, at random.
  if (objects->ChildCount() < objectsMaxCount) return;
  engine::Object& surplus = objects->Child(engine::RandomRange(0, objects->ChildCount()));
  if (const auto body = surplus.Get<engine::Body>()) body->mass = kSinkingMass;
  engine::Destroy(surplus, kSinkingSeconds);
}

// Passes a click on its collider to whatever is bound.
class IslandsClick final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandsClick>& type) { type.Field("_onClick", &IslandsClick::_onClick); }

 private:
  void OnPressClick() override { _onClick.Dispatch(); }

  engine::ActionEvent _onClick;
};
ENGINE_COMPONENT(IslandsClick);

}  // namespace Game::Games::Boats
