/*
 * Turns the names of sorting layers into ranks, for code and for content, and registers the fields
 * that place a component in the drawing order.
 */
#include "engine/render/sorting.h"

#include "engine/content/type.h"

namespace engine {

SortingLayer SortingLayer::Named(std::string_view name) {
  const std::optional<int> rank = FindSortingLayer(name);
  if (!rank) throw ContentError("there is no sorting layer '" + std::string(name) + "'");
  return {*rank};
}

void Codec<SortingLayer>::Read(SortingLayer& layer, const Reader& reader) {
  // Checked here first, so that an unknown name is reported through the reader.
  if (!FindSortingLayer(reader.Text())) reader.Fail("there is no sorting layer '" + reader.Text() + "'");
  layer = SortingLayer::Named(reader.Text());
}

void Sorted::Describe(Type<Sorted>& type) {
  type.StepOrder(kEngineStepOrder)
      .Field("sortingLayer", &Sorted::sortingLayer)
      .Field("sortingOrder", &Sorted::sortingOrder);
}

ENGINE_COMPONENT(SortingGroup);

}  // namespace engine
