#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/AnalyticsMechanics.h"

// The context of a payment made through Economy::Buy.
class BuyItemInfo {
 public:
  std::optional<std::string> purchaseItemID;
  EMechanicName MechanicName = EMechanicName::Shop;
  EMechanicDetail MechanicDetail = EMechanicDetail::SpecialOffers;
  std::int32_t ObjectLevel = 0;
  std::int32_t UnitRarity = 0;
  std::int32_t UnitRank = 0;
  std::int32_t UnitLevel = 0;
  std::optional<std::string> From;
  std::optional<std::string> Goal;
};

// The context of one balance change, read by analytics and by reward granting.
class CurrencyOpArgs {
 public:
  // Whether counters redraw at once; false while fly-in particles animate the change.
  bool draw = true;
  // The purchase context when the change is a payment made through Buy.
  std::shared_ptr<BuyItemInfo> itemInfo;
  EMechanicName MechanicName = EMechanicName::Shop;
  EMechanicDetail MechanicDetail = EMechanicDetail::SpecialOffers;
  std::optional<std::string> ObjectName;
  std::int32_t ObjectLevel = 0;
  std::int32_t UnitRarity = 0;
  std::int32_t UnitRank = 0;
  std::int32_t UnitLevel = 0;
  // Free texts that replace the mechanic name and detail in analytics payloads.
  std::optional<std::string> From;
  std::optional<std::string> Goal;
  // Whether the per-currency analytics events are raised.
  bool FireEvent = true;
  // Read by reward granting: a lootbox's contents are reported with a copy of these arguments.
  bool PropagateMechanicsToLootboxChildren = false;

  // Every field copied; the copy shares `itemInfo`.
  std::shared_ptr<CurrencyOpArgs> ShallowCopyForLootboxChild() const {
    return std::make_shared<CurrencyOpArgs>(*this);
  }

  // The mechanic texts of every payload: `From` when set, else the member name of `MechanicName`; `Goal`
  // when set, else the member name of `MechanicDetail`.
  std::string MechanicNameText() const { return From ? *From : engine::Enum::ToString(MechanicName); }
  std::string MechanicDetailText() const { return Goal ? *Goal : engine::Enum::ToString(MechanicDetail); }
};
