/*
 * Builds the localized premium texts from the entitlement, the config and the payment channel. Two
 * separate questions steer the wording: what the current channel sells decides the offer text,
 * while what granted the present premium decides the payment label and the end date. A player can
 * therefore hold a one-time premium and still see the subscription offer text.
 */
#include "features/premium/PremiumLocalizationProvider.h"

#include <string>
#include <utility>

#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/time/DateTimeFormat.h"
#include "features/premium/PremiumService.h"
#include "features/premium/PremiumSourceExtensions.h"
#include "sdk/store/PaymentChannel.h"

namespace {

std::string Number(float value) { return engine::FormatNumber(value, "", engine::CultureInfo::Current()); }

}  // namespace

PremiumLocalizationProvider::PremiumLocalizationProvider(std::shared_ptr<ILocalization> localization,
                                                         std::shared_ptr<IMiscInfoDataProvider> misc,
                                                         std::shared_ptr<IPremiumDataProvider> premiumData,
                                                         std::shared_ptr<IPremiumService> premium,
                                                         std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel)
    : _localization(std::move(localization)),
      _misc(std::move(misc)),
      _premiumData(std::move(premiumData)),
      _premium(std::move(premium)),
      _paymentChannel(std::move(paymentChannel)) {}

// Without a payment channel the product counts as a one-time purchase.
ESubscriptionType PremiumLocalizationProvider::SubscriptionType() const {
  return _paymentChannel && _paymentChannel->PremiumProductKind() == sdk::store::PremiumKind::Subscription
             ? ESubscriptionType::Subscription
             : ESubscriptionType::IAP;
}

// Both parts are needed: a store subscription that has been cancelled has a store source but no
// longer renews, and is worded like a one-time premium.
bool PremiumLocalizationProvider::IsRenewingSubscription() const {
  return PremiumSourceExtensions::IsStoreSubscription(_premium->Source()) && _premium->AutoRenewing();
}

// Without the misc config the text shows 0 days.
std::string PremiumLocalizationProvider::GetSubscriptionTextByType() {
  const int days = _misc ? _misc->GetValue<int>(EMiscType::PremiumPackDays) : 0;
  const char* key = SubscriptionType() == ESubscriptionType::Subscription ? SubscriptionTimeKey : SubscriptionXsollaTimeKey;
  return _localization->GetAndReplace(key, "{0}", std::to_string(days));
}

std::string PremiumLocalizationProvider::GetNextPaymentStr() {
  return _localization->Get(IsRenewingSubscription() ? SubscriptionNextPaymentKey : SubscriptionXsollaTimeLeft);
}

std::string PremiumLocalizationProvider::GetPremiumEndDate() {
  const auto end = _premium->EndUtc();
  // An empty string tells the caller that there is no date to show.
  if (!_premium->IsActive() || !end) return {};
  // A renewing subscription is shown until its renewal day, not the end of its day of grace.
  const engine::DateTime shown = IsRenewingSubscription() ? *end - PremiumService::RenewalBuffer : *end;
  // The buffer is subtracted in UTC before the change to local time, so the printed day is the
  // player's own calendar day.
  return engine::FormatDateTime(shown.ToLocalTime(), "d", engine::CultureInfo::Current());
}

// The table's factor scales seconds per energy unit, so its inverse is shown as the speed: a
// factor of 0.5 appears as 2. PremiumDataProvider replaces a factor of 0 with 1, which keeps this
// division usable.
std::vector<std::string> PremiumLocalizationProvider::GetPremiumContetnt() {
  return {
      _localization->Get(NoAdsKey),
      _localization->GetAndReplace(EnergyLimitKey, "{0}", Number(_premiumData->GetMaxDicesMultiplier())),
      _localization->GetAndReplace(EnergyRecoverySpeedKey, "{0}",
                                   Number(1.0f / _premiumData->GetDiceRegenerationMultiplier())),
      _localization->Get(FightSpeedKey),
  };
}
