/*
 * Scales a target object through a list of sizes, one tween after another, and calls back when the
 * whole sequence is done. OnCreate must run first, as it settles the target and the scale to
 * return to.
 */
#include "services/feedback/feedback_animation.h"

#include "engine/tween/tween.h"

namespace Kivo::Common {

void FeedbackAnimation::Describe(engine::Type<FeedbackAnimation>& type) {
  type.Field("_targetTransform", &FeedbackAnimation::_targetTransform)
      .Field("_scalePoints", &FeedbackAnimation::_scalePoints, engine::Required)
      .Field("_endWithStartScale", &FeedbackAnimation::_endWithStartScale)
      .Field("_feedbackEaseCurve", &FeedbackAnimation::_feedbackEaseCurve)
      .Field("_feedbackDuration", &FeedbackAnimation::_feedbackDuration, engine::Required)
      .Action("PlayFeedback", &FeedbackAnimation::Play);
}
ENGINE_COMPONENT(FeedbackAnimation);

void FeedbackAnimation::OnCreate() {
  if (!_targetTransform) _targetTransform = Owner();
  // Read once, before any pulse, so a pulse that is interrupted halfway can't pass its scale off
  // as the resting one.
  _startScale = _targetTransform->LocalScale();
}

void FeedbackAnimation::PlayFeedback(engine::Listener<> callback, const engine::Listener<>& onStart) {
  onStart();
  std::vector<engine::Vec3> scales = _scalePoints;
  if (_endWithStartScale) scales.push_back(_startScale);

  // The old sequence is killed before the new one is built, or both would drive the same scale.
  _feedbackSequence.Kill();
  _feedbackSequence = engine::Sequence(this);
  for (const engine::Vec3& scale : scales) {
    // The steps share the duration equally: 0.3 seconds with two points and the start scale gives
    // three steps of 0.1.
    _feedbackSequence.Append(engine::tween::Scale(*_targetTransform, scale, _feedbackDuration / scales.size()));
  }
  _feedbackSequence.SetEase(_feedbackEaseCurve).OnComplete(std::move(callback));
}

}  // namespace Kivo::Common
