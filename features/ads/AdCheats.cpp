/*
 * Registers console commands that look up the ads service at each call, so it may be bound after
 * registration. The handlers are static and need no live AdCheats object.
 */
#include "features/ads/AdCheats.h"

#include "core/ServiceLocator.h"
#include "features/offers/IAdsController.h"

AdCheats::AdCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("ads_show_debugger", "Opens the ad mediation debugger", &AdCheats::ShowDebugger);
  console->Add("ad_disable", "Turns ads off", &AdCheats::DisableAds);
  console->Add("ad_enable", "Turns ads on", &AdCheats::EnableAds);
}

void AdCheats::ShowDebugger() {
  if (const auto ads = LocatedService<IAdsController>()) ads->ShowNetworkDebugger();
}

void AdCheats::DisableAds() {
  if (const auto ads = LocatedService<IAdsController>()) ads->SetAdsDisabled(true);
}

void AdCheats::EnableAds() {
  if (const auto ads = LocatedService<IAdsController>()) {
    // Ads are switched back on before loading is requested, so the request does not meet the
    // disabled state.
    ads->SetAdsDisabled(false);
    ads->LoadAds();
  }
}
