/*
 * Counts the player's cards of one rarity for a condition row. ReadItem turns the item into a
 * rarity and a flag that tells whether the name was known, and IsSatisfied counts the matching
 * cards and compares the total.
 */
#pragma once

#include <memory>
#include <utility>

#include "characters/IDromaksStorage.h"
#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"

// Compares the number of the player's own cards of the rarity named by the item (any case); false when it
// names none.
class DromakRarityAvailableCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IDromaksStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit DromakRarityAvailableCondition(std::shared_ptr<IDromaksStorage> dromaksStorage)
      : _dromaksStorage(std::move(dromaksStorage)) {}

  EConditionType Type() const override { return EConditionType::DromakRarityAvailable; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    const ParsedConditionRow& parsed = Parsed(row);
    // Must precede the use of the value, because ReadItem stores a number even when the name was
    // not recognised.
    if (!parsed.named) return false;
    const auto rarity = static_cast<ERarity>(parsed.value);
    std::int32_t count = 0;
    // Enemy cards are in the same collection and are skipped: three cards of the rarity, one of
    // them an enemy's, count as 2.
    for (const DromakCard& card : _dromaksStorage->DromakCards())
      if (!card.isEnemy && card.Rarity() == rarity) ++count;
    return Compare(row, static_cast<float>(count));
  }

 protected:
  void ReadItem(std::string_view item, ParsedConditionRow& parsed) override {
    ERarity rarity{};
    parsed.named = engine::Enum::TryParse(item, rarity, true);
    parsed.value = static_cast<std::int32_t>(rarity);
  }

 private:
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
};
