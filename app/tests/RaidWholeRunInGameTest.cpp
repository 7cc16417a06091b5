#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/tests/RaidBoardRuns.h"
#include "board/Game.h"
#include "characters/DromakCard.h"
#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "core/EItemType.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/ui/Controls.h"
#include "features/raids/ERaidStatus.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/ui/DromakDeckView.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidFightEndView.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "startup/foundation/IScenesController.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/IHudState.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace raid_whole_run_in_game_test {

using testing_support::ModalPopupInput;

class RaidWholeRunInGameTest : public RaidBoardRuns {
 protected:
  static bool InEditMode(const RaidBeforeFightScreen& screen) {
    return Shows(screen.startFightButton.get()) && !Shows(screen.continueButton.get());
  }
  static bool Preparing(std::int32_t stage) {
    const auto machine = Service<IRaidStateMachine>();
    const auto raid = Service<IRaidController>();
    return machine && raid && machine->CurrentState() == ERaidState::BeforeFight && BeforeFight() &&
           BeforeFight()->rootIsActive() && raid->CurrentStage() == stage;
  }
  static FightDromakCardDrawerWithHealth* DrawerOf(std::int32_t id) {
    for (const auto& drawer : BeforeFight()->dromakDeckView()->Drawers())
      if (drawer && drawer->Card().ID == id) return drawer.get();
    return nullptr;
  }
  static std::string StageText() { return BeforeFight()->stageTexts.front()->text(); }
  // The player's one card: the hero a new player starts with.
  static std::int32_t HeroCard() {
    const auto cards = Service<IPlayerDeckController>()->GetAllAvailableCards();
    return cards.size() == 1 ? cards.front().ID : 0;
  }
  // Puts the hero alone in the squad. The hero's card is the deck's first, where a tester's build lays its WIN
  // and LOSE buttons over it: its button is pressed in place of a tap.
  static bool PickHero(testing_support::Harness& h, std::int32_t hero) {
    const auto deck = Service<IPlayerDeckController>();
    if (!deck->IsDromakSelected(hero)) DrawerOf(hero)->mainButton->OnClickEvent.Invoke();
    h.RunFor(0.3);
    return deck->GetSelectedCount() == 1 && deck->IsDromakSelected(hero);
  }
  // After a won stage's end screen: claims it, takes the first offered perk whenever the choice is up, and runs
  // until the squad stands before `stage`.
  static bool ClaimAndRunOnToStage(testing_support::Harness& h, EndRaidFightScreen& end, std::int32_t stage) {
    Tap(h, *end.claimButton);
    auto* choice = dynamic_cast<RaidPerksSelectionScreen*>(Screen(ERaidScreenType::PerksSelectionScreen));
    for (int step = 0; step < 60 * 40; ++step) {
      if (Preparing(stage)) {
        h.RunFor(0.5);
        return true;
      }
      if (choice && choice->rootIsActive() && Shows(choice->cards.front().get())) {
        h.RunFor(0.3);
        Tap(h, *choice->cards.front()->button);
      }
      h.RunFrames(1);
    }
    return false;
  }
  // A stage won by the tester's WIN: the squad stays as it is and the end screen offers its claim.
  static EndRaidFightScreen* WinWithTheTestersButton(testing_support::Harness& h) {
    Tap(h, *BeforeFight()->victoryButton);
    EndRaidFightScreen* end = WaitForFightEnd(h);
    return end && Shows(end->claimButton.get()) ? end : nullptr;
  }
  // From a launch on the board: the raid button, the launch screen's start, the stage preparation of `stage`.
  static bool ReenterRaidAt(testing_support::Harness& h, std::int32_t stage) {
    if (!TapRaidButtonToLaunchScreen(h)) return false;
    Tap(h, *LaunchScreen()->startButton);
    if (!h.RunUntil([stage] { return Preparing(stage); }, 1200)) return false;
    h.RunFor(0.5);
    return true;
  }
  // The saved health of each unit the save knows.
  std::map<std::int32_t, float> SavedHealth() const {
    std::map<std::int32_t, float> health;
    const engine::Json save = SavedRaid();
    if (save.contains("DromakInfo"))
      for (const auto& [key, info] : save["DromakInfo"].items()) health[std::stoi(key)] = info.value("Health", -1.0f);
    return health;
  }
};

