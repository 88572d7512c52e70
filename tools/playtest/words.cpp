/*
 * Cuts a line into words and hands them out through a cursor that only moves forward. The typed
 * reads go through Text, which moves the cursor before the word is parsed, so a word of the wrong
 * kind is used up even though Failure is thrown.
 */
#include "words.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace playtest {
namespace {

template <class T>
std::optional<T> Parse(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // The whole word has to be used up: "12x" gives nothing, nor does "1.5" as an integer.
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  return error == std::errc() && end == word.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

Words Words::Split(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false, quoted = false;
  for (const char letter : line) {
    if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
      inWord = false;
      continue;
    }
    // Inside a word or quotes a "#" is kept, as in a#b.
    if (!inWord && letter == '#') break;
    // A quote begins a word too, so "" gives an empty word, and a"b c"d gives the one word ab cd.
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (letter == '"') {
      quoted = !quoted;
    } else {
      words.back() += letter;
    }
  }
  if (quoted) Fail("a double quote is not closed");
  return Words(std::move(words));
}

bool Words::IsNumberNext() const { return !AtEnd() && Parse<float>(_words[_next]); }

bool Words::Skip(std::string_view word) {
  if (AtEnd() || _words[_next] != word) return false;
  ++_next;
  return true;
}

std::string Words::Text() {
  if (AtEnd()) Fail("a word is missing");
  return _words[_next++];
}

std::string Words::Rest() {
  std::string rest = Text();
  while (!AtEnd()) rest += " " + Text();
  return rest;
}

std::int64_t Words::Integer() {
  const std::string word = Text();
  if (const auto value = Parse<std::int64_t>(word)) return *value;
  Fail("'{}' is not a whole number", word);
}

float Words::Number() {
  const std::string word = Text();
  if (const auto value = Parse<float>(word)) return *value;
  Fail("'{}' is not a number", word);
}

float Words::Seconds() {
  constexpr float kMost = 1e6f;
  const float seconds = Number();
  if (seconds < 0 || seconds > kMost) Fail("seconds go from 0 to {}", kMost);
  return seconds;
}

}  // namespace playtest
