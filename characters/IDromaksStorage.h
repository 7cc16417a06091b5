#pragma once

#include <cstdint>
#include <vector>

#include "characters/DromakCard.h"

// The player's character cards.
class IDromaksStorage {
 public:
  virtual ~IDromaksStorage() = default;
  // The first owned card with the id; null when there is none.
  virtual const DromakCard* GetDromakCard(std::int32_t id) const = 0;
  bool HasDromakCard(std::int32_t id) const { return GetDromakCard(id) != nullptr; }
  virtual const std::vector<DromakCard>& DromakCards() const = 0;
  // Stores the card in place of the owned card with its id, else after the others.
  virtual void AddOrReplaceCard(const DromakCard& card) = 0;
  // Keeps a copy of the current roster as the start cards of the district.
  virtual void SaveDistrictStartDromakCards(std::int32_t districtIndex) = 0;
};
