/*
 * Implements the dynamic value's hashing, equality and text form, and the map that is keyed by
 * such values. A map keeps its entries in a vector, in order of insertion, and finds them through
 * a multimap from key hash to position. Hash and Value's equality must therefore agree: equal
 * values need equal hashes, or Find misses a key that is there. Hash and Map depend on each other,
 * since a key may itself be a map or a list.
 */
#include "legacy/value.h"

#include <bit>
#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace legacy {

namespace {

// The result depends on the order of the calls, so lists with the same items in another order
// normally hash apart.
std::size_t Mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

// Reads the raw bytes, so it suits types whose equal values have equal bytes. Floats need the zero
// case in HashPart first, because 0 and -0 differ in the sign bit.
template <class T>
std::size_t HashBytes(const T& value) {
  std::size_t hash = 0;
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  for (unsigned char byte : bytes) hash = Mix(hash, byte);
  return hash;
}

// What an element of a key holds, hashed so that values that compare equal hash alike: 0 and -0 among them.
template <class T>
std::size_t HashPart(const T& part) {
  if constexpr (std::is_floating_point_v<T>) {
    return part == 0 ? 0 : HashBytes(part);
  } else if constexpr (std::is_same_v<T, engine::Vec2> || std::is_same_v<T, engine::Vec3> ||
                       std::is_same_v<T, engine::Vec4>) {
    std::size_t hash = 0;
    // Goes through HashPart for each component, so that a vector with -0 in it hashes like the one
    // with 0.
    for (int i = 0; i < T::length(); ++i) hash = Mix(hash, HashPart(part[i]));
    return hash;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return std::hash<std::string>{}(part);
  } else if constexpr (std::is_same_v<T, Value>) {
    return Hash(part);
  } else {
    return HashBytes(part);
  }
}

}  // namespace

// Defaulted here and not in the class, where Entry is still incomplete. A copied index stays right
// because it holds positions in the vector, not pointers.
Map::Map() = default;
Map::Map(const Map&) = default;
Map::Map(Map&&) noexcept = default;
Map& Map::operator=(const Map&) = default;
Map& Map::operator=(Map&&) noexcept = default;
Map::~Map() = default;

Map::Map(std::initializer_list<std::pair<Value, Value>> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

const Value* Map::Find(const Value& key) const {
  const auto [first, last] = _index.equal_range(Hash(key));
  // Different keys can share a hash, so the key itself decides among the candidates.
  for (auto it = first; it != last; ++it) {
    if (_entries[it->second].key == key) return &_entries[it->second].value;
  }
  return nullptr;
}

Value* Map::Find(const Value& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

void Map::Set(Value key, Value value) {
  if (Value* existing = Find(key)) {
    *existing = std::move(value);
    return;
  }
  // Must come before the push: the key is moved from there, and the present size is the position
  // that the new entry will take.
  _index.emplace(Hash(key), _entries.size());
  _entries.push_back({std::move(key), std::move(value)});
}

bool Map::Erase(const Value& key) {
  const auto found = std::ranges::find(_entries, key, &Entry::key);
  if (found == _entries.end()) return false;
  _entries.erase(found);
  // Entries after the erased one move down a place, so their positions in the index are stale:
  // with a, b, c, erasing b takes c from 2 to 1. The whole index is rebuilt, which makes an erase
  // linear in the size of the map.
  _index.clear();
  for (std::size_t i = 0; i < _entries.size(); ++i) _index.emplace(Hash(_entries[i].key), i);
  return true;
}

void Map::Reserve(std::size_t count) {
  _entries.reserve(count);
  _index.reserve(count);
}

std::size_t Map::size() const { return _entries.size(); }
// Points into the vector, so adding a key or erasing one can invalidate it, as it can a result of
// Find.
const Map::Entry* Map::begin() const { return _entries.data(); }
const Map::Entry* Map::end() const { return _entries.data() + _entries.size(); }

bool Map::operator==(const Map& other) const {
  // Set keeps keys unique, so with equal sizes it is enough to find this map's entries in the
  // other.
  if (size() != other.size()) return false;
  return std::ranges::all_of(_entries, [&](const Entry& entry) {
    const Value* theirs = other.Find(entry.key);
    return theirs && *theirs == entry.value;
  });
}

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value&) const = default;

std::size_t Hash(const Value& value) {
  // The kind goes into the hash because equality needs the same kind: an int32 1 and an int64 1
  // are different keys.
  const std::size_t kind = value.AsVariant().index();
  return std::visit(
      [kind]<class T>(const T& held) -> std::size_t {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return kind;
        } else if constexpr (std::is_same_v<T, Map>) {
          // Equal maps may differ in order, so the entries add up in any order.
          std::size_t sum = 0;
          for (const auto& [key, item] : held) sum += Mix(Hash(key), Hash(item));
          return Mix(kind, sum);
        } else if constexpr (std::is_same_v<T, std::string>) {
          // Stands before the branch for containers, which a string would also match by its
          // size().
          return Mix(kind, HashPart(held));
        } else if constexpr (requires { held.size(); }) {
          // By what they hold: a received map of many keys that differ may not make each new key meet all the others.
          std::size_t hash = Mix(kind, held.size());
          for (const auto& item : held) {
            if constexpr (std::is_same_v<T, BoolArray>) {
              hash = Mix(hash, item ? 1 : 0);
            } else {
              hash = Mix(hash, HashPart(item));
            }
          }
          return hash;
        } else {
          return Mix(kind, HashPart(held));
        }
      },
      value.AsVariant());
}

// Not a unique name for a value: an int32 1, an int64 1 and the text "1" all give 1, and a list
// shows just its size.
std::string ToText(const Value& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          // Handled ahead of the arithmetic kinds, which include bool and would print it in lower
          // case.
          return held ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_arithmetic_v<T>) {
          return fmt::format("{}", held);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          // Rounds down, not towards zero, so that times before 1970 keep a time of day that isn't
          // negative: one microsecond before the epoch gives 1969-12-31 23:59:59.
          const auto day = std::chrono::floor<std::chrono::days>(held);
          const std::chrono::year_month_day date(day);
          const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(held - day));
          return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                             unsigned(date.day()), time.hours().count(), time.minutes().count(),
                             time.seconds().count());
        } else if constexpr (std::is_same_v<T, engine::Vec2>) {
          return fmt::format("({}, {})", held.x, held.y);
        } else if constexpr (std::is_same_v<T, engine::Vec3>) {
          return fmt::format("({}, {}, {})", held.x, held.y, held.z);
        } else if constexpr (std::is_same_v<T, engine::Vec4>) {
          return fmt::format("({}, {}, {}, {})", held.x, held.y, held.z, held.w);
        } else if constexpr (std::is_same_v<T, engine::Color32>) {
          return fmt::format("RGBA({}, {}, {}, {})", held.r, held.g, held.b, held.a);
        } else if constexpr (std::is_same_v<T, Map>) {
          return fmt::format("map of {}", held.size());
        } else {
          return fmt::format("list of {}", held.size());
        }
      },
      value.AsVariant());
}

}  // namespace legacy
