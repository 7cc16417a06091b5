#pragma once

#include <array>
#include <memory>

#include "characters/IDromaksStorage.h"
#include "engine/di/Deps.h"
#include "worldmap/IDistrictSwitchFacade.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsBattleDataController.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"
#include "worldmap/records/IDistrictsDromakDataController.h"
#include "worldmap/records/IDistrictsEconomyController.h"
#include "worldmap/records/IDistrictsGoodsDataController.h"
#include "worldmap/records/IDistrictsStatsController.h"
#include "worldmap/records/IDistrictsTileDataController.h"

// Makes another district current: the seven record controllers leave the old district, the new index is
// saved (and announced), the controllers start recording for the new one, and the roster is copied at the
// district's first entry. Switching to the current district re-subscribes the controllers for it. Checks
// no index and catches nothing.
class DistrictSwitchFacade final : public IDistrictSwitchFacade {
 public:
  using Interfaces = engine::di::Implements<IDistrictSwitchFacade>;
  using Inject = engine::di::Deps<IDistrictsStorage, IDistrictsEconomyController, IDistrictsBattleDataController,
                                  IDistrictsDromakDataController, IDistrictsTileDataController,
                                  IDistrictsGoodsDataController, IDistrictsCompletedDataController,
                                  IDistrictsStatsController, IDromaksStorage>;

  DistrictSwitchFacade(std::shared_ptr<IDistrictsStorage> districtsStorage,
                       std::shared_ptr<IDistrictsEconomyController> economy,
                       std::shared_ptr<IDistrictsBattleDataController> battle,
                       std::shared_ptr<IDistrictsDromakDataController> dromak,
                       std::shared_ptr<IDistrictsTileDataController> tile,
                       std::shared_ptr<IDistrictsGoodsDataController> goods,
                       std::shared_ptr<IDistrictsCompletedDataController> completed,
                       std::shared_ptr<IDistrictsStatsController> stats,
                       std::shared_ptr<IDromaksStorage> dromaksStorage)
      : _districtsStorage(std::move(districtsStorage)),
        _controllers{std::move(economy), std::move(battle), std::move(dromak), std::move(tile),
                     std::move(goods),   std::move(completed), std::move(stats)},
        _dromaksStorage(std::move(dromaksStorage)) {}

  void SwitchDistrict(std::int32_t districtIndex) override {
    const std::int32_t left = _districtsStorage->DistrictIndex();
    for (const auto& controller : _controllers) controller->UnSubscribeFromEvents(left);
    _districtsStorage->SetDistrictIndex(districtIndex);
    for (const auto& controller : _controllers) controller->SubscribeOnEvents(districtIndex);
    if (!_dromaksStorage->ContainsDistrictStartDromakCards(districtIndex))
      _dromaksStorage->SaveDistrictStartDromakCards(districtIndex);
  }

 private:
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  // Economy, battles, characters, tiles, goods, completed, rolls and jail: the order of both passes.
  std::array<std::shared_ptr<IDistrictRecordsController>, 7> _controllers;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
};
