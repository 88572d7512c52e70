#pragma once

#include <array>

#include "engine/content/type.h"

namespace engine {

// A box that hangs from two anchors in its parent's box. The object's position is the box's pivot; moving the object
// and setting the anchored position are two ways to say the same.
class RectTransform final : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  // Fractions of the parent's box, from its bottom left. Anchors that lie apart stretch the box with the parent.
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // What the box measures beyond the distance between its anchors: its size, if they lie together.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  Rect LocalRect() const { return Rect::FromSize(-_pivot * Size(), Size()); }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

  // The point of the box's plane that a pixel of the screen shows, in the object's own space.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  // Moves the object to where the anchors say. Canvases do this in every frame.
  void Place();

 private:
  void OnCreate() override { Place(); }
  void OnParentChanged() override { Place(); }
  void OnFieldsChanged() override { PlaceWithChildren(); }

  void PlaceWithChildren();
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{100};
  Vec2 _placedAt{0};  // an object that is elsewhere has been moved by somebody else
  Ref<Object> _placedIn;
};

}  // namespace engine
