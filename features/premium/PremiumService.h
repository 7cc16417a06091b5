#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IGameTime.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "features/shop/IPremiumEntitlementStorage.h"
#include "features/shop/IPremiumService.h"

// The premium entitlement's rules. The end is the latest of the record's and the per-product end dates;
// a grant only ever moves it later, a grant worked out on a clock not yet confirmed by server time is
// re-anchored once it is, and every change of the activity is announced once. The record lives in the
// shop's save.
class PremiumService final : public IPremiumService, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPremiumEntitlementStorage, IGameTime>;
  using Interfaces = engine::di::Implements<IPremiumService, engine::IDisposable>;

  static constexpr engine::TimeSpan RenewalBuffer = engine::TimeSpan(24, 0, 0);
  static constexpr engine::TimeSpan MinExtension = engine::TimeSpan(0, 1, 0);
  // The SKU every build's premium pack goes by; it never gets an end date of its own.
  static constexpr const char* PremiumPackSku = "premiumpack_1";

  PremiumService(std::shared_ptr<IPremiumEntitlementStorage> storage, std::shared_ptr<IGameTime> gameTime);
  ~PremiumService() override;

  bool IsActive() const override;
  bool IsInRenewalWindow() const override;
  std::optional<engine::DateTime> EndUtc() const override;
  EPremiumSource Source() const override;
  bool AutoRenewing() const override;
  std::string SubscriptionSku() const override;
  engine::rx::Observable<bool> ActiveChanged() const override { return _activeChanged.AsObservable(); }
  void RefreshActive() override;
  engine::rx::Observable<engine::rx::Unit> Changed() const override { return _changed.AsObservable(); }
  bool ApplyDate(EPremiumSource source, engine::DateTime endUtc, const std::string& sku, bool autoRenewing,
                 bool computedFromClock) override;
  bool ApplyDate(EPremiumSource source, engine::DateTime endUtc, const std::vector<std::string>& skus) override;
  void Revoke() override;

  void Dispose() override;

 private:
  std::shared_ptr<const PremiumEntitlementSaveData> Record() const;
  void NotifyIfActiveChanged(bool wasActive);
  void ClampUnverifiedGrant(std::optional<bool> wasActiveBefore);
  bool ApplyDateCore(EPremiumSource source, engine::DateTime endUtc, const std::string& sku,
                     const std::vector<std::string>& legacySkus, bool autoRenewing, bool computedFromClock);
  void OnModelUpdated();

  std::shared_ptr<IPremiumEntitlementStorage> _storage;
  std::shared_ptr<IGameTime> _gameTime;
  engine::rx::Subject<bool> _activeChanged;
  engine::rx::Subject<engine::rx::Unit> _changed;
  bool _lastNotifiedActive = false;
  std::int32_t _activeNotifications = 0;
  engine::SubscriptionToken _verifiedToken = 0;
  engine::SubscriptionToken _modelToken = 0;
  bool _disposed = false;
};
