/*
 * Reads the command line into Options, word by word. A word with a leading dash is a flag or takes
 * the next word as its value, one that ends in .png is the output, and the rest are addresses.
 * Whatever cannot be read throws std::invalid_argument, which main answers with the usage.
 */
#include "tools/preview/options.h"

#include <sstream>
#include <stdexcept>

namespace preview {
namespace {

// Numbers with one character between them: "1280x720".
template <class Number, size_t Count>
std::array<Number, Count> ReadNumbers(const std::string& text) {
  std::istringstream stream(text);
  std::array<Number, Count> numbers{};
  // Skips nothing before the first number and one character, whichever it is, before each later
  // one.
  for (size_t i = 0; i < Count; ++i) stream.ignore(i > 0) >> numbers[i];
  // The last number has to end the text, so "1280x720p" fails.
  if (!stream || !stream.eof()) throw std::invalid_argument("cannot read '" + text + "'");
  return numbers;
}

// Each --state adds to the list; for the other options the last value given wins.
void ApplyValue(Options& options, const std::string& name, const std::string& value) {
  if (name == "--after") {
    options.after = ReadNumbers<float, 1>(value)[0];
  } else if (name == "--state") {
    options.states.push_back(value);
  } else if (name == "--clip") {
    options.clip = value;
  } else if (name == "--frames") {
    options.frames = std::max(1, ReadNumbers<int, 1>(value)[0]);
  } else if (name == "--every") {
    options.every = ReadNumbers<float, 1>(value)[0];
  } else if (name == "--area") {
    const auto [x, y, width, height] = ReadNumbers<float, 4>(value);
    options.area = engine::Rect::FromSize({x, y}, {width, height});
  } else if (name == "--size") {
    const auto [width, height] = ReadNumbers<int, 2>(value);
    options.size = {width, height};
  } else if (name == "--columns") {
    options.columns = ReadNumbers<int, 1>(value)[0];
  } else if (name == "--background") {
    // Both ff8800 and #ff8800 are taken.
    const auto color = engine::Color::FromHex(value.starts_with('#') ? value : '#' + value);
    if (!color) throw std::invalid_argument("'" + value + "' is not a colour");
    options.background = *color;
  } else {
    throw std::invalid_argument("unknown option " + name);
  }
}

}  // namespace

Options ReadOptions(std::span<const std::string> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--whole") {
      options.whole = true;
    } else if (word == "--live") {
      options.live = true;
    } else if (word.starts_with("-")) {
      // The value is taken even if it begins with a dash, as in --area -5,-5,10,10.
      if (++i == arguments.size()) throw std::invalid_argument(word + " needs a value");
      ApplyValue(options, word, arguments[i]);
    } else if (word.ends_with(".png")) {
      options.output = word;
    } else {
      options.addresses.push_back(word);
    }
  }
  if (options.addresses.empty() || options.output.empty())
    throw std::invalid_argument("name an address and a PNG file");
  return options;
}

}  // namespace preview
