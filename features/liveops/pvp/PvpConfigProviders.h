#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "startup/foundation/Initializables.h"

// Reads the first PvpEventParams row once at boot into the five parameter records; a missing table or an
// empty EventId leaves it without data, so PvP stays dormant.
class PvpEventParamsProvider final : public IPvpEventParamsProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IPvpEventParamsProvider, IConfigDataProviderInitializer>;

  static constexpr const char* LongAbsenceMarker = "+";

  explicit PvpEventParamsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);
  void InitializeConfig() override;

  bool HasData() const override { return _hasData; }
  const PvpRunParams* Run() const override { return Get(_run); }
  const PvpTicketParams* Tickets() const override { return Get(_tickets); }
  const PvpRefreshParams* Refresh() const override { return Get(_refresh); }
  const PvpOfflineAttackParams* OfflineAttacks() const override { return Get(_offlineAttacks); }
  const PvpPassParams* Pass() const override { return Get(_pass); }

  // "day:count" pieces split at commas; a "day+:count" piece sets the count of every other day.
  static void ParseAttacksByAbsentDays(std::string_view text, std::map<std::int32_t, std::int32_t>& byDay,
                                       std::int32_t& longAbsence);
  static EPvpInfiniteRewardAvailability ParseInfiniteRewardAvailability(std::string_view text);

 private:
  template <class T>
  const T* Get(const std::optional<T>& record) const {
    return _hasData && record ? &*record : nullptr;
  }

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  bool _hasData = false;
  std::optional<PvpRunParams> _run;
  std::optional<PvpTicketParams> _tickets;
  std::optional<PvpRefreshParams> _refresh;
  std::optional<PvpOfflineAttackParams> _offlineAttacks;
  std::optional<PvpPassParams> _pass;
};

// Reads the PvpEnemyTypes rows once at boot: one per difficulty, the first of a difficulty winning, in table
// order.
class PvpEnemyTypesProvider final : public IPvpEnemyTypesProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IPvpEnemyTypesProvider, IConfigDataProviderInitializer>;

  explicit PvpEnemyTypesProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);
  void InitializeConfig() override;

  bool HasData() const override { return !_ordered.empty(); }
  const std::vector<PvpEnemyTypeParams>& GetAll() const override { return _ordered; }
  bool TryGet(EPvpEnemyDifficulty difficulty, PvpEnemyTypeParams& enemyType) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::map<EPvpEnemyDifficulty, PvpEnemyTypeParams> _byDifficulty;
  std::vector<PvpEnemyTypeParams> _ordered;
};
