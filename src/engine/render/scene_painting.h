#pragma once

#include "engine/render/painter.h"
#include "engine/scene/layers.h"

namespace engine {

// Culls, sorts and paints the renderers of all scenes that are on those layers.
void PaintWorld(Painter& painter, LayerMask layers);
// The same for the renderers that are overlays.
void PaintOverlays(Painter& painter);

}  // namespace engine
