#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ESide.h"
#include "engine/Enum.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/numeric/Value.h"
#include "engine/scene/LayerMask.h"

DROMAK_ENUM(RoundingRule, int, None = 0, Up = 1, Down = 2)

// Arithmetic, vector, board-side and text helpers used all over the game. Pure functions, safe on any
// thread.
class Utils {
 public:
  // The culture whose decimal comma TryParse reads.
  static const engine::CultureInfo& russkayaCultura();

  // A step of `round` up or down from `value`; `%` keeps the sign of `value`, so Down moves negative
  // values toward zero, and Up moves even an exact multiple one step further.
  static int RoundTo(int value, int round, RoundingRule rounding = RoundingRule::Down);

  // A float in the float number style with a decimal comma ("1,5" is 1.5); false and 0 otherwise.
  static bool TryParse(std::string_view str, float& value);

  // Bit `layer` of the mask, the layer taken modulo 32 as a shift count is.
  static bool LayerInMask(int layer, engine::LayerMask mask);

  // `value` placed in from0..to0 (clamped to the range) mapped onto from1..to1; the start of the range
  // when it is empty.
  static float Remap(float value, float from0, float to0, float from1, float to1);
  // The same in float, truncated toward zero.
  static int Remap(int value, int from0, int to0, int from1, int to1);

  static float OneMinus(float value) { return 1.0f - value; }
  static int OneMinus(int value) { return 1 - value; }

  // The area under a curve (anything with Evaluate(float), or a callable) over a..b, summed over
  // `samples` steps of 1 / samples from 0, taking only the sample points inside a..b.
  template <class Curve>
  static float AnimationCurveArea(const Curve& curve, float a, float b, int samples = 512);

  // The orthographic size for a screen aspect: shrunk for wide screens, kept within
  // size × minFactor .. size.
  static float AdjustCameraSize(float size, float aspect, float minFactor = 0.5f);

  // 2D slab test of a ray against a box; `point` is where the ray enters the box (also behind the
  // origin: a negative entry distance still counts).
  static bool IntersectAABB(engine::Vector2 rayOrigin, engine::Vector2 rayDir, engine::Vector2 boxMin,
                            engine::Vector2 boxMax, engine::Vector2& point);

  // (eSide + direction + 4) mod 4 in 32-bit arithmetic, so -1 turns counter-clockwise.
  static ESide GetNextSide(ESide eSide, int direction);
  static ESide GetOppositeSide(ESide eSide) { return GetNextSide(eSide, 2); }
  static void GetAdjacentSides(ESide forward, ESide& right, ESide& left);
  // The unit step towards the side; (0, 0) for a value that is no side.
  static engine::Vector2Int GetSideVector(ESide eSide);

  static engine::Vector3 ToVector3(engine::Vector2Int vector2Int, float z = 0) {
    return {static_cast<float>(vector2Int.x), static_cast<float>(vector2Int.y), z};
  }
  // A board point on the horizontal plane at height 1.
  static engine::Vector3 ToVector3(engine::Vector2 vector2) { return {vector2.x, 1.0f, vector2.y}; }
  // A board point on the horizontal plane at height 0.
  static engine::Vector3 ToVector3Z(engine::Vector2 vector2) { return {vector2.x, 0.0f, vector2.y}; }
  static engine::Vector3 SwapYZ(engine::Vector3 v) { return {v.x, v.z, v.y}; }
  // Each component truncated toward zero (saturating, NaN → 0).
  static engine::Vector2Int ToVector2Int(engine::Vector2 vector2);

  // A 2D bounds (any value with Min and Max corners) moved by `amount`.
  template <class Bounds>
  requires requires(Bounds b) {
    b.Min = b.Min + engine::Vector2{};
    b.Max = b.Max + engine::Vector2{};
  }
  static Bounds Transpose(Bounds bounds, engine::Vector2 amount) {
    bounds.Min = bounds.Min + amount;
    bounds.Max = bounds.Max + amount;
    return bounds;
  }
  // Both corners of a 2D bounds multiplied component-wise by `amount`.
  template <class Bounds>
  requires requires(Bounds b) {
    b.Min = engine::Vector2::Scale(b.Min, engine::Vector2{});
    b.Max = engine::Vector2::Scale(b.Max, engine::Vector2{});
  }
  static Bounds Scale(Bounds bounds, engine::Vector2 amount) {
    bounds.Min = engine::Vector2::Scale(bounds.Min, amount);
    bounds.Max = engine::Vector2::Scale(bounds.Max, amount);
    return bounds;
  }

  // The text escaped for a request URL, every space as "%20" ("+" itself comes out as "%2B").
  static std::string EscapeURL(std::string_view URL);

  template <class T>
  static void Swap(T& a, T& b) {
    using std::swap;
    swap(a, b);
  }

  // Every element converted to T, in order: boxed values by the runtime's ChangeType (FormatError,
  // OverflowError or InvalidCast when one does not convert), other elements by a cast.
  template <class T, class Range>
  static std::vector<T> CastArrayTo(const Range& array);
};

template <class Curve>
float Utils::AnimationCurveArea(const Curve& curve, float a, float b, int samples) {
  if (samples < 1) return 0.0f;
  const float step = 1.0f / static_cast<float>(samples);
  float area = 0.0f;
  for (int i = 0; i < samples; ++i) {
    const float t = step * static_cast<float>(i);
    if (t < a || t > b) continue;
    float height;
    if constexpr (requires { curve.Evaluate(t); }) {
      height = static_cast<float>(curve.Evaluate(t));
    } else {
      height = static_cast<float>(curve(t));
    }
    area += step * height;
  }
  return area;
}

template <class T, class Range>
std::vector<T> Utils::CastArrayTo(const Range& array) {
  std::vector<T> out;
  for (const auto& element : array) {
    if constexpr (std::same_as<std::remove_cvref_t<decltype(element)>, engine::Value>) {
      out.push_back(element.template ChangeType<T>());
    } else {
      out.push_back(static_cast<T>(element));
    }
  }
  return out;
}
