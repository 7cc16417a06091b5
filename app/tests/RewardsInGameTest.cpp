#include <gtest/gtest.h>

#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "characters/IDromaksStorage.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/rewards/IRewardController.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"

namespace {

using RewardsInGameTest = BootedGameRuns;

TEST_F(RewardsInGameTest, AFreshStartPutsTheStartingCardInTheRosterAndCatalogueRewardsAreShown) {
  engine::LogCapture log;
  const auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return Game::loadState == LoadState::Ready; }));
  const auto roster = h->AppContainer()->Resolve<IDromaksStorage>();
  const DromakCard* card = roster->GetDromakCard(Game::StartingDromakId);
  ASSERT_TRUE(card) << log.Dump();
  EXPECT_EQ(card->count, 1);
  EXPECT_EQ(card->rank, 1);
  EXPECT_FALSE(log.ContainsPart("starting_dromak_missing"));

  // A catalogue reward claimed in the running game is credited and its display list reaches the log.
  const auto rewards = h->AppContainer()->Resolve<IRewardController>();
  const std::int32_t before = Economy::Get(EItemType::RUB).amount;
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Cheat;
  const RewardNodePtr root = rewards->Claim(std::string("RUB_S"), args, false);
  ASSERT_TRUE(root->Reward());
  const std::int32_t gained = Economy::Get(EItemType::RUB).amount - before;
  EXPECT_GE(gained, root->Reward()->CountMin);
  EXPECT_LE(gained, root->Reward()->CountMax);
  EXPECT_TRUE(log.ContainsPart("[RewardFlowPresenter] Rewards shown: RUB_S:RUB:")) << log.Dump();

  // A shipped box opens into its drawn contents, each granted as a child.
  const RewardNodePtr box = rewards->Claim(std::string("Big_Case_1"), args, false);
  ASSERT_TRUE(box->Reward());
  EXPECT_EQ(box->Children().size(), static_cast<std::size_t>(box->Reward()->OpensAmount));
  EXPECT_TRUE(log.ContainsPart("[RewardFlowPresenter] Rewards shown: Big_Case_1:Lootbox:1"));
  Quit(*h);
}

}  // namespace
