#include "engine/ui/pointer/picking.h"

#include "engine/physics/queries.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

std::vector<Ref<Object>> PickAll(Vec2 screenPoint) {
  std::vector<Ref<Object>> objects;
  if (const Ref<Camera> camera = Camera::Main()) {
    for (const Ref<Collider>& collider : CollidersOnSightLine(camera->ScreenRay(screenPoint), PickedLayers())) {
      if (camera->Draws(collider->Owner())) objects.emplace_back(collider->Owner());
    }
  }
  return objects;
}

Ref<Object> Pick(Vec2 screenPoint) {
  const std::vector<Ref<Object>> objects = PickAll(screenPoint);
  return objects.empty() ? nullptr : objects.front();
}

bool IsOverUi(Vec2 screenPoint) {
  return std::ranges::any_of(CanvasesFromFront(),
                             [&](const Ref<Canvas>& canvas) { return bool(canvas->GraphicAt(screenPoint)); });
}

}  // namespace engine
