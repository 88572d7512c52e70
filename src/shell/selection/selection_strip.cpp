/*
 * Fits the selection strip to the screen and keeps the world's layers in step with the scrolled
 * content. SelectionScroll places the camera, sizes the content and hands it to LayersWithOffset,
 * which notes its resting place and asks MoveScrollTarget to scroll to the vehicle chosen last.
 * From then on Move turns the content's distance from rest into a shift of each layer. The layers'
 * own starting places must be known before that, which is why the fitting waits for the end of the
 * frame.
 */
#include "shell/selection/selection_strip.h"

#include "engine/tween/tween.h"
#include "services/extended_methods.h"
#include "shell/scroll/scroll_corners_snap.h"
#include "shell/world_view.h"

namespace Kivo::Common::SceneSelection {

void LayersWithOffset::OffsetLayers::Describe(engine::Type<OffsetLayers>& type) {
  type.Field("transform", &OffsetLayers::transform, engine::Required).Field("power", &OffsetLayers::power);
}

void LayersWithOffset::Describe(engine::Type<LayersWithOffset>& type) {
  type.Field("_offsetLayers", &LayersWithOffset::_offsetLayers).Action("Move", &LayersWithOffset::Move);
}
ENGINE_COMPONENT(LayersWithOffset);

void LayersWithOffset::OnStart() {
  for (OffsetLayers& layer : _offsetLayers) layer.startPosition = layer.transform->Position().x;
}

void LayersWithOffset::SetupTarget(engine::Object& target) {
  _targetTransform = target;
  _startTargetPos = target.Position().x;
  // Puts the layers back at their starting places first, since MoveToTarget measures where the
  // chosen object stands on the screen and takes that as its place at rest.
  UpdateLayersOffset(0);
  Get<MoveScrollTarget>()->MoveToLastPressedObject(target);
}

void LayersWithOffset::Move() {
  if (_targetTransform) UpdateLayersOffset(_targetTransform->Position().x - _startTargetPos);
}

void LayersWithOffset::UpdateLayersOffset(float offset) {
  // Counted from the start and not from the last step, so errors do not add up: a layer that began
  // at 10 with power 0.5 stands at 6 when the content has gone -8.
  for (const OffsetLayers& layer : _offsetLayers)
    ExtendedMethods::SetPositionX(*layer.transform, layer.startPosition + layer.power * offset);
}

void MoveScrollTarget::Describe(engine::Type<MoveScrollTarget>& type) {
  type.StepOrder(100)
      .Field("_objects", &MoveScrollTarget::_objects)
      .Field("_ease", &MoveScrollTarget::_ease)
      .Field("_duration", &MoveScrollTarget::_duration);
}
ENGINE_COMPONENT(MoveScrollTarget);

void MoveScrollTarget::MoveToLastPressedObject(engine::Object& content) {
  if (lastSelectedObject.empty()) return;
  _targetTransform = content.Get<engine::RectTransform>();
  for (int i = 0; i < std::ssize(_objects); ++i) {
    if (_objects[i]->Name() == lastSelectedObject) MoveToTarget(i);
  }
}

void MoveScrollTarget::MoveToTarget(int idObject) {
  const float screenWidth = engine::ScreenSize().x;
  const float beyondMiddle = shell::ScreenX(*_objects.at(idObject)) - screenWidth / 2;
  // The content stops at its right end. On a screen 1000 wide with content of 3000, an object at
  // 1800 asks for a way of 1300, and one at 2900 asks for 2400 but gets 2000. An object at 400
  // gives -100, and nothing moves.
  const float way = std::min(beyondMiddle, _targetTransform->Size().x - screenWidth);
  if (way <= 0) return;
  _moveTween.Kill();
  _moveTween = engine::tween::AnchoredMoveX(*_targetTransform, -way, _duration)
                   .SetEase(_ease)
                   .OnUpdate(Get<LayersWithOffset>(), &LayersWithOffset::Move);
}

// Fits the camera, the corners and the scroll view's length to the screen, and again when a window is resized.
class SelectionScroll final : public engine::Component {
 public:
  static void Describe(engine::Type<SelectionScroll>& type) {
    type.Field("_content", &SelectionScroll::_content, engine::Required)
        .Field("_leftEdge", &SelectionScroll::_leftEdge, engine::Required)
        .Field("_rightEdge", &SelectionScroll::_rightEdge, engine::Required)
        .Field("_layersWithOffset", &SelectionScroll::_layersWithOffset, engine::Required)
        .Field("_scrollCornersSnap", &SelectionScroll::_scrollCornersSnap, engine::Required);
  }

  void MoveCameraToLeftBorder() const {
    ExtendedMethods::SetPositionX(engine::Camera::Main()->Owner(), _leftEdge->Position().x + shell::View().Width() / 2);
  }
  float GetContentWidth() const { return shell::ScreenX(*_rightEdge) - shell::ScreenX(*_leftEdge); }

 private:
  void OnStart() override { Start(FitScreen()); }

  engine::Routine FitScreen() {
    while (true) {
      MoveCameraToLeftBorder();
      co_await engine::EndOfFrame();  // every start step has run, and the canvas has followed the camera
      _scrollCornersSnap->SnapToCorners();
      _content->SetSizeDelta({GetContentWidth(), 0});
      _content->SetAnchoredPosition({0, 0});
      _layersWithOffset->SetupTarget(_content->Owner());
      // The size is captured when the wait begins, so any later change of width or height runs the
      // whole fitting again.
      co_await engine::Until([fitted = engine::ScreenSize()] { return engine::ScreenSize() != fitted; });
    }
  }

  engine::Ref<engine::RectTransform> _content;
  engine::Ref<engine::Object> _leftEdge;  // the strip's ends, in the world
  engine::Ref<engine::Object> _rightEdge;
  engine::Ref<LayersWithOffset> _layersWithOffset;
  engine::Ref<OrvelCore::Scroll::ScrollCornersSnap> _scrollCornersSnap;
};
ENGINE_COMPONENT(SelectionScroll);

}  // namespace Kivo::Common::SceneSelection
