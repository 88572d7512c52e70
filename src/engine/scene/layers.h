#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The names come from the asset "Layers", content/common/layers.jsonnet.
namespace engine {

inline constexpr int kLayerCount = 32;

std::optional<int> FindLayer(std::string_view name);
int LayerByName(std::string_view name);  // throws for an unknown name
bool LayersCollide(int a, int b);

// A sorting layer's place from back to front; "Default" is 0, and those behind it are negative.
std::optional<int> FindSortingLayer(std::string_view name);
const std::string& SortingLayerName(int place);

struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return bits >> layer & 1; }
  constexpr bool IsEmpty() const { return bits == 0; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

// The layers that a finger can pick: all but those listed as `unpicked`, such as wide sensing areas.
LayerMask PickedLayers();

}  // namespace engine
