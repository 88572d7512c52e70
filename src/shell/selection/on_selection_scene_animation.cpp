/*
 * Saves the object's local pose on enabling, starts endless move and rotate tweens, and switches
 * the listed animators on; disabling kills the tweens and puts the pose back. The pose has to be
 * saved before the first turn, as Move and OnDisable both build on it.
 */
#include "shell/selection/on_selection_scene_animation.h"

#include "engine/tween/tween.h"

namespace Kivo::Common::SceneSelection {

void OnSelectionSceneAnimation::Describe(engine::Type<OnSelectionSceneAnimation>& type) {
  using Self = OnSelectionSceneAnimation;
  type.Field("_animators", &Self::_animators)
      .Field("_parameters", &Self::_parameters)
      .Field("_moveOffset", &Self::_moveOffset)
      .Field("_moveTime", &Self::_moveTime)
      .Field("_moveEaseType", &Self::_moveEaseType)
      .Field("_moveLoopType", &Self::_moveLoopType)
      .Field("_rotation", &Self::_rotation)
      .Field("_rotationTime", &Self::_rotationTime)
      .Field("_rotationEaseType", &Self::_rotationEaseType)
      .Field("_rotationLoopType", &Self::_rotationLoopType);
}
ENGINE_COMPONENT(OnSelectionSceneAnimation);

void OnSelectionSceneAnimation::OnEnable() {
  _initialPosition = Owner().LocalPosition();
  _initialRotation = Owner().LocalEuler();
  // From a start angle of 0, a _rotation of 5 first turns the object to -5, and the tween then
  // takes it to 5.
  Owner().SetLocalEuler(Owner().LocalEuler() - _rotation);
  if (_rotationTime > 0) Rotate();
  if (_moveTime > 0) Move();
  SetAnimatorsState(true);
}

void OnSelectionSceneAnimation::OnDisable() {
  // The tweens go first; a live one would move the object away from the restored pose.
  KillAllTweens();
  Owner().SetLocalPosition(engine::Vec3(_initialPosition, 0));
  Owner().SetLocalEuler({_initialRotation, 0});
}

void OnSelectionSceneAnimation::KillAllTweens() {
  _moveTween.Kill();
  _rotateTween.Kill();
}

void OnSelectionSceneAnimation::Rotate() {
  _rotateTween = engine::tween::LocalRotate(Owner(), _rotation, _rotationTime)
                     .SetEase(_rotationEaseType)
                     .SetLoops(engine::kForever, _rotationLoopType);
}

void OnSelectionSceneAnimation::Move() {
  // At y 10 with an offset of 2, a Yoyo loop goes between 10 and 12.
  _moveTween = engine::tween::LocalMove(Owner(), engine::Vec3(_initialPosition + _moveOffset, 0), _moveTime)
                   .SetEase(_moveEaseType)
                   .SetLoops(engine::kForever, _moveLoopType);
}

void OnSelectionSceneAnimation::SetAnimatorsState(bool value) {
  for (const auto& animator : _animators) {
    if (!animator) {
      engine::LogError("Animator not found. Script disabled: {}", Owner().Name());
      // The loop ends at the first empty entry: animators before it are already switched on, those
      // after it are not touched.
      return SetEnabled(false);
    }
    animator->SetEnabled(value);
    StartAnimation(*animator);
  }
}

void OnSelectionSceneAnimation::StartAnimation(engine::Animator& animator) const {
  for (const engine::AnimatorParameter& parameter : animator.Parameters()) {
    if (std::ranges::find(_parameters, parameter.name) == _parameters.end()) continue;
    // A flag at 0 becomes true and one at any other value false; a listed parameter that is
    // neither flag nor trigger is left alone.
    if (parameter.type == engine::ParameterType::Bool) animator.SetBool(parameter.name, parameter.value == 0);
    if (parameter.type == engine::ParameterType::Trigger) animator.SetTrigger(parameter.name);
  }
}

}  // namespace Kivo::Common::SceneSelection
