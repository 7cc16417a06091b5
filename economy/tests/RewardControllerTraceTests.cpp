/*
 * Fixes the exact wording of the trace texts for grants and box draws, including what stands in
 * for absent values.
 */
#include "economy/rewards/RewardControllerTrace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"

namespace reward_controller_trace_tests {

// Builds a plain reward with no contents; equal bounds give a fixed amount.
std::shared_ptr<RewardContainer> Reward(std::string id, EItemType type, std::int32_t countMin,
                                        std::int32_t countMax) {
  return std::make_shared<RewardContainer>(std::move(id), std::nullopt, type, std::nullopt, countMin,
                                           countMax, 1, "", "");
}

TEST(RewardControllerTraceTest, GrantAndDrawTextsCleanTheirValues) {
  const auto box = std::make_shared<RewardContainer>("Big Case", std::vector<std::string>{"a"},
                                                     EItemType::Lootbox, std::nullopt, 1, 1, 1, "", "");
  const auto rub = Reward("rub_10", EItemType::RUB, 10, 20);
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Map;
  args.MechanicDetail = EMechanicDetail::Lootbox;
  // The space in Big Case becomes an underscore, so a value can't split the space-separated
  // fields.
  EXPECT_EQ(RewardControllerTrace::Grant(rub.get(), box.get(), &args),
            "id=rub_10 type=RUB count=10-20 root=Big_Case mech=Map detail=Lootbox obj=-");
  // With null inputs, ids and counts turn into a dash while the enum fields stay empty.
  EXPECT_EQ(RewardControllerTrace::Grant(nullptr, nullptr, nullptr),
            "id=- type= count=- root=- mech= detail= obj=-");
  // Items read id:type:count, with a single number when both bounds are equal. A null item is
  // still counted and keeps its place.
  EXPECT_EQ(RewardControllerTrace::Draw(
                box.get(), RewardContainerList{rub, nullptr, Reward("s", EItemType::Seeds, 5, 5)}),
            "action=open id=Big_Case type=Lootbox count=3 items=rub_10:RUB:10-20,-::-,s:Seeds:5");
  EXPECT_EQ(RewardControllerTrace::Draw(box.get(), std::nullopt),
            "action=open id=Big_Case type=Lootbox count=0 items=-");
}

}  // namespace reward_controller_trace_tests
