#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "features/offers/piggybank/PiggyBankModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the piggy bank's save. Before the first load readers answer a new model's values and
// a write starts a new model; a replaced model (load, cloud data) republishes every record in list order.
class PiggyBankStorage final : public AbstractPlayerDataStorage<PiggyBankModel>, public IPiggyBankStorage {
 public:
  using Interfaces = engine::di::Implements<IPiggyBankStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::rx::Observable<PiggyBankOfferSave> OnChanged() const override { return _onChanged.AsObservable(); }
  int GetAccumulatedAmount(std::string_view offerId) const override;
  int GetLastDisplayedAccumulatedCount(std::string_view offerId) const override;
  void SetLastDisplayedAccumulatedCount(std::string_view offerId, int amount) override;
  void SetAccumulatedAmount(std::string_view offerId, int amount) override;
  void AddAccumulatedAmount(std::string_view offerId, int delta, std::string_view currencyIfNew) override;
  bool WasClaimed(std::string_view offerId) const override;
  void SetClaimed(std::string_view offerId) override;
  bool IsOnboardingShown() const override { return Read().OnboardingShown; }
  void SetOnboardingShown() override;
  bool IsFeatureFirstOpened() const override { return Read().IsFeatureFirstOpened; }
  void SetFeatureFirstOpened() override;
  bool IsMilestone1CelebrationAnimShown(std::string_view offerId) const override;
  void SetMilestone1CelebrationAnimShown(std::string_view offerId, bool value) override;
  bool IsMilestone2CelebrationAnimShown(std::string_view offerId) const override;
  void SetMilestone2CelebrationAnimShown(std::string_view offerId, bool value) override;
  bool IsDiscountActivated(std::string_view offerId) const override;
  void SetDiscountActivated(std::string_view offerId) override;
  bool IsDiscountPopupPendingShow(std::string_view offerId) const override;
  void ClearDiscountPopupPendingShow(std::string_view offerId) override;
  engine::DateTime GetOrSetFirstOpenedUtc(std::string_view offerId, engine::DateTime utcNow) override;
  bool TryGetFirstOpenedUtc(std::string_view offerId, engine::DateTime& utc) const override;
  void Dispose() override;

  // The model in use, for the debug commands; null before the first load or write.
  PiggyBankModel* CurrentModel() const { return Model.get(); }

 protected:
  void OnModelChanged() override;

 private:
  const PiggyBankModel& Read() const;
  const PiggyBankOfferSave* Find(std::string_view offerId) const;
  PiggyBankOfferSave& FindOrAdd(std::string_view offerId);
  // Marks the save changed and publishes the record.
  void Changed(const PiggyBankOfferSave& record);

  mutable engine::rx::Subject<PiggyBankOfferSave> _onChanged;
};
