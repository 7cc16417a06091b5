/*
 * Translates each raid event into a named analytics event with its parameters and passes it to the
 * dispatcher. The methods share nothing but that dispatcher and keep no record of what was sent,
 * so calling one twice sends the event twice. Without a dispatcher every call is silently dropped.
 * The event names and parameter keys are plain text written out here, so changing their spelling
 * or letter case changes what is reported.
 */
#include "features/raids/RaidAnalyticsEventSender.h"

#include <utility>
#include <vector>

#include "startup/foundation/AnalyticsParameter.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

RaidAnalyticsEventSender::RaidAnalyticsEventSender(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher)) {}

void RaidAnalyticsEventSender::LogRaidStart(const std::string& raidId, std::int32_t raidDifficulty) {
  if (!_dispatcher) return;
  // The id goes out as text and the difficulty as a number.
  _dispatcher->LogEvent("raid_start", {{"raid_ID", raidId}, {"raid_Difficulty", raidDifficulty}});
}

void RaidAnalyticsEventSender::LogRaidProgressVictory(const std::string& raidId, std::int32_t raidStage,
                                                      std::int32_t totalAttempts, std::int32_t sessionsAmountOnFight) {
  if (!_dispatcher) return;
  _dispatcher->LogEvent("raid_progress_victory", {{"raid_ID", raidId},
                                                  {"raid_stage", raidStage},
                                                  {"total_attempts", totalAttempts},
                                                  {"sessions_amount_on_fight", sessionsAmountOnFight}});
}

void RaidAnalyticsEventSender::LogRaidBattleStart(const std::string& raidId, std::int32_t raidStage) {
  if (!_dispatcher) return;
  _dispatcher->LogEvent("raid_battle_start", {{"raid_ID", raidId}, {"raid_stage", raidStage}});
}

void RaidAnalyticsEventSender::LogRaidBattleLose(const std::string& raidId, std::int32_t raidStage,
                                                 ERaidFailReason failReason) {
  if (!_dispatcher) return;
  // Any reason other than RageQuit is reported as "party_wipe", so a new enum value would fall
  // under that name until it gets its own case.
  const char* reason = failReason == ERaidFailReason::RageQuit ? "rage_quit" : "party_wipe";
  _dispatcher->LogEvent("raid_battle_lose", {{"raid_ID", raidId}, {"raid_stage", raidStage}, {"fail_reason", reason}});
}

void RaidAnalyticsEventSender::LogRaidAdPlacement(ERaidAdPlacement placement) {
  if (!_dispatcher) return;
  // Perk is sent as "buff"; every other placement is sent as "heal".
  _dispatcher->LogEvent("raid_AD_placements", {{"placement_ID", placement == ERaidAdPlacement::Perk ? "buff" : "heal"}});
}

void RaidAnalyticsEventSender::LogRaidRevive(const std::string& raidId, std::int32_t raidStage,
                                             std::int32_t hardCurrencySpend) {
  if (!_dispatcher) return;
  // The price travels as text, as the analytics tables read it.
  _dispatcher->LogEvent("raid_revive", {{"raid_ID", raidId},
                                        {"raid_stage", raidStage},
                                        {"hard_currency_spend", std::to_string(hardCurrencySpend)}});
}
