/*
 * Reads values out of a parsed JSON document and turns a wrong or missing one into a ContentError
 * that says where it is. A Reader for a part keeps a pointer to its parent, and FieldPath follows
 * these pointers up only when something fails, so good content costs no path building. RawValue
 * shares ownership of a document, and readers made from it point into that document.
 */
#include "engine/content/reader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/reference.h"

namespace engine {

bool Reader::IsNull() const { return _value->is_null(); }
bool Reader::IsFlag() const { return _value->is_boolean(); }
bool Reader::IsNumber() const { return _value->is_number(); }
bool Reader::IsText() const { return _value->is_string(); }
bool Reader::IsList() const { return _value->is_array(); }
bool Reader::IsTable() const { return _value->is_object(); }

bool Reader::Flag() const {
  Expect(IsFlag(), "true or false");
  return _value->get<bool>();
}

double Reader::Number() const {
  Expect(IsNumber(), "a number");
  return _value->get<double>();
}

std::int64_t Reader::Integer() const {
  // Beyond 2^53 a double no longer holds every whole number. Within that range 3.0 passes and
  // gives 3, while 2.5 fails because truncating it gives 2.
  constexpr double kLargestExact = 0x1p53;
  Expect(IsNumber() && Number() == std::trunc(Number()) && std::abs(Number()) <= kLargestExact, "a whole number");
  return _value->get<std::int64_t>();
}

const std::string& Reader::Text() const {
  Expect(IsText(), "a text");
  return _value->get_ref<const std::string&>();
}

std::size_t Reader::Size() const {
  Expect(IsList(), "a list");
  return _value->size();
}

Reader Reader::operator[](std::size_t index) const {
  if (index >= Size()) Fail(fmt::format("expected a list of at least {}", index + 1));
  return {(*_value)[index], *this, {}, index};
}

std::optional<Reader> Reader::Find(std::string_view key) const {
  Expect(IsTable(), "a table");
  const auto found = _value->find(key);
  if (found == _value->end() || found->is_null()) return std::nullopt;
  // Keeps the document's own key, since the caller's view may be gone before the part is.
  return Reader(*found, *this, found.key(), 0);
}

Reader Reader::Member(std::string_view key) const {
  if (std::optional<Reader> member = Find(key)) return *member;
  Fail(fmt::format("\"{}\" is missing", key));
}

void Reader::ForEachMember(const std::function<void(const std::string&, const Reader&)>& visit) const {
  Expect(IsTable(), "a table");
  for (auto member = _value->begin(); member != _value->end(); ++member) {
    if (!member->is_null()) visit(member.key(), Reader(*member, *this, member.key(), 0));
  }
}

Entity& Reader::Reference(bool (*accepts)(Entity&), const std::type_info& wanted) const {
  const std::string& text = Text();
  try {
    return ResolveReference(text, _scope, accepts, wanted);
  } catch (const ContentError& error) {
    Fail(error.what());
  }
}

std::string Reader::FieldPath() const {
  if (!_parent) return "";
  const std::string above = _parent->FieldPath();
  // An empty key marks a list element. For cells[2].x the paths grow from "" to "cells",
  // "cells[2]" and "cells[2].x", with no dot before the first name.
  if (_key.empty()) return fmt::format("{}[{}]", above, _index);
  return fmt::format("{}{}{}", above, above.empty() ? "" : ".", _key);
}

void Reader::Fail(std::string_view problem) const {
  throw ContentError(_parent ? fmt::format("{}: {}", FieldPath(), problem) : std::string(problem));
}

void Reader::Expect(bool isRightKind, std::string_view kind) const {
  constexpr int kLongestQuote = 60;
  if (!isRightKind) Fail(fmt::format("expected {}, found {:.{}}", kind, _value->dump(), kLongestQuote));
}

RawValue::RawValue() {
  // One null document serves all default values, so Read has something to point at without an
  // allocation each time.
  static const auto null = std::make_shared<const nlohmann::json>();
  _value = null;
}

RawValue::RawValue(const Reader& source) : _value(std::make_shared<const nlohmann::json>(source.Json())) {}

RawValue RawValue::Parse(std::string_view json) {
  try {
    RawValue parsed;
    parsed._value = std::make_shared<const nlohmann::json>(nlohmann::json::parse(json));
    return parsed;
  } catch (const nlohmann::json::exception& error) {
    // The preparation worker catches only ContentError: a parser exception that left its thread
    // would end the program.
    throw ContentError(error.what());
  }
}

std::string RawValue::ToJson() const { return _value->dump(); }

}  // namespace engine
