#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine::Common {

struct Utils {
  // The run of digits at the end of the text as a 32-bit integer; false, with 0, when there is none or it overflows.
  static bool TryParseEnd(std::string_view text, int& value);

  // Appends every registered type whose direct base is `type`, each followed by its own derived types, down to
  // `maxDepth` levels.
  static void FillDerivedTypeList(std::type_index type, std::vector<std::type_index>& list, int depth, int maxDepth);
  // Files a type under its direct base for FillDerivedTypeList.
  template <class Derived, class Base>
    requires std::is_base_of_v<Base, Derived>
  static bool RegisterType() {
    return RegisterType(typeid(Derived), typeid(Base));
  }
  static bool RegisterType(std::type_index derived, std::type_index base);

  template <class List>
  static void Swap(List& list, std::size_t from, std::size_t to) {
    using std::swap;
    swap(list[from], list[to]);
  }

  // As the invariant culture does it for the ASCII letters, which ids and language names are written in.
  static std::string ToLower(std::string_view text);
  static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
};

}  // namespace Engine::Common

namespace Engine::Attributes {

// Names that an editor shows for a field.
class EventNameAttribute {
 public:
  explicit EventNameAttribute(std::string name) : mName(std::move(name)) {}
  const std::string& Name() const { return mName; }

 private:
  std::string mName;
};

class FieldNameAttribute {
 public:
  explicit FieldNameAttribute(std::string name) : mName(std::move(name)) {}
  const std::string& Name() const { return mName; }

 private:
  std::string mName;
};

}  // namespace Engine::Attributes
