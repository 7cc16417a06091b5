/*
 * Declares one storage that serves the purchase history, the granted order keys and the cloud save
 * trigger from a single shared model. Changes to any of them travel the same way: the model is
 * edited, the change is reported, and an immediate save is requested. Adding or removing a history
 * entry also raises the history event, after that request.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/shop/IGrantedPurchasesStorage.h"
#include "features/shop/IPurchasesStorage.h"
#include "features/shop/PurchasesModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "playerdata/ICloudSaveTrigger.h"

// Holds and persists the purchase records. A purchase is money: each change asks for an immediate cloud
// upload, not the next regular one. Before the first load the history and totals answer a new model.
class PurchasesStorage final : public AbstractPlayerDataStorage<PurchasesModel>,
                               public IPurchasesStorage,
                               public IGrantedPurchasesStorage,
                               public ICloudSaveTrigger {
 public:
  using Interfaces = engine::di::Implements<IPurchasesStorage, IGrantedPurchasesStorage, ICloudSaveTrigger,
                                            IPlayerDataStorage, engine::IDisposable>;

  // Once 50 newer keys are marked, the oldest is forgotten and IsGranted answers false for it
  // again. The limit is applied when a key is marked, not on load.
  static constexpr std::size_t MaxGrantedKeys = 50;

  // Joins the interface's event with the base class's own. The qualified call matters: without it
  // the method would call itself endlessly.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<>& OnProductPurchasesChanged() override { return _onProductPurchasesChanged; }
  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return _onSaveTriggered; }

  // Refers to the live list, so copy what must outlive the next edit.
  const std::vector<ProductInfoSave>& ProductPurchases() const override;
  void ClearProductPurchase() override;
  ProductInfoSave GetProductPurchase(std::int32_t index) const override;
  void AddProductPurchase(const ProductInfoSave& info) override;
  void RemoveProductPurchase(std::int32_t index) override;
  float GetTotalSpentPurchases(EItemType priceType) const override;
  void SetTotalSpentPurchases(EItemType priceType, float value) override;

  const std::vector<std::string>& Keys() const override;
  bool IsGranted(const std::string& key) const override;
  void MarkGranted(const std::string& key) override;
  void Unmark(const std::string& key) override;

  void Dispose() override;

 protected:
  // A changed model can mean a different history, so its listeners are told as well.
  void OnModelChanged() override { _onProductPurchasesChanged.Raise(); }

 private:
  // Creates the model when there is none; for writes only, as reads must not bring one into being.
  PurchasesModel& Edit();
  void SignalChange();

  engine::Event<> _onProductPurchasesChanged;
  engine::Event<EMetaSavePriority> _onSaveTriggered;
};
