#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A Perl-style regular expression over UTF-8, in which \w, \d and \p{...} know all of Unicode. Cheap to copy.
class Pattern final {
 public:
  enum class Case { Exact, Ignore };

  // Throws std::invalid_argument when the expression is malformed.
  explicit Pattern(std::string_view expression, Case letterCase = Case::Exact);

  // Whether it matches anywhere in the text.
  bool Matches(std::string_view text) const { return Find(text).has_value(); }
  // The first match, then each of its groups, as views into the text.
  std::optional<std::vector<std::string_view>> Find(std::string_view text) const;
  // Replaces every match; $1 stands for the first group. Throws std::invalid_argument when that cannot be done.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  struct Compiled;
  std::shared_ptr<const Compiled> _compiled;
};

}  // namespace engine
