#pragma once

#include <span>

#include "engine/render/painter.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {

// Culls, sorts and paints the renderers of all scenes that are on those layers; of those under `only` alone when it
// names any object.
void PaintWorld(Painter& painter, LayerMask layers, std::span<const Ref<Object>> only = {});
// The same for the renderers that are overlays.
void PaintOverlays(Painter& painter);

}  // namespace engine
