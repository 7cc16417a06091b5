#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/Event.h"

// The player's character cards, the roster snapshots taken at each district's first entry, the last
// fight squad and the own shards of every character. Main thread only; handlers run inside the call.
class IDromaksStorage {
 public:
  virtual ~IDromaksStorage() = default;

  // A loaded or restored model replaced the current one (after the three events below).
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual engine::Event<>& OnDromakCardsChanged() = 0;
  virtual engine::Event<>& OnDistrictStartDromakCardsChanged() = 0;
  virtual engine::Event<>& OnDromakShardsChanged() = 0;

  // The owned cards in the order they were added; change them only through the operations below.
  virtual const std::vector<DromakCard>& DromakCards() const = 0;
  virtual const std::vector<std::int32_t>& GangPreset() const = 0;
  virtual const std::map<std::int32_t, std::int32_t>& DromakShards() const = 0;
  virtual bool ShardsOverflowPending() const = 0;

  // 0 without an entry.
  virtual std::int32_t GetDromakShards(std::int32_t id) const = 0;
  // A non-positive amount is logged and changes nothing.
  virtual void AddDromakShards(std::int32_t id, std::int32_t amount) = 0;
  // False for a non-positive amount (logged) or too few shards (silent); spending to 0 drops the entry.
  virtual bool TrySpendDromakShards(std::int32_t id, std::int32_t amount) = 0;
  virtual void SetShardsOverflowPending(bool value) = 0;

  bool HasDromakCard(std::int32_t id) const { return GetDromakCard(id) != nullptr; }
  // The first owned card with the id; null when there is none. Valid until the roster next changes.
  virtual const DromakCard* GetDromakCard(std::int32_t id) const = 0;
  // Stores the card in place of the owned card with its id, else after the others.
  virtual void AddOrReplaceCard(const DromakCard& card) = 0;
  // The same for each card in order, with one save request and one change event.
  virtual void AddOrReplaceCards(const std::vector<DromakCard>& cards) = 0;
  // Removes the owned card with the id; a missing id is logged and changes nothing.
  virtual void RemoveCard(std::int32_t id) = 0;
  // Removes that very card object of DromakCards(); any other object is logged and changes nothing.
  virtual void RemoveCard(const DromakCard& card) = 0;

  // Keeps copies of the current roster (count 0) as the start cards of the district, replacing earlier
  // ones.
  virtual void SaveDistrictStartDromakCards(std::int32_t districtIndex) = 0;
  // The district must have a snapshot: ask ContainsDistrictStartDromakCards first.
  virtual const std::vector<DromakCard>& GetDistrictStartDromakCards(std::int32_t districtIndex) const = 0;
  virtual bool ContainsDistrictStartDromakCards(std::int32_t districtIndex) const = 0;

  virtual void ClearGangPreset() = 0;
  // Keeps a copy of the ids.
  virtual void SetGangPreset(const std::vector<std::int32_t>& ids) = 0;
};
