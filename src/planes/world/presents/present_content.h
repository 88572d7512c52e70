#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/pointer/gestures.h"

namespace Kivo::Planes::Presents {

// Whether what is inside a present can be eaten.
class PresentEdibility final : public engine::Component {
 public:
  static void Describe(engine::Type<PresentEdibility>& type) { type.Field("IsEdible", &PresentEdibility::IsEdible); }

  bool IsEdible = true;
};

// A present in the sky: it appears, a finger touches it, and a moment later (or, untouched, after a while) it flies to
// the pilot, who eats it or shakes his head at it. Then it waits, hidden, to appear again.
class PresentContent final : public engine::Component {
 public:
  static void Describe(engine::Type<PresentContent>& type);

  void Appear();
  void TouchDown();
  void GivePresent();
  void OnGrabCompleted();  // the pilot is done with it
  void ResetPresent();
  void DestroyPresent();
  void SetComponentsState(bool enabled);
  void GuaranteedGiveDelayStart();

  bool PresentMoving() const { return _presentMoving; }
  bool Edible() const { return _edibility && _edibility->IsEdible; }
  bool Appeared() const { return _appeared; }

  engine::ActionEvent OnMoveToHero;

 private:
  static constexpr float kGrabDelay = 3;  // seconds from the touch

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  float _guaranteedGiveDelay = -1;  // seconds after appearing; 0 or less, never
  bool _presentMoving = false;
  engine::Ref<PresentEdibility> _edibility;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::DragGesture> _drag;
  engine::Tween _grabDelayTween, _guaranteedGiveTween;
  engine::Vec3 _initialScale{1}, _initialPosition{0};
  engine::Ref<engine::Object> _initialParent;
  bool _appeared = false;
};

}  // namespace Kivo::Planes::Presents
