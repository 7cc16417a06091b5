#pragma once

#include <optional>
#include <string>

#include "economy/rewards/ILootboxDataProvider.h"

class CurrencyOpArgs;

// The one-line texts of reward grants and draws for test automation. Text values go through
// QaTraceValues::Clean; an absent item type, mechanic or detail prints as nothing.
class RewardControllerTrace {
 public:
  // "5" for a fixed amount, "10-20" for a range, "-" for no container.
  static std::string Count(const RewardContainer* reward);
  // "id={0} type={1} count={2} root={3} mech={4} detail={5} obj={6}".
  static std::string Grant(const RewardContainer* reward, const RewardContainer* root,
                           const CurrencyOpArgs* args);
  // "action=open id={0} type={1} count={2} items={3}", the items as "id:type:count" joined by "," or "-".
  static std::string Draw(const RewardContainer* source, const std::optional<RewardContainerList>& drawn);
};
