#pragma once

#include <memory>

#include "characters/IDromaksStorage.h"
#include "engine/di/Deps.h"
#include "worldmap/records/DistrictRecordsController.h"
#include "worldmap/records/DistrictRecordsStorage.h"
#include "worldmap/records/DistrictsDromakModel.h"
#include "worldmap/records/IDistrictsDromakDataController.h"
#include "worldmap/records/IDistrictsDromakStorage.h"

class DistrictsDromakStorage final : public DistrictRecordsStorage<DistrictsDromakModel, IDistrictsDromakStorage> {
 public:
  const DromaksMap& GetDromakDataDict(std::int32_t districtIndex) override;
  DromakData GetDromakData(std::int32_t districtIndex, std::int32_t id) override;
  DromakData GetDromakDataAtAnyDistrict(std::int32_t id) override;
  void SetDromakData(std::int32_t districtIndex, std::int32_t id, const DromakData& value) override;
};

// Credits received copies and merges to the character; an upgrade replaces the character's record with
// the roster's counts and the new level.
class DistrictsDromakDataController final
    : public DistrictRecordsController<IDistrictsDromakStorage, IDistrictsDromakDataController> {
 public:
  using Interfaces = engine::di::Implements<IDistrictsDromakDataController>;
  using Inject = engine::di::Deps<IDistrictsDromakStorage, IDromaksStorage>;
  DistrictsDromakDataController(std::shared_ptr<IDistrictsDromakStorage> districtsStorage,
                                std::shared_ptr<IDromaksStorage> dromaksStorage);

  DromakData GetDromakData(std::int32_t id) override;
  void AddDromakData(std::int32_t districtIndex, std::int32_t id, const DromakData& data);
  void SetDromakData(std::int32_t districtIndex, std::int32_t id, const DromakData& data);
  // A new map: empty without a record, else a copy of the district's.
  IDistrictsDromakStorage::DromaksMap GetDromakDataDict(std::int32_t districtIndex);

 protected:
  void Subscribe(std::int32_t districtIndex) override;

 private:
  std::shared_ptr<IDromaksStorage> dromaksStorage;
};
