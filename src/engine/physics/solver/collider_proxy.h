#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_fixture.h>

#include "engine/physics/collider.h"
#include "engine/physics/solver/collider_tree.h"
#include "engine/physics/solver/pose.h"
#include "engine/physics/solver/shape.h"

namespace engine::physics {

// An enabled Collider in the solver: its shape, its leaf in a tree and, if it is solid, its fixtures.
class ColliderProxy final {
 public:
  explicit ColliderProxy(Collider& collider);
  ~ColliderProxy();
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  static ColliderProxy& Of(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
  }
  static ColliderProxy* Of(const Collider& collider) { return collider._proxy.get(); }

  Collider& Source() const { return _collider; }
  std::uint32_t Serial() const { return _serial; }  // grows with each collider enabled; gives events a fixed order
  BodyProxy* Carrier() const { return _carrier; }

  void MarkStale() { _isStale = true; }
  void Refilter();
  // Follows the object and its body. The bodies must be in sync first.
  void Sync();
  // Takes it out of the solver until the next Sync.
  void Unmount();

  bool MayTouch(const ColliderProxy& other) const;
  bool IsEmpty() const { return _shape.IsEmpty(); }
  const b2AABB& Bounds() const { return _bounds; }
  bool Contains(Vec2 point) const { return _shape.Contains(_frame, point); }
  Vec2 ClosestPoint(Vec2 point) const { return _shape.ClosestPoint(_frame, point); }
  bool Overlaps(const Shape& shape, const b2Transform& frame) const { return _shape.Overlaps(_frame, shape, frame); }
  bool Overlaps(const ColliderProxy& other) const { return Overlaps(other._shape, other._frame); }
  std::optional<Shape::RayHit> CastRay(Vec2 from, Vec2 to) const { return _shape.CastRay(_frame, from, to); }

  // The way that a chain's end points in the world, if the fixture is one.
  std::optional<Vec2> ChainEndDirection(const b2Fixture& fixture) const;

  bool needsTriggerPass = true;  // its overlaps may have changed since the last pass

 private:
  void FollowObject();
  void Mount(BodyProxy* carrier, const Affine& place);
  void MoveFrame(const b2Transform& frame);

  Collider& _collider;
  const std::uint32_t _serial;
  bool _isStale = true;
  std::uint32_t _poseVersion = 0;
  std::uint32_t _bodiesVersion = 0;

  BodyProxy* _carrier = nullptr;
  Affine _place{0};    // from the object's coordinates into the frame
  b2Transform _frame;  // the carrier's, or its own
  Shape _shape;
  b2AABB _bounds{};

  ColliderTree* _tree = nullptr;
  int _leaf = 0;
  b2Body* _ownBody = nullptr;         // holds the fixtures when there is no carrier
  std::vector<b2Fixture*> _fixtures;  // one for each piece of the shape
};

}  // namespace engine::physics
