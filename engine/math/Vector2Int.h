/*
 * Defines an integer 2D vector with exact arithmetic and equality, usable as a key in hashed
 * containers. It passes into Vector2 code implicitly, while the way back goes through a named
 * rounding function, so the loss of the fraction is spelled out.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// Integer grid coordinates (board cells, pixel sizes). Converts to Vector2 implicitly.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  // Exact up to 16777216 in size; larger coordinates may round to a neighbouring float.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  // There is no range check: an index other than 0 gives y.
  int& operator[](int i) { return i == 0 ? x : y; }
  int operator[](int i) const { return i == 0 ? x : y; }

  // The sum is formed in int before the conversion, so it has the same limit as sqrMagnitude.
  float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
  // The sum must fit an int: with the other component at 0, 46340 is the largest that does.
  int sqrMagnitude() const { return x * x + y * y; }
  void Set(int nx, int ny) { x = nx, y = ny; }

  static float Distance(Vector2Int a, Vector2Int b);
  static Vector2Int Min(Vector2Int a, Vector2Int b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static Vector2Int Max(Vector2Int a, Vector2Int b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  // Rounding of each component: down, up, and to nearest with halves to even.
  static Vector2Int FloorToInt(Vector2 v);
  static Vector2Int CeilToInt(Vector2 v);
  static Vector2Int RoundToInt(Vector2 v);

  // "(x, y)".
  std::string ToString() const;

  Vector2Int& operator+=(Vector2Int o) { return x += o.x, y += o.y, *this; }
  Vector2Int& operator-=(Vector2Int o) { return x -= o.x, y -= o.y, *this; }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator-(Vector2Int a) {
  return {-a.x, -a.y};
}
constexpr Vector2Int operator*(Vector2Int a, int s) {
  return {a.x * s, a.y * s};
}
constexpr Vector2Int operator*(int s, Vector2Int a) {
  return {a.x * s, a.y * s};
}
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
  return {a.x * b.x, a.y * b.y};
}
// Truncates towards zero, like integer division.
constexpr Vector2Int operator/(Vector2Int a, int s) {
  return {a.x / s, a.y / s};
}
// Exact, unlike Vector2; comparing with a Vector2 converts this side and uses the tolerant
// comparison.
constexpr bool operator==(Vector2Int a, Vector2Int b) {
  return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(Vector2Int a, Vector2Int b) {
  return !(a == b);
}

std::ostream& operator<<(std::ostream& os, Vector2Int v);

}  // namespace engine

// Packs x into the upper 32 bits and y into the lower, so different cells give different packed
// values. The unsigned cast stops a negative y from spreading its sign bits over x: (1, -1) packs
// to 0x1FFFFFFFF.
template <>
struct std::hash<engine::Vector2Int> {
  std::size_t operator()(engine::Vector2Int v) const noexcept {
    return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
  }
};
