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
    corner[Along()] = axis == Axis::Horizontal ? block.min.x + used : block.max.y - used - size.y;
    PutCorner(*item, corner);
    used += size[Along()] + spacing;
  }
}

ENGINE_COMPONENT(LineLayout);

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  return std::max(1, static_cast<int>((Inside().Width() + spacing.x) / std::max(cellSize.x + spacing.x, 1.f)));
}

Vec2 GridLayout::Extent() const {
  const int count = static_cast<int>(Items().size()), across = ColumnCount();
  const Vec2 cells(std::min(count, across), (count + across - 1) / across);
  return count == 0 ? Vec2(0) : cells * (cellSize + spacing) - spacing;
}

void GridLayout::SizeChildren() {
  for (const Ref<RectTransform>& item : Items()) item->SetSize(cellSize);
}

void GridLayout::PlaceChildren() {
  const Rect block = AlignedBlock();
  const Vec2 first(block.min.x, block.max.y - cellSize.y);
  const int across = ColumnCount();
  for (int index = 0; const Ref<RectTransform>& item : Items()) {
    PutCorner(*item, first + Vec2(index % across, -(index / across)) * (cellSize + spacing));
    ++index;
  }
}

ENGINE_COMPONENT(GridLayout);

}  // namespace engine
