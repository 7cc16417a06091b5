/*
 * Turns the two PvP config tables into typed parameters; until InitializeConfig has run, the
 * getters have nothing to give. The event provider takes one row, parses its two text columns,
 * fills five records and raises _hasData last. The enemy provider stores each accepted row twice,
 * in a map for lookup by difficulty and in a vector for table order. Unusable text is logged and
 * then skipped or replaced by a fallback, so one bad entry does not cost the rest of the table.
 */
#include "features/liveops/pvp/PvpConfigProviders.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "engine/text/Text.h"
#include "features/liveops/pvp/PvpBinaryCodecs.h"

namespace {

// Turns a throwing read into a logged null, so a table that does not parse does not stop the
// initialization. The owner is used just as the log prefix.
template <class Row>
std::shared_ptr<const std::vector<Row>> ReadPvpRows(IRemoteConfigs& configs, ERemoteConfigs id, const char* owner) {
  try {
    return configs.GetData<std::vector<Row>>(id);
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] Config '{1}' does not read: {2}", owner, engine::Enum::ToString(id),
                                   e.what()));
    return nullptr;
  }
}

// The invariant culture makes config text read the same whatever the device's language. False
// means the text is no 32-bit whole number.
bool ParsePvpWhole(std::string_view text, std::int32_t& value) {
  return engine::TryParseInt32(text, engine::CultureInfo::Invariant(), value);
}

}  // namespace

PvpEventParamsProvider::PvpEventParamsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void PvpEventParamsProvider::InitializeConfig() {
  constexpr const char* owner = "PvpEventParamsProvider";
  const std::string table = engine::Enum::ToString(ERemoteConfigs::PvpEventParams);
  const auto rows = ReadPvpRows<PvpEventParamsDataRaw>(*_remoteConfigs, ERemoteConfigs::PvpEventParams, owner);
  // Null stands for a failed read, empty for a table without rows; both leave _hasData as it was.
  if (!rows || rows->empty()) {
    engine::Log::Error(fmt::format("[{0}] Config '{1}' is missing. PVP event will stay disabled.", owner, table));
    return;
  }
  const PvpEventParamsDataRaw& row = rows->front();
  if (row.EventId.empty()) {
    engine::Log::Error(
        fmt::format("[{0}] Config '{1}' has empty EventId. PVP event will stay disabled.", owner, table));
    return;
  }
  // The values are matched by position. Neighbours of the same type, such as the three flags,
  // would still compile when swapped, so keep the order of the struct.
  _run = PvpRunParams{row.EventId,
                      row.PVPMainPrizeDromakId,
                      row.PVPHistoryMaxRecords,
                      row.PVPAllowAttackFromLoginHistoryWindow,
                      row.PVPAllowRevengeAgainstOwnAttackLoss,
                      row.PVPAllowRepeatRevenge};
  // A restore time of none would regenerate every ticket at once; the tickets controller refuses it.
  if (!(row.PVPTicketRestoreMinutes > 0))
    engine::Log::Error(fmt::format("[{0}] PVPTicketRestoreMinutes is {1}. PVP tickets will not regenerate.", owner,
                                   row.PVPTicketRestoreMinutes));
  // Built even after the error above, with the unusable time inside. That check is written as !(x
  // > 0) so that NaN is reported too.
  _tickets = PvpTicketParams{row.PVPTicketMaxCount,
                             engine::TimeSpan::FromMinutes(row.PVPTicketRestoreMinutes),
                             row.PVPTicketPurchaseCount,
                             row.PVPTicketPurchasePriceDefaultUSD,
                             row.PVPTicketPurchasePriceStepUSD,
                             row.PVPTicketPurchasePriceMaxUSD};
  _refresh = PvpRefreshParams{engine::TimeSpan::FromHours(row.PVPFreeRefreshCooldownHours),
                              row.PVPRefreshPriceDefaultUSD, row.PVPRefreshPriceStepUSD, row.PVPRefreshPriceMaxUSD};
  PvpOfflineAttackParams offline;
  ParseAttacksByAbsentDays(row.PVPOfflineAttacksByAbsentDays, offline.AttacksByAbsentDays,
                           offline.AttacksForLongAbsence);
  offline.MaxStorageDays = row.PVPOfflineAttacksMaxStorageDays;
  offline.IntervalMod = row.PVPOfflineAttackIntervalMod;
  offline.MinEnemyTeamPowerMod = row.MinPVPEnemyTeamPowerMOD;
  offline.MaxEnemyTeamPowerMod = row.MaxPVPEnemyTeamPowerMOD;
  offline.ResultModMin = row.PVPResultMODMin;
  offline.ResultModMax = row.PVPResultMODMax;
  _offlineAttacks = std::move(offline);
  _pass = PvpPassParams{ParseInfiniteRewardAvailability(row.PVPInfiniteRewardAvailability),
                        row.PVPPremiumPlusRewardMultiplier, row.PVPPremiumPlusStartCurrency};
  // Has to stay last: the getters return null while this is false, so on a first run no record is
  // handed out before all five are filled.
  _hasData = true;
}

