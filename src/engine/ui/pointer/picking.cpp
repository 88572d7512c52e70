#include "engine/ui/pointer/picking.h"

#include <algorithm>

#include "engine/physics/queries.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
namespace {

float DepthOf(const Collider& collider) { return collider.Owner().Position().z; }

bool IsSurface(const Collider& collider, const Camera& camera) {
  const Rect seen = camera.VisibleArea(DepthOf(collider)), bounds = collider.WorldBounds();
  const Vec2 shared = glm::max(glm::min(bounds.max, seen.max) - glm::max(bounds.min, seen.min), Vec2(0));
  return shared.x * shared.y > seen.Width() * seen.Height() / 2;
}

template <class Handler>
bool Handles(const Object& object) {
  return std::ranges::any_of(object.Components(), [](Component* component) {
    return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component);
  });
}

// Whether the object or one above it has an enabled component of that kind.
template <class Handler>
bool HandledAbove(const Object* object) {
  for (; object; object = object->Parent().Get()) {
    if (Handles<Handler>(*object)) return true;
  }
  return false;
}

}  // namespace

bool CanvasKeepsFinger(Vec2 screenPoint) {
  for (const Ref<Canvas>& canvas : CanvasesFromFront()) {
    if (!canvas->IsOverlay() && canvas->sortingLayer < SortingLayer()) continue;  // behind the world
    if (const Ref<Graphic> graphic = canvas->GraphicAt(screenPoint)) {
      const Object* owner = &graphic->Owner();
      return HandledAbove<IPressHandler>(owner) || HandledAbove<IClickHandler>(owner) ||
             !HandledAbove<IDragHandler>(owner);
    }
  }
  return false;
}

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

std::vector<Ref<Collider>> CollidersUnderFinger(Vec2 screenPoint, LayerMask layers, const TakesFinger& takes) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || CanvasKeepsFinger(screenPoint)) return {};
  const Ray ray = camera->ScreenRay(screenPoint);
  std::vector<Ref<Collider>> under = CollidersOnSightLine(ray, layers);
  // None that the camera leaves undrawn, and no trigger that takes no finger: a zone that only feels what comes near,
  // such as where a shoal waits for the boat, lets the finger through to the fish and the birds in it.
  std::erase_if(under, [&](const Ref<Collider>& each) {
    return !camera->Draws(each->Owner()) || (each->IsTrigger() && !takes(*each));
  });
  const auto isThing = [&](const Collider& collider) { return takes(collider) && !IsSurface(collider, *camera); };
  // A thing under the finger comes before a surface that it takes too, even one nearer the camera: a bird on a buoy
  // before the sea's own wide box.
  std::ranges::stable_partition(under,
                                [&](const Ref<Collider>& each) { return !takes(*each) || !IsSurface(*each, *camera); });
  std::vector<Rect> thingsUnder;
  std::vector<Ref<Collider>> holdersUnder;
  for (const Ref<Collider>& each : under) {
    if (isThing(*each)) thingsUnder.push_back(each->WorldBounds()), holdersUnder.push_back(each);
  }
  // A thing under the finger keeps it, unless a thing within reach lies on it, as a fish in its pond: all of that
  // thing, since a thing of many pieces, such as a car whose pictures each take the finger, lies where all of them do.
  // A part of the thing under the finger that lies behind it, such as the goods of an island far off behind the
  // island's own box, is that thing's and takes nothing; a thing in a boat's hold, before the boat, is still reached.
  const auto liesOnAllUnder = [&](const Collider& collider) {
    const Object& thing = collider.Owner();
    if (std::ranges::any_of(holdersUnder, [&](const Ref<Collider>& holder) {
          return &thing != &holder->Owner() && thing.IsWithin(holder->Owner()) && DepthOf(collider) > DepthOf(*holder);
        }))
      return false;
    Rect bounds = collider.WorldBounds();
    for (const Ref<Collider>& piece : collider.Owner().GetAll<Collider>()) {
      if (piece->IsEnabled()) bounds = bounds.Including(piece->WorldBounds());
    }
    return std::ranges::all_of(thingsUnder, [&](const Rect& each) {
      return each.Contains(bounds.min) && each.Contains(bounds.max) && each.Width() * each.Height() > 0;
    });
  };

  // The reach, in the world, grows with the depth as the view does.
  const float reach = 2 * kFingerReach * camera->HalfHeightAt(0);
  const float spread = 2 * kFingerReach * (camera->HalfHeightAt(1) - camera->HalfHeightAt(0));
  Ref<Collider> nearest;
  float nearestShare = 0;  // of the reach at its depth
  for (const Ref<Collider>& each : CollidersNearSightLine(ray, reach, spread, layers)) {
    const float z = DepthOf(*each);
    const Vec2 seen(ray.AtDepth(z));
    const float share = Distance(each->ClosestPoint(seen), seen) / std::max(reach + spread * (z - ray.origin.z), 1e-6f);
    if ((!nearest || share < nearestShare) && share > 0 && camera->Draws(each->Owner()) && isThing(*each) &&
        liesOnAllUnder(*each)) {
      nearest = each, nearestShare = share;
    }
  }
  if (nearest) under.insert(under.begin(), nearest);
  return under;
}

bool IsOverUi(Vec2 screenPoint) {
  return std::ranges::any_of(CanvasesFromFront(),
                             [&](const Ref<Canvas>& canvas) { return bool(canvas->GraphicAt(screenPoint)); });
}

}  // namespace engine
