/*
 * Implements the reads and writes of the special offers' save over one shared Model. Getters go
 * through Read, which never creates a model, while changes go through Edit, which creates it when
 * needed, and then raise the change notice.
 */
#include "features/offers/SpecialOffersStorage.h"

#include <algorithm>
#include <memory>

#include "engine/Enum.h"

const SpecialOffersModel& SpecialOffersStorage::Read() const {
  // One shared default serves the reads made before a model exists, so a returned reference stays
  // valid and reading leaves Model unset.
  static const SpecialOffersModel kNew;
  return Model ? *Model : kNew;
}

SpecialOffersModel& SpecialOffersStorage::Edit() {
  if (!Model) Model = std::make_shared<SpecialOffersModel>();
  return *Model;
}

void SpecialOffersStorage::SetNotEnoughOfferStreak(std::int32_t value) {
  Edit().NotEnoughOfferStreak = value;
  InvokeOnChange(*this);
}

void SpecialOffersStorage::SetLastNotEnoughOffer(engine::DateTime value) {
  Edit().LastNotEnoughOffer = value;
  InvokeOnChange(*this);
}

void SpecialOffersStorage::SetIsStarterPackOffered(bool value) {
  Edit().IsStarterPackOffered = value;
  InvokeOnChange(*this);
}

// Overwrites info in either case: a miss leaves it null.
bool SpecialOffersStorage::TryGetSpecialOfferInfo(ESpecialOfferType type,
                                                  std::shared_ptr<const RewardContainer>& info) const {
  info = GetSpecialOfferInfo(type);
  return info != nullptr;
}

// An offer has no kind field: it belongs to a kind when its payload list holds the enum's name as
// text. The first match wins, and entries that are null or have no payload are passed over.
std::shared_ptr<const RewardContainer> SpecialOffersStorage::GetSpecialOfferInfo(ESpecialOfferType type) const {
  const std::string name = engine::Enum::ToString(type);
  for (const std::shared_ptr<RewardContainer>& offer : Read().SpecialOffers) {
    if (!offer || !offer->Payload) continue;
    if (std::find(offer->Payload->begin(), offer->Payload->end(), name) != offer->Payload->end()) return offer;
  }
  return nullptr;
}

// Does not look for an entry of the same kind; StarterPackController::Add checks that before
// calling.
void SpecialOffersStorage::AddSpecialOfferInfo(std::shared_ptr<const RewardContainer> info) {
  if (!info) return;
  // The storage never changes an entry; it keeps the object itself so that removal finds it by identity.
  Edit().SpecialOffers.push_back(std::const_pointer_cast<RewardContainer>(std::move(info)));
  InvokeOnChange(*this);
}

// Compares pointers, not contents, so pass the object that GetSpecialOfferInfo returned. A null
// info matches nothing, and the change notice is raised even when no entry was removed.
void SpecialOffersStorage::RemoveSpecialOfferInfo(const std::shared_ptr<const RewardContainer>& info) {
  auto& offers = Edit().SpecialOffers;
  const auto found = std::find_if(offers.begin(), offers.end(),
                                  [&](const std::shared_ptr<RewardContainer>& offer) { return info && offer == info; });
  if (found != offers.end()) offers.erase(found);
  InvokeOnChange(*this);
}
