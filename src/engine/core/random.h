#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace engine {

// A small generator that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  // The run's own generator. Effects that the game never reads back should draw from a fork of their own.
  static Random& Shared();
  Random Fork() { return Random(Next()); }
  // Starts the run: the shared generator, and the streams made after it, all come from `seed`.
  static void Seed(std::uint64_t seed);
  // A generator for one kind of thing, from the run's seed and `name` alone. It never draws from the shared one, so a
  // thing that a finger plays with may be as random as it likes without changing, say, the road.
  static Random Stream(std::string_view name);
  // The run's one stream of that name, made from the seed on first use and made again by `Seed`: each draw goes on
  // where the last left off, in whichever scene it is.
  static Random& Named(std::string_view name);
  // A scene begins, other than an overlay such as a transition's cover: the shared generator starts again from the
  // run's seed, the scene's address, what it is loaded for and how many times this run has loaded it so. What the
  // scenes before drew, or how many islands the menu held, changes nothing in it, and a second ride of one road is
  // still a new ride. One scene loaded for two things, such as the sea for two islands, lays two different seas, and
  // each the same from run to run; `loadedFor` empty is a scene loaded for itself.
  static void BeginScene(std::string_view address, std::string_view loadedFor = {});

  std::uint64_t Next();
  float Value();                       // 0 to 1, both included
  float Range(float low, float high);  // both included
  int Range(int low, int high);        // `high` excluded; an empty range gives `low`
  Vec2 InsideUnitCircle();

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t _state;
};

inline float RandomValue() { return Random::Shared().Value(); }
inline float RandomRange(float low, float high) { return Random::Shared().Range(low, high); }
inline int RandomRange(int low, int high) { return Random::Shared().Range(low, high); }

template <class List>
int RandomIndex(const List& list) {
  return RandomRange(0, static_cast<int>(std::size(list)));
}

// A copy of a random element, or an empty value when there is none.
template <class List>
typename List::value_type RandomItem(const List& list) {
  return std::empty(list) ? typename List::value_type{} : list[RandomIndex(list)];
}

}  // namespace engine
