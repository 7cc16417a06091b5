/*
 * Registers console commands that grant rewards by id. The handlers are static and look up the
 * reward controller on each run, then make an ordinary claim that is not silent, so the popup
 * shows as well.
 */
#include "economy/rewards/RewardFlowCheats.h"

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"

namespace {

// Null when the service is not bound; the error is logged here, so callers just stop.
std::shared_ptr<IRewardController> FlowRewardController() {
  auto rewards = LocatedService<IRewardController>();
  if (!rewards) engine::Log::Error("[RewardFlowCheats]: IRewardController is not bound");
  return rewards;
}

}  // namespace

RewardFlowCheats::RewardFlowCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                   std::shared_ptr<GameConfigSO> config) {
  // On refusal the object still exists, but no command is registered. The console is used only
  // past this check.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("reward_grant",
               "Выдать одну награду по ID (валюта или лутбокс) и показать её через RewardController.Claim. "
               "id — идентификатор RewardContainer из конфигов.",
               &RewardFlowCheats::Cmd_RewardGrant, {{"id"}});
  console->Add("reward_grant_list",
               "Выдать списком несколько наград через списочный Claim. Использование: reward_grant_list [id1 id2 "
               "id3]",
               &RewardFlowCheats::Cmd_RewardGrantList, {{"ids", "[]"}});
}

void RewardFlowCheats::Cmd_RewardGrant(const std::string& id) {
  if (const auto rewards = FlowRewardController()) rewards->Claim(id, BuildArgs(), false);
}

void RewardFlowCheats::Cmd_RewardGrantList(const std::vector<std::string>& ids) {
  // A list claim of no ids would return without a word, so the mistake is reported here.
  if (ids.empty()) {
    engine::Log::Error("RewardFlowCheats.reward_grant_list: empty id list");
    return;
  }
  const auto rewards = FlowRewardController();
  if (!rewards) return;
  // The list claim pairs contexts with rewards by position, and rewards beyond the end would get a
  // default context, hence one copy per id.
  const std::vector<CurrencyOpArgs> contexts(ids.size(), BuildArgs());
  rewards->Claim(ids, contexts, false);
}

CurrencyOpArgs RewardFlowCheats::BuildArgs() {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Error;
  args.MechanicDetail = EMechanicDetail::Simple;
  // Makes the logged cause of the granted reward end in "/cheat".
  args.ObjectName = "cheat";
  return args;
}
