/*
 * Backs three persisted player data models with one pattern. Getters read through Read, which
 * answers from a constant default model while none is present, and setters go through Edit, which
 * creates the model on the first write. Each setter changes one field and then calls
 * InvokeOnChange, so the new value is already in place when the change is announced.
 */
#include "features/offers/OfferBattleConditionsStorage.h"
#include "features/offers/OfferFinanceConditionsStorage.h"
#include "features/offers/OfferInteractionsStorage.h"

const OfferFinanceConditionsModel& OfferFinanceConditionsStorage::Read() const {
  // Static, so the reference returned here outlives the call; the getter of the recent checks
  // passes on a reference into it.
  static const OfferFinanceConditionsModel kNew;
  return Model ? *Model : kNew;
}

OfferFinanceConditionsModel& OfferFinanceConditionsStorage::Edit() {
  if (!Model) Model = std::make_shared<OfferFinanceConditionsModel>();
  return *Model;
}

void OfferFinanceConditionsStorage::SetAvgCheck(float value) {
  Edit().AvgCheck = value;
  InvokeOnChange(*this);
}

void OfferFinanceConditionsStorage::SetMaxCheck(float value) {
  Edit().MaxCheck = value;
  InvokeOnChange(*this);
}

void OfferFinanceConditionsStorage::SetDaysAfterLastPurchase(std::int32_t value) {
  Edit().DaysAfterLastPurchase = value;
  InvokeOnChange(*this);
}

void OfferFinanceConditionsStorage::SetIsFirstPurchaseMade(bool value) {
  Edit().IsFirstPurchaseMade = value;
  InvokeOnChange(*this);
}

// Replaces the whole list and leaves AvgCheck as it was; a caller that changes the prices has to
// set the mean as well, as OfferIapPurchaseStrategy::RecordPurchase does.
void OfferFinanceConditionsStorage::SetRecentPurchaseChecks(const std::vector<float>& checks) {
  Edit().RecentPurchaseChecks = checks;
  InvokeOnChange(*this);
}

const OfferBattleConditionsModel& OfferBattleConditionsStorage::Read() const {
  static const OfferBattleConditionsModel kNew;
  return Model ? *Model : kNew;
}

OfferBattleConditionsModel& OfferBattleConditionsStorage::Edit() {
  if (!Model) Model = std::make_shared<OfferBattleConditionsModel>();
  return *Model;
}

void OfferBattleConditionsStorage::SetAttemptsOnCurrentBoss(std::int32_t value) {
  Edit().AttemptsOnCurrentBoss = value;
  InvokeOnChange(*this);
}

void OfferBattleConditionsStorage::SetCurrentBossMapId(std::int32_t mapId) {
  Edit().CurrentBossMapId = mapId;
  InvokeOnChange(*this);
}

const OfferInteractionsModel& OfferInteractionsStorage::Read() const {
  static const OfferInteractionsModel kNew;
  return Model ? *Model : kNew;
}

OfferInteractionsModel& OfferInteractionsStorage::Edit() {
  if (!Model) Model = std::make_shared<OfferInteractionsModel>();
  return *Model;
}

void OfferInteractionsStorage::SetOfferIdBuy(const std::string& offerId) {
  Edit().OfferIdBuy = offerId;
  InvokeOnChange(*this);
}

// An empty id is stored as a present but empty value, and the getter answers an empty string for
// that and for none alike.
void OfferInteractionsStorage::SetOfferIdNonBuy(const std::string& offerId) {
  Edit().OfferIdNonBuy = offerId;
  InvokeOnChange(*this);
}
