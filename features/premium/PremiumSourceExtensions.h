#pragma once

#include "features/premium/EPremiumSource.h"

namespace sdk::store {
enum class EPaymentMethod;
}

class PremiumSourceExtensions {
 public:
  // The store subscriptions, which renew by themselves.
  static bool IsStoreSubscription(EPremiumSource source) {
    return source == EPremiumSource::GooglePlay || source == EPremiumSource::AppStore ||
           source == EPremiumSource::RuStore;
  }
  // The source a store subscription bought through that channel is recorded under; None for channels that
  // sell no subscription.
  static EPremiumSource StoreSubscriptionSource(sdk::store::EPaymentMethod paymentMethod);
};
