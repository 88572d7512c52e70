/*
 * Chooses at compile time how a field of a given C++ type is read from JSON, copied and shown as
 * text. Codec is specialised by type, and the containers hand each item on to the codec of the
 * item's type, so nested types such as a vector of optional references work without code of their
 * own. Copying carries a CopyMap through every level, because references deep inside a value may
 * have to be turned towards the copied objects. Work that does not depend on the type is declared
 * in detail and defined in source files.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/value_type.h"
#include "engine/core/curve.h"
#include "engine/core/names.h"
#include "engine/scene/layers.h"

// The field types that the engine knows. docs/content.md says how each is written.
namespace engine {
namespace detail {

std::string NumberToJson(double number);
std::string TextToJson(std::string_view text);
std::string EntityToJson(const Entity* entity);
int ReadEnumerator(const Reader& reader, std::span<const std::string_view> names);
Asset<Resource> ReadResource(const Reader& reader, ResourceLoader load, const std::type_info& wanted);

template <class V>
struct PlainCodec {
  static void Read(V& value, const Reader& reader);
  static std::string ToJson(const V& value);
};

// Serves both std::vector, which takes the length of the input, and std::array, whose length is
// fixed.
template <class List>
struct ListCodec {
  using Item = typename List::value_type;

  static void Read(List& list, const Reader& reader) {
    list = {};
    Resize(list, reader.Size());
    // Only a list that cannot be resized gets here with another size: an array of 3 given 2
    // entries fails with "expected a list of 3".
    if (list.size() != reader.Size()) reader.Fail("expected a list of " + std::to_string(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
      // A null entry leaves the item at its default but keeps its place, so the items after it do
      // not move up.
      if (!reader[i].IsNull()) Codec<Item>::Read(list[i], reader[i]);
    }
  }
  static void Copy(List& to, const List& from, const CopyMap& map) {
    Resize(to, from.size());
    // Items are copied one at a time, so that each can look up its references in the map.
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], map);
  }
  static std::string ToJson(const List& list) {
    std::string json = "[";
    // The text is longer than the opening bracket once an item has been written, and from then on
    // a comma is due.
    for (const Item& item : list) json += (json.size() > 1 ? "," : "") + ValueToJson(item);
    return json + "]";
  }
  static bool IsEmpty(const List& list) { return list.empty(); }

  static void Resize(List& list, std::size_t size) {
    // For std::array the condition is false and the call is not compiled, which leaves this empty.
    if constexpr (requires { list.resize(size); }) list.resize(size);
  }
};

template <class V, class... Options>
concept OneOf = (std::is_same_v<V, Options> || ...);

}  // namespace detail

template <
    detail::OneOf<bool, std::string, Vec2, Vec3, Vec4, Quat, Rect, Color, Color32, Curve, Gradient, LayerMask, RawValue>
        V>
struct Codec<V> : detail::PlainCodec<V> {};

template <class V>
  requires(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
struct Codec<V> {
  static void Read(V& value, const Reader& reader) {
    if constexpr (std::is_floating_point_v<V>) {
      value = static_cast<V>(reader.Number());
    } else {
      // Checked before the cast, which would otherwise turn 300 into 44 in an 8-bit unsigned
      // field. std::in_range does not accept char, so a field of that type does not compile.
      if (!std::in_range<V>(reader.Integer())) reader.Fail("the number is out of range");
      value = static_cast<V>(reader.Integer());
    }
  }
  static std::string ToJson(V value) { return detail::NumberToJson(static_cast<double>(value)); }
};

template <class V>
  requires std::is_enum_v<V>
struct Codec<V> {
  static void Read(V& value, const Reader& reader) {
    value = static_cast<V>(detail::ReadEnumerator(reader, detail::kEnumeratorNames<V>));
  }
  static std::string ToJson(V value) {
    // A value without a name is written as its number, a form that Read takes as well.
    return EnumName(value).empty() ? std::to_string(static_cast<int>(value)) : detail::TextToJson(EnumName(value));
  }
};

template <class Item>
struct Codec<std::vector<Item>> : detail::ListCodec<std::vector<Item>> {};

template <class Item, std::size_t N>
struct Codec<std::array<Item, N>> : detail::ListCodec<std::array<Item, N>> {};

template <class V>
struct Codec<std::optional<V>> {
  static void Read(std::optional<V>& value, const Reader& reader) { value = ReadValue<V>(reader); }
  static void Copy(std::optional<V>& to, const std::optional<V>& from, const CopyMap& map) {
    // The assignment comes first because it empties `to` when `from` is empty, and otherwise makes
    // the value that CopyValue then writes into.
    to = from;
    if (from) CopyValue(*to, *from, map);
  }
  static std::string ToJson(const std::optional<V>& value) { return value ? ValueToJson(*value) : "null"; }
};

template <class V, class Compare>
struct Codec<std::map<std::string, V, Compare>> {
  using Map = std::map<std::string, V, Compare>;

  static void Read(Map& table, const Reader& reader) {
    table.clear();
    // table[key] makes a default value first, and the codec then fills it in place.
    reader.ForEachMember([&](const std::string& key, const Reader& value) { Codec<V>::Read(table[key], value); });
  }
  static void Copy(Map& to, const Map& from, const CopyMap& map) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value, map);
  }
};

// T must be complete where the field is described.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const Reader& reader) {
    constexpr auto kAccepts = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
    ref = dynamic_cast<T*>(&reader.Reference(kAccepts, typeid(T)));
  }
  // The map leads from each original to its copy. When an object is copied together with its
  // child, a reference to the child turns to the new child, while one to something outside the
  // copied tree goes on pointing at the original.
  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& map) {
    const auto copied = map.find(from.Id().Get());
    to = copied == map.end() ? from : Ref<T>(dynamic_cast<T*>(copied->second));
  }
  static std::string ToJson(const Ref<T>& ref) { return detail::EntityToJson(ref.Id().Get()); }
  static bool IsEmpty(const Ref<T>& ref) { return !ref; }
};

template <class T>
struct Codec<Asset<T>> {
  static void Read(Asset<T>& asset, const Reader& reader) {
    // The loader carries the type T into ReadResource, which is not a template itself.
    constexpr auto kLoad = [](std::string_view address) -> Asset<Resource> { return RequireAsset<T>(address); };
    asset = detail::ReadResource(reader, kLoad, typeid(T)).template As<T>();
    // A table may name a type of its own, so what was read can be a valid resource and still not
    // be a T. The cast then gives an empty asset.
    if (!asset) reader.Fail("expected a " + DottedName(typeid(T)));
  }
  static std::string ToJson(const Asset<T>& asset) { return asset ? detail::TextToJson(asset->Address()) : "null"; }
  static bool IsEmpty(const Asset<T>& asset) { return !asset; }
};

}  // namespace engine
