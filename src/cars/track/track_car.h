#pragma once

#include "engine/engine.h"
#include "engine/physics/body.h"

namespace Roadvale::TrackCar {

// The car that the child drives, while there is one.
engine::Ref<engine::Object> Car();
engine::Ref<engine::Body> Body();
engine::Vec2 Velocity();  // zero without a car
bool IsDragged();         // held up by a finger

}  // namespace Roadvale::TrackCar
