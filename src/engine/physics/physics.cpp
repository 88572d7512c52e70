/*
 * Passes the runtime's three calls on to the one simulation; only the last needs the clock, for
 * its blend.
 */
#include "engine/physics/physics.h"

#include "engine/core/clock.h"
#include "engine/physics/solver/simulation.h"

namespace engine {

void BeginPhysicsSteps() { physics::TheSimulation().ShowTruePoses(); }

void StepPhysics() { physics::TheSimulation().Step(); }

void EndPhysicsSteps() { physics::TheSimulation().ShowBlendedPoses(PhysicsBlend()); }

}  // namespace engine
