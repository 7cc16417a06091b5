#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// The progress of one piggy bank offer. A new record has only its OfferId set.
struct PiggyBankOfferSave {
  std::string OfferId;
  // Taken from the row by the first gain; empty until then.
  std::string Currency;
  int AccumulatedAmount = 0;
  // What the screen last finished counting up to; the next opening counts from it.
  int LastDisplayedAccumulatedCount = 0;
  bool WasClaimed = false;
  bool Milestone1CelebrationAnimShown = false;
  bool Milestone2CelebrationAnimShown = false;
  // Once on, the discount stays on.
  bool DiscountActivated = false;
  // A sale popup is still owed.
  bool ShowDiscountPopupOnNextLaunch = false;
  // "yyyy-MM-dd" in UTC; empty until set.
  std::string FirstOpenedUtcDate;

  DROMAK_RECORD(PiggyBankOfferSave, OfferId, Currency, AccumulatedAmount, LastDisplayedAccumulatedCount, WasClaimed,
                Milestone1CelebrationAnimShown, Milestone2CelebrationAnimShown, DiscountActivated,
                ShowDiscountPopupOnNextLaunch, FirstOpenedUtcDate)
};

// The piggy bank's save: one record per offer ever written (never removed) and two flags for all offers.
struct PiggyBankModel {
  std::string Version = "1.0.0";
  std::vector<PiggyBankOfferSave> OfferSaves;
  // The onboarding page of the screen was confirmed once.
  bool OnboardingShown = false;
  // The popup queue has shown the screen once.
  bool IsFeatureFirstOpened = false;

  DROMAK_RECORD(PiggyBankModel, Version, OfferSaves, OnboardingShown, IsFeatureFirstOpened)
};

DROMAK_TYPE(PiggyBankOfferSave, "Offers.PiggyBank.PiggyBankOfferSave")
DROMAK_TYPE(PiggyBankModel, "Offers.PiggyBank.PiggyBankModel")
