/*
 * An inclusive integer span whose ends stay as given until Normolize puts them in order; until
 * then, a pair with Max below Min contains no value.
 */
#pragma once

#include <string>

#include "engine/engine.h"

namespace Engine::Common {

// Whole numbers from Min to Max, both included.
struct RangeI {
  static void Describe(engine::Type<RangeI>& type) { type.Field("Min", &RangeI::Min).Field("Max", &RangeI::Max); }
  // Both ends count, so OfLength(3, 4) gives 3 to 7, which is five values, not four.
  static RangeI OfLength(int theMin, int theRange) { return {theMin, theMin + theRange}; }

  void Normolize() {
    if (Max < Min) std::swap(Min, Max);
  }
  bool Contains(int theValue) const { return Min <= theValue && theValue <= Max; }
  int GetValue() const { return engine::RandomRange(Min, Max + 1); }
  std::string ToString() const { return fmt::format("{}-{}", Min, Max); }
  bool operator==(const RangeI&) const = default;

  int Min = 0;
  int Max = 0;
};

}  // namespace Engine::Common
