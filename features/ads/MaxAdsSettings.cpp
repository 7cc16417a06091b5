/*
 * Turns the ad sections of the sdk settings into the values the two networks run with. For the
 * first network, FromSettings reads each store's entry through ReadStore and keeps either its keys
 * or the reason they are absent; ForStore then picks the build's store and logs that reason if
 * there are no keys. For the second, FromSettings checks one flat entry and falls back to an
 * inactive, empty object on a bad one. Bad settings are therefore reported by a warning and a null
 * or inactive result.
 */
#include "features/ads/MaxAdsSettings.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Enum.h"
#include "sdk/core/SdkSettings.h"

namespace Monetization::Ads {

namespace {

constexpr const char* kPrimaryKey = "ads.primary";
constexpr const char* kSecondaryKey = "ads.secondary";

// The text member `name` of `entry`, or none when it is missing, empty or not a text.
std::optional<std::string> Text(const nlohmann::json& entry, const char* name) {
  auto it = entry.find(name);
  if (it == entry.end() || !it->is_string()) return std::nullopt;
  std::string value = it->get<std::string>();
  if (value.empty()) return std::nullopt;
  return value;
}

// The keys of one store, or none with what is wrong in `problem`.
std::optional<StoreKeys> ReadStore(const nlohmann::json* primary, const char* store, std::string& problem) {
  const std::string path = std::string(kPrimaryKey) + "." + store;
  const nlohmann::json* entry = nullptr;
  // A null entry counts as missing, so it is reported as not configured rather than as no object.
  if (primary && primary->is_object())
    if (auto it = primary->find(store); it != primary->end() && !it->is_null()) entry = &*it;
  if (!entry) {
    problem = path + " is not configured";
    return std::nullopt;
  }
  if (!entry->is_object()) {
    problem = path + " is no object";
    return std::nullopt;
  }
  StoreKeys keys;
  // Pairs each JSON name with the member it fills, so a new required field needs only another pair
  // here.
  for (auto [name, target] : {std::pair{"sdkKey", &keys.SdkKey}, std::pair{"interstitialUnitId", &keys.InterstitialUnitId},
                              std::pair{"rewardedUnitId", &keys.RewardedUnitId}}) {
    auto value = Text(*entry, name);
    if (!value) {
      problem = path + "." + name + " is not configured";
      return std::nullopt;
    }
    *target = std::move(*value);
  }
  return keys;
}

}  // namespace

MaxAdsConfigSO MaxAdsConfigSO::FromSettings(const sdk::SdkSettings& settings) {
  MaxAdsConfigSO config;
  const nlohmann::json* primary = settings.Find(kPrimaryKey);
  // Only a section of the wrong kind ends here, with the same problem for all three stores. An
  // absent section goes on to ReadStore, which reports each store separately as not configured.
  if (primary && !primary->is_object()) {
    const std::string problem = std::string(kPrimaryKey) + " is no object";
    config.Problems = {problem, problem, problem};
    return config;
  }
  config.GooglePlay = ReadStore(primary, "GooglePlay", config.Problems[0]);
  config.RuStore = ReadStore(primary, "RuStore", config.Problems[1]);
  config.Ios = ReadStore(primary, "Ios", config.Problems[2]);
  return config;
}

const std::optional<StoreKeys>& MaxAdsConfigSO::For(EStore store) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::optional<StoreKeys> kNone;
  switch (store) {
    case EStore::GooglePlay:
      return GooglePlay;
    case EStore::RuStore:
      return RuStore;
    case EStore::IosAppStore:
      return Ios;
    default:
      return kNone;
  }
}

