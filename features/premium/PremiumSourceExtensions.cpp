/*
 * Turns a payment method into a store source; StorePurchasing and Dev share one branch that the
 * running platform decides, with IPhonePlayer giving AppStore and every other platform GooglePlay.
 */
#include "features/premium/PremiumSourceExtensions.h"

#include "engine/Application.h"
#include "sdk/store/PaymentChannel.h"

EPremiumSource PremiumSourceExtensions::StoreSubscriptionSource(sdk::store::EPaymentMethod paymentMethod) {
  switch (paymentMethod) {
    case sdk::store::EPaymentMethod::StorePurchasing:
    case sdk::store::EPaymentMethod::Dev:
      return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer ? EPremiumSource::AppStore : EPremiumSource::GooglePlay;
    case sdk::store::EPaymentMethod::RuStore:
      return EPremiumSource::RuStore;
    default:
      return EPremiumSource::None;
  }
}
