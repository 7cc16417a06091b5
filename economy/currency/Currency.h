#pragma once

#include <cstdint>

#include "core/EItemType.h"
#include "engine/serialization/Record.h"

// One item type and a signed 32-bit amount; negative amounts are deltas (payments). Arithmetic saturates
// at the 32-bit range instead of wrapping, so an overflow can never turn a balance negative.
struct Currency {
  EItemType type = EItemType::None;
  std::int32_t amount = 0;

  Currency() = default;
  Currency(EItemType _type, std::int32_t _amount) : type(_type), amount(_amount) {}

  // The type of `b` is ignored.
  friend Currency operator+(const Currency& a, const Currency& b);
  friend Currency operator-(const Currency& a, const Currency& b);
  friend Currency operator*(const Currency& a, std::int32_t value);
  // Single-precision product truncated toward zero.
  friend Currency operator*(const Currency& a, float value);

  friend bool operator==(const Currency& a, const Currency& b) = default;
  // All false when the types differ.
  friend bool operator>(const Currency& a, const Currency& b) {
    return a.type == b.type && a.amount > b.amount;
  }
  friend bool operator<(const Currency& a, const Currency& b) {
    return a.type == b.type && a.amount < b.amount;
  }
  friend bool operator>=(const Currency& a, const Currency& b) {
    return a.type == b.type && a.amount >= b.amount;
  }
  friend bool operator<=(const Currency& a, const Currency& b) {
    return a.type == b.type && a.amount <= b.amount;
  }

  DROMAK_RECORD(Currency, type, amount)
};

DROMAK_TYPE(Currency, "Currency")
