/*
 * Offers const views of the save's collections and a small set of methods that change them, on top
 * of the model held by the base class. The private Read and Edit are the way to that model, and
 * they cover the time when it is still null.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/OffersStateModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the offers' save. Before the first load the views answer a new model's empty
// collections, and a change starts a new model.
class OffersStateStorage final : public AbstractPlayerDataStorage<OffersStateModel>, public IOffersStateStorage {
 public:
  using Interfaces = engine::di::Implements<IOffersStateStorage, IPlayerDataStorage, engine::IDisposable>;

  // The reference points into the current model, or into a shared empty one while there is none.
  // The first change therefore moves the view to another object, so ask again instead of keeping
  // the reference.
  const std::vector<std::shared_ptr<ActiveOfferModel>>& ActiveOffers() const override { return Read().ActiveOffers; }
  const std::map<std::string, std::int32_t>& OfferPurchaseCounts() const override {
    return Read().OfferPurchaseCounts;
  }
  const std::map<std::string, engine::DateTime>& OfferFirstOpenUtc() const override {
    return Read().OfferFirstOpenUtc;
  }
  const std::vector<std::string>& ExpiredOfferIds() const override { return Read().ExpiredOfferIds; }
  void AddActiveOffer(std::shared_ptr<ActiveOfferModel> offer) override;
  void RemoveActiveOffer(const std::shared_ptr<ActiveOfferModel>& offer) override;
  void SetOfferPurchaseCount(const std::string& offerId, std::int32_t count) override;
  void SetOfferFirstOpenUtcIfAbsent(const std::string& offerId, engine::DateTime firstOpenUtc) override;
  // Writes firstOpenUtc only when it returns true.
  bool TryGetOfferFirstOpenUtc(std::string_view offerId, engine::DateTime& firstOpenUtc) const override;
  void MarkOfferExpired(const std::string& offerId) override;
  void ClearOfferExpired(const std::string& offerId) override;

 private:
  const OffersStateModel& Read() const;
  OffersStateModel& Edit();
};
