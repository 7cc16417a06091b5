/*
 * Keeps purchase records, subscription dates and the premium entitlement in one ShopModel, and its
 * writers call InvokeOnChange after a change. They follow two paths while Model is null: item
 * records and buy dates go through Edit, which creates an empty model, whereas end dates, premium,
 * clearing and SaveNow go through Loaded, which logs an error and drops the call. Readers then
 * answer with false, null or an empty map.
 */
#include "features/shop/ShopStorage.h"

#include <algorithm>

#include "engine/Log.h"

namespace {
// Lets LegacyEndDates return a reference even without a model.
const IPremiumEntitlementStorage::EndDates NoLegacyEndDates;
}  // namespace

bool ShopStorage::Loaded(const char* operation) const {
  if (Model) return true;
  engine::Log::Error(std::string("[ShopStorage] ") + operation + " до загрузки сейва — запись отброшена");
  return false;
}

ShopModel& ShopStorage::Edit() {
  if (!Model) Model = std::make_shared<ShopModel>();
  return *Model;
}

bool ShopStorage::TryGetShopItemData(std::string_view id, ShopItemSaveData& data) const {
  if (Model) {
    for (const ShopItemSaveData& entry : Model->PurchasedShopItemsSaves) {
      if (entry.Id != id) continue;
      data = entry;
      return true;
    }
  }
  // Clears whatever the caller had in data, so a miss leaves a default record that
  // ShopPurchaseController can fill and add.
  data = {};
  return false;
}

// Does not look for an existing record; a second one with the same Id would stay hidden, as
// lookups stop at the first. ShopPurchaseController checks with TryGetShopItemData beforehand.
void ShopStorage::AddShopItemData(const ShopItemSaveData& data) {
  Edit().PurchasedShopItemsSaves.push_back(data);
  InvokeOnChange();
}

// data.Id has to equal id: lookups compare the stored Id, not the key given here.
void ShopStorage::SetShopItemData(std::string_view id, const ShopItemSaveData& data) {
  auto& saves = Edit().PurchasedShopItemsSaves;
  const auto found = std::find_if(saves.begin(), saves.end(), [id](const ShopItemSaveData& e) { return e.Id == id; });
  if (found != saves.end())
    *found = data;
  else
    saves.push_back(data);
  InvokeOnChange();
}

bool ShopStorage::TryGetSubscriptionBuyDateTime(std::string_view id, engine::DateTime& date) const {
  date = engine::DateTime();
  if (!Model) return false;
  const auto found = Model->SubscriptionsBuyDateTime.find(std::string(id));
  if (found == Model->SubscriptionsBuyDateTime.end()) return false;
  date = found->second;
  return true;
}

void ShopStorage::SetSubscriptionBuyDateTime(std::string_view id, engine::DateTime date) {
  if (id.empty()) return;
  Edit().SubscriptionsBuyDateTime[std::string(id)] = date;
  InvokeOnChange();
}

bool ShopStorage::ContainsSubscriptionEndDate(std::string_view subscriptionId) const {
  return Model && Model->SubscriptionEndDateTimes.count(std::string(subscriptionId)) > 0;
}

bool ShopStorage::TryGetSubscriptionEndDate(std::string_view subscriptionId, engine::DateTime& date) const {
  date = engine::DateTime();
  if (!Model) return false;
  const auto found = Model->SubscriptionEndDateTimes.find(std::string(subscriptionId));
  if (found == Model->SubscriptionEndDateTimes.end()) return false;
  date = found->second;
  return true;
}

void ShopStorage::SetSubscriptionEndDate(std::string_view subscriptionId, engine::DateTime date) {
  if (subscriptionId.empty() || !Loaded("SetSubscriptionEndDate")) return;
  Model->SubscriptionEndDateTimes[std::string(subscriptionId)] = date;
  InvokeOnChange();
}

std::shared_ptr<const PremiumEntitlementSaveData> ShopStorage::Premium() {
  if (!Model) return nullptr;
  // Filled in on first read without a change event, so reading alone is not reported as a change.
  if (!Model->Premium) Model->Premium = std::make_shared<PremiumEntitlementSaveData>();
  return Model->Premium;
}

void ShopStorage::SetPremium(std::shared_ptr<const PremiumEntitlementSaveData> premium) {
  if (!Loaded("SetPremium")) return;
  // A copy, so later edits through the caller's pointer do not reach the save, and a pointer
  // handed out earlier by Premium keeps the old values. Null resets to an empty entitlement.
  Model->Premium = premium ? std::make_shared<PremiumEntitlementSaveData>(*premium)
                           : std::make_shared<PremiumEntitlementSaveData>();
  InvokeOnChange();
}

// The reference is to the live map: ClearLegacyEndDates empties it under a caller who still holds
// it.
const IPremiumEntitlementStorage::EndDates& ShopStorage::LegacyEndDates() const {
  return Model ? Model->SubscriptionEndDateTimes : NoLegacyEndDates;
}

void ShopStorage::ClearLegacyEndDates() {
  if (!Loaded("ClearLegacyEndDates") || Model->SubscriptionEndDateTimes.empty()) return;
  Model->SubscriptionEndDateTimes.clear();
  InvokeOnChange();
}

void ShopStorage::SaveNow() {
  if (!Loaded("SaveNow")) return;
  InvokeSaveRequest();
  _onSaveTriggered.Raise(EMetaSavePriority::Immediate);
}

void ShopStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onSaveTriggered.Clear();
}
