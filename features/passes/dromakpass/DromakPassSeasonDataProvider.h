#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/DateTime.h"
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
  bool HasActiveSeason() const override { return CurrentSeason() != nullptr; }

  // One date field as UTC: the table's format first, then the general invariant parse; false and the zero
  // date for empty or unreadable text.
  static bool TryParseDate(const std::string& dateString, engine::DateTime& result);

 private:
  // A season's dates as read from its row; a row whose dates do not parse has none and is never current.
  struct SeasonDates {
    bool read = false;
    engine::DateTime start;
    engine::DateTime end;
  };
  // The season whose dates hold now, or null. The HUD's pass button asks at every tile passed, so the rows'
  // dates are parsed once, when the table is read.
  const DromakPassSeasonData* CurrentSeason() const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<const std::vector<DromakPassSeasonData>> _seasons;
  std::vector<SeasonDates> _dates;
};
