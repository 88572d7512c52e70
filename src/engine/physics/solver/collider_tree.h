#pragma once

#include <box2d/b2_dynamic_tree.h>

namespace engine::physics {

class ColliderProxy;

// Finds colliders by area.
class ColliderTree final {
 public:
  int Add(ColliderProxy& collider, const b2AABB& bounds) { return _tree.CreateProxy(bounds, &collider); }
  void Move(int leaf, const b2AABB& bounds, b2Vec2 travel) { _tree.MoveProxy(leaf, bounds, travel); }
  void Remove(int leaf) { _tree.DestroyProxy(leaf); }

  // Calls `visit(ColliderProxy&)` for all that reach into the area, and for a few that only come close.
  template <class Visit>
  void ForEachNear(const b2AABB& area, Visit&& visit) const {
    struct {
      const b2DynamicTree& tree;
      Visit& visit;
      bool QueryCallback(int leaf) { return visit(*static_cast<ColliderProxy*>(tree.GetUserData(leaf))), true; }
    } visitor{_tree, visit};
    _tree.Query(&visitor, area);
  }

 private:
  b2DynamicTree _tree;
};

}  // namespace engine::physics
