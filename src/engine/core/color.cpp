/*
 * Makes colours from HSV values or hex text, and blends them.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/math.h"

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float sector) {
    const float k = Repeat(sector + hue * 6, 6);
    // Hue 0 at full saturation gives k = 5, 3 and 1, hence clamped values 0, 1 and 1: pure red.
    return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = text.size() == 3 ? 1 : 2;
  // Alpha stays 1 when the text has no fourth channel.
  float channels[] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Both digits must be consumed, so "1g" is refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // One digit over 15 equals it doubled over 255: 8/15 = 136/255.
    channels[i] = value / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }

}  // namespace engine
