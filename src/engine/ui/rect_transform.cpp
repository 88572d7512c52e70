/*
 * Turns anchors, pivot, offset and size into the object's local position, and reads a move made on
 * the object itself back into the offset. _placedAt and _placedIn hold the last position worked
 * out and the parent it was meant for; comparing them with the object shows whether it has been
 * moved since. A change to the box goes on to the child boxes, whose anchor points depend on it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::Describe(Type<RectTransform>& type) {
  type.StepOrder(kEngineStepOrder - 2)
      .Field("anchorMin", &RectTransform::_anchorMin)
      .Field("anchorMax", &RectTransform::_anchorMax)
      .Field("pivot", &RectTransform::_pivot)
      .Field("anchoredPosition", &RectTransform::_anchoredPosition)
      .Field("sizeDelta", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Takes in a move made on the object while the old anchors still hold. After a change of parent
  // the offset is measured from the anchor point, which the next lines shift.
  Place();
  _anchorMin = min;
  _anchorMax = max;
  PlaceWithChildren();
}

void RectTransform::SetPivot(Vec2 pivot) {
  Place();
  _pivot = pivot;
  PlaceWithChildren();
}

// An object still at _placedAt keeps its stored offset. Otherwise the move is added: offset 4,
// placed at 10 and now at 13, gives 7. Under a new parent the old offset means nothing, so the
// position is measured from the new anchor point.
Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 position = Owner().LocalPosition();
  if (position == _placedAt) return _anchoredPosition;
  return Owner().Parent() == _placedIn ? _anchoredPosition + position - _placedAt : position - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (!IsFinite(position)) return;
  _anchoredPosition = position;
  _placedIn = Owner().Parent();
  _placedAt = AnchorPoint() + position;
  if (_placedAt != Vec2(Owner().LocalPosition())) Owner().SetLocalPosition(_placedAt);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  // A NaN or infinity is dropped here, before it can reach the positions of this box and its
  // children.
  if (sizeDelta == _sizeDelta || !IsFinite(sizeDelta)) return;
  _sizeDelta = sizeDelta;
  PlaceWithChildren();
}

Vec2 RectTransform::Size() const {
  // Anchors at 0 and 1 in a parent 300 wide, with a _sizeDelta of -20, give 280. SetSize solves
  // the same sum for _sizeDelta.
  return _anchorMin == _anchorMax ? _sizeDelta : _sizeDelta + ParentRect().Size() * (_anchorMax - _anchorMin);
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin)); }

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = LocalRect();
  const Object& owner = Owner();
  return {owner.ToWorld({min, 0}), owner.ToWorld({min.x, max.y, 0}), owner.ToWorld({max, 0}),
          owner.ToWorld({max.x, min.y, 0})};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  const Ref<Canvas> canvas = Owner().GetInParents<Canvas>(Search::IncludeInactive);
  const Ray ray = canvas ? canvas->ScreenRay(screenPoint) : Ray{.origin = {screenPoint, 0}};
  return Owner().ToLocal(ray.AtDepth(Owner().Position().z));
}

// A box scaled to zero in x or y covers no pixel, so it is ruled out before the point is taken
// into its space.
bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const Vec3 scale = Owner().Scale();
  return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::Place() { SetAnchoredPosition(AnchoredPosition()); }

void RectTransform::PlaceWithChildren() {
  Place();
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    // A child without a RectTransform ends the walk: boxes below it do not depend on this one, as
    // ParentRect looks only one level up.
    if (const Ref<RectTransform> child = Owner().Child(i).Get<RectTransform>()) child->PlaceWithChildren();
  }
}

Rect RectTransform::ParentRect() const {
  const Ref<RectTransform> parent = Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
  return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot also picks the point between the anchors. With anchors 0 and 1, pivot 0.25 and a
  // parent from -150 to 150, that is -150 + 300 * 0.25 = -75.
  return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

ENGINE_COMPONENT(RectTransform);

}  // namespace engine
