/*
 * Gives raid code one call per reported moment, from the start of a raid through battle wins and
 * losses to ads and revives, with the caller supplying every value as an argument.
 */
#pragma once

#include <cstdint>
#include <string>

#include "features/raids/ERaidAdPlacement.h"
#include "features/raids/ERaidFailReason.h"

// The raid's analytics events, each a name and its parameters handed to the analytics dispatcher.
class IRaidAnalyticsEventSender {
 public:
  virtual ~IRaidAnalyticsEventSender() = default;
  virtual void LogRaidStart(const std::string& raidId, std::int32_t raidDifficulty) = 0;
  virtual void LogRaidProgressVictory(const std::string& raidId, std::int32_t raidStage, std::int32_t totalAttempts,
                                      std::int32_t sessionsAmountOnFight) = 0;
  virtual void LogRaidBattleStart(const std::string& raidId, std::int32_t raidStage) = 0;
  virtual void LogRaidBattleLose(const std::string& raidId, std::int32_t raidStage, ERaidFailReason failReason) = 0;
  // Carries no raid id or stage, unlike the other five calls, so an implementation receives only
  // the placement.
  virtual void LogRaidAdPlacement(ERaidAdPlacement placement) = 0;
  virtual void LogRaidRevive(const std::string& raidId, std::int32_t raidStage, std::int32_t hardCurrencySpend) = 0;
};
