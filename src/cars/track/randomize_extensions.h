#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/random.h"

namespace Roadvale::RandomizeExtensions {

// A generator of its own, so that shuffling never shifts the draws of anything else.
inline engine::Random FreshRandom() { return engine::Random::Shared().Fork(); }

// In place, every order equally likely.
template <class T>
std::span<T> Shuffle(std::span<T> items) {
  engine::Random random = FreshRandom();
  for (int j = static_cast<int>(items.size()) - 1; j > 0; --j) std::swap(items[j], items[random.Range(0, j + 1)]);
  return items;
}
template <class T>
std::vector<T>& Shuffle(std::vector<T>& items) {
  Shuffle(std::span<T>(items));
  return items;
}

// A new list, in an order given by a fresh random key for each item.
template <class T>
std::vector<T> RandomizeOrder(std::span<const T> items) {
  engine::Random random = FreshRandom();
  std::vector<std::pair<std::uint64_t, T>> keyed;
  for (const T& item : items) keyed.emplace_back(random.Next(), item);
  std::ranges::stable_sort(keyed, {}, &std::pair<std::uint64_t, T>::first);
  std::vector<T> ordered;
  for (auto& [key, item] : keyed) ordered.push_back(std::move(item));
  return ordered;
}

}  // namespace Roadvale::RandomizeExtensions
