#pragma once

#include <string>
#include <string_view>

namespace Roadvale {

// A range of app versions, each part of a version compared on its own: 1.9 lies outside 1.5 to 2.0 at depth 2.
struct VersionInterval {
  VersionInterval() = default;
  VersionInterval(std::string start, std::string end) : Start(std::move(start)), End(std::move(end)) {}

  // Whether each of the first `depth` parts of `version` lies within those of Start and End. A missing part counts
  // as 0.
  bool Contains(std::string_view version, int depth) const;

  std::string Start;
  std::string End;
};

}  // namespace Roadvale
