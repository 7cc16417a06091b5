#pragma once

#include <map>

#include "characters/IDromaksStorage.h"

// The least form until the roster's save lands: the cards and the district start cards live for the run
// and are not saved.
class DromaksStorage final : public IDromaksStorage {
 public:
  const DromakCard* GetDromakCard(std::int32_t id) const override {
    for (const DromakCard& card : _cards)
      if (card.ID == id) return &card;
    return nullptr;
  }
  const std::vector<DromakCard>& DromakCards() const override { return _cards; }
  void AddOrReplaceCard(const DromakCard& card) override {
    for (DromakCard& owned : _cards)
      if (owned.ID == card.ID) {
        owned = card;
        return;
      }
    _cards.push_back(card);
  }
  void SaveDistrictStartDromakCards(std::int32_t districtIndex) override {
    std::vector<DromakCard>& copy = _districtStartCards[districtIndex];
    copy = _cards;
    for (DromakCard& card : copy) card.count = 0;
  }

 private:
  std::vector<DromakCard> _cards;
  std::map<std::int32_t, std::vector<DromakCard>> _districtStartCards;
};
