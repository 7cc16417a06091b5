#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/offers/ISpecialOffersStorage.h"
#include "features/offers/SpecialOffersModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the special offers' save: the active one-off offers, whether the starter pack was ever
// offered, and the not-enough-currency offer's throttle. Before the first load the getters answer a new
// model's values.
class SpecialOffersStorage final : public AbstractPlayerDataStorage<SpecialOffersModel>,
                                   public ISpecialOffersStorage {
 public:
  using Interfaces = engine::di::Implements<ISpecialOffersStorage, IPlayerDataStorage, engine::IDisposable>;

  std::int32_t NotEnoughOfferStreak() const override { return Read().NotEnoughOfferStreak; }
  void SetNotEnoughOfferStreak(std::int32_t value) override;
  engine::DateTime LastNotEnoughOffer() const override { return Read().LastNotEnoughOffer; }
  void SetLastNotEnoughOffer(engine::DateTime value) override;
  bool IsStarterPackOffered() const override { return Read().IsStarterPackOffered; }
  void SetIsStarterPackOffered(bool value) override;
  bool TryGetSpecialOfferInfo(ESpecialOfferType type, std::shared_ptr<const RewardContainer>& info) const override;
  std::shared_ptr<const RewardContainer> GetSpecialOfferInfo(ESpecialOfferType type) const override;
  void AddSpecialOfferInfo(std::shared_ptr<const RewardContainer> info) override;
  void RemoveSpecialOfferInfo(const std::shared_ptr<const RewardContainer>& info) override;

 private:
  const SpecialOffersModel& Read() const;
  SpecialOffersModel& Edit();
};
