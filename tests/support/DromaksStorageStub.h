/*
 * Keeps a roster in plain public members that a test may fill or read directly. Adding cards
 * appends to one vector, and the look-up, the full list and the district start list all read that
 * same vector. No method raises an event: a test that needs listeners to react raises `changed`
 * itself after altering the data.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "characters/IDromaksStorage.h"

namespace testing_support {

// An in-memory roster for test fakes: cards added are kept in order, district start snapshots are recorded
// by district, shards and the gang preset stay empty, and every event is one shared event.
class DromaksStorageStub : public IDromaksStorage {
 public:
  // Returns the first card with the id, or null when there is none. The pointer leads into
  // `cards`, so it must not be kept across an add, which may move the vector's storage.
  const DromakCard* GetDromakCard(std::int32_t id) const override {
    for (const auto& card : cards)
      if (card.ID == id) return &card;
    return nullptr;
  }
  const std::vector<DromakCard>& DromakCards() const override { return cards; }
  void AddOrReplaceCard(const DromakCard& card) override { cards.push_back(card); }
  void AddOrReplaceCards(const std::vector<DromakCard>& added) override {
    cards.insert(cards.end(), added.begin(), added.end());
  }
  void RemoveCard(std::int32_t) override {}
  void RemoveCard(const DromakCard&) override {}
  void SaveDistrictStartDromakCards(std::int32_t district) override { savedStartCards.push_back(district); }
  // The district is ignored: this gives the roster as it stands now, not a copy from the time of
  // the save.
  const std::vector<DromakCard>& GetDistrictStartDromakCards(std::int32_t) const override { return cards; }
  bool ContainsDistrictStartDromakCards(std::int32_t) const override { return false; }
  // Raising `changed` reaches the listeners of all four accessors, so a test cannot tell from it
  // which kind of change was meant.
  engine::Event<>& OnModelUpdated() override { return changed; }
  engine::Event<>& OnDromakCardsChanged() override { return changed; }
  engine::Event<>& OnDistrictStartDromakCardsChanged() override { return changed; }
  engine::Event<>& OnDromakShardsChanged() override { return changed; }
  const std::vector<std::int32_t>& GangPreset() const override { return gangPreset; }
  void ClearGangPreset() override {}
  void SetGangPreset(const std::vector<std::int32_t>&) override {}
  const std::map<std::int32_t, std::int32_t>& DromakShards() const override { return shards; }
  bool ShardsOverflowPending() const override { return false; }
  void SetShardsOverflowPending(bool) override {}
  std::int32_t GetDromakShards(std::int32_t) const override { return 0; }
  void AddDromakShards(std::int32_t, std::int32_t) override {}
  bool TrySpendDromakShards(std::int32_t, std::int32_t) override { return false; }

  std::vector<DromakCard> cards;
  std::vector<std::int32_t> savedStartCards;
  std::vector<std::int32_t> gangPreset;
  std::map<std::int32_t, std::int32_t> shards;
  engine::Event<> changed;
};

}  // namespace testing_support
