/*
 * Turns compiler type names into dotted ones and looks up enumerators by name.
 */
#include "engine/core/names.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Resumes after the inserted text, so a replacement is not searched again.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string DottedName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  // Prefixes go first, while they still contain the :: that the last step rewrites.
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "engine::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

std::optional<int> detail::FindEnumerator(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  // Values without an enumerator have empty entries in the table, which an empty name would match.
  if (name.empty() || found == names.end()) return std::nullopt;
  return kFirstEnumValue + static_cast<int>(found - names.begin());
}

}  // namespace engine
