#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// Every query sees the colliders as they are at the moment of the call, triggers included.
namespace engine {

// The colliders at a point or within an area, nearest z first. A touch picks the first of those at its point.
std::vector<Ref<Collider>> CollidersAt(Vec2 point, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> CollidersInCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> CollidersInBox(Vec2 centre, Vec2 size, float degrees = 0,
                                          LayerMask layers = LayerMask::All());

// The colliders that a camera's ray passes through, each tested in the plane of its own z, nearest first. This is the
// pick for a perspective camera, and the same as CollidersAt for an orthographic one.
std::vector<Ref<Collider>> CollidersOnSightLine(const Ray& ray, LayerMask layers = LayerMask::All());
// Those that a camera's ray passes within `reach` + `spread` x depth of, from its origin, each measured in the plane of
// its own z, nearest z first: what a fingertip, rather than a point, meets. A perspective camera's ray has a spread.
std::vector<Ref<Collider>> CollidersNearSightLine(const Ray& ray, float reach, float spread,
                                                  LayerMask layers = LayerMask::All());

struct Ray2 {
  Vec2 origin{0};
  Vec2 direction{0};  // of any length; zero finds only what lies at the origin
  float length = std::numeric_limits<float>::infinity();
};

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;
  float distance;  // 0 for a collider that the ray starts in
};

// One hit for each collider along the ray: by distance, then nearest z first.
std::vector<RayHit> CastRayAll(const Ray2& ray, LayerMask layers = LayerMask::All());
std::optional<RayHit> CastRay(const Ray2& ray, LayerMask layers = LayerMask::All());

}  // namespace engine
