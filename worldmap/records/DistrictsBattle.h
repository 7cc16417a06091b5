/*
 * Splits battle records into a storage that keeps wins and losses in the player data and a
 * controller that fills it from fight events and answers totals. The controller depends on
 * IDistrictsBattleStorage rather than the concrete class. Record creation, index lookup and change
 * notices come from the DistrictRecordsStorage base.
 */
#pragma once

#include <string_view>

#include "engine/di/Deps.h"
#include "worldmap/records/DistrictRecordsController.h"
#include "worldmap/records/DistrictRecordsStorage.h"
#include "worldmap/records/DistrictsBattleModel.h"
#include "worldmap/records/IDistrictsBattleDataController.h"
#include "worldmap/records/IDistrictsBattleStorage.h"

class DistrictsBattleStorage final : public DistrictRecordsStorage<DistrictsBattleModel, IDistrictsBattleStorage> {
 public:
  // Refers to the map inside the stored record, not to a copy, so later SetBattleData calls show
  // through it.
  const BattlesMap& GetBattleDataDict(std::int32_t districtIndex) override;
  BattleData GetBattleData(std::int32_t districtIndex, EFightType type) override;
  void SetBattleData(std::int32_t districtIndex, EFightType type, const BattleData& value) override;

 protected:
  // Makes the duplicate error read, for district 4, "DistrictsBattleStorage: Data for district 4
  // already exists!".
  std::string_view RecordExistsOwner() const override { return "DistrictsBattleStorage"; }
};

// Credits each fight's result to its fight type: a victory as a win, a defeat as a loss; a result of None
// counts nothing but still leaves the fight type's entry.
class DistrictsBattleDataController final
    : public DistrictRecordsController<IDistrictsBattleStorage, IDistrictsBattleDataController> {
 public:
  using Interfaces = engine::di::Implements<IDistrictsBattleDataController>;
  using Inject = engine::di::Deps<IDistrictsBattleStorage>;
  using DistrictRecordsController::DistrictRecordsController;

  BattleData GetBattleDataSum(EFightType type) override;
  BattleData GetBattleData(std::int32_t districtIndex, EFightType type) override;
  // Wins plus losses, so a fight that ended as neither is not counted.
  std::int32_t GetBattleCount(std::int32_t districtIndex, EFightType type) override;
  std::int32_t GetWinCount(std::int32_t districtIndex, EFightType type) override;
  std::int32_t GetLoseCount(std::int32_t districtIndex, EFightType type) override;
  void AddBattleData(std::int32_t districtIndex, EFightType type, const BattleData& data) override;

 protected:
  void Subscribe(std::int32_t districtIndex) override;
};
