#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "characters/DromakCard.h"
#include "core/ERarity.h"
#include "engine/task/TaskFwd.h"
#include "features/fuse/DromakFuseData.h"

// Cards with their selected counts, in the order they were given to the selection.
using DromakFuseSelectedCards = std::vector<std::pair<DromakCard, std::int32_t>>;

// The fusion's selection and exchange: surplus copies (or own shards) of characters are chosen up to the
// price in fuse points of a target rarity, missing points may be bought for dollars up to the row's limit,
// and the exchange pays, consumes the selection and grants the result. Cards are told apart by their ID.
class IDromakFuseController {
 public:
  virtual ~IDromakFuseController() = default;
  // True when the unlock condition is empty or holds.
  virtual bool IsFuseUnlockConditionCompleted() = 0;
  virtual std::string GetFuseUnlockConditionId() = 0;
  // Some owned card has a usable copy and its rarity a fuse row.
  virtual bool HasCardsAvailableForFuse() = 0;
  // The cards of `allCards` with a usable copy and a fuse row, Boss first down to Common, equal rarities in
  // their given order.
  virtual std::vector<DromakCard> GetCardsWithShards(const std::vector<DromakCard>& allCards) = 0;
  // The copies (or shards) of the card that fusion may consume.
  virtual std::int32_t GetAvailableCardCount(const DromakCard& card) = 0;
  // Null without a row.
  virtual const DromakFuseData* GetPointsForRarity(ERarity rarity) = 0;
  // Starts a selection over the cards, in their order, with the target Legendary and nothing chosen.
  virtual void InitializeSelection(const std::vector<DromakCard>& availableCards) = 0;
  // Another rarity than the target becomes the target and clears the selection; the same one keeps it.
  virtual void ChangeRarity(ERarity rarity) = 0;
  // Adds one copy while it fits the card's count and the target's price.
  virtual bool TrySelectCard(const DromakCard& card) = 0;
  virtual bool TryDeselectCard(const DromakCard& card) = 0;
  // A greedy fill, the most valuable copies first, up to the price.
  virtual void AutoSelectCards() = 0;
  // Nothing chosen; the target stays.
  virtual void ResetSelection() = 0;
  // The cards with at least one copy chosen.
  virtual DromakFuseSelectedCards GetSelectedCards() = 0;
  virtual std::int32_t GetSelectedCount(const DromakCard& card) = 0;
  virtual std::int32_t GetAvailableCountForSelection(const DromakCard& card) = 0;
  virtual std::int32_t GetCurrentPoints() = 0;
  virtual ERarity GetCurrentRarity() = 0;
  // Dollars for the missing points while they are 1 to the row's FusePointsCanPaidBucks; else 0.
  virtual float CalculatePaymentPrice() = 0;
  // Points still missing to the target's price; 0 without its row.
  virtual std::int32_t CalculateMissingPoints() = 0;
  // Pays, consumes and grants; completes once done or given up. Call it only when the price is met or
  // CalculatePaymentPrice is above 0.
  virtual engine::Task<> ProcessExchange() = 0;
};
