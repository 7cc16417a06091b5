#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "characters/IDromakShardsActiveMarker.h"
#include "config/IRemoteConfigs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpActiveMarker.h"
#include "startup/foundation/Initializables.h"

// The reward catalogue, built from the Lootboxes table in the configuration phase of the start-up. Rows
// become containers with amounts of at least 1 and parsed payloads and weights; rewards of features that
// are switched off (shards, PvP: their markers unbound) are unavailable, and lootboxes lose them from
// their contents, pass after pass, until no box is left empty without being unavailable itself.
//
// The catalogue is built aside and swapped in whole: a table that fails to build leaves the previous
// catalogue in place (or none, not ready, on the first build).
class LootboxDataProvider final : public ILootboxDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Optional<IDromakShardsActiveMarker>,
                                  engine::di::Optional<IPvpActiveMarker>>;
  using Interfaces = engine::di::Implements<ILootboxDataProvider, IConfigDataProviderInitializer>;

  static const std::unordered_set<EItemType> ShardItemTypes;
  static const std::unordered_set<EItemType> PvpItemTypes;

  LootboxDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                      std::shared_ptr<IDromakShardsActiveMarker> shardsActive,
                      std::shared_ptr<IPvpActiveMarker> pvpActive);

  // Builds the catalogue from the current table; a missing table, a repeated id or a weight that is no
  // integer throws, naming the row, and keeps what was there.
  void InitializeConfig() override;

  bool IsDataReady() const override { return _data.has_value(); }
  bool HasItem(const std::string& id) const override;
  bool IsAvailable(const std::string& id) const override;
  bool IsAvailable(const RewardContainer* reward) const override;
  RewardContainerPtr WithId(const std::string& lootboxId) const override;
  RewardContainerPtr FirstOrDefault(const Predicate& predicate) const override;
  RewardContainerList Where(const Predicate& predicate) const override;
  RewardContainerList WithId(const std::vector<std::string>& ids) const override;
  RewardContainerList WithType(EItemType type) const override;
  bool HaveItem(const std::string& id, EItemType type) const override;
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>& idsToCompare, EItemType type,
                                                 std::int32_t requiredAmount,
                                                 std::int32_t resultCount) const override;

 private:
  // Keyed by the container's own id, which no one can change: the catalogue hands out const containers.
  using Data = std::unordered_map<std::string_view, std::shared_ptr<RewardContainer>>;
  using Visited = std::unordered_set<std::string>;

  bool IsDisabled(EItemType type) const;
  const RewardContainer* Find(const std::string& id) const;
  bool HaveItem(const std::string& id, EItemType type, Visited& visited) const;
  std::optional<std::int32_t> LargestAmount(const RewardContainer& reward, EItemType type,
                                            Visited& visited) const;
  // The bit of a type in a mask of types; types are small numbers.
  static std::uint64_t TypeBit(EItemType type);
  static void RemoveDisabled(const std::vector<std::shared_ptr<RewardContainer>>& list,
                             std::uint64_t disabled, std::unordered_set<std::string>& unavailableIds);

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<IDromakShardsActiveMarker> _shardsActive;
  std::shared_ptr<IPvpActiveMarker> _pvpActive;
  // Decided from the markers bound when the catalogue is created.
  std::uint64_t disabledTypes_ = 0;
  std::unordered_set<std::string> _unavailableIds;
  std::optional<Data> _data;
  RewardContainerList _cachedList;
  std::unordered_map<EItemType, RewardContainerList> _typeMap;
};
