#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "core/playevents/EFightType.h"
#include "fight/IMobDromakProvider.h"
#include "fight/MobData.h"

// Turns gang entries and a total power into enemy cards, and cards into a gang.
class IMobCardFactory {
 public:
  // The target of one member from its share of the total and its rarity.
  using AdjustPower = std::function<std::int32_t(std::int32_t share, ERarity rarity)>;

  virtual ~IMobCardFactory() = default;
  // Each card aims at what is left over the members still to build, so later cards make up for earlier
  // truncations.
  virtual std::vector<DromakCard> BuildCardsWithEqualPower(const GangEntries& entries, std::int32_t totalPower) = 0;
  // Non-boss members share (total * their count / n) as above; each Boss member aims at
  // adjustPower(total / n, Boss) apart from that. Members keep their places.
  virtual std::vector<DromakCard> BuildCardsWithAdjustedPower(const GangEntries& entries, std::int32_t totalPower,
                                                              const AdjustPower& adjustPower) = 0;
  // One card of the template's own rarity; none (logged by the templates provider) without a template.
  virtual std::optional<DromakCard> BuildEnemyCard(std::int32_t dromakId, std::int32_t targetPower) = 0;
  virtual MobData BuildMobData(std::vector<DromakCard> mobsters, EFightType type, std::string nameKey) = 0;
};
