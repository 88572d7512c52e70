#pragma once

#include "engine/engine.h"
#include "engine/render/sorting.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/graphic.h"

namespace OrvelCore::UI {

enum class ScreenShowType { Move, Scale };

// A popup or a page: a backdrop that fades, and a panel that slides or grows into view.
class BaseScreen : public engine::Component {
 public:
  static void Describe(engine::Type<BaseScreen>& type);

  // For the ScreenController, which activates the object first. Hiding ends by deactivating it.
  void Show();
  void Hide();

  bool IsThroughParentGate() const { return _isThroughParentGate; }
  bool NeedConnectionCheckout() const { return _needConnectionCheckout; }
  bool AllowProcessBackButton() const { return _allowProcessBackButton; }
  engine::SortingLayer SortingLayer() const { return _sortingLayer; }

 protected:
  virtual void OnAwakened() {}
  virtual void OnShow() {}  // after the animation has begun
  virtual void OnHide() {}
  virtual void OnShowVisualization();
  virtual void OnHideVisualization();

 private:
  void OnCreate() final;

  void FadeScreen(float to, float duration);
  engine::Tween MoveContent(engine::Vec3 toPosition, float moveDuration);
  engine::Tween ScaleContent(engine::Vec3 toScale, float scaleDuration);

  engine::SortingLayer _sortingLayer;
  ScreenShowType _showType = ScreenShowType::Move;
  engine::Ref<engine::CanvasGroup> _fadeScreen;
  engine::Ref<engine::RectTransform> _content;
  engine::Vec3 _hidePosition{0, -2048, 0};
  engine::Vec3 _showPosition{0};
  float _showDuration = 0.3f;
  float _hideDuration = 0.3f;
  bool _isThroughParentGate = false;
  bool _needConnectionCheckout = false;
  bool _allowProcessBackButton = true;

  engine::Vec3 _initialScale{1};
  engine::Tween _moveTweener;
  engine::Tween _scaleTweener;
  engine::Tween _fadeTweener;
};

}  // namespace OrvelCore::UI
