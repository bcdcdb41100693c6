// An RGBA colour with float channels 0-1, as scene data and tweens use it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Channels are plain floats that neither the constructors nor Lerp limit, so values outside 0-1
// last until Clamped or a byte read brings them into range. Bytes enter through FromBytes, which
// divides by 255, and leave through ToByte, which multiplies and rounds, so a byte comes back
// unchanged. A default colour is opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
  static std::optional<Color> FromHex(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color Clamped() const {
    auto c = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {c(r), c(g), c(b), c(a)};
  }
  uint8_t R8() const { return ToByte(r); }
  uint8_t G8() const { return ToByte(g); }
  uint8_t B8() const { return ToByte(b); }
  uint8_t A8() const { return ToByte(a); }

  // t is not limited: from 0.2 to 0.6, a t of 1.5 gives 0.8, past the end.
  static Color Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Compares the floats exactly, so colours that give the same bytes can still differ.
  bool operator==(const Color&) const = default;

 private:
  // The cast truncates, so adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Clamping
  // first keeps a value such as 1.2 at 255.
  static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
};

}  // namespace engine
