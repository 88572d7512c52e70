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

}  // namespace engine
