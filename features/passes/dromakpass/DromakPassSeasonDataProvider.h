#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/passes/dromakpass/IDromakPassSeasonDataProvider.h"

class DromakPassSeasonDataProvider final : public IDromakPassSeasonDataProvider {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IDromakPassSeasonDataProvider, IConfigDataProviderInitializer>;

  static constexpr std::string_view DateFormat = "yyyy-MM-dd HH:mm:ss";

  explicit DromakPassSeasonDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override;
  std::optional<DromakPassSeasonData> GetCurrentSeason() const override;
  bool HasActiveSeason() const override { return GetCurrentSeason().has_value(); }

  // One date field as UTC: the table's format first, then the general invariant parse; false and the zero
  // date for empty or unreadable text.
  static bool TryParseDate(const std::string& dateString, engine::DateTime& result);

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<const std::vector<DromakPassSeasonData>> _seasons;
};
