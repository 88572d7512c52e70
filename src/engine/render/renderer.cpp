/*
 * Tells renderers when they come into or leave the cameras' sight. Enabling and disabling keep a
 * shared list of renderers, in which each one remembers its own index. UpdateVisibility compares
 * that list with the view of each camera, and sends the changes through SetVisible only after the
 * reading is done.
 */
#include "engine/render/renderer.h"

#include "engine/content/type.h"
#include "engine/core/service.h"
#include "engine/render/camera/camera.h"

namespace engine {
namespace {

struct EnabledRenderers {
  std::vector<Renderer*> list;
};

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
  type.Base<Sorted>()
      .Field("maskInteraction", &Renderer::maskInteraction)
      .Field("material", &Renderer::material)
      .Property("visible", &Renderer::IsVisible);
}

Material& Renderer::OwnMaterial() {
  // Assigning another material later makes the two differ, so the next call copies that one
  // afresh. With no material the copy starts from a default one.
  if (!material || material != _ownMaterial) {
    material = _ownMaterial = material ? MakeAsset<Material>(*material) : MakeAsset<Material>();
  }
  return *material;
}

void Renderer::OnEnable() {
  std::vector<Renderer*>& enabled = Service<EnabledRenderers>().list;
  _place = enabled.size();
  enabled.push_back(this);
}

void Renderer::OnDisable() {
  std::vector<Renderer*>& enabled = Service<EnabledRenderers>().list;
  // The last renderer fills the gap, so the list's order is not kept: disabling A in [A, B, C]
  // leaves [C, B], with C's index now 0. If this is the last one, both assignments change nothing.
  enabled.back()->_place = _place;
  enabled[_place] = enabled.back();
  enabled.pop_back();
  // UpdateVisibility no longer finds it in the list, so the farewell callback has to be sent here.
  SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
  if (std::exchange(_visible, visible) == visible) return;
  Owner().Send(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
}

Rect Transformed(const Rect& area, const Mat4& transform) {
  // Adds up how far each turned side reaches along x and y. A 2 by 1 box turned by 90 degrees
  // gives (0, 2) + (1, 0), so 1 by 2.
  const Vec2 size = glm::abs(Vec2(transform[0]) * area.Width()) + glm::abs(Vec2(transform[1]) * area.Height());
  return Rect::Around(transform * Vec4(area.Center(), 0, 1), size);
}

void UpdateVisibility() {
  std::vector<std::pair<View, LayerMask>> views;
  for (const Camera* camera : Camera::All())
    views.emplace_back(camera->ViewOf(camera->PixelSize()), camera->cullingMask);

  // The callbacks may enable and disable renderers, so they wait until the list has been read.
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  for (Renderer* renderer : Service<EnabledRenderers>().list) {
    bool seen = renderer->IsOverlay();
    if (!seen && !views.empty()) {
      const Rect bounds = renderer->WorldBounds();
      seen = std::ranges::any_of(views, [&](const auto& view) {
        return view.second.Contains(renderer->Owner().Layer()) && view.first.Sees(bounds, renderer->Depth());
      });
    }
    if (seen != renderer->_visible) changes.emplace_back(renderer, seen);
  }
  for (const auto& [renderer, seen] : changes) {
    // An earlier callback may have destroyed or disabled this renderer. Marking a disabled one
    // visible would leave it so, as it is off the list.
    if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(seen);
  }
}

}  // namespace engine
