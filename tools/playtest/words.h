#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace playtest {

// Why a command did not do what it was told.
class Failure final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

// The words of one line, taken from left to right. Taking one that is missing or of the wrong kind fails.
class Words final {
 public:
  explicit Words(std::vector<std::string> words) : _words(std::move(words)) {}
  // Blanks part the words, double quotes hold one together, and a "#" that begins a word begins a comment.
  static Words Split(std::string_view line);

  std::size_t Left() const { return _words.size() - _next; }
  bool AtEnd() const { return Left() == 0; }
  bool IsNumberNext() const;
  // Takes the next word only if it is this one.
  bool Skip(std::string_view word);

  std::string Text();
  std::string Rest();  // all that are left, joined by blanks
  std::int64_t Integer();
  float Number();
  float Seconds();
  float Seconds(float fallback) { return AtEnd() ? fallback : Seconds(); }

 private:
  std::vector<std::string> _words;
  std::size_t _next = 0;
};

}  // namespace playtest
