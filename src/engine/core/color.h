/*
 * Defines a float colour for arithmetic and a byte pixel for storage, with conversions between
 * them. The arithmetic does not clamp, so sums and differences may leave 0 to 1 until ToColor32
 * brings them back into range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Straight alpha, each channel from 0 to 1. White by default, the tint that changes nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color FromHsv(float hue, float saturation, float value);  // each from 0 to 1
  static std::optional<Color> FromHex(std::string_view text);      // "#rgb", "#rrggbb" or "#rrggbbaa"

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  // Channels may turn negative here, which Lerp needs when it blends towards a darker colour.
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

// A pixel, as textures store it.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Color32&) const = default;
};

constexpr Color32 ToColor32(Color color) {
  // The range is checked before the cast, since converting an out-of-range float is undefined; NaN
  // fails `v > 0` and becomes 0. Adding 0.5 rounds to nearest: 0.5 gives 128.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(v > 0 ? v < 1 ? v * 255 + 0.5f : 255 : 0); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
// Every byte survives the trip through ToColor and back through ToColor32.
constexpr Color ToColor(Color32 pixel) { return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f}; }

}  // namespace engine
