#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// What BinMsg can hold. A value keeps its exact kind: an int is never read as a long.
namespace BinMsg {

class Value;

using Date = std::chrono::sys_seconds;

struct Bounds {
  engine::Vec3 center{0};
  engine::Vec3 size{0};
  bool operator==(const Bounds&) const = default;
};

struct Rectangle {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rectangle&) const = default;
};

// The element type of an array, by its code in the format.
struct ElementType {
  enum Code : std::uint8_t {
    Any = 0x00,
    Bool = 0x01,
    Byte = 0x03,
    Char,
    Short,
    UShort,
    Int = 0x09,
    UInt = 0x0B,
    Long,
    ULong,
    Float,
    Double,
    Date,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Color32,
    Rectangle,
    Bounds = 0x18,
    Quaternion,
    Record = 0x1F,
    Text = 0x30,
    Table,
    List = 0x34,
    Array1 = 0x38,
    Array2,
    Array3,
    Array4,
    Queue,
    Stack,
  };

  Code code = Any;
  std::vector<Code> arraysOf;     // for an array of arrays: Array1 to Array4, outermost first, around `code`
  std::string module, className;  // of a record
  bool operator==(const ElementType&) const = default;
};

struct Array {
  ElementType type;
  std::vector<Value> elements;  // the last index changes fastest
  std::vector<int> lengths;     // of two to four dimensions; empty for one
  bool operator==(const Array&) const;
};

template <ElementType::Code>
struct Sequence {
  std::vector<Value> elements;
  bool operator==(const Sequence&) const = default;
};
using List = Sequence<ElementType::List>;
using Queue = Sequence<ElementType::Queue>;  // front first
using Stack = Sequence<ElementType::Stack>;  // bottom first

// Keeps its entries in the order they were first set.
class Table {
 public:
  struct Entry;

  const Value* Find(const Value& key) const;
  Value* Find(const Value& key);
  void Set(Value key, Value value);
  void Append(Value key, Value value);  // without the search, for a key that is known to be new
  void Erase(const Value& key);

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const Entry* begin() const;
  const Entry* end() const;
  bool operator==(const Table&) const;

 private:
  std::vector<Entry> _entries;
};

struct Record;

class Value {
 public:
  using Variant = std::variant<std::monostate, bool, std::uint8_t, char16_t, std::int16_t, std::uint16_t, std::int32_t,
                               std::uint32_t, std::int64_t, std::uint64_t, float, double, Date, engine::Vec2,
                               engine::Vec3, engine::Vec4, engine::Color, engine::Color32, Rectangle, engine::Quat,
                               Bounds, std::string, Array, List, Queue, Stack, Table, std::shared_ptr<const Record>>;

  // Out of line, since the variant is large and holds values itself.
  Value();
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  template <class T>
    requires(!std::is_same_v<T, Value> && std::is_constructible_v<Variant, T>)
  Value(T value) : _value(std::move(value)) {}
  Value(std::string_view text);
  Value(const std::vector<std::string>& texts);  // a text array

  bool IsNone() const { return _value.index() == 0; }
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
    return As<T>() ? *As<T>() : fallback;
  }
  std::vector<std::string> Or(std::vector<std::string> fallback) const;

  const Variant& AsVariant() const { return _value; }
  bool operator==(const Value&) const;

 private:
  Variant _value;  // texts are UTF-8
};

struct Table::Entry {
  Value key;
  Value value;
  bool operator==(const Entry&) const = default;
};

// An instance of a named class. Values that share one instance still share it after decoding.
struct Record {
  std::string module;
  std::string className;
  std::vector<std::pair<std::string, Value>> fields;
};

}  // namespace BinMsg
