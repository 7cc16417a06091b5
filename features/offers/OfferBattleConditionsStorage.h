#pragma once

#include "engine/di/Deps.h"
#include "features/offers/IOfferBattleConditionsStorage.h"

// Least form until OffersController exists. The boss attempts are kept in memory for the run.
class OfferBattleConditionsStorage final : public IOfferBattleConditionsStorage {
 public:
  using Interfaces = engine::di::Implements<IOfferBattleConditionsStorage>;
  std::int32_t AttemptsOnCurrentBoss() const override { return _attempts; }
  std::int32_t CurrentBossMapId() const override { return _mapId; }
  void SetAttemptsOnCurrentBoss(std::int32_t value) override { _attempts = value; }
  void SetCurrentBossMapId(std::int32_t mapId) override { _mapId = mapId; }

 private:
  std::int32_t _attempts = 0;
  std::int32_t _mapId = -1;
};
