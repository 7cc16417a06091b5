#pragma once

#include <map>
#include <vector>

#include "economy/currency/CurrencyEvent.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "worldmap/records/DistrictRecordsController.h"
#include "worldmap/records/DistrictRecordsStorage.h"
#include "worldmap/records/DistrictsEconomyModel.h"
#include "worldmap/records/IDistrictsEconomyController.h"
#include "worldmap/records/IDistrictsEconomyStorage.h"

class DistrictsEconomyStorage final
    : public DistrictRecordsStorage<DistrictsEconomyModel, IDistrictsEconomyStorage> {
 public:
  const CurrencyContainer& GetCurrenciesEarned(std::int32_t districtIndex) override;
  void SetCurrenciesEarned(std::int32_t districtIndex, const CurrencyContainer& value) override;
  const CurrencyContainer& GetCurrenciesSpent(std::int32_t districtIndex) override;
  void SetCurrenciesSpent(std::int32_t districtIndex, const CurrencyContainer& value) override;
  const CollectablesMap& GetCollectablesEarnedDict(std::int32_t districtIndex) override;
  std::int32_t GetCollectablesEarned(std::int32_t districtIndex, Collectable entity) override;
  void SetCollectablesEarned(std::int32_t districtIndex, Collectable entity, std::int32_t value) override;
  const CollectablesMap& GetCollectablesSpentDict(std::int32_t districtIndex) override;
  std::int32_t GetCollectablesSpent(std::int32_t districtIndex, Collectable entity) override;
  void SetCollectablesSpent(std::int32_t districtIndex, Collectable entity, std::int32_t value) override;
};

// Fed from two sources: the economy's balance changes (as before and after) go to the currencies, the
// collect play events (as signed amounts) to the collectables.
class DistrictsEconomyController final
    : public DistrictRecordsController<IDistrictsEconomyStorage, IDistrictsEconomyController> {
 public:
  using Interfaces = engine::di::Implements<IDistrictsEconomyController>;
  using Inject = engine::di::Deps<IDistrictsEconomyStorage>;
  using DistrictRecordsController::DistrictRecordsController;
  ~DistrictsEconomyController() override;

  CurrencyContainer GetCurrencyDataSum(bool earned) override;
  CurrencyContainer GetCurrencyData(std::int32_t districtIndex, bool earned) override;
  std::int32_t GetCollectableCountSum(Collectable entity) override;
  std::int32_t GetCollectableEarnedSum(Collectable entity) override;
  std::int32_t GetCollectableSpentSum(Collectable entity) override;
  std::int32_t GetCollectableCount(std::int32_t districtIndex, Collectable entity) override;
  std::int32_t GetCollectableEarned(std::int32_t districtIndex, Collectable entity) override;
  std::int32_t GetCollectableSpent(std::int32_t districtIndex, Collectable entity) override;

  // A gain goes to the earned currencies, anything else (a display refresh too) to the spent ones.
  void OnCurrencyEvent(std::int32_t mapIndex, const CurrencyEvent& currencyEvent);
  // A negative amount is spent, any other earned (0 writes the unchanged count).
  void AddCollectableData(std::int32_t mapIndex, Collectable entity, std::int32_t amount);

 protected:
  void Subscribe(std::int32_t districtIndex) override;
  void Unsubscribe(std::int32_t districtIndex) override;

 private:
  using Handler = engine::Event<const CurrencyEvent&>::Handler;
  // Made on a district's first subscription and reused by the later ones.
  std::map<std::int32_t, Handler> _handlers;
  // The registrations of each district's handler on the balance-change event, oldest first.
  std::map<std::int32_t, std::vector<engine::SubscriptionToken>> _registrations;
};
