/*
 * Implements stateless number, geometry, board-side and text helpers. Integer results go through
 * wrapping or saturating operations, so out-of-range values stay defined, and the integer Remap
 * and GetAdjacentSides are built on their simpler siblings.
 */
#include "core/Utils.h"

#include <cstdint>

#include "engine/numeric/Math.h"
#include "engine/numeric/NumberParse.h"
#include "engine/text/Text.h"
#include "engine/text/Uri.h"

using engine::Math;
using engine::Vector2;
using engine::Vector2Int;

namespace {

// The platform's Min and Max: the second argument when the comparison fails (NaN included).
float MinOf(float a, float b) {
  return a < b ? a : b;
}
float MaxOf(float a, float b) {
  return a > b ? a : b;
}

}  // namespace

const engine::CultureInfo& Utils::russkayaCultura() {
  // A table entry: the reference stays valid for the whole run.
  static const engine::CultureInfo& culture = *engine::CultureInfo::Find("ru-RU");
  return culture;
}

int Utils::RoundTo(int value, int round, RoundingRule rounding) {
  // Wraps around in 32 bits, so a sum past the range stays defined; the modulo of INT_MIN by -1 is 0,
  // not a trap.
  const int remainder = round == -1 ? 0 : value % round;
  // With round 5, 7 has remainder 2: Up gives 7 + 5 - 2 = 10, Down gives 5. For -7 the remainder
  // is -2, so Up gives 0 and Down -5. None takes the Down path.
  if (rounding == RoundingRule::Up) return Math::WrapSubtract(Math::WrapAdd(value, round), remainder);
  return Math::WrapSubtract(value, remainder);
}

bool Utils::TryParse(std::string_view str, float& value) {
  return engine::TryParseFloat(str, russkayaCultura(), value, engine::NumberStyles::Float);
}

bool Utils::LayerInMask(int layer, engine::LayerMask mask) {
  // Masking the count keeps the shift defined for layers outside 0..31: layer 33 tests bit 1, and
  // -1 tests bit 31.
  const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(layer) & 31u);
  return (static_cast<std::uint32_t>(mask.value) & bit) != 0;
}

float Utils::Remap(float value, float from0, float to0, float from1, float to1) {
  float t = 0.0f;
  if (from0 != to0) {
    // Remapping 15 from 10..20 onto 0..100 gives t = 0.5 and so 50. A reversed source range works
    // too, as both differences change sign.
    t = (value - from0) / (to0 - from0);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  }
  return from1 + (to1 - from1) * t;
}

int Utils::Remap(int value, int from0, int to0, int from1, int to1) {
  const float result = Remap(static_cast<float>(value), static_cast<float>(from0), static_cast<float>(to0),
                             static_cast<float>(from1), static_cast<float>(to1));
  // The detour through float rounds integers beyond 2^24 in magnitude, so large inputs may come
  // out slightly off.
  return Math::SaturatingCast<int>(result);
}

float Utils::AdjustCameraSize(float size, float aspect, float minFactor) {
  // For size 10 and minFactor 0.5, aspect 1.6 gives 6.25 and aspect 3 is held at 5. Aspects below
  // 1 count as 1, so portrait screens keep 10.
  const float fitted = size / MaxOf(aspect, 1.0f);
  const float lowest = size * minFactor;
  if (fitted < lowest) return lowest;
  return MinOf(fitted, size);
}

bool Utils::IntersectAABB(Vector2 rayOrigin, Vector2 rayDir, Vector2 boxMin, Vector2 boxMax, Vector2& point) {
  // A zero direction component relies on float division giving infinities: from (0, 0) along (1,
  // 0) to the box (2, -1)..(4, 1), y spans -inf..inf, so enter is 2 and exit is 4.
  const float x1 = (boxMin.x - rayOrigin.x) / rayDir.x;
  const float x2 = (boxMax.x - rayOrigin.x) / rayDir.x;
  const float y1 = (boxMin.y - rayOrigin.y) / rayDir.y;
  const float y2 = (boxMax.y - rayOrigin.y) / rayDir.y;
  const float enter = MaxOf(MinOf(x1, x2), MinOf(y1, y2));
  const float exit = MinOf(MaxOf(x1, x2), MaxOf(y1, y2));
  // Written on a miss as well, so `point` means something only when the result is true.
  point = rayOrigin + rayDir * enter;
  return enter <= exit;
}

ESide Utils::GetNextSide(ESide eSide, int direction) {
  // Adding 4 keeps the remainder non-negative when turning back: side 0 with direction -1 gives 3.
  const int sum = Math::WrapAdd(Math::WrapAdd(static_cast<int>(eSide), direction), 4);
  return static_cast<ESide>(sum % 4);
}

void Utils::GetAdjacentSides(ESide forward, ESide& right, ESide& left) {
  // Relies on ESide counting clockwise, so one step forward is the right-hand side.
  right = GetNextSide(forward, 1);
  left = GetNextSide(forward, -1);
}

Vector2Int Utils::GetSideVector(ESide eSide) {
  switch (eSide) {
    case ESide::Up:
      return {0, 1};
    case ESide::Right:
      return {1, 0};
    case ESide::Down:
      return {0, -1};
    case ESide::Left:
      return {-1, 0};
  }
  return {0, 0};
}

Vector2Int Utils::ToVector2Int(Vector2 vector2) {
  return {Math::SaturatingCast<int>(vector2.x), Math::SaturatingCast<int>(vector2.y)};
}

std::string Utils::EscapeURL(std::string_view URL) {
  // The request escaping writes spaces as "+" on some platforms; the replace keeps "%20" either way.
  return engine::text::Replace(engine::text::EscapeUrl(URL), "+", "%20");
}
