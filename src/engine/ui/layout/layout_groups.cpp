/*
 * Arranges children in a row or column, using the axis as an index into vectors so that the same
 * code serves both.
 */
#include "engine/ui/layout/layout_groups.h"

namespace engine {

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("axis", &LineLayout::axis)
      .Field("spacing", &LineLayout::spacing)
      .Field("stretch", &LineLayout::stretch);
}

Vec2 LineLayout::Extent() const {
  const std::vector<Ref<RectTransform>> items = Items();
  Vec2 extent(0);
  for (const Ref<RectTransform>& item : items) {
    // Spacing goes between items only: lengths 30, 20 and 10 with spacing 5 give 70.
    extent[Along()] += item->Size()[Along()] + (item == items.front() ? 0 : spacing);
    extent[Across()] = std::max(extent[Across()], item->Size()[Across()]);
  }
  return extent;
}

void LineLayout::SizeChildren() {
  if (!stretch) return;
  for (const Ref<RectTransform>& item : Items()) {
    Vec2 size = item->Size();
    size[Across()] = Inside().Size()[Across()];
    item->SetSize(size);
  }
}

void LineLayout::PlaceChildren() {
  const Rect block = AlignedBlock();
  float used = 0;
  for (const Ref<RectTransform>& item : Items()) {
    const Vec2 size = item->Size();
    Vec2 corner = block.min + (block.Size() - size) * AlignmentPoint(alignment);
    // A column is filled downwards while corners are at the bottom, so the item's height comes off
    // too: from a top of 35, heights 30 and 20 with spacing 5 give corners at 5 and -20.
    corner[Along()] = axis == Axis::Horizontal ? block.min.x + used : block.max.y - used - size.y;
    PutCorner(*item, corner);
    used += size[Along()] + spacing;
  }
}

ENGINE_COMPONENT(LineLayout);

}  // namespace engine
