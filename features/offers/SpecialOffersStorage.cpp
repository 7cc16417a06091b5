#include "features/offers/SpecialOffersStorage.h"

#include <memory>

const SpecialOffersModel& SpecialOffersStorage::Read() const {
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
