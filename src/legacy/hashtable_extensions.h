#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "legacy/value.h"

// Typed reads of tables that came over the wire, where a number may arrive as any of the number kinds.
namespace OrvelCore::Utils::Extensions::HashtableExtensions {

using legacy::Map;
using legacy::Value;

// An absent key or a null gives the default; a float or double is truncated toward zero (and held to the range);
// an int32 as it is. Any other kind throws legacy::TypeError.
std::int32_t GetInt(const Map& data, const Value& key, std::int32_t defaultValue = 0);
// The same, with an int32 widened and an int64 as it is.
std::int64_t GetLong(const Map& data, const Value& key, std::int64_t defaultValue = 0);
// An int32, float or double as a float; anything else gives the default.
float GetFloat(const Map& data, const Value& key, float defaultValue = 0);

// The value when it is exactly a T, else the default.
template <class T>
T Get(const Map& data, const Value& key, T defaultValue) {
  const Value* value = data.Find(key);
  return value ? value->Or(std::move(defaultValue)) : std::move(defaultValue);
}
// None when absent; a value of another kind throws legacy::TypeError.
template <class T>
std::optional<T> Get(const Map& data, const Value& key) {
  const Value* value = data.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  if (!value->Is<T>()) throw legacy::TypeError("The value of " + legacy::ToText(key) + " is of another kind");
  return *value->As<T>();
}

// The colour under the key, or the default, with its alpha replaced by `opacity` (0 to 1) of 255.
engine::Color32 GetColor32(const Map& data, const Value& key, engine::Color32 defaultColor, float opacity);

// A key that is there already throws legacy::TypeError.
Map& AddValue(Map& data, Value key, Value value);
// Pairs of a key and its value; an odd last element is left out.
Map& AddValues(Map& data, std::span<const Value> keys);
// Keyed by each key's text form; where two keys read the same, the later one stays.
std::unordered_map<std::string, Value> ToDictionary(const Map& data);

}  // namespace OrvelCore::Utils::Extensions::HashtableExtensions
