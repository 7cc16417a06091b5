#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/RaidBoardRuns.h"
#include "characters/DromakCardSlot.h"
#include "content/IDemandLoader.h"
#include "core/ServiceLocator.h"
#include "features/offers/IAdsController.h"
#include "engine/LogCapture.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/raids/IBeforeFightScreenController.h"
#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IDromakInteractionController.h"
#include "features/raids/IEnemyDeckController.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IPerksController.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightEndScreenController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IStageScreenControllers.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/ui/DromakDeckView.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "fight/FightData.h"
#include "fight/FightManager.h"
#include "startup/foundation/IScenesController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace raid_stage_screens_in_game_test {

// The whole game over the shipped data: the raid's content group loaded and its stage screens driven on the
// squad the board's raid builds, once the hero's card has come to the raid's level.
class RaidStageScreensInGameTest : public RaidBoardRuns {
 protected:
  void SetUp() override { LaunchOnceWithAHeroWhoReachedTheRaid(); }
  template <typename T>
  static std::shared_ptr<T> Get() {
    auto service = Service<T>();
    EXPECT_TRUE(service);
    return service;
  }
};

TEST_F(RaidStageScreensInGameTest, TheStageScreensOpenFillAndAnswerOnTheBuiltSquad) {
  auto h = Boot(start);
  auto storage = Get<IRaidStorage>();
  ASSERT_TRUE(h->RunUntil([&] { return storage->RaidStatus() == ERaidStatus::NotStarted; }, 600));
  auto group = Get<IDemandLoader>()->EnsureReadyAsync({"feature_raid"});
  ASSERT_TRUE(h->PumpRealTime([&] { return group.IsCompleted(); }, 60));
  auto raid = Get<IRaidController>();
  raid->SetDifficulty(1);
  auto deck = Get<IPlayerDeckController>();
  deck->CreateDeck();
  const auto units = deck->GetAllAvailableCards();
  ASSERT_FALSE(units.empty());
  auto screens = Get<IRaidScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return screens->IsReady(); }, 60));

  // Before the fight: the squad's cards; a tap selects and the fight button follows.
  auto beforeFight = Get<IBeforeFightScreenController>();
  auto cards = Get<IDromakCardsViewController>();
  for (const DromakCard& unit : units)
    if (deck->IsDromakSelected(unit.ID)) deck->DeselectDromak(unit.ID);
  // The before-fight state's entry: the tap rules and the cards.
  auto taps = Get<IDromakInteractionController>();
  taps->Activate();
  cards->Activate();
  beforeFight->Show();
  h->RunFrames(1);
  auto view = screens->GetScreen<RaidBeforeFightScreen>(ERaidScreenType::BeforeFightScreen);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->stageTexts.front()->text(), "1 / " + std::to_string(raid->TotalStages()));
  EXPECT_FALSE(view->startFightButton->interactable);
  FightDromakCardDrawerWithHealth* card = nullptr;
  for (const auto& drawer : view->dromakDeckView()->Drawers())
    if (drawer && drawer->Card().ID == units.front().ID) card = drawer.get();
  ASSERT_TRUE(card);
  int fights = 0;
  beforeFight->OnPlayerFightEnter().Subscribe([&] { ++fights; });
  card->mainButton->OnClickEvent.Invoke();
  EXPECT_TRUE(deck->IsDromakSelected(units.front().ID));
  EXPECT_TRUE(card->IsSelected());
  EXPECT_TRUE(view->startFightButton->interactable);
  view->startFightButton->OnClickEvent.Invoke();
  EXPECT_EQ(fights, 1);
  beforeFight->Hide();
  cards->Deactivate();
  taps->Deactivate();

  // Enemy info: the stage's gang and its rewards.
  ASSERT_TRUE(Get<IEnemyDeckController>()->CreateMobDataForCurrentStage());
  auto enemies = Get<IEnemyInfoScreenController>()->ShowCurrentEnemies();
  ASSERT_TRUE(h->RunUntil([&] { return enemies.IsCompleted(); }, 120));
  auto enemyView = screens->GetScreen<RaidEnemyInfoScreen>(ERaidScreenType::EnemyInfoScreen);
  EXPECT_TRUE(enemyView->rootIsActive());
  EXPECT_TRUE(enemyView->cardSlots.front()->gameObject().activeSelf());
  screens->CloseScreen(ERaidScreenType::EnemyInfoScreen);

  // Heal and perks for an ad, over the offline game's local ad network, which rewards its ads: the heal
  // lifts a hurt unit and closes; the perk opens the choice, whose pick adds the perk and closes the offer.
  const std::int32_t hurt = units.front().ID;
  auto health = Get<IRaidPlayerHealthController>();
  health->SetDromakHealth(hurt, 0.5f);
  auto heal = Get<IHealForAdScreenController>();
  int healed = 0;
  heal->Show([&] { ++healed; });
  auto healView = screens->GetScreen<RaidHealForAdScreen>(ERaidScreenType::HealForAdScreen);
  ASSERT_TRUE(healView->rootIsActive());
  healView->adButton->Click();
  ASSERT_TRUE(h->PumpRealTime([&] { return !healView->rootIsActive(); }, 30));
  EXPECT_EQ(healed, 1);
  EXPECT_GT(health->GetDromakHealth(hurt), 0.5f);
  auto perksForAd = Get<IPerksForAdScreenController>();
  perksForAd->Show();
  auto perksView = screens->GetScreen<RaidPerksForAdScreen>(ERaidScreenType::PerksForAdScreen);
  EXPECT_EQ(perksView->counterText->text(), "3 / 3");
  // The network loads the next rewarded ad after the heal's was shown.
  ASSERT_TRUE(h->PumpRealTime([] { return Get<IAdsController>()->IsLoaded(AdType::Reward); }, 30));
  perksView->adButton->Click();
  auto choice = screens->GetScreen<RaidPerksSelectionScreen>(ERaidScreenType::PerksSelectionScreen);
  ASSERT_TRUE(h->PumpRealTime([&] { return choice->rootIsActive(); }, 30));
  EXPECT_EQ(storage->PerksAdsBoughtCount(), 1);
  EXPECT_EQ(storage->PerksUnclaimedCount(), 1);
  choice->cards.front()->button->onClick.Invoke();
  ASSERT_TRUE(h->RunUntil([&] { return !perksView->rootIsActive(); }, 10));
  EXPECT_EQ(storage->PerksUnclaimedCount(), 0);
  EXPECT_EQ(Get<IPerksController>()->GetActivePerks().size(), 1u);

  // The completion screen's wait ends by its button.
  auto completed = Get<ICompleteRaidScreenController>()->ShowAndWaitClose();
  auto completeView = screens->GetScreen<RaidCompleteScreen>(ERaidScreenType::CompleteRaidScreen);
  EXPECT_FALSE(completeView->headerText->text().empty());
  EXPECT_EQ(completeView->progressText->text(), "Difficulty 1 · Stage 1 / " + std::to_string(raid->TotalStages()));
  completeView->closeButton->onClick.Invoke();
  ASSERT_TRUE(h->RunUntil([&] { return completed.IsCompleted(); }, 10));

  // The fight's end on the raid scene: a lost stage waits for retry, then the screen fades out.
  auto scenes = Get<IScenesController>();
  auto activation = scenes->SetRaidSceneActive();
  ASSERT_TRUE(h->PumpRealTime([&] { return scenes->IsRaidSceneActive(); }, 60));
  auto driver = Get<IRaidFightManager>();
  driver->Initialize();
  raid->PrepareFightData();
  ASSERT_TRUE(driver->GetFightData());
  driver->GetFightData()->result = EFightResult::Defeat;
  auto ended = Get<IRaidFightEndScreenController>()->Show(std::nullopt);
  auto endView = screens->EndFightScreen();
  ASSERT_TRUE(endView);
  ASSERT_TRUE(h->RunUntil([&] { return endView->retryButton->gameObject().activeSelf(); }, 600));
  EXPECT_TRUE(endView->decorationsView->loseDecorations->activeSelf());
  endView->retryButton->Click();
  ASSERT_TRUE(h->RunUntil([&] { return ended.IsCompleted(); }, 120));
  EXPECT_FALSE(endView->gameObject().activeSelf());
  Quit(*h);
}

}  // namespace raid_stage_screens_in_game_test
