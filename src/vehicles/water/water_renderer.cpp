/*
 * Registers the renderer as a component; its methods are defined in the header.
 */
#include "vehicles/water/water_renderer.h"

namespace Kivo::Water {
ENGINE_COMPONENT(WaterRenderer);
}
