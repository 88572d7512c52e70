#pragma once

#include "engine/content/type.h"

namespace engine {

// The place from which positional sounds are heard. Of several, the one enabled last counts; with none, the
// main camera listens.
class AudioListener final : public Component {
 public:
  static void Describe(Type<AudioListener>& type) { type.StepOrder(kEngineStepOrder); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Muffles the sources on its object or, on the listener's object, everything.
class AudioLowPassFilter final : public Component {
 public:
  static constexpr float kOpen = 22000;  // Hz

  static void Describe(Type<AudioLowPassFilter>& type) {
    type.StepOrder(kEngineStepOrder).Field("cutoff", &AudioLowPassFilter::_cutoff);
  }

  float Cutoff() const { return _cutoff; }
  void SetCutoff(float hz) { _cutoff = hz; }

 private:
  float _cutoff = kOpen;
};

}  // namespace engine
