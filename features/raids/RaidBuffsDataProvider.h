#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidBuffsDataProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the RaidBuffs table once. A row with an unknown type or rarity, or without an id, is skipped; a
// later row of the same pair or id replaces the earlier one under that key.
class RaidBuffsDataProvider final : public IRaidBuffsDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IRaidBuffsDataProvider, IConfigDataProviderInitializer>;

  explicit RaidBuffsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  std::vector<RaidPerkData> GetAllBuffs() const override;
  bool TryGetPerkData(EPerkType type, EPerkRarity rarity, RaidPerkData& perk) const override;
  bool TryGetPerkData(const std::string& perkId, RaidPerkData& perk) const override;

 private:
  using Key = std::pair<EPerkType, EPerkRarity>;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  // Pairs in the order of their first row.
  std::vector<Key> _order;
  std::map<Key, RaidPerkData> _byKey;
  // Keyed by the id in invariant lower case.
  std::map<std::string, RaidPerkData> _byId;
};
