#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"

// Draws the numbers from `min` to `max`, both included, like lots from a bag: each comes once before any comes again,
// and never twice in a row.
class URandom {
 public:
  URandom(int min = 0, int max = 0);
  // Draws from a stream of its own rather than the run's shared generator.
  URandom(int min, int max, engine::Random source) : URandom(min, max) { _source = source; }

  int Next();
  int next() const { return ValueAt(_nextId); }  // the latest draw; -1 before there is one
  int last() const { return ValueAt(_lastId); }  // the one before
  void ResetList();

 private:
  int GetRandomFromList();
  int ValueAt(int id) const { return id < 0 ? -1 : _min + id; }

  int _min;
  int _count;
  std::vector<int> _list;  // what is left in the bag, counted from `_min`
  int _lastId = -1;
  int _nextId = -1;
  std::optional<engine::Random> _source;
};
