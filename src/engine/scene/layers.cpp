/*
 * Turns layer names into indices and bit masks, and answers layer queries from one table of
 * settings. The names are resolved when the resource has loaded, so collision and picking queries
 * need no name lookup. Sorting layers are a separate list, whose places are counted from
 * "Default".
 */
#include "engine/scene/layers.h"

#include "engine/content/store.h"
#include "engine/content/type.h"
#include "engine/core/service.h"

namespace engine {
namespace {

constexpr std::string_view kAddress = "Layers";
constexpr std::string_view kDefault = "Default";

// The first match wins, so a repeated name stands for its lowest index.
std::optional<int> IndexOf(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

struct Layers final : Resource {
  static void Describe(Type<Layers>& type) {
    type.Field("names", &Layers::names, Required)
        .Field("apart", &Layers::apart)
        .Field("unpicked", &Layers::unpicked)
        .Field("sorting", &Layers::sorting, Required);
  }

  void OnLoaded() override {
    // Comes before the masks are filled: an index above 31 would overrun `ignored` and shift past
    // the mask's 32 bits.
    if (names.size() > kLayerCount) throw ContentError("there are more than 32 layers");
    if (!IndexOf(sorting, kDefault)) throw ContentError("the sorting layer \"Default\" is missing");
    for (const auto& [first, second] : apart) {
      const std::optional<int> a = IndexOf(names, first), b = IndexOf(names, second);
      if (!a || !b) throw ContentError("apart: unknown layer \"" + (a ? second : first) + "\"");
      // Stored in both directions, so that LayersCollide(a, b) equals LayersCollide(b, a). With
      // layers 1 and 3 apart, ignored[1] gains bit 3 and ignored[3] gains bit 1.
      ignored[*a].bits |= 1u << *b;
      ignored[*b].bits |= 1u << *a;
    }
    for (const std::string& name : unpicked) {
      const std::optional<int> layer = IndexOf(names, name);
      if (!layer) throw ContentError("unpicked: unknown layer \"" + name + "\"");
      picked.bits &= ~(1u << *layer);
    }
  }

  std::vector<std::string> names{std::string(kDefault)};
  std::vector<std::array<std::string, 2>> apart;  // pairs that never touch
  std::vector<std::string> sorting{std::string(kDefault)};
  std::vector<std::string> unpicked;  // fingers pass through them
  std::array<LayerMask, kLayerCount> ignored{};
  LayerMask picked = LayerMask::All();
};
ENGINE_RESOURCE(Layers);

struct LoadedLayers {
  // Without the asset the fields' defaults stand: "Default" is the one layer and the one sorting
  // layer, and nothing is apart or unpicked.
  Asset<Layers> layers = HasContent(kAddress) ? RequireAsset<Layers>(kAddress) : MakeAsset<Layers>();
};

const Layers& TheLayers() { return *Service<LoadedLayers>().layers; }

}  // namespace

std::optional<int> FindLayer(std::string_view name) { return IndexOf(TheLayers().names, name); }

int LayerByName(std::string_view name) {
  if (const std::optional<int> layer = FindLayer(name)) return *layer;
  throw ContentError("unknown layer \"" + std::string(name) + "\"");
}

bool LayersCollide(int a, int b) { return !TheLayers().ignored[a].Contains(b); }

LayerMask PickedLayers() { return TheLayers().picked; }

std::optional<int> FindSortingLayer(std::string_view name) {
  const std::optional<int> index = IndexOf(TheLayers().sorting, name);
  // With sorting layers Back, Default, Front, "Front" gives 2 - 1 = 1 and "Back" gives 0 - 1 = -1.
  return index ? std::optional(*index - *IndexOf(TheLayers().sorting, kDefault)) : std::nullopt;
}

const std::string& SortingLayerName(int place) {
  // Undoes FindSortingLayer's offset. A place outside the list makes at() throw.
  return TheLayers().sorting.at(place + *IndexOf(TheLayers().sorting, kDefault));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= 1u << LayerByName(name);
  return mask;
}

}  // namespace engine
