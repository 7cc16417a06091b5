// The members of MFormat (and the resource log's name of a container) that read the currency records. They
// live beside the records so that core/ includes nothing of economy/ while economy/ formats its containers
// through MFormat.
#include <cstdint>
#include <string>

#include "core/MFormat.h"
#include "core/ResourceLogger.h"
#include "core/VezaDB.h"
#include "core/VezaExtensions.h"
#include "economy/currency/Currency.h"
#include "economy/currency/CurrencyContainer.h"
#include "core/EItemType.h"
#include "engine/math/Color.h"
#include "engine/numeric/NumberFormat.h"

std::string MFormat::Currency(const ::Currency& currency) {
  // Shortening of thousands is fixed on here, while CurrencyWithIcon leaves it to the caller.
  return SplitThousands(currency.amount, true);
}

std::string MFormat::CurrencyIcon(EItemType type, bool dark, bool tint) {
  // The sprite is looked up by the enum member's name, so renaming a member changes the icon name
  // as well.
  return TypeIcon(engine::Enum::ToString(type), dark, tint);
}

std::string MFormat::CurrencyWithIcon(const ::Currency& currency, bool dark, bool tint, bool shortThousands) {
  return CurrencyIcon(currency.type, dark, tint) + " " + SplitThousands(currency.amount, shortThousands);
}

std::string MFormat::CurrencyContainer(const ::CurrencyContainer& container, bool dark, bool tint,
                                       bool shortThousands) {
  std::string text;
  for (const auto& [type, currency] : container.dict) {
    if (currency.amount == 0) continue;
    // Tests the text rather than the position, so a skipped first entry leaves no leading space.
    // An all-zero container gives an empty text.
    if (!text.empty()) text += " ";
    text += CurrencyWithIcon(currency, dark, tint, shortThousands);
  }
  return text;
}

std::string MFormat::CurrencyContainerChange(const ::CurrencyContainer& start, const ::CurrencyContainer& end,
                                             bool shortThousands, bool showDifference) {
  std::string text;
  // Walks the entries of `end` only: a type that `start` alone holds, or that ends at zero, is not
  // shown.
  for (const auto& [type, currency] : end.dict) {
    if (currency.amount == 0) continue;
    // 64 bits because the difference of two 32-bit amounts may not fit in 32: 2000000000 minus
    // -2000000000 is 4000000000.
    const std::int64_t e = currency.amount;
    // A type missing from `start` reads as 0 and is added to `start`, not to the `end` entries
    // being walked.
    const std::int64_t s = start.Get(type).amount;
    text += "<sprite name=\"" + engine::Enum::ToString(type) + "\">" + SplitThousands(s, shortThousands);
    if (e == s) continue;
    // Equal amounts have already left the loop body, so anything that is not a gain is a loss:
    // red, and without an arrow.
    const bool gain = e - s >= 1;
    const engine::Color color = gain ? VezaDB::Color(VezaDB::TEXT_GREEN) : VezaDB::Color(VezaDB::TEXT_RED);
    std::string part = gain ? "<sprite name=\"Arrow_Green\" color=#" + engine::ColorToHex(color) + ">" : "";
    part += SplitThousands(showDifference ? e - s : e, shortThousands);
    text += VezaExtensions::Color(part, color);
  }
  return text;
}

std::string MFormat::CurrencyContainerDiff(const ::CurrencyContainer& start, const ::CurrencyContainer& end,
                                           bool shortThousands) {
  // Going from 10 to 15, this shows 10 and then the difference 5; CurrencyContainerNext shows 10
  // and then 15.
  return CurrencyContainerChange(start, end, shortThousands, true);
}

std::string MFormat::CurrencyContainerNext(const ::CurrencyContainer& start, const ::CurrencyContainer& end,
                                           bool shortThousands) {
  return CurrencyContainerChange(start, end, shortThousands, false);
}

std::string MFormat::CurrencyName(EItemType type, ECurrencyNameFormat format) {
  // The text key is built from the lower-case member name, so a new currency needs a term under
  // that key, and one with the postfix if the NotEnough form is used.
  std::string key = std::string(MainCurrencyNameKey) + engine::Enum::ToLowerString(type);
  if (format == ECurrencyNameFormat::NotEnough) key += FormPostfix;
  return RequiredTerm(key);
}

bool MFormat::IsGoods(EItemType type) {
  return type == EItemType::Goods;
}

std::string MFormat::ItemTypeIcon(EItemType type) {
  return SpriteIcon(engine::Enum::ToString(type), false);
}

std::string ResourceLogger::GetObjectName(const ::CurrencyContainer& container) {
  // The same flags as CurrencyContainer::ToString, so the log and ToString give the same text.
  return MFormat::CurrencyContainer(container, true, false, false);
}
