#pragma once

struct DromakCard;

// What the rarity rules allow for one owned card.
class IDromakRarityDetailsProvider {
 public:
  virtual ~IDromakRarityDetailsProvider() = default;
  // The card can be levelled up now.
  virtual bool CanBeUpgraded(const DromakCard& card) const = 0;
  // The card can be merged into one of the next rarity now.
  virtual bool CanBeMerged(const DromakCard& card) const = 0;
};
