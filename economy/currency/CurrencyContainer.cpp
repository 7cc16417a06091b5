/*
 * Implements the arithmetic, comparisons and selections of a currency bag. Sums and differences
 * run through Combine, multiplication and Invert through Scale, and the two order comparisons
 * through AllKeys. Combine and the comparisons read operands with Get, which can extend them,
 * while Scale, isZero and the two selections walk the stored entries and add nothing.
 */
#include "economy/currency/CurrencyContainer.h"

#include <vector>

#include "core/MFormat.h"

namespace {

template <class Op>
CurrencyContainer Combine(const CurrencyContainer& a, const CurrencyContainer& b, Op op) {
  CurrencyContainer result;
  // Key lists are taken first: reading one operand may insert into the other.
  std::vector<EItemType> keys = a.dict.Keys();
  for (EItemType key : b.dict.Keys()) keys.push_back(key);
  // A key held by both operands comes up twice, and the second pass stores the same value again
  // because it reads the operands, not the result. RUB 5 plus RUB 3 and USD 2 visits RUB, RUB, USD
  // and gives RUB 8, USD 2.
  for (EItemType key : keys) {
    const Currency x = a.Get(key);
    const Currency y = b.Get(key);
    result.dict.Set(key, op(x, y));
  }
  return result;
}

template <class Op>
CurrencyContainer Scale(const CurrencyContainer& a, Op op) {
  CurrencyContainer result;
  for (const auto& [key, value] : a.dict) result.dict.Set(key, op(value));
  return result;
}

// Shared by >= and <=: false when some same-typed pair fails `ok`.
template <class Ok>
bool AllKeys(const CurrencyContainer& a, const CurrencyContainer& b, Ok ok) {
  // Compared before any Get, which could change the counts. Different counts make both >= and <=
  // false.
  if (a.dict.Count() != b.dict.Count()) return false;
  for (EItemType key : a.dict.Keys()) {
    const Currency x = a.Get(key);
    // A type missing from `b` reads as 0 and is added to it: RUB 5 >= USD 3 compares 5 with 0,
    // holds, and leaves `b` with two entries.
    const Currency y = b.Get(key);
    if (x.type == y.type && !ok(x.amount, y.amount)) return false;
  }
  return true;
}

}  // namespace

CurrencyContainer CurrencyContainer::Currency(const ::Currency& currency) {
  CurrencyContainer c;
  c.Set(currency);
  return c;
}

CurrencyContainer CurrencyContainer::RUB(std::int32_t amount) {
  return Currency({EItemType::RUB, amount});
}
CurrencyContainer CurrencyContainer::USD(std::int32_t amount) {
  return Currency({EItemType::USD, amount});
}
CurrencyContainer CurrencyContainer::Seeds(std::int32_t amount) {
  return Currency({EItemType::Seeds, amount});
}
CurrencyContainer CurrencyContainer::BPexp(std::int32_t amount) {
  return Currency({EItemType::BPexp, amount});
}

CurrencyContainer CurrencyContainer::RUB_USD(std::int32_t rub, std::int32_t usd) {
  CurrencyContainer c;
  c.Set({EItemType::RUB, rub});
  c.Set({EItemType::USD, usd});
  return c;
}

::Currency CurrencyContainer::Get(EItemType type) const {
  if (const ::Currency* present = dict.Find(type)) return *present;
  const ::Currency zero(type, 0);
  dict.Set(type, zero);
  return zero;
}

bool CurrencyContainer::isZero() const {
  for (const auto& [key, value] : dict)
    if (value.amount > 0) return false;
  return true;
}

::Currency CurrencyContainer::GetFirstCurrency() const {
  // Returns on the first pass; an empty container gives type None with amount 0.
  for (const auto& [key, value] : dict) return value;
  return {};
}

::Currency CurrencyContainer::GetLargestCurrency() const {
  // Starting from null rather than zero lets negative amounts win: of -5 and -2, the entry with -2
  // is returned.
  const ::Currency* best = nullptr;
  for (const auto& [key, value] : dict)
    if (!best || value.amount > best->amount) best = &value;
  return best ? *best : ::Currency{};
}

CurrencyContainer CurrencyContainer::Invert() const {
  // Turns a price of 100 into a delta of -100. The saturating product makes the smallest 32-bit
  // amount the largest one instead of overflowing.
  return Scale(*this, [](const ::Currency& c) { return c * -1; });
}

CurrencyContainer operator+(const CurrencyContainer& a, const CurrencyContainer& b) {
  return Combine(a, b, [](const Currency& x, const Currency& y) { return x + y; });
}

CurrencyContainer operator-(const CurrencyContainer& a, const CurrencyContainer& b) {
  return Combine(a, b, [](const Currency& x, const Currency& y) { return x - y; });
}

CurrencyContainer operator*(const CurrencyContainer& a, std::int32_t value) {
  return Scale(a, [value](const Currency& c) { return c * value; });
}

CurrencyContainer operator*(const CurrencyContainer& a, float value) {
  return Scale(a, [value](const Currency& c) { return c * value; });
}

bool operator==(const CurrencyContainer& a, const CurrencyContainer& b) {
  if (a.dict.Count() != b.dict.Count()) return false;
  for (EItemType key : a.dict.Keys())
    if (a.Get(key) != b.Get(key)) return false;
  return true;
}

bool operator!=(const CurrencyContainer& a, const CurrencyContainer& b) {
  return !(a == b);
}

bool operator>=(const CurrencyContainer& a, const CurrencyContainer& b) {
  return AllKeys(a, b, [](std::int32_t x, std::int32_t y) { return x >= y; });
}

bool operator<=(const CurrencyContainer& a, const CurrencyContainer& b) {
  return AllKeys(a, b, [](std::int32_t x, std::int32_t y) { return x <= y; });
}

int CurrencyContainer::CompareTo(const CurrencyContainer& other) const {
  if (*this == other) return 0;
  // -1 means "not >=", which is wider than "smaller": RUB 5, USD 1 against RUB 1, USD 5 gives -1
  // in both directions, so this is no total order.
  return *this >= other ? 1 : -1;
}

std::string CurrencyContainer::ToString() const {
  return MFormat::CurrencyContainer(*this, true, false, false);
}
