/*
 * Holds the run's seed, the shared generator, the named streams and the scene load counts, which
 * Seed resets together. Stream hashes a name into the seed, and BeginScene and Named build on it,
 * so Seed has to come before them for a run to follow from its seed.
 */
#include "engine/core/random.h"

#include <map>
#include <string>

namespace engine {

namespace {
std::uint64_t runSeed = 0;

std::map<std::string, int, std::less<>>& SceneLoads() {
  static std::map<std::string, int, std::less<>> loads;
  return loads;
}

std::map<std::string, Random, std::less<>>& NamedStreams() {
  static std::map<std::string, Random, std::less<>> streams;
  return streams;
}
}  // namespace

Random& Random::Shared() {
  static Random shared(0);
  return shared;
}

void Random::Seed(std::uint64_t seed) {
  runSeed = seed;
  Shared() = Random(seed);
  SceneLoads().clear();
  NamedStreams().clear();
}

void Random::BeginScene(std::string_view address, std::string_view loadedFor) {
  std::string scene(address);
  if (!loadedFor.empty()) scene.append(" for ").append(loadedFor);
  auto [load, _] = SceneLoads().try_emplace(std::move(scene), 0);
  // The first load hashes a text ending in 0, the second one ending in 1.
  Shared() = Stream("scene " + load->first + " " + std::to_string(load->second++));
}

Random Random::Stream(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  Random mixed(runSeed ^ hash);
  return Random(mixed.Next());
}

Random& Random::Named(std::string_view name) {
  auto found = NamedStreams().find(name);
  // Map nodes stay in place, so a returned reference outlasts later insertions, until Seed clears
  // the map.
  if (found == NamedStreams().end()) found = NamedStreams().emplace(std::string(name), Stream(name)).first;
  return found->second;
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 40) / float{(1 << 24) - 1}; }

float Random::Range(float low, float high) { return Lerp(low, high, Value()); }

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened because high - low can exceed an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

Vec2 Random::InsideUnitCircle() {
  // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
  const float radius = std::sqrt(Value());
  return Direction(Range(0.f, 360.f)) * radius;
}

}  // namespace engine
