/*
 * Sets a line's width at once or over time, and can bring back the width it had at creation.
 */
#include "planes/vehicle/plane_line_renderer.h"

#include "engine/tween/tween.h"

namespace Kivo::Planes::Outdoor {

void PlaneLineRenderer::Describe(engine::Type<PlaneLineRenderer>& type) {
  type.Field("_lineRenderer", &PlaneLineRenderer::_lineRenderer)
      .Field("_pointWidthMultiplier", &PlaneLineRenderer::_pointWidthMultiplier);
}

void PlaneLineRenderer::OnCreate() {
  if (_lineRenderer) _initialWidthMultiplier = _lineRenderer->width;
}

void PlaneLineRenderer::SetWidth(float width) {
  if (_lineRenderer) _lineRenderer->width = width;
}

void PlaneLineRenderer::TweenWidth(float scale, float duration) {
  // The earlier tween has to end first, or two would write the same width in each frame.
  _tweener.Kill();
  if (_lineRenderer) _tweener = engine::tween::Field(_lineRenderer, _lineRenderer->width, scale, duration);
}

ENGINE_COMPONENT(PlaneLineRenderer);

}  // namespace Kivo::Planes::Outdoor
