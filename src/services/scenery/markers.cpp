/*
 * Makes IslandSpawn, a component without data or behaviour, known to the engine.
 */
#include "services/scenery/markers.h"

#include "engine/content/type.h"

ENGINE_COMPONENT(IslandSpawn);
