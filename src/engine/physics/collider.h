#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/physics/polygon.h"

namespace engine {
namespace physics {
class ColliderProxy;
class Shape;
}  // namespace physics

// An area that follows its object's position, rotation and scale. It belongs to the nearest body at or above its
// object; without one it is static, and may still be moved. A trigger is overlapped rather than hit.
class Collider : public Component {
 public:
  ~Collider() override;
  static void Describe(Type<Collider>& type);

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  float Friction() const { return _friction; }  // a contact takes the geometric mean of the two
  void SetFriction(float friction);
  float Bounce() const { return _bounce; }  // 0 to 1; a contact takes the greater

  Ref<Body> AttachedBody() const { return NearestBody(Owner()); }

  // Lets the two pass through each other with no events, until it is taken back.
  void Ignore(Collider& other, bool ignore = true);
  bool Ignores(const Collider& other) const;

  // All in the world, and also while the collider is disabled.
  Rect WorldBounds() const;
  bool Contains(Vec2 point) const;
  Vec2 ClosestPoint(Vec2 point) const;               // the point itself when it is inside
  Polygon WorldOutline(int roundCorners = 8) const;  // anticlockwise; a circle gets that many corners

 protected:
  Collider();

  void OnFieldsChanged() override { Reshape(); }
  void Reshape();

 private:
  friend class physics::ColliderProxy;

  // `place` takes (x, y, 1), measured from the collider's offset, to where the geometry is wanted.
  virtual void Build(physics::Shape& shape, const glm::mat3x2& place) const = 0;
  virtual Polygon Outline(const glm::mat3x2& place, int roundCorners) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

  glm::mat3x2 WithOffset(const glm::mat3x2& place) const;
  physics::Shape WorldShape() const;

  bool _isTrigger = false;
  Vec2 _offset{0};
  float _friction = 0.4f;
  float _bounce = 0;
  std::vector<Ref<Collider>> _ignored;
  std::unique_ptr<physics::ColliderProxy> _proxy;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);

 private:
  void Build(physics::Shape& shape, const glm::mat3x2& place) const override;
  Polygon Outline(const glm::mat3x2& place, int roundCorners) const override;

  Vec2 _size{1};
};

// Stays round: it grows by the greater of its object's x and y scales.
class CircleCollider final : public Collider {
 public:
  static void Describe(Type<CircleCollider>& type);

  float Radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  void Build(physics::Shape& shape, const glm::mat3x2& place) const override;
  Polygon Outline(const glm::mat3x2& place, int roundCorners) const override;
  float RadiusUnder(const glm::mat3x2& place) const;

  float _radius = 0.5f;
};

// Any outline, concave too. Created without points, it takes the baked outline of its object's sprite, or
// the box of a sprite that has none.
class PolygonCollider final : public Collider {
 public:
  static void Describe(Type<PolygonCollider>& type);

  const Polygon& Points() const { return _points; }
  void SetPoints(Polygon points);

 private:
  void OnCreate() override;
  void Build(physics::Shape& shape, const glm::mat3x2& place) const override;
  Polygon Outline(const glm::mat3x2& place, int roundCorners) const override;

  Polygon _points;
  mutable Polygon _splitPoints;  // what `_convexParts` was made from
  mutable std::vector<Polygon> _convexParts;
};

// A line with no inside, solid from both sides. Things roll smoothly over its joints, and on to another collider that
// begins where it ends. Created without points, it follows its object's spline shape.
class ChainCollider final : public Collider {
 public:
  static void Describe(Type<ChainCollider>& type);

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points, bool closed = false);

 private:
  void OnCreate() override;
  void Build(physics::Shape& shape, const glm::mat3x2& place) const override;
  Polygon Outline(const glm::mat3x2& place, int roundCorners) const override;

  std::vector<Vec2> _points;
  bool _closed = false;
};

}  // namespace engine
