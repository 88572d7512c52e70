#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/tween/tween_handle.h"

namespace Kivo::Common::SceneSelection {

// Keeps a vehicle that waits to be chosen rocking and bobbing, and switches its own animations on.
class OnSelectionSceneAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<OnSelectionSceneAnimation>& type);

  void KillAllTweens();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Rotate();
  void Move();
  void SetAnimatorsState(bool value);
  void StartAnimation(engine::Animator& animator) const;

  std::vector<engine::Ref<engine::Animator>> _animators;
  std::vector<std::string> _parameters;  // flags to turn over and triggers to set
  engine::Vec2 _moveOffset{0};
  float _moveTime = 0;  // seconds each way; 0 for no motion
  engine::Ease _moveEaseType = engine::Ease::Linear;
  engine::LoopType _moveLoopType = engine::LoopType::Yoyo;
  engine::Vec3 _rotation{0};  // degrees to either side
  float _rotationTime = 0;
  engine::Ease _rotationEaseType = engine::Ease::Linear;
  engine::LoopType _rotationLoopType = engine::LoopType::Yoyo;

  engine::Vec2 _initialPosition{0};
  engine::Vec2 _initialRotation{0};
  engine::Tween _moveTween;
  engine::Tween _rotateTween;
};

}  // namespace Kivo::Common::SceneSelection
