/*
 * Defines a float colour for arithmetic and a byte colour for storage, with conversions between
 * them. Work is done in Color, where sums and products may leave 0..1, and Color32::FromColor
 * clamps only at the end. The arithmetic operators treat alpha like any other channel.
 */
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/Vector4.h"

namespace engine {

// RGBA in floats, nominally 0..1 but never clamped by arithmetic: tint products may carry alpha above 1.
struct Color {
  // A default colour is all zeros, alpha included, so it equals clear() and not black().
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  // Alpha defaults to opaque, which is why three-value braces such as {v, t, p} in HSVToRGB give a
  // solid colour.
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // Not pure (1, 1, 0): green is a little under 1 and blue a little above 0, so comparing with a
  // pure yellow does not match.
  static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // There is no range check: any index other than 0, 1 or 2 reaches alpha.
  float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

  // The weights add up to 1, so white gives 1 and pure green 0.587. Alpha is ignored.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const;

  // `t` clamped to [0, 1].
  static Color Lerp(Color from, Color to, float t);
  // A `t` outside [0, 1] extrapolates: 1.5 goes half the span past `to`.
  static Color LerpUnclamped(Color from, Color to, float t);
  // Hue, saturation and value each in [0, 1].
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  // Hue wraps, so 1.25 means 0.25. With hdr left on, a value above 1 is kept in the result.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  // "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)".
  std::string ToString() const;
};

inline Color operator+(Color x, Color y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// Alpha is subtracted too, so the difference of two opaque colours has alpha 0.
inline Color operator-(Color x, Color y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Componentwise (tinting).
inline Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha as well: white times 0.5 is half transparent, not just darker.
inline Color operator*(Color x, float s) {
  return {x.r * s, x.g * s, x.b * s, x.a * s};
}
inline Color operator*(float s, Color x) {
  return x * s;
}
inline Color operator/(Color x, float s) {
  return {x.r / s, x.g / s, x.b / s, x.a / s};
}
// Equality is whatever Vector4 defines, so the two types always agree.
inline bool operator==(Color x, Color y) {
  return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
inline bool operator!=(Color x, Color y) {
  return !(x == y);
}

std::ostream& operator<<(std::ostream& os, Color c);

// RGBA in bytes, as pixels are stored.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
      : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to [0, 1] and rounded to the nearest byte.
  static Color32 FromColor(Color c);
  // Each channel is byte / 255.
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  // Compares bytes exactly, so two colours that differ slightly as floats can be equal once
  // packed.
  friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace engine