// A whole raid played by a new player who reached it, over two launches. The first two stages are won (the
// tester's WIN); on the third the hero alone loses a fought battle: the defeat view, then the retry brings the
// stage back in the edit mode with the hero knocked out. The player closes the game there; the next launch's raid
// button and start resume the raid on the same stage with the hero's saved health. The knocked-out card's revive
// is bought for dollars through the spend's confirmation; the stages on to the last are won, the last one's
// rewards are granted and shown without a perk, the completion screen closes, and the raid ends on the board.
TEST_F(RaidWholeRunInGameTest, ARaidIsPlayedToItsEndAcrossARestartWithALossAndABoughtRevive) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  ASSERT_TRUE(EnterRaid(*h)) << log.Dump();
  const std::int32_t stages = Service<IRaidController>()->TotalStages();
  ASSERT_GT(stages, 3);
  ASSERT_TRUE(Shows(BeforeFight()->victoryButton.get())) << "the booted game is a tester's build";
  const std::int32_t hero = HeroCard();
  ASSERT_NE(hero, 0) << "a new player has the hero's card only";

  // Stages 1 and 2, won.
  ASSERT_TRUE(PickHero(*h, hero));
  for (const std::int32_t stage : {1, 2}) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(StageText(), std::to_string(stage) + " / " + std::to_string(stages));
    EndRaidFightScreen* end = WinWithTheTestersButton(*h);
    ASSERT_TRUE(end) << log.Dump();
    ASSERT_TRUE(ClaimAndRunOnToStage(*h, *end, stage + 1)) << log.Dump();
  }

  // Stage 3, fought by the hero alone: lost, and arranged anew with the hero knocked out.
  RaidBeforeFightScreen* before = BeforeFight();
  before->editButton->onClick.Invoke();
  h->RunFrames(2);
  ASSERT_TRUE(PickHero(*h, hero));
  Tap(*h, *before->startFightButton);
  EndRaidFightScreen* end = WaitForFightEnd(*h);
  ASSERT_TRUE(end) << log.Dump();
  ASSERT_TRUE(Shows(end->retryButton.get())) << "the hero alone loses the third stage\n" << log.Dump();
  auto* lost = dynamic_cast<RaidFightEndView*>(end->fightEndSubview.get());
  ASSERT_TRUE(lost);
  EXPECT_TRUE(Shows(lost));
  EXPECT_EQ(lost->titleText->text(), "Defeat");
  Tap(*h, *end->retryButton);
  ASSERT_TRUE(h->RunUntil([] { return Preparing(3); }, 60 * 10)) << log.Dump();
  h->RunFor(0.5);
  EXPECT_TRUE(InEditMode(*BeforeFight())) << "a lost stage is arranged anew";
  EXPECT_EQ(StageText(), "3 / " + std::to_string(stages));
  EXPECT_EQ(Service<IRaidPlayerHealthController>()->GetDromakHealth(hero), 0.0f);
  EXPECT_TRUE(Shows(DrawerOf(hero)->_reviveButton.get()));

  // The player closes the game in the middle of the raid, once the stage's save is written.
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        const auto health = SavedHealth();
        return SavedRaid().value("CurrentStage", -1) == 3 && health.contains(hero) && health.at(hero) == 0.0f;
      },
      20))
      << SavedRaid().dump();
  const std::map<std::int32_t, float> savedHealth = SavedHealth();
  Quit(*h);

  // The next launch: the raid resumes on the same stage, in the edit mode, with the squad's saved health.
  h = Boot(start.AddMinutes(30));
  ASSERT_TRUE(h->RunUntil([] { return RaidButton() && RaidButton()->gameObject().activeInHierarchy(); }, 600))
      << log.Dump();
  ASSERT_EQ(Service<IRaidStorage>()->RaidStatus(), ERaidStatus::InProgress);
  ASSERT_TRUE(ReenterRaidAt(*h, 3)) << log.Dump();
  before = BeforeFight();
  EXPECT_TRUE(InEditMode(*before));
  EXPECT_EQ(StageText(), "3 / " + std::to_string(stages));
  const auto health = Service<IRaidPlayerHealthController>();
  for (const auto& [id, saved] : savedHealth) {
    SCOPED_TRACE(id);
    EXPECT_EQ(health->GetDromakHealth(id), saved);
  }
  ASSERT_TRUE(DrawerOf(hero));
  EXPECT_TRUE(Shows(DrawerOf(hero)->_reviveButton.get())) << "the hero is still knocked out";

  // The revive, bought for dollars: the knocked-out card's press offers it, its price asks for a confirmation,
  // and the confirmed spend pays it and brings the hero back.
  Economy::Add(CurrencyContainer::Currency(::Currency(EItemType::USD, 100)));
  h->RunFrames(2);
  const std::int64_t dollars = Economy::Get(EItemType::USD).amount;
  DrawerOf(hero)->mainButton->OnClickEvent.Invoke();
  ASSERT_TRUE(h->RunUntil([] { return Open(ERaidScreenType::ReviveScreen); }, 120)) << log.Dump();
  h->RunFor(0.5);
  auto* revive = dynamic_cast<RaidReviveScreen*>(Screen(ERaidScreenType::ReviveScreen));
  ASSERT_TRUE(revive && Shows(revive->purchaseButton.get()));
  EXPECT_EQ(revive->priceText->text(), "10");
  Tap(*h, *revive->purchaseButton);
  ModalPopupInput confirmation(*h);
  ASSERT_TRUE(confirmation.Tap(ModalPopupInput::Which::Ok)) << "the dollar price asks first\n" << log.Dump();
  ASSERT_TRUE(h->RunUntil([] { return !Open(ERaidScreenType::ReviveScreen); }, 120)) << log.Dump();
  EXPECT_EQ(Economy::Get(EItemType::USD).amount, dollars - 10);
  EXPECT_EQ(health->GetDromakHealth(hero), 1.0f);
  EXPECT_EQ(Service<IRaidStorage>()->RevivesBoughtCount(), 1);
  h->RunFor(0.5);
  EXPECT_FALSE(Shows(DrawerOf(hero)->_reviveButton.get()));

  // Stages 3 to the next-to-last, won.
  ASSERT_TRUE(PickHero(*h, hero));
  for (std::int32_t stage = 3; stage < stages; ++stage) {
    SCOPED_TRACE(stage);
    end = WinWithTheTestersButton(*h);
    ASSERT_TRUE(end) << log.Dump();
    ASSERT_TRUE(ClaimAndRunOnToStage(*h, *end, stage + 1)) << log.Dump();
  }

  // The last stage: won, its rewards granted and shown, no perk offered, then the completion screen.
  EXPECT_EQ(StageText(), std::to_string(stages) + " / " + std::to_string(stages));
  const std::int64_t dollarsBeforeLast = Economy::Get(EItemType::USD).amount;
  end = WinWithTheTestersButton(*h);
  ASSERT_TRUE(end) << log.Dump();
  EXPECT_TRUE(Shows(end->rewardView.get()));
  EXPECT_GT(Economy::Get(EItemType::USD).amount, dollarsBeforeLast) << "the last stage pays dollars";
  EXPECT_EQ(Service<IRaidStorage>()->RaidStatus(), ERaidStatus::Completed);
  Tap(*h, *end->claimButton);
  auto* complete = dynamic_cast<RaidCompleteScreen*>(Screen(ERaidScreenType::CompleteRaidScreen));
  ASSERT_TRUE(complete);
  ASSERT_TRUE(h->RunUntil([&] { return complete->rootIsActive(); }, 60 * 10)) << log.Dump();
  EXPECT_FALSE(Open(ERaidScreenType::PerksSelectionScreen)) << "the last stage offers no perk";
  h->RunFor(0.5);
  Tap(*h, *complete->closeButton);

  // The raid ends on the board: the raid scene goes, the launch screen shows the raid completed, and once it is
  // closed the board's HUD is back.
  const auto machine = Service<IRaidStateMachine>();
  ASSERT_TRUE(h->RunUntil(
      [&] { return machine->CurrentState() == ERaidState::Exit && Game::gameMode == GameMode::Vovurido; }, 600))
      << log.Dump();
  ASSERT_TRUE(h->RunUntil([] { return Open(ERaidScreenType::LaunchScreen); }, 600)) << log.Dump();
  h->RunFor(0.5);
  EXPECT_FALSE(Open(ERaidScreenType::CompleteRaidScreen));
  EXPECT_FALSE(Service<IScenesController>()->IsRaidSceneActive());
  EXPECT_TRUE(LaunchScreen()->completedContainer->activeInHierarchy());
  Tap(*h, *LaunchScreen()->closeButton);
  ASSERT_TRUE(h->RunUntil([] { return !Open(ERaidScreenType::LaunchScreen); }, 600)) << log.Dump();
  EXPECT_TRUE(h->RunUntil([] { return Service<IHudState>()->IsState(EGameUIState::Vovurido); }, 120));
  EXPECT_TRUE(h->PumpRealTime([&] { return SavedRaid().value("RaidStatus", "") == "Completed"; }, 20))
      << SavedRaid().dump();
  Quit(*h);
}

