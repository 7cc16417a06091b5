#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/AnalyticsMechanics.h"

// The plain records through which features hand facts to the analytics event controllers, which copy
// their fields into parameters. Texts are absent (sent as null) unless the sender fills them.
namespace Analytics::Data {

using Text = std::optional<std::string>;

struct DailyDetails {
  EMechanicDetail MechanicDetail{};
  Text ObjectName;
  Text Status;
  Text Action;
};

struct EnergyDetails {
  // "Get", "Spend" or "Spent", as the sender writes it.
  Text GetSpent;
  Text MechanicName;
  Text MechanicDetail;
  Text ObjectName;
  // The change, negative for spending, and the balance after it.
  std::int32_t EnergyCurrent = 0;
  std::int32_t EnergyBalance = 0;
};

struct FightDetails {
  EMechanicName MechanicName{};
  Text ObjectName;
  Text PowerEnemy;
  Text PowerPlayer;
  Text Status;
  Text SpeedUpCoef;
  Text HealthLeft;
};

struct LootboxDetails {
  EMechanicName MechanicName{};
  EMechanicDetail MechanicDetail{};
  Text ObjectName;
  Text LootboxName;
};

struct MinigamesDetails {
  Text Source;
  Text MinigameType;
  Text Status;
};

struct NotEnoughDetails {
  Text Currency;
  Text Goal;
  std::int32_t NotEnough = 0;
};

struct DromaksDetails {
  EMechanicName MechanicName{};
  EMechanicDetail MechanicDetail{};
  Text ObjectName;
  Text UnitId;
  bool IsNew = false;
  std::int32_t UnitRarity = 0;
  std::int32_t UnitRank = 0;
  std::int32_t UnitLevel = 0;
};

struct PurchaseIAPDetails {
  double LocalizedPrice = 0;
  Text IsoCurrencyCode;
  Text ProductId;
  bool IsSandbox = false;
  Text OrderId;
  Text WindowId;
  Text TransactionId;
};

struct QuestsAreaDetails {
  EMechanicDetail MechanicDetail{};
  Text ObjectName;
  Text Status;
};

struct TutorialDetails {
  Text TutorialName;
  Text TutorialStep;
};

}  // namespace Analytics::Data

namespace Analytics::Shared {

// One paid ad impression, as the ad networks report it.
struct AdDetailsData {
  std::optional<std::string> AdPlatform;
  std::optional<std::string> AdSource;
  std::optional<std::string> AdUnitName;
  std::optional<std::string> AdFormat;
  double Value = 0;
  std::optional<std::string> Currency;
  std::optional<std::string> Precision;
  EMechanicName MechanicName{};
  EMechanicDetail MechanicDetails{};
  ::EAdFormat EAdFormat{};
  // Null for interstitials.
  std::optional<std::string> UserRewardId;

  // The placement of rewarded-ad revenue: the mechanic's member name for a rewarded ad, else absent.
  std::optional<std::string> RewardedPlacement() const;
};

}  // namespace Analytics::Shared
