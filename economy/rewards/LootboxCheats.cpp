/*
 * Registers a developer console command that builds a lootbox from an id and claims it at once
 * through the reward controller.
 */
#include "economy/rewards/LootboxCheats.h"

#include <fmt/format.h>

#include <vector>

#include "core/DevCommands.h"
#include "core/ItemRewardFactory.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"

LootboxCheats::LootboxCheats(std::shared_ptr<engine::console::DebugConsole> console,
                             std::shared_ptr<GameConfigSO> config) {
  // Where developer commands are not allowed, the command is never registered.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("lb_claim", "добавляет лутбокс по ID и сразу же его открывает", &LootboxCheats::Cmd_LootboxClaim,
               {{"id"}, {"amount"}});
}

void LootboxCheats::Cmd_LootboxClaim(const std::string& id, std::int32_t amount) {
  // Checked before the cast to size_t below, which would turn a negative amount into a huge count.
  if (amount <= 0) {
    engine::Log::Error(fmt::format("amount > 0, got {0}", amount));
    return;
  }
  const auto rewards = LocatedService<IRewardController>();
  if (!rewards) {
    engine::Log::Error("[LootboxCheats]: IRewardController is not bound");
    return;
  }
  // The id is repeated: an amount of 3 gives a payload of three equal entries in one box.
  const std::vector<std::string> payload(static_cast<std::size_t>(amount), id);
  const auto box = ItemRewardFactory::CreateLootboxSlim(payload, "");
  rewards->Claim(box, CurrencyOpArgs(), nullptr, false);
}
