#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "core/IOfferFinanceConditionsStorage.h"
#include "features/offers/OfferFinanceConditionsModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists what the offers keep of the store purchases. Before the first load the getters answer
// a new model's values, and a change starts a new model.
class OfferFinanceConditionsStorage final : public AbstractPlayerDataStorage<OfferFinanceConditionsModel>,
                                            public IOfferFinanceConditionsStorage {
 public:
  using Interfaces =
      engine::di::Implements<IOfferFinanceConditionsStorage, IPlayerDataStorage, engine::IDisposable>;

  float AvgCheck() const override { return Read().AvgCheck; }
  float MaxCheck() const override { return Read().MaxCheck; }
  std::int32_t DaysAfterLastPurchase() const override { return Read().DaysAfterLastPurchase; }
  bool IsFirstPurchaseMade() const override { return Read().IsFirstPurchaseMade; }
  const std::vector<float>& RecentPurchaseChecks() const override { return Read().RecentPurchaseChecks; }
  void SetAvgCheck(float value) override;
  void SetMaxCheck(float value) override;
  void SetDaysAfterLastPurchase(std::int32_t value) override;
  void SetIsFirstPurchaseMade(bool value) override;
  void SetRecentPurchaseChecks(const std::vector<float>& checks) override;

 private:
  const OfferFinanceConditionsModel& Read() const;
  OfferFinanceConditionsModel& Edit();
};
