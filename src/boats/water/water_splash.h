#pragma once

#include "engine/content/type.h"

// Makes the splash on its object as big as the fall that caused it.
class WaterSplash final : public engine::Component {
 public:
  static void Describe(engine::Type<WaterSplash>& type);

  void SetSpeed(float value);

 private:
  float durationMin = 0.5f;
  float durationFactor = 0.1f;  // seconds of life for each unit of speed
  float burstFactor = 1;        // drops for each unit of speed
};
