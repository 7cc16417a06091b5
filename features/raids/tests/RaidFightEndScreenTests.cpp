/*
 * Drives a raid fight end controller through wins, defeats and an unknown result on a simulated
 * clock, checking what the screen shows and when the returned task completes. The fixture fills
 * the config tables and storage first; a test then sets the stage and the fight result and calls
 * Show, which returns a task still running while the screen waits. Frames are run until a button
 * appears, the button is clicked, and the task's result tells whether the raid was left. Reward
 * visuals come from a stub, so only the number of rewards matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/visuals/IItemVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/raids/RaidEventsDataProvider.h"
#include "features/raids/RaidFightEndScreenController.h"
#include "features/raids/tests/RaidStageScreensTestSupport.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidFightEndView.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "ui/ObservedButton.h"

namespace raid_fight_end_screen_tests {

using namespace raid_test_support;

// Reward visuals of one common record per reward given.
class CountingVisuals final : public IItemVisualProvider {
 public:
  // This and the other stubbed calls return finished tasks, so loading visuals adds no frames to
  // the timings measured below.
  engine::Task<VisualRef> CreateVisual(RewardRef) override { return engine::Task<VisualRef>::FromResult(nullptr); }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override {
    return engine::Task<VisualListRef>::FromResult(std::make_shared<const std::vector<VisualRef>>());
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef> items) override {
    auto list = std::make_shared<ItemCommonVisualDataList>();
    // Only the size of the list is read, never a reward itself, which is why Rewards can build its
    // nodes on empty containers. Three nodes give three equal records and so three cells in the
    // grid.
    for (std::size_t i = 0; i < items.size(); ++i)
      list->push_back(std::make_shared<const ItemCommonVisualData>("Coins", "10", nullptr, EItemType::RUB));
    return engine::Task<std::shared_ptr<const ItemCommonVisualList>>::FromResult(
        std::make_shared<const ItemCommonVisualList>(list));
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef, VisualKind) override {
    return engine::Task<VisualRef>::FromResult(nullptr);
  }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override {
    return engine::Task<VisualListRef>::FromResult(std::make_shared<const std::vector<VisualRef>>());
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    return engine::Task<std::shared_ptr<const ItemCommonVisualData>>::FromResult(nullptr);
  }
};

RewardNodeList Rewards(int count) {
  RewardNodeList nodes;
  for (int i = 0; i < count; ++i) nodes.push_back(std::make_shared<RewardNode>(RewardContainerPtr()));
  return nodes;
}

class FightEndTest : public ::testing::Test, protected StageScreens {
 protected:
  // The body runs after the member initialisers, so the controller already exists when the tables
  // are filled. Each table is set before its provider initialises, and the driver starts last,
  // once stages and difficulty are in place.
  FightEndTest() {
    h.SetStep(0.05);
    run.tables->With(ERemoteConfigs::RaidEvents, R"([{"RaidID":"r","RaidTitle":"Raids/raid.docks.title"}])");
    events->InitializeConfig();
    run.tables->With(ERemoteConfigs::RaidLevels, StagesOf(10));
    run.levelsData->InitializeConfig();
    run.storage->SetDifficulty(2);
    run.driver->Initialize();
  }
  // Must stay declared above the controller, whose initialiser copies this pointer; members are
  // built in order of declaration.
  std::shared_ptr<RaidEventsDataProvider> events = std::make_shared<RaidEventsDataProvider>(run.tables);
  std::shared_ptr<RaidFightEndScreenController> controller = std::make_shared<RaidFightEndScreenController>(
      run.driver, run.raid, events, terms,
      engine::di::Lazy<IItemVisualProvider>([] { return std::static_pointer_cast<IItemVisualProvider>(std::make_shared<CountingVisuals>()); }),
      screens);
  EndRaidFightScreen& Screen() { return *screens->EndFightScreen(); }
  void Fought(EFightResult result) { run.surface->data.result = result; }
  // Reads the button's own flag only, so it can be true under a hidden parent. Checks on the lost
  // fight's view use activeInHierarchy for that reason.
  bool Shown(const engine::Ref<ObservedButton>& button) { return button->gameObject().activeSelf(); }
  // Returns simulated seconds, in steps of 0.05. A condition that is never met fails the test but
  // still returns the time spent.
  double Elapsed(const std::function<bool()>& until) {
    const double start = engine::Time::timeAsDouble();
    EXPECT_TRUE(h.RunUntil(until, 2000));
    return engine::Time::timeAsDouble() - start;
  }
};

// A win with rewards: details and decorations fade in, the continue button waits at most 2 s, the rewards stay
// until the claim tap, then the screen fades out; the stage shown is the one just won.
TEST_F(FightEndTest, AWinWithRewardsWaitsForContinueOrTwoSecondsThenForTheClaim) {
  run.storage->SetCurrentStage(5);
  Fought(EFightResult::Victory);
  auto shown = controller->Show(Rewards(3));
  EXPECT_TRUE(Screen().gameObject().activeSelf());
  EXPECT_FALSE(Shown(Screen().retryButton));
  EXPECT_EQ(Screen().detailsView->titleText->text(), "The Docks");
  EXPECT_EQ(Screen().detailsView->detailsText->text(), "Difficulty 2: stage 4 of 10");
  // Fades 0.4 + 0.4 s, then the continue button for 2 s untouched.
  const double toContinue = Elapsed([&] { return Shown(Screen().continueButton); });
  // The tolerance leaves room for two steps of 0.05 s: 0.7 to 0.9 passes, while a skipped 0.4 s
  // fade does not.
  EXPECT_NEAR(toContinue, 0.8, 0.11);
  EXPECT_TRUE(Screen().decorationsView->winDecorations->activeSelf());
  EXPECT_FALSE(Screen().decorationsView->loseDecorations->activeSelf());
  const double waited = Elapsed([&] { return !Shown(Screen().continueButton); });
  EXPECT_NEAR(waited, 2.0, 0.11);
  ASSERT_TRUE(h.RunUntil([&] { return Shown(Screen().claimButton); }, 200));
  EXPECT_TRUE(Screen().rewardView->gameObject().activeSelf());
  EXPECT_EQ(Screen().rewardView->rewardsGrid.As<RaidItemsGridView>()->ShownCount(), 3);
  EXPECT_FALSE(Screen().detailsView->gameObject().activeSelf());
  // Well beyond the 2 s after which the continue button gives up, so a similar timeout on the
  // claim would show here.
  h.RunFor(5);
  EXPECT_FALSE(shown.IsCompleted()) << "waits for the claim";
  Screen().claimButton->Click();
  ASSERT_TRUE(h.RunUntil([&] { return shown.IsCompleted(); }, 200));
  EXPECT_FALSE(Screen().gameObject().activeSelf());
}

// Continue cuts the wait short; a win without rewards, a defeat left by retry or by exit and an unknown result
// each end as they should, only the exit with the raid left.
TEST_F(FightEndTest, EachResultEndsItsOwnWay) {
  struct Case {
    EFightResult result;
    std::optional<RewardNodeList> rewards;
    // Names the button that ends the wait after a defeat; null means the screen closes by itself
    // once continue is clicked.
    const char* waitsFor;
    std::int32_t stage;
    ERaidStatus status;
    const char* progress;
  };
  // After a win the stored stage is already the next one, so 5 reads as stage 4. A completed raid
  // shows its stored 10 unchanged, and the other results show the stored 5.
  const Case cases[] = {
      {EFightResult::Victory, RewardNodeList(), nullptr, 5, ERaidStatus::InProgress, "Difficulty 2: stage 4 of 10"},
      {EFightResult::Victory, std::nullopt, nullptr, 10, ERaidStatus::Completed, "Difficulty 2: stage 10 of 10"},
      {EFightResult::Defeat, std::nullopt, "retry", 5, ERaidStatus::InProgress, "Difficulty 2: stage 5 of 10"},
      {EFightResult::Defeat, std::nullopt, "exit", 5, ERaidStatus::InProgress, "Difficulty 2: stage 5 of 10"},
      {EFightResult::None, std::nullopt, nullptr, 5, ERaidStatus::InProgress, "Difficulty 2: stage 5 of 10"},
  };
  // The cases share one controller and screen, so anything left visible by one would carry into
  // the next; hence the checks for hidden buttons at the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::Enum::ToString(c.result)) + " " + (c.waitsFor ? c.waitsFor : ""));
    // A fresh capture for each case keeps the unknown result's message from counting for another.
    engine::LogCapture log;
    run.storage->SetCurrentStage(c.stage);
    run.storage->SetRaidStatus(c.status);
    Fought(c.result);
    auto shown = controller->Show(c.rewards);
    EXPECT_EQ(Screen().detailsView->detailsText->text(), c.progress);
    ASSERT_TRUE(h.RunUntil([&] { return Shown(Screen().continueButton); }, 200));
    Screen().continueButton->Click();
    engine::Ref<RaidFightEndView> lost = Screen().fightEndSubview.As<RaidFightEndView>();
    ASSERT_TRUE(lost);
    if (c.waitsFor) {
      // The lost fight's view is up, with its defeat title, before the retry button is offered.
      bool retryWithoutView = false;
      ASSERT_TRUE(h.RunUntil(
          [&] {
            // Latches across polls: the state at the end of the wait could not reveal an earlier
            // frame where retry stood without its view.
            retryWithoutView = retryWithoutView || (Shown(Screen().retryButton) && !lost->gameObject().activeInHierarchy());
            return Shown(Screen().retryButton);
          },
          200));
      EXPECT_FALSE(retryWithoutView);
      EXPECT_TRUE(Shown(Screen().exitButton)) << "the way out stands beside retry";
      EXPECT_TRUE(lost->gameObject().activeInHierarchy());
      EXPECT_EQ(lost->titleText->text(), "Raids/raid.fight_end.lose");
      // Longer than the 2 s limit on continue, showing that the choice after a defeat does not
      // time out.
      h.RunFor(3);
      EXPECT_FALSE(shown.IsCompleted());
      (std::string(c.waitsFor) == "exit" ? Screen().exitButton : Screen().retryButton)->Click();
    } else {
      EXPECT_FALSE(Shown(Screen().exitButton));
    }
    ASSERT_TRUE(h.RunUntil([&] { return shown.IsCompleted(); }, 100));
    // The null test comes first because a std::string must not be built from a null pointer.
    EXPECT_EQ(shown.Result(), c.waitsFor && std::string(c.waitsFor) == "exit") << "the raid is left by exit alone";
    EXPECT_FALSE(lost->gameObject().activeInHierarchy()) << "the lost fight's view goes with the screen";
    EXPECT_FALSE(Shown(Screen().claimButton));
    EXPECT_FALSE(Shown(Screen().retryButton));
    EXPECT_FALSE(Shown(Screen().exitButton));
    // Compares both ways: the message must appear for None and must be absent for the other
    // results.
    EXPECT_EQ(log.Contains("EndRaidFightScreen: Unknown fight result!"), c.result == EFightResult::None);
  }
}

// The details show the name and the progress, never the difficulty text; a missing event row leaves the name
// empty; without a fight-end screen the error is logged and the raid goes on.
TEST_F(FightEndTest, DetailsWithoutAnEventAndNoScreenStillLetTheRaidGoOn) {
  // The RaidEvents table filled above has a row for "r" only, so the title stays empty; the stage
  // total falls to 0 while the difficulty of 2 remains.
  run.storage->SetRaidId(std::string("unknown"));
  Fought(EFightResult::Defeat);
  run.storage->SetCurrentStage(2);
  // No frame is run before the checks, so the details must be filled in before Show first waits.
  auto shown = controller->Show(std::nullopt);
  EXPECT_EQ(Screen().detailsView->titleText->text(), "");
  EXPECT_EQ(Screen().detailsView->detailsText->text(), "Difficulty 2: stage 2 of 0");

  engine::LogCapture log;
  auto none = LoadedScreens(h, Without(ERaidScreenType::EndFight));
  auto bare = std::make_shared<RaidFightEndScreenController>(
      run.driver, run.raid, events, terms,
      engine::di::Lazy<IItemVisualProvider>([] { return std::static_pointer_cast<IItemVisualProvider>(std::make_shared<CountingVisuals>()); }),
      none);
  auto ended = bare->Show(std::nullopt);
  // Completed without running a frame: a task left pending here would hold up whoever awaits it,
  // with no button to end the wait.
  EXPECT_TRUE(ended.IsCompleted());
  EXPECT_TRUE(log.Contains("[RaidFightEndScreenController] EndRaidFightScreen is null!"));
}

}  // namespace raid_fight_end_screen_tests
