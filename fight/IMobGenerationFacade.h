#pragma once

#include "fight/IMobCardFactory.h"
#include "fight/IMobDromakProvider.h"

// What the gang strategies use to pick characters and build cards: the character provider's and the card
// factory's operations in one place.
class IMobGenerationFacade {
 public:
  virtual ~IMobGenerationFacade() = default;
  virtual GangEntries GetDromaksFromPresets(const std::vector<std::string>& presetIds) = 0;
  virtual GangEntries ResolveDromaks(const MobInfo& info) = 0;
  virtual GangEntries SelectRandomAvailableDromaks(std::int32_t count) = 0;
  virtual std::int32_t GetRandomMobCount() = 0;
  virtual std::string GetRandomBotNameKey(std::int32_t dromakId) = 0;
  virtual std::vector<DromakCard> BuildCardsWithEqualPower(const GangEntries& entries, std::int32_t totalPower) = 0;
  virtual std::vector<DromakCard> BuildCardsWithAdjustedPower(const GangEntries& entries, std::int32_t totalPower,
                                                              const IMobCardFactory::AdjustPower& adjustPower) = 0;
  virtual std::optional<DromakCard> BuildEnemyCard(std::int32_t dromakId, std::int32_t targetPower) = 0;
  virtual MobData BuildMobData(std::vector<DromakCard> mobsters, EFightType type, std::string nameKey) = 0;
};
