#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/gang/EDromakSortType.h"

// The gang screen's card list: the owned cards in the chosen order, and in shards mode the friendly
// characters not owned yet after them.
namespace GangScreenCards {

// All keys descending, ties in the stored order: Rarity by rarity, rank, level, eDPS and id; Power by
// eDPS, rarity, rank and level; Newest is the stored order reversed; any other value the cards' own order.
inline std::vector<DromakCard> SortDromakCards(const std::vector<DromakCard>& stored, EDromakSortType sort) {
  if (sort == EDromakSortType::Newest) return {stored.rbegin(), stored.rend()};
  if (sort != EDromakSortType::Rarity && sort != EDromakSortType::Power)
    return DromakCard::SortDromakCards(stored);
  // Each card's keys are read once: eDPS is computed on every read.
  struct Keyed {
    std::int32_t rarity, rank, level, edps, id;
    std::size_t at;
  };
  std::vector<Keyed> keys;
  keys.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const DromakCard& card = stored[i];
    keys.push_back(
        {static_cast<std::int32_t>(card.Rarity()), card.rank, card.level, card.eDPS(), card.ID, i});
  }
  const bool byPower = sort == EDromakSortType::Power;
  std::stable_sort(keys.begin(), keys.end(), [byPower](const Keyed& a, const Keyed& b) {
    if (byPower)
      return std::tie(a.edps, a.rarity, a.rank, a.level) > std::tie(b.edps, b.rarity, b.rank, b.level);
    return std::tie(a.rarity, a.rank, a.level, a.edps, a.id) >
           std::tie(b.rarity, b.rank, b.level, b.edps, b.id);
  });
  std::vector<DromakCard> sorted;
  sorted.reserve(stored.size());
  for (const Keyed& key : keys) sorted.push_back(stored[key.at]);
  return sorted;
}

// The shards variant's list: the owned cards sorted, then every set friendly template not owned, by rarity
// descending and id ascending, each as a new card at level 1 and rank 1.
inline std::vector<DromakCard> BuildCards(const std::vector<DromakCard>& owned,
                                          const DromakTemplateList& friendly, EDromakSortType sort) {
  std::vector<DromakCard> cards = SortDromakCards(owned, sort);
  std::vector<std::shared_ptr<const DromakInfoData>> missing;
  for (const auto& info : friendly) {
    if (!info) continue;
    const bool isOwned = std::any_of(owned.begin(), owned.end(),
                                     [&info](const DromakCard& card) { return card.ID == info->dromakID; });
    if (!isOwned) missing.push_back(info);
  }
  std::stable_sort(missing.begin(), missing.end(), [](const auto& a, const auto& b) {
    if (a->Rarity != b->Rarity) return a->Rarity > b->Rarity;
    return a->dromakID < b->dromakID;
  });
  for (const auto& info : missing) {
    DromakCard card;
    card.ID = info->dromakID;
    card.level = 1;
    card.rank = 1;
    card.isEnemy = false;
    card.SetDromakInfo(info);
    cards.push_back(card);
  }
  return cards;
}

}  // namespace GangScreenCards
