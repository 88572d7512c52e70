#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"

namespace Kivo::Common {

// The squash and stretch with which a button answers a tap.
class FeedbackAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<FeedbackAnimation>& type);

  // A pulse that is still running is dropped, with its callback.
  void PlayFeedback(engine::Listener<> callback = {}, const engine::Listener<>& onStart = {});
  float Duration() const { return _feedbackDuration; }  // seconds

 private:
  void OnCreate() override;
  void Play() { PlayFeedback(); }

  engine::Ref<engine::Object> _targetTransform;  // its own object by default
  std::vector<engine::Vec3> _scalePoints;
  bool _endWithStartScale = false;
  engine::Curve _feedbackEaseCurve;  // over the whole pulse
  float _feedbackDuration = 0;       // seconds
  engine::Vec3 _startScale{1};
  engine::Sequence _feedbackSequence;
};

}  // namespace Kivo::Common
