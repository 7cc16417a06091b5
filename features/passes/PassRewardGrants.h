#pragma once

#include <string_view>

class CurrencyOpArgs;
class IBattlePassController;
class IRewardController;

namespace pass_rewards {

// Claims every claimable reward of `pass` and grants them in one box titled `title` under `args`, with
// each reward's own context; a grant that throws takes the claims back and is logged under `owner`.
// False only for a failed grant; nothing to claim is no failure.
bool GrantAllClaimable(IBattlePassController& pass, IRewardController& rewardController, const char* title,
                       const CurrencyOpArgs& args, std::string_view owner);

}  // namespace pass_rewards
