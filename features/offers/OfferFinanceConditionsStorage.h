#pragma once

#include "engine/di/Deps.h"
#include "features/offers/IOfferFinanceConditionsStorage.h"

// Least form until OffersController exists. No store purchase was made.
class OfferFinanceConditionsStorage final : public IOfferFinanceConditionsStorage {
 public:
  using Interfaces = engine::di::Implements<IOfferFinanceConditionsStorage>;
  float AvgCheck() const override { return 0.0f; }
  float MaxCheck() const override { return 0.0f; }
  std::int32_t DaysAfterLastPurchase() const override { return 0; }
  bool IsFirstPurchaseMade() const override { return false; }
};