std::shared_ptr<MaxAdsRuntimeSettingsSo> MaxAdsRuntimeSettingsSo::ForStore(const MaxAdsConfigSO& config,
                                                                         EStore store) {
  const std::optional<StoreKeys>& keys = config.For(store);
  if (!keys) {
    // The index follows the order in which FromSettings fills Problems: 0 GooglePlay, 1 RuStore, 2
    // Ios. Any other store gets -1 and the general text, so the array is not read out of range.
    const int index = store == EStore::GooglePlay ? 0 : store == EStore::RuStore ? 1 : store == EStore::IosAppStore ? 2 : -1;
    const std::string why = index >= 0 ? config.Problems[index] : "the store has no ad keys";
    engine::Log::Warning("[MaxAdsRuntimeSettingsSo] No ad keys for the store " + engine::Enum::ToString(store) + " (" +
                         why + "): the first ad network stays inactive and every show fails.");
    return nullptr;
  }
  auto settings = std::make_shared<MaxAdsRuntimeSettingsSo>();
  settings->SetStore(store);
  settings->SetSdkKey(keys->SdkKey);
  settings->SetInterstitialUnitId(keys->InterstitialUnitId);
  settings->SetRewardedUnitId(keys->RewardedUnitId);
  return settings;
}

bool SecondaryAdsRuntimeSettings::IsComplete() const {
  return !_androidAppKey.empty() && !_androidInterstitialPlacementId.empty() &&
         !_androidRewardedPlacementId.empty();
}

std::shared_ptr<SecondaryAdsRuntimeSettings> SecondaryAdsRuntimeSettings::Make(bool active, std::string appKey,
                                                                               std::string interstitialPlacementId,
                                                                               std::string rewardedPlacementId) {
  auto settings = std::make_shared<SecondaryAdsRuntimeSettings>();
  settings->_isActiveMediator = active;
  settings->_androidAppKey = std::move(appKey);
  settings->_androidInterstitialPlacementId = std::move(interstitialPlacementId);
  settings->_androidRewardedPlacementId = std::move(rewardedPlacementId);
  return settings;
}

std::shared_ptr<SecondaryAdsRuntimeSettings> SecondaryAdsRuntimeSettings::FromSettings(
    const sdk::SdkSettings& settings) {
  const nlohmann::json* entry = settings.Find(kSecondaryKey);
  // An absent section is a normal setup without a second network, so it gives inactive settings
  // with no warning.
  if (!entry) return Make(false, "", "", "");
  // Logs what is wrong and yields the inactive, empty settings, so each check below can return its
  // result directly. Values read before the failure are dropped.
  auto warn = [](const std::string& what) {
    engine::Log::Warning(std::string("[SecondaryAdsRuntimeSettings] ") + kSecondaryKey + " " + what +
                         ": the second ad network stays inactive.");
    return Make(false, "", "", "");
  };
  if (!entry->is_object()) return warn("is no object");
  bool active = false;
  // A missing "active" means false, but a null one is not a boolean and is warned about, unlike
  // the texts below.
  if (auto it = entry->find("active"); it != entry->end()) {
    if (!it->is_boolean()) return warn("has an \"active\" that is no true or false");
    active = it->get<bool>();
  }
  std::string texts[3];
  const char* names[3] = {"appKey", "interstitialPlacementId", "rewardedPlacementId"};
  for (int i = 0; i < 3; ++i) {
    auto it = entry->find(names[i]);
    // A missing or null text stays empty here; whether that matters is decided after the loop,
    // once all three are read.
    if (it == entry->end() || it->is_null()) continue;
    if (!it->is_string()) return warn(std::string("has a \"") + names[i] + "\" that is no text");
    texts[i] = it->get<std::string>();
  }
  // The texts are passed as copies, not moved, because the loop below still reads them to name the
  // empty one.
  auto result = Make(active, texts[0], texts[1], texts[2]);
  // Gaps matter only for an active network; an inactive one keeps its partial values without a
  // warning. IsComplete tests the same three texts, so when it fails the loop finds an empty one
  // and returns. With only "appKey" given, the warning names "interstitialPlacementId".
  if (active && !result->IsComplete()) {
    for (int i = 0; i < 3; ++i)
      if (texts[i].empty()) return warn(std::string("has no \"") + names[i] + "\"");
  }
  return result;
}

}  // namespace Monetization::Ads
