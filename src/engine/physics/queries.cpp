/*
 * Finds the colliders at a point, in an area or along a ray. Each query gives Find a world
 * rectangle and an exact test; Find syncs the simulation, collects candidates from the trees of
 * solids and triggers, and sorts those that pass by z and then by serial. Proxies stay internal,
 * and callers get references to the colliders. Ray casts sort once more, by distance.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/simulation.h"

namespace engine {
namespace {

using physics::ColliderProxy;
using physics::IsSane;
using physics::ToB2;

constexpr float kLongestRay = 1e4f;

float DepthOf(const ColliderProxy* proxy) { return proxy->Source().Owner().Position().z; }

// The colliders near an area that pass the test, nearest z first, and then oldest first.
template <class Test>
std::vector<ColliderProxy*> Find(const Rect& area, LayerMask layers, Test test) {
  std::vector<ColliderProxy*> found;
  if (!IsSane(area.min) || !IsSane(area.max)) return found;
  physics::Simulation& simulation = physics::TheSimulation();
  // Objects may have moved since the last step, so the trees and frames are brought up to date
  // before the search.
  simulation.Sync();
  const auto visit = [&](ColliderProxy& proxy) {
    // The trees also report colliders that only come close, so the test has the last word.
    if (layers.Contains(proxy.Source().Owner().Layer()) && test(proxy)) found.push_back(&proxy);
  };
  simulation.solids.ForEachNear({ToB2(area.min), ToB2(area.max)}, visit);
  simulation.triggers.ForEachNear({ToB2(area.min), ToB2(area.max)}, visit);
  std::ranges::sort(found, {}, [](const ColliderProxy* proxy) { return std::pair{DepthOf(proxy), proxy->Serial()}; });
  return found;
}

std::vector<Ref<Collider>> CollidersOf(const std::vector<ColliderProxy*>& proxies) {
  std::vector<Ref<Collider>> colliders;
  for (const ColliderProxy* proxy : proxies) colliders.emplace_back(proxy->Source());
  return colliders;
}

std::vector<Ref<Collider>> CollidersIn(const physics::Shape& shape, Vec2 centre, LayerMask layers) {
  // An empty shape has no bounds to search with, so the query becomes one for the point at its
  // centre.
  if (shape.IsEmpty()) return CollidersAt(centre, layers);
  const b2AABB bounds = shape.Bounds(physics::kWorldFrame);
  return CollidersOf(Find({physics::FromB2(bounds.lowerBound), physics::FromB2(bounds.upperBound)}, layers,
                          [&](const ColliderProxy& proxy) { return proxy.Overlaps(shape, physics::kWorldFrame); }));
}

}  // namespace

std::vector<Ref<Collider>> CollidersAt(Vec2 point, LayerMask layers) {
  return CollidersOf(Find({point, point}, layers, [&](const ColliderProxy& proxy) { return proxy.Contains(point); }));
}

std::vector<Ref<Collider>> CollidersInCircle(Vec2 centre, float radius, LayerMask layers) {
  physics::Shape circle;
  circle.AddCircle(centre, radius);
  return CollidersIn(circle, centre, layers);
}

std::vector<Ref<Collider>> CollidersInBox(Vec2 centre, Vec2 size, float degrees, LayerMask layers) {
  // Half the box's extents, turned with it. Combined below, they give the corners anticlockwise
  // for a positive size.
  const Vec2 right = Rotated({size.x / 2, 0}, degrees);
  const Vec2 up = Rotated({0, size.y / 2}, degrees);
  physics::Shape box;
  box.AddConvex(Polygon{centre - right - up, centre + right - up, centre + right + up, centre - right + up});
  return CollidersIn(box, centre, layers);
}

std::vector<Ref<Collider>> CollidersOnSightLine(const Ray& ray, LayerMask layers) {
  // Covers the ray's path across the xy plane down to the farthest depth. For a slanted ray this
  // is far more than it meets, hence the test of each collider at its own z.
  const Rect shadow = Rect{ray.origin, ray.origin}.Including(Vec2(ray.AtDepth(ray.origin.z + kLongestRay)));
  return CollidersOf(Find(shadow, layers, [&](const ColliderProxy& proxy) {
    return DepthOf(&proxy) >= ray.origin.z && proxy.Contains(ray.AtDepth(DepthOf(&proxy)));
  }));
}

std::vector<Ref<Collider>> CollidersNearSightLine(const Ray& ray, float reach, float spread, LayerMask layers) {
  const auto reachAt = [&](float z) { return reach + spread * (z - ray.origin.z); };
  const float farthest = ray.origin.z + kLongestRay;
  const Rect shadow = Rect{ray.origin, ray.origin}.Including(Vec2(ray.AtDepth(farthest)));
  // The reach changes linearly with depth, so it is greatest at one of the ends. A reach of 0.1
  // with a spread of 0.5 gives 0.1 at the origin and 5000.1 at the far end, and the larger widens
  // the search.
  const Vec2 margin(std::max(reachAt(ray.origin.z), reachAt(farthest)));
  return CollidersOf(Find({shadow.min - margin, shadow.max + margin}, layers, [&](const ColliderProxy& proxy) {
    const float z = DepthOf(&proxy);
    const Vec2 seen(ray.AtDepth(z));
    return z >= ray.origin.z && Distance(proxy.ClosestPoint(seen), seen) <= reachAt(z);
  }));
}

std::vector<RayHit> CastRayAll(const Ray2& ray, LayerMask layers) {
  const Vec2 direction = Normalized(ray.direction);
  // The default infinite length would put the end at infinity, so it is cut to 1e4 units.
  const float length = Clamp(ray.length, 0, kLongestRay);
  const Vec2 end = ray.origin + direction * length;
  if (!IsSane(end)) return {};

  std::vector<RayHit> hits;
  const Rect area = Rect{ray.origin, ray.origin}.Including(end);
  // The test lets everything through, because the cast below also has to yield a fraction and a
  // normal.
  for (const ColliderProxy* proxy : Find(area, layers, [](const ColliderProxy&) { return true; })) {
    // A ray that starts inside counts as an immediate hit, with a normal that faces back along the
    // ray.
    if (proxy->Contains(ray.origin)) {
      hits.push_back({proxy->Source(), ray.origin, -direction, 0});
    } else if (const auto hit = proxy->CastRay(ray.origin, end)) {
      // The fraction is of the way from origin to end: 0.25 of a ray of length 8 is a distance of
      // 2.
      const float distance = hit->fraction * length;
      hits.push_back({proxy->Source(), ray.origin + direction * distance, hit->normal, distance});
    }
  }
  // Must be stable, so that hits at equal distance keep the order by z and serial from Find.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> CastRay(const Ray2& ray, LayerMask layers) {
  const std::vector<RayHit> hits = CastRayAll(ray, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace engine
