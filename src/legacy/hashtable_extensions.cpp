#include "legacy/hashtable_extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OrvelCore::Utils::Extensions::HashtableExtensions {

namespace {

template <class Int>
Int Truncate(double value) {
  if (std::isnan(value)) return 0;
  // The upper end as a double that the conversion itself can take.
  const double high = sizeof(Int) == 4 ? 2147483647.0 : 9223372036854774784.0;
  return static_cast<Int>(std::clamp(std::trunc(value), double{std::numeric_limits<Int>::min()}, high));
}

template <class Int>
Int GetWhole(const Map& data, const Value& key, Int defaultValue) {
  const Value* value = data.Find(key);
  if (!value || value->IsNull()) return defaultValue;
  if (const auto* number = value->As<std::int32_t>()) return *number;
  if (const auto* number = value->As<float>()) return Truncate<Int>(*number);
  if (const auto* number = value->As<double>()) return Truncate<Int>(*number);
  if constexpr (std::is_same_v<Int, std::int64_t>) {
    if (const auto* number = value->As<std::int64_t>()) return *number;
  }
  throw legacy::TypeError("The value of " + legacy::ToText(key) + " is not a number");
}

}  // namespace

std::int32_t GetInt(const Map& data, const Value& key, std::int32_t defaultValue) {
  return GetWhole(data, key, defaultValue);
}

std::int64_t GetLong(const Map& data, const Value& key, std::int64_t defaultValue) {
  return GetWhole(data, key, defaultValue);
}

float GetFloat(const Map& data, const Value& key, float defaultValue) {
  const Value* value = data.Find(key);
  if (!value) return defaultValue;
  if (const auto* number = value->As<std::int32_t>()) return static_cast<float>(*number);
  if (const auto* number = value->As<float>()) return *number;
  if (const auto* number = value->As<double>()) return static_cast<float>(*number);
  return defaultValue;
}

engine::Color32 GetColor32(const Map& data, const Value& key, engine::Color32 defaultColor, float opacity) {
  engine::Color32 color = Get(data, key, defaultColor);
  color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0.f, 1.f) * 255);
  return color;
}

Map& AddValue(Map& data, Value key, Value value) {
  if (data.Contains(key)) throw legacy::TypeError("The table holds " + legacy::ToText(key) + " already");
  data.Set(std::move(key), std::move(value));
  return data;
}

Map& AddValues(Map& data, std::span<const Value> keys) {
  for (std::size_t i = 0; i + 1 < keys.size(); i += 2) AddValue(data, keys[i], keys[i + 1]);
  return data;
}

std::unordered_map<std::string, Value> ToDictionary(const Map& data) {
  std::unordered_map<std::string, Value> dictionary;
  for (const auto& [key, value] : data) dictionary[legacy::ToText(key)] = value;
  return dictionary;
}

}  // namespace OrvelCore::Utils::Extensions::HashtableExtensions
