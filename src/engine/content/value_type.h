#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/content/reader.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct TypeInfo;

// Maps the entities of a tree that is being copied to their copies.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

// How values of one C++ type are handled as fields. Specialise it with
//   static void Read(V&, const Reader&);
// and, where they apply,
//   static std::string ToJson(const V&);                     for inspection
//   static void Copy(V& to, const V& from, const CopyMap&);  if plain assignment will not do
//   static bool IsEmpty(const V&);                           if Required can be missed by a value that is there
template <class V>
struct Codec;

template <class V>
V ReadValue(const Reader& reader) {
  V value{};
  Codec<V>::Read(value, reader);
  return value;
}

template <class V>
void CopyValue(V& to, const V& from, const CopyMap& map) {
  if constexpr (requires { Codec<V>::Copy(to, from, map); }) {
    Codec<V>::Copy(to, from, map);
  } else {
    to = from;
  }
}

template <class V>
std::string ValueToJson(const V& value) {
  if constexpr (requires { Codec<V>::ToJson(value); }) {
    return Codec<V>::ToJson(value);
  } else {
    return "null";
  }
}

// A Codec with the type taken off, and the way clips key the value: as up to four numbers.
struct ValueType {
  const std::type_info& id;
  void (*read)(void* value, const Reader&);
  void (*copy)(void* to, const void* from, const CopyMap&);
  std::string (*toJson)(const void* value);
  bool (*isEmpty)(const void* value);
  const TypeInfo* (*members)();  // of a described struct, otherwise none

  int channels;   // 0 for what cannot be keyed by numbers
  bool discrete;  // flags, whole numbers and enumerations
  Vec4 (*getChannels)(const void* value);
  void (*setChannels)(void* value, Vec4 channels);
};

namespace detail {

template <class V>
inline constexpr int kChannels = std::is_arithmetic_v<V> || std::is_enum_v<V>          ? 1
                                 : std::is_same_v<V, Vec2>                             ? 2
                                 : std::is_same_v<V, Vec3>                             ? 3
                                 : std::is_same_v<V, Vec4> || std::is_same_v<V, Color> ? 4
                                                                                       : 0;

template <class V>
struct Erased {
  static V& Of(void* value) { return *static_cast<V*>(value); }
  static const V& Of(const void* value) { return *static_cast<const V*>(value); }

  static void Read(void* value, const Reader& reader) { Codec<V>::Read(Of(value), reader); }
  static void Copy(void* to, const void* from, const CopyMap& map) { CopyValue(Of(to), Of(from), map); }
  static std::string ToJson(const void* value) { return ValueToJson(Of(value)); }
  static bool IsEmpty(const void* value) {
    if constexpr (requires { Codec<V>::IsEmpty(Of(value)); }) return Codec<V>::IsEmpty(Of(value));
    return false;
  }
  static const TypeInfo* Members() {
    if constexpr (requires { Codec<V>::Members(); }) return &Codec<V>::Members();
    return nullptr;
  }
  static Vec4 GetChannels(const void* value) {
    Vec4 channels(0);
    if constexpr (kChannels<V> == 1) {
      channels.x = static_cast<float>(Of(value));
    } else if constexpr (std::is_same_v<V, Color>) {
      channels = {Of(value).r, Of(value).g, Of(value).b, Of(value).a};
    } else if constexpr (kChannels<V> > 1) {
      for (int i = 0; i < kChannels<V>; ++i) channels[i] = Of(value)[i];
    }
    return channels;
  }
  static void SetChannels(void* value, Vec4 channels) {
    if constexpr (std::is_floating_point_v<V>) {
      Of(value) = channels.x;
    } else if constexpr (kChannels<V> == 1) {
      Of(value) = static_cast<V>(RoundToInt(channels.x));
    } else if constexpr (std::is_same_v<V, Color>) {
      Of(value) = {channels.x, channels.y, channels.z, channels.w};
    } else if constexpr (kChannels<V> > 1) {
      Of(value) = V(channels);
    }
  }
};

}  // namespace detail

template <class V>
inline constexpr ValueType kValueType = {
    .id = typeid(V),
    .read = detail::Erased<V>::Read,
    .copy = detail::Erased<V>::Copy,
    .toJson = detail::Erased<V>::ToJson,
    .isEmpty = detail::Erased<V>::IsEmpty,
    .members = detail::Erased<V>::Members,
    .channels = detail::kChannels<V>,
    .discrete = std::is_integral_v<V> || std::is_enum_v<V>,
    .getChannels = detail::Erased<V>::GetChannels,
    .setChannels = detail::Erased<V>::SetChannels,
};

}  // namespace engine
