#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

// Something that knows how large a box it needs. The height is that for the box's present width.
class IPreferredSize {
 public:
  virtual ~IPreferredSize() = default;
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight() = 0;
};

// Sizes its box to what the object's text or layout group prefers.
class SizeFitter final : public UiComponent {
 public:
  static void Describe(Type<SizeFitter>& type);

  void Fit();

  bool width = false;
  bool height = false;
};

// Arranges the active children that have a box.
class LayoutGroup : public UiComponent, public IPreferredSize {
 public:
  static void Describe(Type<LayoutGroup>& type);

  float PreferredWidth() final { return Extent().x + 2 * padding.x; }
  float PreferredHeight() final { return Extent().y + 2 * padding.y; }

  // Before the children are laid out, and after.
  virtual void SizeChildren() = 0;
  virtual void PlaceChildren() = 0;

  Vec2 padding{0};  // at both ends of each axis
  Alignment alignment = Alignment::MiddleCenter;

 protected:
  virtual Vec2 Extent() const = 0;  // of the children together

  std::vector<Ref<RectTransform>> Items() const;
  Rect Inside() const;
  Rect AlignedBlock() const;
  static void PutCorner(RectTransform& item, Vec2 bottomLeft);
};

// Places, sizes and arranges every box of a tree now.
void RebuildLayout(Object& root);

}  // namespace engine
