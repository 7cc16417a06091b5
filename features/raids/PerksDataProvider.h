#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/SerializableWeightedPool.h"
#include "engine/di/Deps.h"
#include "features/raids/IPerksDataProvider.h"
#include "features/raids/IRaidBuffsDataProvider.h"
#include "features/raids/IRaidMainDataProvider.h"
#include "startup/foundation/Initializables.h"

// Builds perk offers: draws a start rarity by the main values' weights among the rarities that still have
// offerable perks, then picks distinct perks searching from that rarity down, then up, avoiding a type
// already picked before falling back to a rarity other than the first pick's. Main thread only; calls
// must not overlap, the working state is shared.
class PerksDataProvider final : public IPerksDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRaidMainDataProvider, IRaidBuffsDataProvider>;
  using Interfaces = engine::di::Implements<IPerksDataProvider, IConfigDataProviderInitializer>;

  PerksDataProvider(std::shared_ptr<IRaidMainDataProvider> mainData, std::shared_ptr<IRaidBuffsDataProvider> buffs);

  // Takes the stack limit and the weights; without main values both stay 0.
  void InitializeConfig() override;

  std::int32_t MaxPerksStack() const override;
  bool TryGetSelectablePerks(const std::vector<PerkStack>& perksForStackCheck, std::vector<PerkStack>& availablePerks,
                             std::int32_t count) override;
  std::vector<RaidPerkData> GetAvailablePerks(const std::vector<PerkStack>& perksForStackCheck) const override;

 private:
  template <class Condition>
  bool TryPick(const std::vector<EPerkRarity>& order, Condition condition, PerkStack& pick);

  std::shared_ptr<IRaidMainDataProvider> _mainDataProvider;
  std::shared_ptr<IRaidBuffsDataProvider> _buffsDataProvider;
  std::shared_ptr<const IReadOnlyRaidMainData> _mainData;
  std::map<EPerkRarity, std::int32_t> _rarityWeights;
  // Every rarity, by number descending.
  const std::vector<EPerkRarity> _allRarities{EPerkRarity::Legendary, EPerkRarity::Epic, EPerkRarity::Rare,
                                              EPerkRarity::Common};
  std::map<EPerkRarity, std::vector<RaidPerkData>> _perksByRarity;
  Misc::SerializableWeightedPool<EPerkRarity> _rarityPool;
};
