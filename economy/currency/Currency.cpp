/*
 * Computes currency amounts, giving each result the left operand's type.
 */
#include "economy/currency/Currency.h"

#include "engine/numeric/Math.h"

using engine::Math;

Currency operator+(const Currency& a, const Currency& b) {
  return {a.type, Math::SaturatingAdd(a.amount, b.amount)};
}

Currency operator-(const Currency& a, const Currency& b) {
  return {a.type, Math::SaturatingSubtract(a.amount, b.amount)};
}

Currency operator*(const Currency& a, std::int32_t value) {
  return {a.type, Math::SaturatingMultiply(a.amount, value)};
}

Currency operator*(const Currency& a, float value) {
  const float product = static_cast<float>(a.amount) * value;
  return {a.type, Math::SaturatingCast<std::int32_t>(product)};
}
