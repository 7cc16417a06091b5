#include <gtest/gtest.h>

#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/RewardContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/presentation/RewardWindow.h"
#include "economy/rewards/IRewardController.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/input/InputScript.h"
#include "engine/Enum.h"

namespace rewards_in_game_test {

using RewardsInGameTest = BootedGameRuns;

TEST_F(RewardsInGameTest, AFreshStartPutsTheStartingCardInTheRosterAndCatalogueRewardsAreShown) {
  engine::LogCapture log;
  const auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return Game::loadState == LoadState::Ready; }));
  const auto roster = h->AppContainer()->Resolve<IDromaksStorage>();
  const DromakCard* card = roster->GetDromakCard(Game::StartingDromakId);
  ASSERT_TRUE(card) << log.Dump();
  // Shards mode: the card enters at rank 1, segment 0, counting no copies.
  EXPECT_EQ(card->count, 0);
  EXPECT_EQ(card->rank, 1);
  EXPECT_EQ(card->rankSegment, 0);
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
  // It shows in the reward window, which closes once the player has answered it.
  const auto popup = h->AppContainer()->Resolve<IRewardPopupController>();
  const auto window = h->AppContainer()->Resolve<RewardWindow>();
  EXPECT_TRUE(popup->IsShowInProgress());
  ASSERT_TRUE(h->RunUntil([&] { return window->VisibleContainers().size() == 1; }, 60));
  EXPECT_EQ(window->VisibleContainers()[0]->Id, "RUB_S");
  EXPECT_TRUE(popup->IsPopupOpened());
  ASSERT_TRUE(h->RunUntil([&] { return !popup->IsShowInProgress(); }, 10 * 60));
  EXPECT_TRUE(popup->HasCompletedShowCycle());
  EXPECT_FALSE(popup->IsPopupOpened());

  // A shipped box opens into its drawn contents, each granted as a child.
  const RewardNodePtr box = rewards->Claim(std::string("Big_Case_1"), args, false);
  ASSERT_TRUE(box->Reward());
  EXPECT_EQ(box->Children().size(), static_cast<std::size_t>(box->Reward()->OpensAmount));
  // The box shows closed first, waiting for the player (a tap here), then its contents.
  ASSERT_TRUE(h->RunUntil([&] { return window->VisibleContainers().size() == 1; }, 60));
  EXPECT_EQ(window->VisibleContainers()[0]->Id, "Big_Case_1");
  h->RunFor(5);
  EXPECT_EQ(window->VisibleContainers()[0]->Id, "Big_Case_1") << "a closed box waits without a timeout";
  engine::InputScript(1).Click({20, 20});
  ASSERT_TRUE(h->RunUntil([&] { return window->VisibleContainers()[0]->Id != "Big_Case_1"; }, 10 * 60))
      << log.Dump();
  ASSERT_TRUE(h->RunUntil([&] { return !popup->IsShowInProgress(); }, 20 * 60)) << log.Dump();
  EXPECT_FALSE(popup->IsPopupOpened());
  Quit(*h);
}

// The shop's boxes and the pass hold random characters and shards of every rarity from the first district
// on; each draw must find a character of its rarity there, or the reward is lost with an error.
TEST_F(RewardsInGameTest, RandomCharactersAndShardsOfEveryRarityAreDrawnInTheFirstDistrict) {
  engine::LogCapture log;
  const auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return Game::loadState == LoadState::Ready; }));
  const auto rewards = h->AppContainer()->Resolve<IRewardController>();
  const auto templates = h->AppContainer()->Resolve<IDromakTemplatesProvider>();
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Cheat;
  for (const ERarity rarity : {ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary}) {
    for (const std::string kind : {"RandomDromak_", "RandomDromakShards_"}) {
      const std::string id = kind + engine::Enum::ToString(rarity);
      const RewardNodePtr root = rewards->Claim(id, args, true);
      ASSERT_TRUE(root->Reward()) << id;
      ASSERT_FALSE(root->Children().empty()) << id << " drew nothing\n" << log.Dump();
      for (const RewardNodePtr& child : root->Children()) {
        ASSERT_TRUE(child->Reward() && child->Reward()->Payload && !child->Reward()->Payload->empty()) << id;
        const auto info = templates->FindAnyDromakTemplate(std::stoi(child->Reward()->Payload->front()));
        ASSERT_TRUE(info) << id;
        EXPECT_EQ(info->Rarity, rarity) << id;
      }
    }
  }
  EXPECT_FALSE(log.ContainsPart("No dromaks of rarity")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Нет подходящих дромаков")) << log.Dump();
  Quit(*h);
}

}  // namespace rewards_in_game_test
