/*
 * Collects a pass's claimable rewards and grants them as one lootbox. The pass marks the rewards
 * claimed first, and the reward controller then pays them out, so the list of marked cells is kept
 * until the grant has gone through.
 */
#include "features/passes/PassRewardGrants.h"

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/ItemRewardFactory.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "features/passes/IBattlePassController.h"

namespace pass_rewards {

bool GrantAllClaimable(IBattlePassController& pass, IRewardController& rewardController, const char* title,
                       const CurrencyOpArgs& args, std::string_view owner) {
  std::vector<std::string> ids;
  std::vector<CurrencyOpArgs> perReward;
  // Can be longer than ids, because a cell with an empty id is marked as well; the rollback
  // therefore goes by cells.
  std::vector<BattlePassCell> cells;
  if (!pass.TryGetRewardsToClaim(ids, perReward, &cells)) return true;
  try {
    rewardController.Claim(ItemRewardFactory::CreateLootboxSlim(ids, title), args, &perReward, false);
  } catch (const std::exception& error) {
    // The rewards were marked claimed before the grant: a failed grant leaves them claimable.
    pass.UnclaimRewards(cells);
    engine::Log::Error(
        fmt::format("[{0}] Granting {1} rewards in '{2}' failed: {3}", owner, ids.size(), title, error.what()));
    return false;
  }
  return true;
}

}  // namespace pass_rewards
