#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

// A type as content names it: Kivo::Common::Sound is "Kivo.Common.Sound". The engine's own go without a prefix.
std::string DottedName(const std::type_info& type);

namespace detail {

inline constexpr int kFirstEnumValue = -1, kEnumValueCount = 64;

// The compiler spells out a template argument in the function's name: "[Value = Mode::Fast]" for an enumerator,
// and "[Value = (Mode)7]" for any other number.
template <auto Value>
consteval std::string_view EnumeratorName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t end = signature.size() - 1, start = signature.find_last_of(":) ", end) + 1;
  return signature[start - 1] == ':' ? signature.substr(start, end - start) : std::string_view();
}

template <class Enum>
inline constexpr auto kEnumeratorNames = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{EnumeratorName<static_cast<Enum>(kFirstEnumValue + I)>()...};
}(std::make_integer_sequence<int, kEnumValueCount>());

std::optional<int> FindEnumerator(std::span<const std::string_view> names, std::string_view name);

}  // namespace detail

// The enumerator's name, for an `enum class` value from -1 to 62; otherwise empty.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const int index = static_cast<int>(value) - detail::kFirstEnumValue;
  return index >= 0 && index < detail::kEnumValueCount ? detail::kEnumeratorNames<Enum>[index] : std::string_view();
}

}  // namespace engine
