/*
 * Turns fight events into stored win and loss counts per district and fight type, and answers
 * queries on them. An event goes from the handler to AddBattleData, which reads the current entry,
 * adds to it and writes it back through the storage. The controller's queries take
 * EFightType::None to mean all types together.
 */
#include "worldmap/records/DistrictsBattle.h"

#include "core/playevents/PlayEvent.h"

const IDistrictsBattleStorage::BattlesMap& DistrictsBattleStorage::GetBattleDataDict(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).BattlesData;
}

// Not a pure read: a fight type without an entry is first stored as a zero value, and a missing
// district record is created, which marks the model changed.
BattleData DistrictsBattleStorage::GetBattleData(std::int32_t districtIndex, EFightType type) {
  return GetEntry(districtIndex, &Record::BattlesData, type);
}

void DistrictsBattleStorage::SetBattleData(std::int32_t districtIndex, EFightType type, const BattleData& value) {
  SetEntry(districtIndex, &Record::BattlesData, type, value);
}

void DistrictsBattleDataController::Subscribe(std::int32_t d) {
  On<PlayEvent_Fight>([this, d](const PlayEvent_Fight& e) {
    AddBattleData(d, e.battleType,
                  BattleData(e.result == EFightResult::Victory ? 1 : 0, e.result == EFightResult::Defeat ? 1 : 0));
  });
}

void DistrictsBattleDataController::AddBattleData(std::int32_t d, EFightType type, const BattleData& data) {
  districtsStorage->SetBattleData(d, type, districtsStorage->GetBattleData(d, type) + data);
}

BattleData DistrictsBattleDataController::GetBattleData(std::int32_t d, EFightType type) {
  // Checked first because the storage would create the record just to answer.
  if (!districtsStorage->ContainsData(d)) return {};
  if (type == EFightType::None) return BattleData(GetWinCount(d, type), GetLoseCount(d, type));
  return districtsStorage->GetBattleData(d, type);
}

std::int32_t DistrictsBattleDataController::GetWinCount(std::int32_t d, EFightType type) {
  if (type != EFightType::None) return districtsStorage->GetBattleData(d, type).winCount;
  // None adds up the wins under each key: 3 for Attack and 2 for Defence give 5.
  std::int32_t wins = 0;
  for (const auto& [key, data] : districtsStorage->GetBattleDataDict(d)) wins = WrappingAdd(wins, data.winCount);
  return wins;
}

std::int32_t DistrictsBattleDataController::GetLoseCount(std::int32_t d, EFightType type) {
  if (type != EFightType::None) return districtsStorage->GetBattleData(d, type).loseCount;
  std::int32_t losses = 0;
  for (const auto& [key, data] : districtsStorage->GetBattleDataDict(d))
    losses = WrappingAdd(losses, data.loseCount);
  return losses;
}

std::int32_t DistrictsBattleDataController::GetBattleCount(std::int32_t d, EFightType type) {
  return WrappingAdd(GetWinCount(d, type), GetLoseCount(d, type));
}

BattleData DistrictsBattleDataController::GetBattleDataSum(EFightType type) {
  return Total<BattleData>([&](std::int32_t i) { return GetBattleData(i, type); });
}
