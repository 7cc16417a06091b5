/*
 * Formats grants and draws as single key=value lines, which the reward controller writes to the
 * debug log. Small helpers turn an absent container into printable text, so both line builders
 * accept null pointers.
 */
#include "economy/rewards/RewardControllerTrace.h"

#include <fmt/format.h>

#include "core/qa/QaTraceValues.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/Enum.h"

namespace {

// The view passed on points into the container's own string, so nothing is copied before Clean
// runs.
std::string Id(const RewardContainer* reward) {
  return QaTraceValues::Clean(reward ? std::optional<std::string_view>(reward->Id) : std::nullopt);
}

std::string Type(const RewardContainer* reward) {
  return reward ? engine::Enum::ToString(reward->ItemType) : std::string();
}

}  // namespace

// Null is tested first, since both bounds are read from the container.
std::string RewardControllerTrace::Count(const RewardContainer* reward) {
  if (!reward) return "-";
  if (reward->CountMin == reward->CountMax) return std::to_string(reward->CountMin);
  return fmt::format("{0}-{1}", reward->CountMin, reward->CountMax);
}

// For the claimed reward itself id and root are equal; for drawn contents root still names the
// claimed one.
std::string RewardControllerTrace::Grant(const RewardContainer* reward, const RewardContainer* root,
                                         const CurrencyOpArgs* args) {
  return fmt::format(
      "id={0} type={1} count={2} root={3} mech={4} detail={5} obj={6}", Id(reward), Type(reward),
      Count(reward), Id(root), args ? engine::Enum::ToString(args->MechanicName) : std::string(),
      args ? engine::Enum::ToString(args->MechanicDetail) : std::string(),
      QaTraceValues::Clean(args && args->ObjectName ? std::optional<std::string_view>(*args->ObjectName)
                                                    : std::nullopt));
}

// A failed draw and an empty one print alike, as count=0 items=-. Null entries are counted and
// listed too.
std::string RewardControllerTrace::Draw(const RewardContainer* source,
                                        const std::optional<RewardContainerList>& drawn) {
  std::string items;
  if (drawn)
    for (const RewardContainerPtr& entry : *drawn) {
      if (!items.empty()) items += ',';
      items += fmt::format("{0}:{1}:{2}", Id(entry.get()), Type(entry.get()), Count(entry.get()));
    }
  return fmt::format("action=open id={0} type={1} count={2} items={3}", Id(source), Type(source),
                     drawn ? drawn->size() : 0, items.empty() ? "-" : items);
}
