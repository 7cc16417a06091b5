/*
 * Supplies the ad network tests with fixed inputs: a premium stub, a config for a chosen build
 * environment and a full set of keys for the first network.
 */
#pragma once

#include <memory>

#include "features/ads/ApplovinMaxManager.h"
#include "features/ads/SecondaryAdsNetwork.h"
#include "features/shop/IPremiumService.h"
#include "platform/UserSettingsStorage.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/ShopStubs.h"

namespace ads_test_support {

class Premium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return active; }
  bool active = false;
};

inline std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

// The unit ids are the strings the tests raise SDK events with, so both must change together.
inline std::shared_ptr<Monetization::Ads::MaxAdsRuntimeSettingsSo> MaxKeys() {
  auto settings = std::make_shared<Monetization::Ads::MaxAdsRuntimeSettingsSo>();
  settings->SetSdkKey("key");
  settings->SetInterstitialUnitId("inter-unit");
  settings->SetRewardedUnitId("reward-unit");
  return settings;
}

// The networks' ads-disabled flags are shared by every instance: each test starts with ads allowed.
struct AdsAllowed {
  // Resetting at both ends covers a flag left set earlier and one set by the test itself, even
  // when a failed ASSERT returns early.
  AdsAllowed() { Reset(); }
  ~AdsAllowed() { Reset(); }
  static void Reset() {
    Monetization::Ads::ApplovinMaxManager::SetAdsDisabled(false);
    Monetization::Ads::SecondaryAdsNetwork::SetAdsDisabled(false);
  }
};

}  // namespace ads_test_support
