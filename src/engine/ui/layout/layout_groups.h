#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// A row from the left, or a column from the top.
class LineLayout final : public LayoutGroup {
 public:
  static void Describe(Type<LineLayout>& type);

  void SizeChildren() override;
  void PlaceChildren() override;

  Axis axis = Axis::Horizontal;
  float spacing = 0;
  bool stretch = false;  // makes a column's children as wide as it is, and a row's as high

 private:
  Vec2 Extent() const override;
  int Along() const { return static_cast<int>(axis); }
  int Across() const { return 1 - Along(); }
};

// Cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  void SizeChildren() override;
  void PlaceChildren() override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;  // 0: as many as fit

 private:
  Vec2 Extent() const override;
  int ColumnCount() const;
};

}  // namespace engine
