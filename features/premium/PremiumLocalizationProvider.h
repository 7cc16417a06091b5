/*
 * Declares the provider of premium texts and the localization keys it reads. The public methods
 * compute their text on each call from the injected services and the object caches none of it, so
 * a changed entitlement or culture shows at the next call. Two private helpers choose between the
 * wording for a subscription and the one for a one-time purchase.
 */
#pragma once

#include <functional>
#include <memory>

#include "config/IMiscInfoDataProvider.h"
#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "features/premium/ESubscriptionType.h"
#include "features/premium/IPremiumLocalizationProvider.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"

namespace sdk::store {
class IPaymentChannel;
}

class PremiumLocalizationProvider final : public IPremiumLocalizationProvider {
 public:
  using Inject = engine::di::Deps<ILocalization, IMiscInfoDataProvider, IPremiumDataProvider, IPremiumService,
                                  engine::di::Optional<sdk::store::IPaymentChannel>>;
  using Interfaces = engine::di::Implements<IPremiumLocalizationProvider>;

  /* This key and the next one take the number of premium days as {0}. */
  static constexpr const char* SubscriptionTimeKey = "Main/premium.subscription_time";
  static constexpr const char* SubscriptionXsollaTimeKey = "Main/premium.subscription_time_without_autopay";
  static constexpr const char* NoAdsKey = "Main/premium.no_ads";
  static constexpr const char* EnergyLimitKey = "Main/premium.energy_limit";
  static constexpr const char* EnergyRecoverySpeedKey = "Main/premium.energy_recovery_speed";
  static constexpr const char* FightSpeedKey = "Main/premium.fight_speed";
  /* Label for a premium that will simply run out; the key below is used when another payment is
     due. */
  static constexpr const char* SubscriptionXsollaTimeLeft = "Main/profile.premium.time_left";
  static constexpr const char* SubscriptionNextPaymentKey = "Main/profile.premium.remaining_time";

  PremiumLocalizationProvider(std::shared_ptr<ILocalization> localization, std::shared_ptr<IMiscInfoDataProvider> misc,
                              std::shared_ptr<IPremiumDataProvider> premiumData,
                              std::shared_ptr<IPremiumService> premium,
                              std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel);

  std::string GetSubscriptionTextByType() override;
  std::string GetNextPaymentStr() override;
  std::string GetPremiumEndDate() override;
  std::vector<std::string> GetPremiumContetnt() override;

 private:
  /* Describes the product on sale now, not the premium the player holds. */
  ESubscriptionType SubscriptionType() const;
  bool IsRenewingSubscription() const;

  std::shared_ptr<ILocalization> _localization;
  /* May be null; the day count then reads 0. */
  std::shared_ptr<IMiscInfoDataProvider> _misc;
  std::shared_ptr<IPremiumDataProvider> _premiumData;
  std::shared_ptr<IPremiumService> _premium;
  /* Optional dependency, null when no payment channel is bound. */
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;
};
