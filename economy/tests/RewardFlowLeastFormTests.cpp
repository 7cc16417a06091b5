/*
 * Checks what RewardFlowLeastForm reports for a mixed reward tree, for experience alone and for a
 * missing list, shown in turn on one presenter. There is no window here: the result is read from
 * the log and from the completed flag.
 */
#include "economy/presentation/RewardFlowLeastForm.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/rewards/ItemRewardFactory.h"
#include "engine/LogCapture.h"

namespace {

// A leaf still gets a child list, an empty one and not a null pointer.
RewardNodePtr Node(RewardContainerPtr reward, RewardNodeList children = {}) {
  return std::make_shared<RewardNode>(std::move(reward),
                                      std::make_shared<RewardNodeList>(std::move(children)));
}

// The base window's list: random wrappers give way to what they drew, currencies merge, experience hides.
TEST(RewardFlowLeastFormTest, AShowLogsTheBaseWindowsDisplayList) {
  // One presenter serves all three shows, so the flag checks also cover what one show leaves for
  // the next.
  RewardFlowLeastForm presenter;
  engine::LogCapture log;
  const RewardNodePtr holder = std::make_shared<RewardNode>(std::make_shared<RewardNodeList>(
      RewardNodeList{Node(ItemRewardFactory::CreateCurrency(EItemType::RUB, 50)),
                     Node(ItemRewardFactory::CreateRandomDromak(ERarity::Epic, 1),
                          {Node(ItemRewardFactory::CreateConcreteDromak("5", 1))}),
                     Node(ItemRewardFactory::CreateCurrency(EItemType::RUB, 30)),
                     Node(ItemRewardFactory::CreateCurrency(EItemType::Exp, 10))}));

  engine::Task<> show = presenter.Show(holder);
  EXPECT_TRUE(show.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Log,
                           "[RewardFlowPresenter] Rewards shown: RUB:RUB:80, 5:ConcreteDromak:1"))
      << log.Dump();
  EXPECT_TRUE(presenter.HasCompletedShowCycle());

  engine::Task<> onlyExp = presenter.Show(ItemRewardFactory::CreateCurrency(EItemType::Exp, 10));
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning, "RewardFlowPresenter: nothing to display after filtering"));
  // The first show raised this flag, so false here means that a show with nothing to display
  // lowers it again.
  EXPECT_FALSE(presenter.HasCompletedShowCycle());
  engine::Task<> none = presenter.Show(std::optional<RewardContainerList>());
  EXPECT_TRUE(none.IsCompleted());
}

}  // namespace
