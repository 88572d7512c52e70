// How a record of the cloud store is read from an answer's JSON and written back: each record names its members once,
// in Visit, and the reader and the writer walk them. Members are matched by name whatever their case; unknown ones are
// skipped, and one of the wrong kind is left empty and told about.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Server {

using Json = nlohmann::ordered_json;
using Text = std::optional<std::string>;  // null in JSON when absent
using Date = std::optional<std::string>;  // ISO 8601

// Told about every member that has a value of the wrong kind: the record being filled, the JSON path, the member.
using MemberWarning = std::function<void(std::string_view record, std::string_view path, std::string_view member)>;

// Opens a record's Visit, which names its members for reading an answer and for writing the stored store state.
#define SERVER_RECORD(Name)                        \
  static constexpr std::string_view kName = #Name; \
  template <class V>                               \
  void Visit(V& v)

namespace detail {

bool IsIsoDate(const std::string& text);
const Json* FindMember(const Json& object, std::string_view name);  // whatever its case

class Reader {
 public:
  Reader(const Json& object, std::string path, std::string_view record, const MemberWarning& warn)
      : _object(object), _path(std::move(path)), _record(record), _warn(warn) {}

  void operator()(std::string_view name, int& field) {
    Read(name, [&](const Json& value) {
      if (!value.is_number_integer()) return false;
      field = value.get<int>();
      return true;
    });
  }
  void operator()(std::string_view name, bool& field) {
    Read(name, [&](const Json& value) { return value.is_boolean() && ((field = value.get<bool>()), true); });
  }
  void operator()(std::string_view name, Text& field) {
    Read(name, [&](const Json& value) { return value.is_string() && ((field = value.get<std::string>()), true); });
  }
  void operator()(std::string_view name, Json& field) {
    if (const Json* value = FindMember(_object, name)) field = *value;
  }
  void Date(std::string_view name, Server::Date& field) {
    Read(name, [&](const Json& value) {
      if (!value.is_string() || !IsIsoDate(value.get<std::string>())) return false;
      field = value.get<std::string>();
      return true;
    });
  }
  template <class R>
  void operator()(std::string_view name, std::optional<R>& field) {
    Read(name, [&](const Json& value) {
      if (!value.is_object()) return false;
      field = ReadRecord<R>(value, Path(name));
      return true;
    });
  }
  template <class R>
  void operator()(std::string_view name, std::optional<std::vector<R>>& field) {
    Read(name, [&](const Json& value) {
      if (!value.is_array()) return false;
      field.emplace();
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i].is_object()) {
          field->push_back(ReadRecord<R>(value[i], fmt::format("{}[{}]", Path(name), i)));
        } else if (!value[i].is_null()) {
          Warn(name);
        }
      }
      return true;
    });
  }

  template <class R>
  R ReadRecord(const Json& object, std::string path) const {
    R record;
    Reader reader(object, std::move(path), R::kName, _warn);
    record.Visit(reader);
    return record;
  }

 private:
  std::string Path(std::string_view name) const { return _path.empty() ? std::string(name) : _path + "." += name; }
  void Warn(std::string_view name) const {
    if (_warn) _warn(_record, Path(name), name);
  }
  template <class Fill>
  void Read(std::string_view name, Fill fill) {
    const Json* value = FindMember(_object, name);
    if (value && !value->is_null() && !fill(*value)) Warn(name);
  }

  const Json& _object;
  std::string _path;
  std::string_view _record;
  const MemberWarning& _warn;
};

class Writer {
 public:
  Json object = Json::object();

  template <class F>
  void operator()(std::string_view name, const F& field) {
    object[std::string(name)] = Write(field);
  }
  void Date(std::string_view name, const Server::Date& field) { (*this)(name, field); }

 private:
  static Json Write(int value) { return value; }
  static Json Write(bool value) { return value; }
  static Json Write(const Json& value) { return value; }
  static Json Write(const Text& value) { return value ? Json(*value) : Json(nullptr); }
  template <class R>
  static Json Write(const std::optional<R>& record) {
    if (!record) return nullptr;
    Writer writer;
    const_cast<R&>(*record).Visit(writer);
    return writer.object;
  }
  template <class R>
  static Json Write(const std::optional<std::vector<R>>& records) {
    if (!records) return nullptr;
    Json array = Json::array();
    for (const R& record : *records) array.push_back(Write(std::optional<R>(record)));
    return array;
  }
};

}  // namespace detail

// Nothing when the text is no JSON object.
template <class T>
std::optional<T> Decode(std::string_view text, const MemberWarning& warn = {});
Json ParseObject(std::string_view text);

template <class T>
std::optional<T> Decode(std::string_view text, const MemberWarning& warn) {
  const Json json = ParseObject(text);
  if (!json.is_object()) return std::nullopt;
  return detail::Reader(json, "", T::kName, warn).template ReadRecord<T>(json, "");
}

template <class T>
Json Encode(const T& record) {
  detail::Writer writer;
  const_cast<T&>(record).Visit(writer);
  return writer.object;
}

}  // namespace Server
