#pragma once

#include "engine/di/Deps.h"
#include "features/offers/IOfferBattleConditionsStorage.h"

// Least form until OffersController exists. The current boss was never fought.
class OfferBattleConditionsStorage final : public IOfferBattleConditionsStorage {
 public:
  using Interfaces = engine::di::Implements<IOfferBattleConditionsStorage>;
  std::int32_t AttemptsOnCurrentBoss() const override { return 0; }
};
