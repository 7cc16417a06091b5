#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/offers/IOfferInteractionsStorage.h"
#include "features/offers/OfferInteractionsModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the last offer bought and the last shop offer shown and not bought. Before the first
// load the getters answer a new model's values, and a change starts a new model.
class OfferInteractionsStorage final : public AbstractPlayerDataStorage<OfferInteractionsModel>,
                                       public IOfferInteractionsStorage {
 public:
  using Interfaces = engine::di::Implements<IOfferInteractionsStorage, IPlayerDataStorage, engine::IDisposable>;

  std::string OfferIdBuy() const override { return Read().OfferIdBuy.value_or(std::string()); }
  std::string OfferIdNonBuy() const override { return Read().OfferIdNonBuy.value_or(std::string()); }
  void SetOfferIdBuy(const std::string& offerId) override;
  void SetOfferIdNonBuy(const std::string& offerId) override;

 private:
  const OfferInteractionsModel& Read() const;
  OfferInteractionsModel& Edit();
};
