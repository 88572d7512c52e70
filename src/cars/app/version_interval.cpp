/*
 * Cuts dotted versions into integers and compares them position by position, with both bounds
 * included.
 */
#include "cars/app/version_interval.h"

#include <charconv>
#include <vector>

namespace Roadvale {

namespace {
std::vector<int> Parts(std::string_view version) {
  std::vector<int> parts;
  // The <= gives a trailing dot a last part of its own: "1." yields 1 and 0.
  for (std::size_t from = 0; from <= version.size();) {
    const std::size_t dot = std::min(version.find('.', from), version.size());
    int part = 0;
    // Text that does not start with a number leaves the part at 0, while "5b" reads as 5.
    std::from_chars(version.data() + from, version.data() + dot, part);
    parts.push_back(part);
    from = dot + 1;
  }
  return parts;
}

int PartAt(const std::vector<int>& parts, int index) { return index < int(parts.size()) ? parts[index] : 0; }
}  // namespace

bool VersionInterval::Contains(std::string_view version, int depth) const {
  const auto start = Parts(Start), value = Parts(version), end = Parts(End);
  for (int i = 0; i < depth; ++i) {
    if (PartAt(value, i) < PartAt(start, i) || PartAt(value, i) > PartAt(end, i)) return false;
  }
  return true;
}

}  // namespace Roadvale
