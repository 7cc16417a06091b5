#pragma once

#include <string>

#include "engine/serialization/Record.h"

// One piggy bank offer of the PiggyBank table: which condition makes it current, what it is sold under
// (and under what once its discount is on), which currency fills it, what share of each gain it keeps and
// its two milestones.
struct PiggyBankData {
  std::string OfferID;
  std::string OfferGroupID;
  std::string OpenConditionId;
  std::string Sku;
  std::string DiscountConditionId;
  std::string DiscountSku;
  std::string DiscountDisplayValue;
  std::string Currency;
  float CurrencyCoef = 0.0f;
  int Milestone1 = 0;
  int Milestone2 = 0;

  DROMAK_RECORD(PiggyBankData, OfferID, OfferGroupID, OpenConditionId, Sku, DiscountConditionId, DiscountSku,
                DiscountDisplayValue, Currency, CurrencyCoef, Milestone1, Milestone2)
};
