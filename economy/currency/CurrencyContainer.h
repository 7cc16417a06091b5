#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/Currency.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"

// A bag of currencies keyed by item type, in insertion order; nothing removes entries.
//
// Reading an operand through Get inserts a zero entry for a missing type, and the sums and comparisons
// read both operands that way, so their operands gain entries (and entry counts decide comparisons).
// `dict` is mutable so that this holds for operands passed by const reference as well.
class CurrencyContainer {
 public:
  using Dictionary = engine::OrderedDictionary<EItemType, ::Currency>;

  mutable Dictionary dict;

  CurrencyContainer() = default;

  // A new container on every call.
  static CurrencyContainer None() { return {}; }
  static CurrencyContainer Zero() { return RUB_USD(0, 0); }
  static CurrencyContainer Currency(const ::Currency& currency);
  static CurrencyContainer RUB(std::int32_t amount);
  static CurrencyContainer USD(std::int32_t amount);
  static CurrencyContainer Seeds(std::int32_t amount);
  static CurrencyContainer BPexp(std::int32_t amount);
  static CurrencyContainer RUB_USD(std::int32_t rub, std::int32_t usd);

  void Set(const ::Currency& currency) const { dict.Set(currency.type, currency); }
  bool Has(EItemType type) const { return dict.ContainsKey(type); }
  // Inserts (type, 0) first when the type is missing.
  ::Currency Get(EItemType type) const;

  // No entry above zero; negative amounts count as zero.
  bool isZero() const;
  ::Currency GetFirstCurrency() const;
  // The earliest among equal amounts.
  ::Currency GetLargestCurrency() const;
  CurrencyContainer Invert() const;

  // The keys of `a` first, then the remaining keys of `b`.
  friend CurrencyContainer operator+(const CurrencyContainer& a, const CurrencyContainer& b);
  friend CurrencyContainer operator-(const CurrencyContainer& a, const CurrencyContainer& b);
  friend CurrencyContainer operator*(const CurrencyContainer& a, std::int32_t value);
  friend CurrencyContainer operator*(const CurrencyContainer& a, float value);

  // Only the keys of the left operand take part, after the entry counts matched.
  friend bool operator==(const CurrencyContainer& a, const CurrencyContainer& b);
  friend bool operator!=(const CurrencyContainer& a, const CurrencyContainer& b);
  friend bool operator>=(const CurrencyContainer& a, const CurrencyContainer& b);
  friend bool operator<=(const CurrencyContainer& a, const CurrencyContainer& b);

  // 0 when equal, else 1 when this >= other, else -1.
  int CompareTo(const CurrencyContainer& other) const;

  // Rich text with dark icons, no tint and full numbers.
  std::string ToString() const;

  DROMAK_RECORD(CurrencyContainer, dict)
};

DROMAK_TYPE(CurrencyContainer, "CurrencyContainer")
