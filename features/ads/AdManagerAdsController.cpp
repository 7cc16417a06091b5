/*
 * Serves the game-wide ads interface by passing calls to the current AdManager's network and
 * converting between two sets of types that share names, one global and one in Monetization::Ads.
 * The network is looked up on each call, so nothing here goes stale when Init creates one later.
 * Without a network, a show reports failure through the same callback or task as a real result, so
 * callers need one path only. The revenue events come from the manager itself and are available
 * before its Init.
 */
#include "features/ads/AdManagerAdsController.h"

#include <utility>

#include "engine/Enum.h"
#include "engine/task/Task.h"
#include "features/ads/AdManager.h"
#include "features/ads/ApplovinMaxManager.h"
#include "features/ads/SecondaryAdsNetwork.h"

namespace Monetization::Ads {

namespace {

// The two enums are converted by name, not by number, so their values need not match. Anything
// other than an interstitial or a reward becomes None.
Monetization::Ads::AdType ToNetwork(::AdType type) {
  switch (type) {
    case ::AdType::Interstitial:
      return Monetization::Ads::AdType::Interstitial;
    case ::AdType::Reward:
      return Monetization::Ads::AdType::Reward;
    default:
      return Monetization::Ads::AdType::None;
  }
}

::InterstitialAdEvent ToShared(const Monetization::Ads::InterstitialAdEvent& e) {
  return ::InterstitialAdEvent{e.success, e.error};
}

::RewardAdEvent ToShared(const Monetization::Ads::RewardAdEvent& e) {
  return ::RewardAdEvent{e.success, e.rewardId, e.mechanicName, e.mechanicDetail};
}

}  // namespace

// Null covers two cases, no manager and a manager whose Init has not run, so callers test one
// pointer.
IAdsNetwork* AdManagerAdsController::Network() {
  return AdManager::inst ? AdManager::inst->Network() : nullptr;
}

// The event is picked at the moment of the call. A listener added while no manager exists stays on
// the fallback event and is not moved later, so the manager must be made before revenue listeners
// subscribe.
engine::Event<const Analytics::Shared::AdDetailsData&>& AdManagerAdsController::OnAdRevenuePaid() {
  return AdManager::inst ? AdManager::inst->RevenuePaid() : _noManagerRevenue;
}

engine::Event<const Analytics::Shared::AdDetailsData&>& AdManagerAdsController::OnAdInterstitialRevenuePaid() {
  return AdManager::inst ? AdManager::inst->InterstitialRevenuePaid() : _noManagerInterstitialRevenue;
}

EMediationSource AdManagerAdsController::MediationSource() const {
  IAdsNetwork* network = Network();
  return network ? network->MediationSource() : EMediationSource::Undefined;
}

// True as soon as the manager has chosen a network, which can be before StartSdk has run.
bool AdManagerAdsController::IsInitialized() const {
  return Network() != nullptr;
}

bool AdManagerAdsController::IsLoaded(::AdType type) const {
  IAdsNetwork* network = Network();
  return network && network->IsLoaded(ToNetwork(type));
}

void AdManagerAdsController::ShowInterstitial(std::function<void(const ::InterstitialAdEvent&)> callback) {
  IAdsNetwork* network = Network();
  if (!network) {
    // The callback runs here before ShowInterstitial returns, so the caller must have its state
    // ready before the call.
    if (callback) callback(::InterstitialAdEvent{false, kNotReady});
    return;
  }
  network->ShowInterstitial([callback = std::move(callback)](const Monetization::Ads::InterstitialAdEvent& e) {
    // The caller may pass an empty function, and calling one would throw std::bad_function_call,
    // hence the test.
    if (callback) callback(ToShared(e));
  });
}

engine::Task<::InterstitialAdEvent> AdManagerAdsController::ShowInterstitialAsync() {
  IAdsNetwork* network = Network();
  if (!network) co_return ::InterstitialAdEvent{false, kNotReady};
  engine::Task<Monetization::Ads::InterstitialAdEvent> show = network->ShowInterstitialAsync();
  Monetization::Ads::InterstitialAdEvent result = co_await show;
  co_return ToShared(result);
}

void AdManagerAdsController::ShowRewarded(std::function<void(const ::RewardAdEvent&)> callback, std::string rewardId,
                                          EMechanicName mechanicName, EMechanicDetail mechanicDetail) {
  IAdsNetwork* network = Network();
  if (!network) {
    // The request's own reward id and mechanic values go back with the failure, so the listener
    // can tell which request failed.
    if (callback) callback(::RewardAdEvent{false, std::move(rewardId), mechanicName, mechanicDetail});
    return;
  }
  network->ShowRewarded(
      [callback = std::move(callback)](const Monetization::Ads::RewardAdEvent& e) {
        if (callback) callback(ToShared(e));
      },
      std::move(rewardId), mechanicName, mechanicDetail);
}

engine::Task<::RewardAdEvent> AdManagerAdsController::ShowRewardedAsync(std::string rewardId,
                                                                        EMechanicName mechanicName,
                                                                        EMechanicDetail mechanicDetail,
                                                                        bool shouldSkipAd) {
  IAdsNetwork* network = Network();
  if (!network) co_return ::RewardAdEvent{false, std::move(rewardId), mechanicName, mechanicDetail};
  engine::Task<Monetization::Ads::RewardAdEvent> show =
      network->ShowRewardedAsync(std::move(rewardId), mechanicName, mechanicDetail, shouldSkipAd);
  Monetization::Ads::RewardAdEvent result = co_await show;
  co_return ToShared(result);
}

void AdManagerAdsController::ShowNetworkDebugger() {
  if (IAdsNetwork* network = Network()) network->OpenMediationDebugger();
}

void AdManagerAdsController::SetAdsDisabled(bool disabled) {
  // Both setters are static, so the flag can be set before any network exists and holds for
  // whichever one Init chooses. Disabling only sets the flags; nothing is loaded.
  ApplovinMaxManager::SetAdsDisabled(disabled);
  SecondaryAdsNetwork::SetAdsDisabled(disabled);
  if (!disabled)
    if (IAdsNetwork* network = Network()) network->LoadMissing();
}

std::string AdManagerAdsController::NetworkName() const {
  IAdsNetwork* network = Network();
  if (!network) return "none";
  // The name is found from the concrete class. A further IAdsNetwork implementation would be
  // reported as "none" until it gets a line here.
  if (dynamic_cast<SecondaryAdsNetwork*>(network)) return "SecondaryAdsNetwork";
  if (dynamic_cast<ApplovinMaxManager*>(network)) return "ApplovinMaxManager";
  return "none";
}

std::string AdManagerAdsController::RequestTrace(const std::string& rewardId, EMechanicName mechanicName,
                                                 EMechanicDetail mechanicDetail) {
  std::string cleaned;
  // Line breaks and tabs are dropped so the id cannot split the trace line: "a\tb" becomes "ab".
  // Spaces stay.
  for (char c : rewardId)
    if (c != '\n' && c != '\r' && c != '\t') cleaned += c;
  return "placement=" + cleaned + " mech=" + engine::Enum::ToString(mechanicName) +
         " detail=" + engine::Enum::ToString(mechanicDetail);
}

std::string AdManagerAdsController::OutcomeTrace(std::optional<bool> outcome) {
  // An empty optional means there is no outcome yet to report, which is kept apart from a failed
  // one.
  if (!outcome) return "none";
  return *outcome ? "ok" : "fail";
}

}  // namespace Monetization::Ads
