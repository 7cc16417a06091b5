/*
 * Reads and edits the purchase model, which may not exist yet. Reads fall back to empty constants,
 * while edits of the history and totals create the model on demand. Every actual edit is followed
 * by SignalChange, which reports it and asks for an upload, so the model must be changed before
 * the signal. Granted keys are stricter: they are never added before a model exists.
 */
#include "features/shop/PurchasesStorage.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"

namespace {
// Returned by reference when there is no model, so they must outlive every caller; a local would
// dangle.
const std::vector<std::string> kNoKeys;
const PurchasesModel kEmptyModel;
}  // namespace

PurchasesModel& PurchasesStorage::Edit() {
  if (!Model) Model = std::make_shared<PurchasesModel>();
  return *Model;
}

// Call it after the edit: listeners may read the storage while being told.
void PurchasesStorage::SignalChange() {
  InvokeOnChange();
  _onSaveTriggered.Raise(EMetaSavePriority::Immediate);
}

const std::vector<ProductInfoSave>& PurchasesStorage::ProductPurchases() const {
  return Model ? Model->ProductPurchases : kEmptyModel.ProductPurchases;
}

void PurchasesStorage::ClearProductPurchase() {
  Edit().ProductPurchases.clear();
  SignalChange();
}

// Answers a copy, which later edits cannot invalidate; a bad index is logged and gives a default
// record.
ProductInfoSave PurchasesStorage::GetProductPurchase(std::int32_t index) const {
  const auto& purchases = ProductPurchases();
  if (index < 0 || static_cast<std::size_t>(index) >= purchases.size()) {
    engine::Log::Error("[PurchasesStorage] No purchase at index " + std::to_string(index));
    return {};
  }
  return purchases[static_cast<std::size_t>(index)];
}

void PurchasesStorage::AddProductPurchase(const ProductInfoSave& info) {
  Edit().ProductPurchases.push_back(info);
  SignalChange();
  _onProductPurchasesChanged.Raise();
}

void PurchasesStorage::RemoveProductPurchase(std::int32_t index) {
  auto& purchases = Edit().ProductPurchases;
  if (index < 0 || static_cast<std::size_t>(index) >= purchases.size()) {
    engine::Log::Error("[PurchasesStorage] No purchase at index " + std::to_string(index));
    return;
  }
  purchases.erase(purchases.begin() + index);
  SignalChange();
  _onProductPurchasesChanged.Raise();
}

float PurchasesStorage::GetTotalSpentPurchases(EItemType priceType) const {
  if (!Model) return 0.0f;
  const auto found = Model->TotalSpentPurchases.find(priceType);
  return found == Model->TotalSpentPurchases.end() ? 0.0f : found->second;
}

// Replaces the total; a caller recording a purchase must pass the old sum plus the price.
void PurchasesStorage::SetTotalSpentPurchases(EItemType priceType, float value) {
  Edit().TotalSpentPurchases[priceType] = value;
  SignalChange();
}

const std::vector<std::string>& PurchasesStorage::Keys() const { return Model ? Model->GrantedPurchases : kNoKeys; }

bool PurchasesStorage::IsGranted(const std::string& key) const {
  if (key.empty() || !Model) return false;
  const auto& keys = Model->GrantedPurchases;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void PurchasesStorage::MarkGranted(const std::string& key) {
  // A repeated key keeps its place in the age order and causes no upload.
  if (key.empty() || IsGranted(key)) return;
  // Does not go through Edit, so no key is put into a fresh model that was never loaded.
  if (!Model) {
    engine::Log::Error("[PurchasesStorage] MarkGranted до загрузки сейва (" + key + ")");
    return;
  }
  auto& keys = Model->GrantedPurchases;
  keys.push_back(key);
  // Trims from the front after the new key is appended, so the newest always survives. With 51
  // keys one is erased; a loaded list of 60 plus the new one loses 11.
  if (keys.size() > MaxGrantedKeys) keys.erase(keys.begin(), keys.end() - MaxGrantedKeys);
  SignalChange();
}

void PurchasesStorage::Unmark(const std::string& key) {
  if (key.empty() || !Model) return;
  auto& keys = Model->GrantedPurchases;
  const auto found = std::find(keys.begin(), keys.end(), key);
  // An unknown key changes nothing, so no upload is asked for.
  if (found == keys.end()) return;
  keys.erase(found);
  SignalChange();
}

void PurchasesStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onProductPurchasesChanged.Clear();
  _onSaveTriggered.Clear();
}
