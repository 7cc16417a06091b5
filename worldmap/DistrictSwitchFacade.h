#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "worldmap/IDistrictSwitchFacade.h"
#include "worldmap/districts/IDistrictsStorage.h"

// Least form until the district switch lands: the current district index moves; no per-district
// controller exists yet to detach and attach.
class DistrictSwitchFacade final : public IDistrictSwitchFacade {
 public:
  using Inject = engine::di::Deps<IDistrictsStorage>;
  explicit DistrictSwitchFacade(std::shared_ptr<IDistrictsStorage> districts) : _districts(std::move(districts)) {}
  void SwitchDistrict(std::int32_t index) override {
    if (_districts && _districts->DistrictIndex() != index) _districts->SetDistrictIndex(index);
  }

 private:
  std::shared_ptr<IDistrictsStorage> _districts;
};
