/*
 * Declares the storage of district play statistics and the controller that fills and queries it.
 * The storage hands out whole lists and appends single entries; the controller filters and counts
 * those lists, for one district or across districts.
 */
#pragma once

#include "engine/di/Deps.h"
#include "worldmap/records/DistrictRecordsController.h"
#include "worldmap/records/DistrictRecordsStorage.h"
#include "worldmap/records/DistrictsStatsModel.h"
#include "worldmap/records/IDistrictsStatsController.h"
#include "worldmap/records/IDistrictsStatsStorage.h"

// The board writes the laps straight into it; the controller adds rolls and escapes.
class DistrictsStatsStorage final : public DistrictRecordsStorage<DistrictsStatsModel, IDistrictsStatsStorage> {
 public:
  std::int32_t GetLapsCount(std::int32_t districtIndex) override;
  // Replaces the count rather than adding to it, so the caller passes the new total.
  void SetLapsCount(std::int32_t districtIndex, std::int32_t value) override;
  // A reference to the stored list, so a later AddRolls can grow it and invalidate iterators into
  // it.
  const std::vector<Roll>& GetRolls(std::int32_t districtIndex) override;
  void AddRolls(std::int32_t districtIndex, const Roll& value) override;
  const std::vector<std::int32_t>& GetJailEscapes(std::int32_t districtIndex) override;
  void AddJailEscape(std::int32_t districtIndex, std::int32_t value) override;
};

// Appends every movement roll and every jail escape to the district's lists.
class DistrictsStatsController final
    : public DistrictRecordsController<IDistrictsStatsStorage, IDistrictsStatsController> {
 public:
  using Interfaces = engine::di::Implements<IDistrictsStatsController>;
  using Inject = engine::di::Deps<IDistrictsStatsStorage>;
  using DistrictRecordsController::DistrictRecordsController;

  std::int32_t GetRollCountSum(bool rollDouble, std::optional<std::int32_t> exactNumber) override;
  // Passing false for rollDouble does not exclude doubles; it only drops that condition.
  std::int32_t GetRollCount(std::int32_t districtIndex, bool rollDouble,
                            std::optional<std::int32_t> exactNumber) override;
  // With no value given, escapes count whatever number of attempts they took.
  std::int32_t GetJailEscapeCountSum(std::optional<std::int32_t> attempts) override;
  std::int32_t GetJailEscapeCount(std::int32_t districtIndex, std::optional<std::int32_t> attempts) override;

 protected:
  void Subscribe(std::int32_t districtIndex) override;
};
