#pragma once

#include "boats/islands/random_generation.h"

namespace Game::Reusable {

// Scatters floating things over the open water between the islands, clear of the buoys.
class RandomGenerationOffIslands final : public StripGenerator {
 public:
  struct GenerateBool {
    static void Describe(engine::Type<GenerateBool>& type);

    std::string name;  // a port's template
    bool state = false;
  };

  // One kind of thing.
  struct GenerablObjects {
    static void Describe(engine::Type<GenerablObjects>& type);
    static std::vector<GenerateBool> NoPort();

    bool IsBarredFrom(std::string_view port) const;

    std::vector<engine::Ref<engine::Object>> prefab;
    int maxCountOnTrack = 0;
    bool isRandomUnique = false;  // every template comes once before any comes again
    std::vector<GenerateBool> _canGenerateOnTrack = NoPort();
  };

  static void Describe(engine::Type<RandomGenerationOffIslands>& type);

  void GenerateOffIslands();  // once the islands stand

 private:
  void PlaceOnOpenWater(const engine::Object& original);
  bool IsFree(float x) const;

  std::vector<GenerablObjects> _generablObjects;
  float _distanceFromBuoy = 10;
  std::vector<engine::Ref<engine::Object>> _buoyTransforms;
};

}  // namespace Game::Reusable
