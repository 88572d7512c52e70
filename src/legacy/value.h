#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// The dynamic value that the older codecs read and write. A value keeps its exact kind: an int32 is never a float,
// a float never a double, and a list of bytes never a list of values.
namespace legacy {

class Value;
class Map;

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;  // always UTC; local time is for showing
using List = std::vector<Value>;
using Bytes = std::vector<std::uint8_t>;
using BoolArray = std::vector<bool>;
using IntArray = std::vector<std::int32_t>;
using FloatArray = std::vector<float>;
using Vector2Array = std::vector<engine::Vec2>;
using Vector3Array = std::vector<engine::Vec3>;
using Vector4Array = std::vector<engine::Vec4>;
using Color32Array = std::vector<engine::Color32>;
using TextArray = std::vector<std::string>;

// What a codec or a typed read reports when the bytes or the value are not what it can take.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class TypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keys of any kind, kept in the order they were first set. A later set of an equal key replaces the value.
class Map {
 public:
  struct Entry;

  Map();
  Map(std::initializer_list<std::pair<Value, Value>> entries);
  Map(const Map&);
  Map(Map&&) noexcept;
  Map& operator=(const Map&);
  Map& operator=(Map&&) noexcept;
  ~Map();

  const Value* Find(const Value& key) const;
  Value* Find(const Value& key);
  bool Contains(const Value& key) const { return Find(key) != nullptr; }
  void Set(Value key, Value value);
  bool Erase(const Value& key);
  void Reserve(std::size_t count);

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const Entry* begin() const;
  const Entry* end() const;
  // The same keys holding equal values, whatever their order.
  bool operator==(const Map&) const;

 private:
  std::vector<Entry> _entries;
  std::unordered_multimap<std::size_t, std::size_t> _index;  // key hash to entry
};

class Value {
 public:
  using Variant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, DateTime, engine::Vec2,
                               engine::Vec3, engine::Vec4, engine::Color32, std::string, List, Map, BoolArray, Bytes,
                               IntArray, FloatArray, Vector2Array, Vector3Array, Vector4Array, Color32Array, TextArray>;

  Value();
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Value> && std::is_constructible_v<Variant, T>)
  Value(T&& value) : _value(std::forward<T>(value)) {}
  Value(const char* text) : _value(std::string(text)) {}
  Value(std::string_view text) : _value(std::string(text)) {}

  bool IsNull() const { return _value.index() == 0; }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(_value);
  }
  // None unless the value is of exactly that kind.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&_value);
  }
  template <class T>
  T* As() {
    return std::get_if<T>(&_value);
  }
  template <class T>
  T Or(T fallback) const {
    return As<T>() ? *As<T>() : std::move(fallback);
  }

  const Variant& AsVariant() const { return _value; }
  bool operator==(const Value&) const;

 private:
  Variant _value;  // texts are UTF-8
};

struct Map::Entry {
  Value key;
  Value value;
};

std::size_t Hash(const Value& value);
// A short text form, for keys of a dictionary and for messages: a text as it stands, numbers as decimals.
std::string ToText(const Value& value);

}  // namespace legacy
