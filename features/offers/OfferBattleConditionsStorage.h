#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/offers/IOfferBattleConditionsStorage.h"
#include "features/offers/OfferBattleConditionsModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the boss attempts the offers read. Before the first load the getters answer a new
// model's values, and a change starts a new model.
class OfferBattleConditionsStorage final : public AbstractPlayerDataStorage<OfferBattleConditionsModel>,
                                           public IOfferBattleConditionsStorage {
 public:
  using Interfaces = engine::di::Implements<IOfferBattleConditionsStorage, IPlayerDataStorage, engine::IDisposable>;

  std::int32_t AttemptsOnCurrentBoss() const override { return Read().AttemptsOnCurrentBoss; }
  std::int32_t CurrentBossMapId() const override { return Read().CurrentBossMapId; }
  void SetAttemptsOnCurrentBoss(std::int32_t value) override;
  void SetCurrentBossMapId(std::int32_t mapId) override;

 private:
  const OfferBattleConditionsModel& Read() const;
  OfferBattleConditionsModel& Edit();
};
