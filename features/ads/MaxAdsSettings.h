#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "startup/foundation/GameConfigSO.h"

namespace sdk {
class SdkSettings;
}

namespace Monetization::Ads {

// The first network's key and unit ids for one store.
struct StoreKeys {
  std::string SdkKey;
  std::string InterstitialUnitId;
  std::string RewardedUnitId;
};

// The first network's values per store, read from "ads.primary" of the sdk settings.
struct MaxAdsConfigSO {
  std::optional<StoreKeys> GooglePlay;
  std::optional<StoreKeys> RuStore;
  std::optional<StoreKeys> Ios;
  // What is wrong with each store's entry (GooglePlay, RuStore, Ios), empty for a store that has keys.
  std::array<std::string, 3> Problems;

  // "ads.primary.<GooglePlay|RuStore|Ios>" each {"sdkKey", "interstitialUnitId", "rewardedUnitId"}. A store
  // whose entry is missing, no object, or has a key or id missing, empty or not a text has no keys; its
  // problem is kept for the one warning of ForStore.
  static MaxAdsConfigSO FromSettings(const sdk::SdkSettings& settings);
  // The keys of the build's store; none for a store without an entry.
  const std::optional<StoreKeys>& For(EStore store) const;
};

// The values the first network runs with: those prepared for the build's store.
class MaxAdsRuntimeSettingsSo {
 public:
  EStore Store() const { return _store; }
  const std::string& SdkKey() const { return _sdkKey; }
  const std::string& InterstitialUnitId() const { return _interstitialUnitId; }
  const std::string& RewardedUnitId() const { return _rewardedUnitId; }
  void SetStore(EStore value) { _store = value; }
  void SetSdkKey(std::string value) { _sdkKey = std::move(value); }
  void SetInterstitialUnitId(std::string value) { _interstitialUnitId = std::move(value); }
  void SetRewardedUnitId(std::string value) { _rewardedUnitId = std::move(value); }

  // The settings of `store` from the config, or none (with one warning) when that store has no keys.
  static std::shared_ptr<MaxAdsRuntimeSettingsSo> ForStore(const MaxAdsConfigSO& config, EStore store);

 private:
  EStore _store = EStore::GooglePlay;
  std::string _sdkKey;
  std::string _interstitialUnitId;
  std::string _rewardedUnitId;
};

// The second network's values, read from "ads.secondary" of the sdk settings.
class SecondaryAdsRuntimeSettings {
 public:
  bool IsActiveMediator() const { return _isActiveMediator; }
  void SetIsActiveMediator(bool value) { _isActiveMediator = value; }
  const std::string& AppKey() const { return _androidAppKey; }
  const std::string& InterstitialPlacementId() const { return _androidInterstitialPlacementId; }
  const std::string& RewardedPlacementId() const { return _androidRewardedPlacementId; }
  // Whether the key and both placements are given; a network without them shows nothing.
  bool IsComplete() const;

  // {"active", "appKey", "interstitialPlacementId", "rewardedPlacementId"}; an entry that is no object, or a
  // field of the wrong kind, leaves the network inactive with one warning.
  static std::shared_ptr<SecondaryAdsRuntimeSettings> FromSettings(const sdk::SdkSettings& settings);
  static std::shared_ptr<SecondaryAdsRuntimeSettings> Make(bool active, std::string appKey,
                                                           std::string interstitialPlacementId,
                                                           std::string rewardedPlacementId);

 private:
  bool _isActiveMediator = false;
  std::string _androidAppKey;
  std::string _iosAppKey;
  std::string _androidInterstitialPlacementId;
  std::string _androidRewardedPlacementId;
  std::string _iosInterstitialPlacementId;
  std::string _iosRewardedPlacementId;
};

}  // namespace Monetization::Ads
