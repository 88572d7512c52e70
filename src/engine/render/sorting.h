#pragma once

#include <compare>
#include <string_view>

#include "engine/content/value_type.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class Type;

// One of the named layers of content/common/layers.jsonnet; "Default" unless told otherwise.
struct SortingLayer {
  static SortingLayer Named(std::string_view name);  // throws ContentError for an unknown name

  auto operator<=>(const SortingLayer&) const = default;

  int rank = 0;  // from back to front
};

template <>
struct Codec<SortingLayer> {
  static void Read(SortingLayer& layer, const Reader& reader);
  static std::string ToJson(SortingLayer layer) { return std::to_string(layer.rank); }
};

// Whatever has a place in the order of drawing: by layer, order in the layer, far to near, then the object tree's
// order.
class Sorted : public Component {
 public:
  static void Describe(Type<Sorted>& type);

  SortingLayer sortingLayer;
  int sortingOrder = 0;
};

// The renderers on and under its object are sorted among themselves, and drawn as one. Masks reach no further than it.
class SortingGroup final : public Sorted {};

}  // namespace engine
