/*
 * Splits access to the save in two: Read never creates a model, while Edit creates one on demand.
 * The changing methods alter the model first and call InvokeOnChange afterwards. The first-open
 * and expired-id methods stay silent when nothing changed, but RemoveActiveOffer reports even when
 * the offer was not listed.
 */
#include "features/offers/OffersStateStorage.h"

#include <algorithm>
#include <utility>

const OffersStateModel& OffersStateStorage::Read() const {
  // Static because the views return references into it; a local model would leave them dangling.
  static const OffersStateModel kNew;
  return Model ? *Model : kNew;
}

OffersStateModel& OffersStateStorage::Edit() {
  if (!Model) Model = std::make_shared<OffersStateModel>();
  return *Model;
}

void OffersStateStorage::AddActiveOffer(std::shared_ptr<ActiveOfferModel> offer) {
  Edit().ActiveOffers.push_back(std::move(offer));
  InvokeOnChange(*this);
}

void OffersStateStorage::RemoveActiveOffer(const std::shared_ptr<ActiveOfferModel>& offer) {
  auto& offers = Edit().ActiveOffers;
  // Compares pointers, not offer ids, so the caller must pass the same instance that was added.
  const auto found = std::find(offers.begin(), offers.end(), offer);
  if (found != offers.end()) offers.erase(found);
  InvokeOnChange(*this);
}

void OffersStateStorage::SetOfferPurchaseCount(const std::string& offerId, std::int32_t count) {
  Edit().OfferPurchaseCounts[offerId] = count;
  InvokeOnChange(*this);
}

void OffersStateStorage::SetOfferFirstOpenUtcIfAbsent(const std::string& offerId, engine::DateTime firstOpenUtc) {
  // emplace leaves an existing date alone and returns false in second, so a repeated call reports
  // no change.
  if (!Edit().OfferFirstOpenUtc.emplace(offerId, firstOpenUtc).second) return;
  InvokeOnChange(*this);
}

bool OffersStateStorage::TryGetOfferFirstOpenUtc(std::string_view offerId, engine::DateTime& firstOpenUtc) const {
  const auto& opened = Read().OfferFirstOpenUtc;
  const auto found = opened.find(std::string(offerId));
  if (found == opened.end()) return false;
  firstOpenUtc = found->second;
  return true;
}

void OffersStateStorage::MarkOfferExpired(const std::string& offerId) {
  if (offerId.empty()) return;
  auto& expired = Edit().ExpiredOfferIds;
  if (std::find(expired.begin(), expired.end(), offerId) != expired.end()) return;
  expired.push_back(offerId);
  InvokeOnChange(*this);
}

void OffersStateStorage::ClearOfferExpired(const std::string& offerId) {
  // Avoids Edit, since clearing an id need not create a model.
  if (offerId.empty() || !Model) return;
  auto& expired = Model->ExpiredOfferIds;
  const auto found = std::find(expired.begin(), expired.end(), offerId);
  if (found == expired.end()) return;
  expired.erase(found);
  InvokeOnChange(*this);
}
