/*
 * Declares the sender that gives the raid's analytics calls their event names and parameters. It
 * decides nothing about timing: the caller chooses when an event is due and supplies all its
 * values.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/IRaidAnalyticsEventSender.h"

class IAnalyticsEventDispatcher;

class RaidAnalyticsEventSender final : public IRaidAnalyticsEventSender {
 public:
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher>;
  using Interfaces = engine::di::Implements<IRaidAnalyticsEventSender>;

  /* A null dispatcher is accepted and turns every Log call into a no-op. */
  explicit RaidAnalyticsEventSender(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher);

  void LogRaidStart(const std::string& raidId, std::int32_t raidDifficulty) override;
  void LogRaidProgressVictory(const std::string& raidId, std::int32_t raidStage, std::int32_t totalAttempts,
                              std::int32_t sessionsAmountOnFight) override;
  void LogRaidBattleStart(const std::string& raidId, std::int32_t raidStage) override;
  void LogRaidBattleLose(const std::string& raidId, std::int32_t raidStage, ERaidFailReason failReason) override;
  void LogRaidAdPlacement(ERaidAdPlacement placement) override;
  void LogRaidRevive(const std::string& raidId, std::int32_t raidStage, std::int32_t hardCurrencySpend) override;

 private:
  /* The only state, set once in the constructor and shared with its other owners. */
  std::shared_ptr<IAnalyticsEventDispatcher> _dispatcher;
};
