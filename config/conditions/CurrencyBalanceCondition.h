/*
 * Compares a balance with a row: ReadItem keeps the item type as an integer in the parsed row, and
 * IsSatisfied casts it back to look the amount up in Economy.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "economy/currency/Economy.h"
#include "engine/di/Deps.h"

// Compares the balance of the item type named by the item; false when it names none.
class CurrencyBalanceCondition final : public UniversalConditionAbstract {
 public:
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  EConditionType Type() const override { return EConditionType::CurrencyBalance; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    const auto type = static_cast<EItemType>(Parsed(row).value);
    if (type == EItemType::None) return false;
    // A float holds whole numbers exactly only up to 16,777,216, so a balance of 16,777,217 is
    // compared as 16,777,216.
    return Compare(row, static_cast<float>(Economy::Get(type).amount));
  }

 protected:
  void ReadItem(std::string_view item, ParsedConditionRow& parsed) override {
    parsed.value = static_cast<std::int32_t>(ParseItemAsCurrency(item));
  }
};
