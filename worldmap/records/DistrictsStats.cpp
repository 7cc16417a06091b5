/*
 * Keeps lap counts, dice rolls and jail escapes per district and answers counting queries about
 * them. The roll and escape handlers only append to the stored lists; nothing is tallied then, and
 * each count walks the district's list anew. Laps take another path: the controller does not touch
 * them, and they are set directly through the storage.
 */
#include "worldmap/records/DistrictsStats.h"

#include "core/playevents/PlayEvent.h"

std::int32_t DistrictsStatsStorage::GetLapsCount(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).LapsCount;
}

void DistrictsStatsStorage::SetLapsCount(std::int32_t districtIndex, std::int32_t value) {
  Record& record = GetDistrictData(districtIndex);
  // The reference points into the stored record, so the assignment already changes it;
  // SetDistrictData then receives that same record.
  record.LapsCount = value;
  SetDistrictData(districtIndex, record);
}

const std::vector<DistrictsStatsStorage::Roll>& DistrictsStatsStorage::GetRolls(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).RollsData;
}

void DistrictsStatsStorage::AddRolls(std::int32_t districtIndex, const Roll& value) {
  Record& record = GetDistrictData(districtIndex);
  record.RollsData.push_back(value);
  SetDistrictData(districtIndex, record);
}

const std::vector<std::int32_t>& DistrictsStatsStorage::GetJailEscapes(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).JailEscapeData;
}

void DistrictsStatsStorage::AddJailEscape(std::int32_t districtIndex, std::int32_t value) {
  Record& record = GetDistrictData(districtIndex);
  record.JailEscapeData.push_back(value);
  SetDistrictData(districtIndex, record);
}

void DistrictsStatsController::Subscribe(std::int32_t d) {
  On<PlayEvent_RollDice>(
      [this, d](const PlayEvent_RollDice& e) { districtsStorage->AddRolls(d, {e.dieA, e.dieB}); });
  On<PlayEvent_EscapeJail>(
      [this, d](const PlayEvent_EscapeJail& e) { districtsStorage->AddJailEscape(d, e.attempts); });
}

std::int32_t DistrictsStatsController::GetRollCount(std::int32_t d, bool rollDouble,
                                                    std::optional<std::int32_t> exactNumber) {
  // Without this check, GetRolls would create a record for a district that has none.
  if (!districtsStorage->ContainsData(d)) return 0;
  std::int32_t count = 0;
  for (const auto& roll : districtsStorage->GetRolls(d)) {
    // Only the first die is compared, not the sum. For rolls (3, 3), (3, 5) and (5, 5),
    // exactNumber 3 counts 2, rollDouble alone counts 2, and both together count 1.
    if (exactNumber && roll.Item1 != *exactNumber) continue;
    if (rollDouble && roll.Item1 != roll.Item2) continue;
    ++count;
  }
  return count;
}

std::int32_t DistrictsStatsController::GetRollCountSum(bool rollDouble, std::optional<std::int32_t> exactNumber) {
  return Total<std::int32_t>([&](std::int32_t i) { return GetRollCount(i, rollDouble, exactNumber); });
}

// An absent attempts value counts every escape, while 0 is a real filter: for escapes that took 1,
// 3 and 3 attempts, 3 gives 2, 0 gives 0 and an absent value gives 3.
std::int32_t DistrictsStatsController::GetJailEscapeCount(std::int32_t d, std::optional<std::int32_t> attempts) {
  if (!districtsStorage->ContainsData(d)) return 0;
  std::int32_t count = 0;
  for (const std::int32_t taken : districtsStorage->GetJailEscapes(d))
    if (!attempts || taken == *attempts) ++count;
  return count;
}

std::int32_t DistrictsStatsController::GetJailEscapeCountSum(std::optional<std::int32_t> attempts) {
  return Total<std::int32_t>([&](std::int32_t i) { return GetJailEscapeCount(i, attempts); });
}
