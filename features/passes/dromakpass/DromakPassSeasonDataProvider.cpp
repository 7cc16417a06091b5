/*
 * Reads the season table once, parses the dates of its rows, and then answers which season holds
 * now by scanning them against the UTC clock. InitializeConfig has to run first; until then, or
 * without a table, there is no current season.
 */
#include "features/passes/dromakpass/DromakPassSeasonDataProvider.h"

#include "core/TimeManager.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeParse.h"

void DromakPassSeasonDataProvider::InitializeConfig() {
  _seasons = _remoteConfigs->GetData<std::vector<DromakPassSeasonData>>(ERemoteConfigs::DromakPassSeasons);
  // Cleared before the null check, so a failed reload leaves no dates from the earlier table.
  _dates.clear();
  if (!_seasons) return;
  _dates.reserve(_seasons->size());
  for (const DromakPassSeasonData& season : *_seasons) {
    SeasonDates dates;
    // A row that fails to parse is still added, because CurrentSeason pairs _dates[i] with
    // _seasons[i]; skipping row 1 would give row 2's dates to row 1.
    dates.read = TryParseDate(season.StartDate, dates.start) && TryParseDate(season.EndDate, dates.end);
    _dates.push_back(dates);
  }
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

const DromakPassSeasonData* DromakPassSeasonDataProvider::CurrentSeason() const {
  if (!_seasons) return nullptr;
  const engine::DateTime now = TimeManager::UtcNow();
  for (std::size_t i = 0; i < _seasons->size() && i < _dates.size(); ++i) {
    const SeasonDates& dates = _dates[i];
    // Points into the table, so it holds only until the next InitializeConfig; GetCurrentSeason
    // hands out a copy.
    if (dates.read && dates.start <= now && now <= dates.end) return &(*_seasons)[i];
  }
  return nullptr;
}

std::optional<DromakPassSeasonData> DromakPassSeasonDataProvider::GetCurrentSeason() const {
  const DromakPassSeasonData* season = CurrentSeason();
  if (!season) return std::nullopt;
  return *season;
}
