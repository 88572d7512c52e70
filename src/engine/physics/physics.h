#pragma once

#include "engine/core/math.h"

namespace engine {

inline constexpr Vec2 kGravity{0, -9.81f};

// The runtime's three calls. Between frames objects are shown at blended poses; for the physics steps they are put back
// where their bodies really are.
void BeginPhysicsSteps();
void StepPhysics();
void EndPhysicsSteps();

}  // namespace engine
