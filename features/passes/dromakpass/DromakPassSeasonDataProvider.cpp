#include "features/passes/dromakpass/DromakPassSeasonDataProvider.h"

#include "core/TimeManager.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeParse.h"

void DromakPassSeasonDataProvider::InitializeConfig() {
  _seasons = _remoteConfigs->GetData<std::vector<DromakPassSeasonData>>(ERemoteConfigs::DromakPassSeasons);
}

bool DromakPassSeasonDataProvider::TryParseDate(const std::string& dateString, engine::DateTime& result) {
  result = engine::DateTime();
  if (dateString.empty()) return false;
  const auto styles = engine::DateTimeStyles::AssumeUniversal | engine::DateTimeStyles::AdjustToUniversal;
  auto parsed = engine::TryParseExactDateTime(dateString, DateFormat, engine::CultureInfo::Invariant(), styles);
  if (!parsed) parsed = engine::TryParseDateTime(dateString, engine::CultureInfo::Invariant(), styles);
  if (!parsed) return false;
  result = *parsed;
  return true;
}

std::optional<DromakPassSeasonData> DromakPassSeasonDataProvider::GetCurrentSeason() const {
  if (!_seasons) return std::nullopt;
  const engine::DateTime now = TimeManager::UtcNow();
  for (const DromakPassSeasonData& season : *_seasons) {
    engine::DateTime start;
    engine::DateTime end;
    if (!TryParseDate(season.StartDate, start) || !TryParseDate(season.EndDate, end)) continue;
    if (start <= now && now <= end) return season;
  }
  return std::nullopt;
}
