#pragma once

#include "characters/IDromaksStorage.h"

// The least form until the roster lands: the player owns no card.
class DromaksStorage final : public IDromaksStorage {
 public:
  const DromakCard* GetDromakCard(std::int32_t) const override { return nullptr; }
  const std::vector<DromakCard>& DromakCards() const override { return _cards; }
  void SaveDistrictStartDromakCards(std::int32_t) override {}

 private:
  std::vector<DromakCard> _cards;
};
