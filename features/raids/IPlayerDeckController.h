#pragma once

#include <cstdint>
#include <vector>

#include "characters/DromakCard.h"

// The raid deck (a copy of every owned card) and the squad chosen for the raid.
class IPlayerDeckController {
 public:
  virtual ~IPlayerDeckController() = default;
  // Copies the roster into the deck, gives every owned unit a raid record and restores the saved squad.
  virtual void CreateDeck() = 0;
  // In choice order; ids without a deck card are skipped.
  virtual std::vector<DromakCard> GetSelectedCards() const = 0;
  virtual std::vector<DromakCard> GetAllAvailableCards() const = 0;
  virtual bool TryGetDromakCard(std::int32_t id, DromakCard& card) const = 0;
  // Appends the id when it is not in the squad and saves the squad.
  virtual void SelectDromak(std::int32_t id) = 0;
  // Removes the id; saves the squad only when it was there.
  virtual void DeselectDromak(std::int32_t id) = 0;
  virtual bool IsDromakSelected(std::int32_t id) const = 0;
  virtual std::int32_t GetSelectedCount() const = 0;
};
