/*
 * Redraws the profile's premium state on every premium change, from construction until the
 * destructor disposes the subscription; Add and Show do nothing but log a warning.
 */
#include "features/shop/PremiumPackController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/rx/Observable.h"
#include "features/shop/IPremiumService.h"
#include "ui/screens/IProfileScreenController.h"

PremiumPackController::PremiumPackController(
    std::shared_ptr<IPremiumService> premiumService,
    engine::di::Lazy<engine::di::Optional<IProfileScreenController>> profileScreenController) {
  // Without a premium service premiumChanged_ stays empty, which is why the destructor tests it.
  if (!premiumService) return;
  // The profile shows the premium state also while closed, so its next opening is current.
  premiumChanged_ =
      premiumService->Changed().Subscribe([profile = std::move(profileScreenController)](engine::rx::Unit) {
        // The screen is asked for at each change, not at construction, and a missing one is
        // skipped.
        if (const auto& screen = profile.Value()) screen->DrawPremium();
      });
}

PremiumPackController::~PremiumPackController() {
  if (premiumChanged_) premiumChanged_->Dispose();
}

void PremiumPackController::Add() {
  engine::Log::Warning("[PremiumPackController] The premium pack offer is not available yet");
}

void PremiumPackController::Show(bool) {
  engine::Log::Warning("[PremiumPackController] The premium pack offer window is not available yet");
}