// A raid save whose stage lies past the raid's last one (a shorter table shipped since, or a damaged save): the
// next launch warns once, naming both, and the raid's start resumes at the last stage.
TEST_F(RaidWholeRunInGameTest, ASavedStagePastTheLastResumesAtTheLastStageWithAWarning) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  ASSERT_TRUE(EnterRaid(*h)) << log.Dump();
  const std::int32_t stages = Service<IRaidController>()->TotalStages();
  ASSERT_GT(stages, 1);
  BeforeFight()->exitButton->OnClickEvent.Invoke();
  ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Vovurido; }, 600)) << log.Dump();
  ASSERT_TRUE(h->PumpRealTime([&] { return SavedRaid().value("RaidStatus", "") == "InProgress"; }, 20));
  Quit(*h);

  engine::Json saved = SavedRaid();
  saved["CurrentStage"] = stages + 4;
  engine::fs::WriteAllText(SaveFile("RaidModel"), saveCipher->Encrypt(engine::json::Write(saved)));
  engine::LogCapture next;
  h = Boot(start.AddMinutes(30));
  ASSERT_TRUE(h->RunUntil([] { return RaidButton() && RaidButton()->gameObject().activeInHierarchy(); }, 600))
      << next.Dump();
  const std::string raidId = saved.value("RaidId", "");
  EXPECT_EQ(next.Count("[RaidSystemController] The saved stage " + std::to_string(stages + 4) + " of raid " + raidId +
                       " is past its last stage " + std::to_string(stages) + "; the raid resumes at stage " +
                       std::to_string(stages)),
            1u)
      << next.Dump();
  ASSERT_TRUE(ReenterRaidAt(*h, stages)) << next.Dump();
  EXPECT_EQ(StageText(), std::to_string(stages) + " / " + std::to_string(stages));
  Quit(*h);
}

}  // namespace raid_whole_run_in_game_test
