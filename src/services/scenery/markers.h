#pragma once

#include "engine/scene/component.h"

// A place on a sand decoration where an island may stand.
class IslandSpawn final : public engine::Component {};
