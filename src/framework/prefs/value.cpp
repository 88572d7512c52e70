/*
 * Implements the tables and values that BinMsg encodes. A table is a plain vector searched from
 * the front, so lookups cost time in proportion to its size. Much of this is defined here because
 * Value, Table and Entry contain one another and are incomplete in parts of the header.
 */
#include "framework/prefs/value.h"

#include <utility>

namespace BinMsg {

bool Array::operator==(const Array&) const = default;

const Value* Table::Find(const Value& key) const {
  // Keys match by kind and content, so an int32 1 does not find an int64 1.
  const auto found = std::ranges::find(_entries, key, &Entry::key);
  return found == _entries.end() ? nullptr : &found->value;
}

Value* Table::Find(const Value& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

void Table::Set(Value key, Value value) {
  if (Value* existing = Find(key)) {
    *existing = std::move(value);
  } else {
    Append(std::move(key), std::move(value));
  }
}

// With a key already present, Find and Set would reach only the first entry, while the encoder
// writes both.
void Table::Append(Value key, Value value) { _entries.push_back({std::move(key), std::move(value)}); }

void Table::Erase(const Value& key) {
  std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
}

std::size_t Table::size() const { return _entries.size(); }
const Table::Entry* Table::begin() const { return _entries.data(); }
const Table::Entry* Table::end() const { return _entries.data() + _entries.size(); }
bool Table::operator==(const Table&) const = default;

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(std::string_view text) : _value(std::string(text)) {}

Value::Value(const std::vector<std::string>& texts)
    : _value(Array{.type = {ElementType::Text}, .elements = {texts.begin(), texts.end()}}) {}

std::vector<std::string> Value::Or(std::vector<std::string> fallback) const {
  const Array* array = As<Array>();
  // An empty text array passes and gives an empty list, not the fallback.
  if (!array || array->type != ElementType{ElementType::Text} || !array->lengths.empty()) return fallback;
  std::vector<std::string> texts;
  for (const Value& element : array->elements) texts.push_back(element.Or(std::string()));
  return texts;
}

// Records compare by address, not by their fields.
bool Value::operator==(const Value&) const = default;

}  // namespace BinMsg