// "0:1,1:2,3+:4" gives byDay {0:1, 1:2} and longAbsence 4. The number before the marker must parse
// but is then dropped: "3+" and "30+" act alike, and day 2 gets 4 here as well.
void PvpEventParamsProvider::ParseAttacksByAbsentDays(std::string_view text,
                                                      std::map<std::int32_t, std::int32_t>& byDay,
                                                      std::int32_t& longAbsence) {
  // Reset before the empty check, so empty text yields no days and a count of 0, whatever the
  // caller passed in.
  byDay.clear();
  longAbsence = 0;
  if (text.empty()) {
    engine::Log::Error(
        "[PvpEventParamsProvider] PVPOfflineAttacksByAbsentDays is empty. Offline attacks will not be scheduled.");
    return;
  }
  for (const std::string& piece : engine::text::Split(text, U',')) {
    const std::vector<std::string> parts = engine::text::Split(piece, U':');
    // Exactly one colon is required: "1" and "1:2:3" are both malformed.
    bool valid = parts.size() == 2;
    bool isLongAbsence = false;
    std::int32_t day = 0;
    std::int32_t count = 0;
    if (valid) {
      // Trimmed before the marker test, otherwise a space after the plus would hide it.
      std::string dayText = engine::text::Trim(parts[0]);
      if (engine::text::EndsWith(dayText, LongAbsenceMarker)) {
        // Cuts one character, which fits a marker of length one; a longer LongAbsenceMarker needs
        // a longer cut.
        dayText.pop_back();
        isLongAbsence = true;
      }
      // A bare "+" fails here, as nothing is left to parse once the marker is cut.
      valid = ParsePvpWhole(dayText, day) && ParsePvpWhole(engine::text::Trim(parts[1]), count);
    }
    if (!valid) {
      engine::Log::Error("[PvpEventParamsProvider] Malformed PVPOfflineAttacksByAbsentDays entry '" + piece +
                         "'. Skipped.");
      continue;
    }
    // The last entry wins: "1:2,1:5" leaves 5 for day 1, and a second marker piece replaces the
    // first.
    if (isLongAbsence)
      longAbsence = count;
    else
      byDay[day] = count;
  }
}

// The two short words are tried first, since "paid" is not the name of its member PaidPassOnly.
// Other text goes to the enum parser, where IsDefined turns away a number that parses but belongs
// to no member.
EPvpInfiniteRewardAvailability PvpEventParamsProvider::ParseInfiniteRewardAvailability(std::string_view text) {
  using engine::text::StringComparison;
  if (!text.empty()) {
    if (engine::text::Equals(text, "all", StringComparison::OrdinalIgnoreCase))
      return EPvpInfiniteRewardAvailability::All;
    if (engine::text::Equals(text, "paid", StringComparison::OrdinalIgnoreCase))
      return EPvpInfiniteRewardAvailability::PaidPassOnly;
    EPvpInfiniteRewardAvailability parsed;
    if (engine::Enum::TryParse(text, parsed, true) && engine::Enum::IsDefined(parsed)) return parsed;
  }
  // Empty text arrives here too and is reported like a wrong word.
  engine::Log::Error(fmt::format("[{0}] Invalid PVPInfiniteRewardAvailability='{1}'. Falling back to {2}.",
                                 "PvpEventParamsProvider", text, "All"));
  return EPvpInfiniteRewardAvailability::All;
}

PvpEnemyTypesProvider::PvpEnemyTypesProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void PvpEnemyTypesProvider::InitializeConfig() {
  constexpr const char* owner = "PvpEnemyTypesProvider";
  // Cleared before the read, so a repeated call does not see its own former rows as duplicates,
  // and a failed read leaves HasData false.
  _byDifficulty.clear();
  _ordered.clear();
  const auto rows = ReadPvpRows<PvpEnemyTypeDataRaw>(*_remoteConfigs, ERemoteConfigs::PvpEnemyTypes, owner);
  // Only null is reported. A table with no rows passes through the loop unlogged and also leaves
  // HasData false.
  if (!rows) {
    engine::Log::Error(fmt::format("[{0}] Config '{1}' is missing. No PVP opponents will be generated.", owner,
                                   engine::Enum::ToString(ERemoteConfigs::PvpEnemyTypes)));
    return;
  }
  for (std::size_t index = 0; index < rows->size(); ++index) {
    const PvpEnemyTypeDataRaw& row = (*rows)[index];
    EPvpEnemyDifficulty difficulty;
    if (!engine::Enum::TryParse(row.Difficulty, difficulty, true) || !engine::Enum::IsDefined(difficulty)) {
      engine::Log::Error(
          fmt::format("[{0}] Entry at index {1} has invalid Difficulty='{2}'. Skipped.", owner, index, row.Difficulty));
      continue;
    }
    // Compares the parsed value, so "Green" and "green" are the same difficulty. The first row
    // stays, unlike the day entries above, where the last one wins.
    if (_byDifficulty.count(difficulty)) {
      engine::Log::Error(fmt::format("[{0}] Duplicate Difficulty='{1}'. Entry at index {2} skipped.", owner,
                                     row.Difficulty, index));
      continue;
    }
    PvpEnemyTypeParams params{difficulty,     row.MinEnemyPowerMOD, row.MaxEnemyPowerMOD, row.Reward,
                              row.BagCount,   row.StartCount,       row.RefreshCount};
    // Both containers take the same record; adding to one alone would make TryGet and GetAll
    // disagree.
    _byDifficulty.emplace(difficulty, params);
    _ordered.push_back(params);
  }
}

// On a miss enemyType is left untouched, so callers have to look at the result before using it. On
// a hit they get a copy.
bool PvpEnemyTypesProvider::TryGet(EPvpEnemyDifficulty difficulty, PvpEnemyTypeParams& enemyType) const {
  const auto found = _byDifficulty.find(difficulty);
  if (found == _byDifficulty.end()) return false;
  enemyType = found->second;
  return true;
}
