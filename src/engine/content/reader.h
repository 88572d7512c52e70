#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"

namespace engine {

class Object;
class Resource;

// Content that cannot be used. On its way out of a load it gains the file, the object's path and the field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a value in content can refer to.
struct ReadScope {
  Object* self = nullptr;                                       // references start here; none inside an asset
  std::vector<std::shared_ptr<Resource>>* templates = nullptr;  // receives the templates that must stay loaded
};

// One value of a content document. Asking for the wrong kind throws a ContentError that names the field.
class Reader {
 public:
  explicit Reader(const nlohmann::json& value, ReadScope scope = {}) : _value(&value), _scope(scope) {}

  bool IsNull() const;
  bool IsFlag() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsTable() const;

  bool Flag() const;
  double Number() const;
  float Float() const { return static_cast<float>(Number()); }
  std::int64_t Integer() const;
  const std::string& Text() const;

  // A part reads through its parent, so it must not outlive it.
  std::size_t Size() const;  // of a list
  Reader operator[](std::size_t index) const;
  std::optional<Reader> Find(std::string_view key) const;  // a null member counts as absent
  Reader Member(std::string_view key) const;               // must be there
  void ForEachMember(const std::function<void(const std::string& key, const Reader& value)>& visit) const;

  // The object or component that this reference names: the first there that `accepts`.
  Entity& Reference(bool (*accepts)(Entity&), const std::type_info& wanted) const;

  const nlohmann::json& Json() const { return *_value; }
  [[noreturn]] void Fail(std::string_view problem) const;
  std::string FieldPath() const;  // as in "onTap[1].argument"; empty for the whole document

 private:
  Reader(const nlohmann::json& value, const Reader& parent, std::string_view key, std::size_t index)
      : _value(&value), _scope(parent._scope), _parent(&parent), _key(key), _index(index) {}

  void Expect(bool isRightKind, std::string_view kind) const;

  const nlohmann::json* _value;
  ReadScope _scope;
  const Reader* _parent = nullptr;
  std::string_view _key;  // empty for an element of a list
  std::size_t _index = 0;
};

// A value kept as content wrote it, for a field whose type is known only later: a clip's key, an event's argument.
class RawValue {
 public:
  RawValue();  // null
  explicit RawValue(const Reader& source);
  static RawValue Parse(std::string_view json);  // throws ContentError

  Reader Read(Object* self = nullptr) const { return Reader(*_value, {.self = self}); }
  std::string ToJson() const;

 private:
  std::shared_ptr<const nlohmann::json> _value;
};

}  // namespace engine
