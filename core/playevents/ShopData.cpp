/*
 * Lets ShopData serve as a key in hashed containers and gives it a one-line text. Equality and the
 * hash cover the same nine fields, and their repeat-time helpers must agree: values that
 * SameRepeatTime calls equal need one result from HashRepeatTime. A field added to the hash has to
 * join the equality too, or equal records could hash apart.
 */
#include "core/playevents/ShopData.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Enum.h"

namespace {

bool SameRepeatTime(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Every NaN hashes alike and 0 and -0 hash alike, as they compare equal.
std::size_t HashRepeatTime(float value) {
  if (std::isnan(value)) return 0x7fc00000u;
  // 0.0f and -0.0f differ in the sign bit, so the bit cast below would split them.
  if (value == 0.0f) return 0;
  return std::bit_cast<std::uint32_t>(value);
}

// Order counts: from seed 17, adding 1 then 2 gives 16370, but 2 then 1 gives 16400. Overflow
// wraps, being unsigned.
void Combine(std::size_t& seed, std::size_t value) { seed = seed * 31 + value; }

}  // namespace

bool operator==(const ShopData& a, const ShopData& b) {
  return a.ID == b.ID && a.ProductQuantity == b.ProductQuantity && a.ProductCurrency == b.ProductCurrency &&
         a.PriceQuantity == b.PriceQuantity && a.PriceCurrency == b.PriceCurrency &&
         a.ConsumeQuantity == b.ConsumeQuantity && SameRepeatTime(a.RepeatTime, b.RepeatTime) &&
         a.Enabled == b.Enabled && a.Args == b.Args;
}

std::size_t ShopData::Hash() const {
  std::size_t seed = 17;
  Combine(seed, std::hash<std::string>{}(ID));
  Combine(seed, std::hash<int>{}(ProductQuantity));
  Combine(seed, static_cast<std::size_t>(ProductCurrency));
  Combine(seed, std::hash<int>{}(PriceQuantity));
  Combine(seed, static_cast<std::size_t>(PriceCurrency));
  Combine(seed, std::hash<int>{}(ConsumeQuantity));
  Combine(seed, HashRepeatTime(RepeatTime));
  Combine(seed, Enabled ? 1 : 0);
  Combine(seed, std::hash<std::string>{}(Args));
  return seed;
}

// Prints Sku and RewardModifier too, so records that compare equal can still print differently.
std::string ShopData::ToString() const {
  return fmt::format("ID: {0}, ProductQuantity: {1}, ProductCurrency: {2}, ", ID, ProductQuantity,
                     engine::Enum::ToString(ProductCurrency)) +
         fmt::format("PriceQuantity: {0}, PriceCurrency: {1}, ConsumeQuantity: {2}, ", PriceQuantity,
                     engine::Enum::ToString(PriceCurrency), ConsumeQuantity) +
         fmt::format("RepeatTime: {0}, Enabled: {1}, Args: {2}, Sku: {3}, RewardModifier: {4}", RepeatTime,
                     Enabled ? "True" : "False", Args, Sku, RewardModifier);
}
