#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/liveops/ratrace/RatRaceMainWindowBuildHelper.h"
#include "features/liveops/ratrace/RatRaceWindowController.h"
#include "features/liveops/ratrace/ui/RatRaceRewardWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceRunnerProgressView.h"
#include "features/liveops/ratrace/ui/RatRaceRunnersPlan.h"
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"
#include "features/liveops/tests/RatRaceTestSupport.h"
#include "features/liveops/tests/RatRaceUiTestSupport.h"
#include "tests/support/Harness.h"
#include "ui/BlockingUiState.h"
#include "ui/ColorPresetBundle.h"

namespace rat_race_window_tests {

using namespace rat_race_test_support;
using namespace rat_race_ui_test_support;

const engine::Color kWinLayer1{1, 0.8f, 0, 1};
const engine::Color kNotWinLayer1{0.5f, 0.5f, 0.5f, 1};

std::shared_ptr<const ColorPresetBundle> TwoPresets() {
  auto bundle = std::make_shared<ColorPresetBundle>();
  for (const auto& [preset, color] : {std::pair{EColorPreset::Gold, kWinLayer1}, {EColorPreset::Neutral, kNotWinLayer1}}) {
    ElementUIStylePreset style;
    style._colorPreset = preset;
    style._presets = {{EElementUI::Layer1, color}, {EElementUI::Layer2, color}, {EElementUI::Layer3, color}};
    bundle->_stylePresets.push_back(style);
  }
  return bundle;
}

class RatRaceViewsTest : public ::testing::Test {
 protected:
  RatRaceViewsTest() { h.Boot(); }
  testing_support::Harness h;
  LocatedViewServices services;
  RootViews views;
};

// The caption and big number follow the place, the sentence, label, colours and blocks follow the reward: a
// winner without a reward wears the no-reward look, an empty list is no reward.
TEST_F(RatRaceViewsTest, RewardWindowTellsThePlaceAndShowsTheRewardOnlyWhenThereIsOne) {
  struct Case {
    const char* name;
    bool winner;
    std::int32_t place;
    ItemCommonVisualDataListRef reward;
    bool withReward;
  };
  const std::vector<Case> cases{{"winner without reward", true, 2, nullptr, false},
                                {"non-winner with a participation reward", false, 5, Items({"Energy"}), true},
                                {"empty list", true, 1, Items({}), false}};
  RatRaceRewardWindowView& view = *views.Made().RewardWindow();
  view._colorBundle = TwoPresets();
  std::vector<std::string> continued;
  view.OnContinueClicked().Subscribe([&](const std::string& id) { continued.push_back(id); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.Setup(c.winner, c.place, c.reward);
    EXPECT_EQ(view._placeBigText->enabled(), c.winner);
    EXPECT_EQ(view._placeBigText->text(), std::to_string(c.place));
    EXPECT_EQ(view._placeDescriptionGoodText->activeSelf(), c.winner);
    EXPECT_EQ(view._placeDescriptionBadText->activeSelf(), !c.winner);
    EXPECT_EQ(view._placeFormatText->text(),
              std::string(c.withReward ? view._placeWithRewardKey : view._placeNoRewardKey) + "(" +
                  std::to_string(c.place) + ")");
    EXPECT_EQ(view._continueButtonText->text(), c.withReward ? view._buttonHasRewardKey : view._buttonNoRewardKey);
    for (const auto& layer : view._coloredLayers) EXPECT_EQ(layer->color(), c.withReward ? kWinLayer1 : kNotWinLayer1);
    EXPECT_EQ(view._rewardContainer->activeSelf(), c.withReward);
    EXPECT_EQ(view._fxRays->activeSelf(), c.withReward);
    EXPECT_EQ(view._noRewardContainer->activeSelf(), !c.withReward);
  }
  view.Show("race");
  EXPECT_TRUE(view.gameObject().activeSelf());
  view._continueButton->onClick.Invoke();
  EXPECT_EQ(continued, std::vector<std::string>{"race"});
}

RunnersData Track(std::int32_t goal, RatRaceRunnerRowData player, std::vector<RatRaceRunnerRowData> bots,
                  std::vector<std::int32_t> leaderboard) {
  RunnersData data;
  data.StageGoal = goal;
  data.Player = std::move(player);
  data.Bots = std::move(bots);
  data.Leaderboard = std::move(leaderboard);
  return data;
}

RatRaceRunnerRowData Row(std::int32_t from, std::int32_t to, std::optional<std::int32_t> place = std::nullopt) {
  RatRaceRunnerRowData row;
  row.Name = "";
  row.CurrentPoints = from;
  row.TargetPoints = to;
  row.Place = place;
  return row;
}

// The player runs first, then the running bots in place order half a second apart, each over its share of
// the five-second track; rows off the leaderboard or already shown where they are stay, and a bot that
// finished before this draw lights its line at once.
TEST(RatRaceRunnersPlanTest, RunnersStartInPlaceOrderAndRunTheirShareOfTheTrack) {
  const RatRaceRunnersPlan both = PlanRatRaceRunners(Track(100, Row(20, 50), {Row(60, 90)}, {0, -1}), 4, true, 0.5f, 5);
  ASSERT_EQ(both.starts.size(), 2u);
  EXPECT_EQ(both.starts[0].row, -1);
  EXPECT_FLOAT_EQ(both.starts[0].delay, 0);
  EXPECT_FLOAT_EQ(both.starts[0].duration, 1.5f);
  EXPECT_EQ(both.starts[1].row, 0);
  EXPECT_FLOAT_EQ(both.starts[1].delay, 0.5f);
  EXPECT_FLOAT_EQ(both.starts[1].duration, 1.5f);
  EXPECT_FLOAT_EQ(both.total, 2);
  EXPECT_FLOAT_EQ(both.playerBar, 0.2f);
  EXPECT_FLOAT_EQ(both.botBars[0], 0.6f);

  // Bot 0 is off the board, bot 1 finished before, bot 2 runs past the goal, the player stands still.
  const RatRaceRunnersPlan mixed =
      PlanRatRaceRunners(Track(100, Row(40, 40), {Row(0, 30), Row(100, 120), Row(80, 130)}, {1, 2, -1}), 4, true,
                         0.5f, 5);
  ASSERT_EQ(mixed.starts.size(), 1u);
  EXPECT_EQ(mixed.starts[0].row, 2);
  EXPECT_FLOAT_EQ(mixed.starts[0].delay, 0);
  EXPECT_FLOAT_EQ(mixed.starts[0].target, 1);
  EXPECT_FLOAT_EQ(mixed.starts[0].duration, 1);
  EXPECT_FALSE(mixed.playerRuns);
  EXPECT_EQ(mixed.botBars, (std::vector<float>{0.3f, 1, 0.8f}));
  EXPECT_EQ(mixed.botLinesOn, (std::vector<bool>{false, true, false}));
}

// Badges for places 1 to 3 only; points hide at the goal; the window stays animating for the plan's time.
TEST_F(RatRaceViewsTest, WindowDrawsBadgesPointsAndAnimatesForThePlannedTime) {
  RatRaceWindowView& view = *views.Made().MainWindow();
  MainWindowData data;
  data.StageGoal = 100;
  std::vector<RatRaceRunnerRowData> bots{Row(60, 90, 1), Row(0, 100, 2), Row(0, 40, 3), Row(0, 10, 4)};
  view.Show(data, Track(100, Row(20, 50, 5), bots, {0, 1, 2, 3, -1}));
  EXPECT_TRUE(view.IsAnimating());
  const std::array<std::optional<std::string>, 4> badges{"I", "II", "III", std::nullopt};
  for (std::size_t i = 0; i < badges.size(); ++i) {
    RatRaceRunnerProgressView& row = *view.botRunners[i];
    EXPECT_EQ(row.placeContainer->activeSelf(), badges[i].has_value()) << i;
    if (badges[i]) {
      EXPECT_EQ(row.placeText->text(), *badges[i]) << i;
    }
  }
  EXPECT_FALSE(view.playerRunner->placeContainer->activeSelf());
  EXPECT_FALSE(view.botRunners[1]->pointsContainer->activeSelf()) << "at the goal";
  EXPECT_TRUE(view.botRunners[0]->pointsContainer->activeSelf());
  EXPECT_EQ(view.stageGoalText->text(), std::string(view.stageGoalKey) + "(100)");
  // The second bot starts third, at 1 s, and crosses the whole track in 5 s.
  h.RunFor(5.8);
  EXPECT_TRUE(view.IsAnimating());
  EXPECT_EQ(view.FinishCount(), 0);
  h.RunFor(0.4);
  EXPECT_FALSE(view.IsAnimating());
  EXPECT_EQ(view.FinishCount(), 1) << "the bot that reached the goal";
  EXPECT_NEAR(view.botRunners[0]->Progress(), 0.9f, 1e-4);
  // The finish banner opens over the track and folds away: the next race's rows are not left under it.
  const engine::Transform* banner = view.transform().Find("Panel/Track/FinishBanner");
  ASSERT_TRUE(banner);
  h.RunFor(0.5);
  EXPECT_GT(banner->localScale().x, 0.5f);
  h.RunFor(2);
  EXPECT_EQ(banner->localScale().x, 0.0f);
}

// The countdown writes the game's timer text and shows zero once the end has passed.
TEST_F(RatRaceViewsTest, CountdownNeverShowsANegativeTime) {
  RatRaceWindowView& view = *views.Made().MainWindow();
  view.Show(MainWindowData{}, RunnersData{});
  engine::TimeSpan left = engine::TimeSpan::FromSeconds(3);
  view.SetTimerSource([&left] { return left; });
  EXPECT_TRUE(view.timerContainer->activeSelf());
  EXPECT_EQ(view.timerText->text(), services.time->FormatTimerString(engine::TimeSpan::FromSeconds(3)));
  left = engine::TimeSpan::FromSeconds(-30);
  h.RunFor(0.6);
  EXPECT_EQ(view.timerText->text(), services.time->FormatTimerString(engine::TimeSpan::Zero()));
  view.SetTimerSource(nullptr);
  EXPECT_FALSE(view.timerContainer->activeSelf());
}

// Window data over the real stage and personal controllers with fake bots.
class RatRaceBuildHelperTest : public ::testing::Test {
 protected:
  RatRaceBuildHelperTest() {
    h.Boot();
    world.CreateRun();
    helper = std::make_shared<RatRaceMainWindowBuildHelper>(world.storage, world.tables.stages, world.personal,
                                                            rewards, world.stages, world.bots, services.terms,
                                                            visuals);
  }
  template <typename T>
  T Await(engine::Task<T> task) {
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, 10));
    return task.Result();
  }
  RunnersData Runners() { return Await(helper->BuildRunnersDataAsync("race")); }

  testing_support::Harness h;
  LocatedViewServices services;
  RaceWorld world;
  std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
  std::shared_ptr<SkinPortraits> visuals = std::make_shared<SkinPortraits>();
  std::shared_ptr<RatRaceMainWindowBuildHelper> helper;
};

// Nobody has points yet: no places and no leaderboard; bots show their localized nicknames, an empty key an
// empty name, the player keeps the row's own name; a participant on the board but not among the bots is -1.
TEST_F(RatRaceBuildHelperTest, RunnersCarryNamesPlacesAndTheLeaderboardAsBotIndices) {
  const std::vector<std::string> botIds = world.storage->GetStageBots("race");
  ASSERT_EQ(botIds.size(), 2u);
  world.bots->nicknames[botIds[1]] = "";
  world.bots->iconPaths[botIds[0]] = "broken";
  visuals->failing = {"broken"};
  visuals->heroPortrait = engine::Sprites::Get("hero_portrait");
  engine::LogCapture log;
  RunnersData fresh = Runners();
  EXPECT_FALSE(fresh.Player.Name.has_value());
  EXPECT_EQ(fresh.Player.Avatar, visuals->heroPortrait);
  EXPECT_FALSE(fresh.Player.Place.has_value());
  EXPECT_TRUE(fresh.Leaderboard.empty());
  ASSERT_EQ(fresh.Bots.size(), 2u);
  EXPECT_EQ(fresh.Bots[0].Name, std::optional<std::string>(world.bots->nicknames[botIds[0]]));
  EXPECT_EQ(fresh.Bots[1].Name, std::optional<std::string>(""));
  for (const auto& bot : fresh.Bots) EXPECT_FALSE(bot.Place.has_value());
  EXPECT_EQ(fresh.Bots[0].Avatar, nullptr);
  EXPECT_TRUE(log.ContainsPart("[RatRaceMainWindowBuildHelper] Failed to load bot avatar 'broken': content offline"))
      << log.Dump();
  EXPECT_EQ(fresh.StageGoal, 100);

  world.storage->SetLeaderboard("race", {"ghost", botIds[1], ""});
  EXPECT_EQ(Runners().Leaderboard, (std::vector<std::int32_t>{-1, 1, -1}));
}

// Without a cache entry every runner stands where it is; after a refresh a bot's gain runs from its old
// points, and a cleared entry shows the runners where they are again.
TEST_F(RatRaceBuildHelperTest, TheCacheHoldsThePointsOfTheLastDraw) {
  const std::string bot = world.storage->GetStageBots("race")[0];
  world.bots->points[bot] = 10;
  RunnersData first = Runners();
  EXPECT_EQ(first.Bots[0].CurrentPoints, 10);
  EXPECT_EQ(first.Bots[0].TargetPoints, 10);
  helper->RefreshRunnerPointsCache("race");
  world.bots->points[bot] = 35;
  world.storage->SetStagePlayerPoints("race", 8);
  RunnersData second = Runners();
  EXPECT_EQ(second.Bots[0].CurrentPoints, 10);
  EXPECT_EQ(second.Bots[0].TargetPoints, 35);
  EXPECT_EQ(second.Player.CurrentPoints, 0);
  EXPECT_EQ(second.Player.TargetPoints, 8);
  helper->ClearRunnerPointsCache(std::nullopt);
  EXPECT_EQ(Runners().Bots[0].CurrentPoints, 35);
}

// The close and info buttons wait for the hard tutorial and stay off in the reward flow; a fully claimed
// track shows and loads no personal reward; the three place rewards load in place order.
TEST_F(RatRaceBuildHelperTest, WindowDataFollowsTheTutorialTheRewardFlowAndThePersonalTrack) {
  struct Case {
    const char* name;
    bool tutorialDone;
    bool rewardFlow;
    bool buttons;
  };
  for (const Case& c : {Case{"tutorial pending", false, false, false}, Case{"tutorial done", true, false, true},
                        Case{"reward flow", true, true, false}}) {
    SCOPED_TRACE(c.name);
    world.storage->SetHardTutorialCompleted(c.tutorialDone);
    const MainWindowData data = Await(helper->BuildWindowDataAsync("race", c.rewardFlow));
    EXPECT_EQ(data.CloseButtonVisible, c.buttons);
    EXPECT_EQ(data.InfoButtonEnabled, c.buttons);
    EXPECT_EQ(data.StageGoal, 100);
    EXPECT_EQ(data.PersonalGoal, 100);
    EXPECT_TRUE(data.PersonalRewardVisible);
  }
  EXPECT_EQ(rewards->placeLoads, (std::vector<std::int32_t>{1, 2, 3, 1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(rewards->personalLoads, 3);

  world.storage->SetPersonalMilestoneIndex("race", 2);
  world.storage->SetPersonalMilestoneCompleted("race", true);
  world.storage->SetPersonalProgress("race", 600);
  const MainWindowData done = Await(helper->BuildWindowDataAsync("race", false));
  EXPECT_FALSE(done.PersonalRewardVisible);
  EXPECT_EQ(done.PersonalRewardVisuals, nullptr);
  EXPECT_FALSE(done.ClaimButtonVisible) << "the last milestone is claimed";
  EXPECT_EQ(rewards->personalLoads, 3);
}

engine::Task<> NoteCompletion(engine::Task<bool> completion, std::shared_ptr<std::vector<std::string>> order,
                              RatRaceRewardWindowView* window) {
  co_await completion;
  order->push_back(std::string("completed:") + (window->gameObject().activeSelf() ? "shown" : "hidden"));
}

// The window controller over the real save and stage controller, the real build helper and the root view
// made from the shipped template.
class RatRaceWindowControllerTest : public ::testing::Test {
 protected:
  RatRaceWindowControllerTest() {
    h.Boot();
    world.CreateRun();
    calendar->active["race"] = "p1";
    helper = std::make_shared<RatRaceMainWindowBuildHelper>(world.storage, world.tables.stages, world.personal,
                                                            rewards, world.stages, world.bots, services.terms,
                                                            visuals);
    controller = std::make_shared<RatRaceWindowController>(world.storage, race, calendar, world.stages, helper,
                                                           rewards, world.personal, info, views, blocking,
                                                           EventInfoWindowData{"RatRace/howto"});
    controller->OnWindowShown().Subscribe([this](const std::string& id) { shown.push_back(id); });
    controller->OnWindowClosed().Subscribe([this](const std::string& id) { closed.push_back(id); });
  }
  ~RatRaceWindowControllerTest() override { controller->Dispose(); }
  RatRaceWindowView& Window() { return *views->Made().MainWindow(); }
  RatRaceRewardWindowView& RewardWindow() { return *views->Made().RewardWindow(); }

  testing_support::Harness h;
  LocatedViewServices services;
  RaceWorld world;
  std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>();
  std::shared_ptr<FakeRace> race = std::make_shared<FakeRace>();
  std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
  std::shared_ptr<SkinPortraits> visuals = std::make_shared<SkinPortraits>();
  std::shared_ptr<FakeEventInfo> info = std::make_shared<FakeEventInfo>();
  std::shared_ptr<RootViews> views = std::make_shared<RootViews>();
  std::shared_ptr<BlockingUiState> blocking = std::make_shared<BlockingUiState>();
  std::shared_ptr<RatRaceMainWindowBuildHelper> helper;
  std::shared_ptr<RatRaceWindowController> controller;
  std::vector<std::string> shown;
  std::vector<std::string> closed;
};

// Show draws, marks the window blocking and tells it shown; an unknown event is an error that keeps the
// current one; the close button hides, releases and tells it closed; info opens the race's rules.
TEST_F(RatRaceWindowControllerTest, ShowDrawsTheRaceAndCloseReleasesIt) {
  engine::LogCapture log;
  controller->Show("race");
  EXPECT_TRUE(Window().IsVisible());
  EXPECT_TRUE(blocking->IsAnyOpen());
  EXPECT_EQ(shown, std::vector<std::string>{"race"});
  controller->Show("gone");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceWindowController] Event gone does not exist!")) << log.Dump();
  EXPECT_EQ(controller->CurrentEventId(), std::optional<std::string>("race"));
  controller->Show("");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "RatRaceWindowController: 'eventId' cannot be null."));
  Window().showInfoButton->onClick.Invoke();
  EXPECT_EQ(info->shown, std::vector<std::string>{"RatRace/howto"});
  Window().closeButton->onClick.Invoke();
  EXPECT_FALSE(Window().IsVisible());
  EXPECT_FALSE(blocking->IsAnyOpen());
  EXPECT_EQ(closed, std::vector<std::string>{"race"});
  EXPECT_FALSE(controller->CurrentEventId());
}

// The window counts down to the end of a dated period; the shipped endless period has no end to count
// down to, so its timer stays hidden rather than reading zero.
TEST_F(RatRaceWindowControllerTest, TheTimerCountsDownOnlyToAPeriodsEnd) {
  calendar->ends["race"] = engine::DateTime(2027, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  calendar->timeLeft = engine::TimeSpan::FromSeconds(90);
  controller->Show("race");
  h.RunFor(0.1);
  EXPECT_TRUE(Window().timerContainer->activeSelf());
  EXPECT_EQ(Window().timerText->text(), services.time->FormatTimerString(engine::TimeSpan::FromSeconds(90)));
  Window().closeButton->onClick.Invoke();

  calendar->ends.clear();
  controller->Show("race");
  h.RunFor(0.1);
  EXPECT_TRUE(Window().IsVisible());
  EXPECT_FALSE(Window().timerContainer->activeSelf());
}

// ShowAsync answers only once the window has closed again; offline it answers false with its warning and
// the next call loads again.
TEST_F(RatRaceWindowControllerTest, ShowAsyncAnswersAfterTheCloseAndRetriesAnOfflineView) {
  engine::LogCapture log;
  views->offline = true;
  engine::Task<bool> offline = controller->ShowAsync("race");
  ASSERT_TRUE(offline.IsCompleted());
  EXPECT_FALSE(offline.Result());
  EXPECT_TRUE(log.ContainsPart(
      "[RatRaceWindowController] Main window view unavailable (offline?), event 'race' not shown."));
  views->offline = false;
  engine::Task<bool> showing = controller->ShowAsync("race");
  EXPECT_TRUE(Window().IsVisible());
  h.RunFrames(3);
  EXPECT_FALSE(showing.IsCompleted());
  controller->Hide();
  ASSERT_TRUE(showing.IsCompleted());
  EXPECT_TRUE(showing.Result());
  EXPECT_EQ(views->requests, 2);
  engine::Task<bool> unknown = controller->ShowAsync("gone");
  ASSERT_TRUE(unknown.IsCompleted());
  EXPECT_FALSE(unknown.Result());
}

// The stage completion opens the window without close and info and without telling it shown, lets the
// runners run, closes by itself and shows the place; continue pays, hides, ends the sequence, starts the
// next stage and takes the runners' points of that moment, in that order.
TEST_F(RatRaceWindowControllerTest, StageCompletionRunsTheRunnersThenPaysOnContinue) {
  world.storage->SetHardTutorialCompleted(true);
  world.storage->SetStagePlayerPoints("race", 40);
  helper->RefreshRunnerPointsCache("race");
  world.storage->SetStagePlayerPoints("race", 100);
  world.storage->SetLeaderboard("race", {""});
  rewards->byPlace[1] = Items({"RUB"});
  engine::Task<bool> completion = controller->ShowStageCompletionAsync("race");
  EXPECT_TRUE(Window().IsVisible());
  EXPECT_TRUE(controller->IsRewardFlow());
  EXPECT_FALSE(Window().closeButton->gameObject().activeSelf());
  EXPECT_FALSE(Window().showInfoButton->interactable());
  EXPECT_TRUE(shown.empty()) << "no tutorial runs in the reward flow";
  h.RunFor(1.5);
  EXPECT_TRUE(Window().IsVisible()) << "the player runs 3 s, then the window waits 1 s";
  h.RunFor(6);
  EXPECT_FALSE(Window().IsVisible());
  EXPECT_EQ(closed, std::vector<std::string>{"race"});
  EXPECT_TRUE(RewardWindow().gameObject().activeSelf());
  EXPECT_TRUE(RewardWindow()._placeBigText->enabled());
  EXPECT_EQ(RewardWindow()._placeBigText->text(), "1");
  EXPECT_TRUE(RewardWindow()._rewardContainer->activeSelf());
  EXPECT_FALSE(completion.IsCompleted());

  auto order = std::make_shared<std::vector<std::string>>();
  rewards->log = order;
  race->log = order;
  world.bots->points[world.storage->GetStageBots("race")[0]] = 7;
  engine::Task<> noted = NoteCompletion(completion, order, &RewardWindow());
  RewardWindow()._continueButton->onClick.Invoke();
  h.RunFrames(1);
  ASSERT_TRUE(completion.IsCompleted());
  EXPECT_TRUE(completion.Result());
  EXPECT_EQ(*order, (std::vector<std::string>{"grant:race", "completed:hidden", "advance:race"}));
  world.bots->points[world.storage->GetStageBots("race")[0]] = 9;
  engine::Task<RunnersData> next = helper->BuildRunnersDataAsync("race");
  ASSERT_TRUE(h.RunUntil([&] { return next.IsCompleted(); }, 10));
  EXPECT_EQ(next.Result().Bots[0].CurrentPoints, 7) << "the cache took the points at the press";
}

// The claim pays and moves on only while the milestone's points are collected and it is not claimed yet.
TEST_F(RatRaceWindowControllerTest, ClaimPaysOnlyACollectedUnclaimedMilestone) {
  controller->Show("race");
  Window().claimMilestoneButton->onClick.Invoke();
  EXPECT_TRUE(race->log->empty()) << "not collected";
  world.storage->SetPersonalProgress("race", 100);
  world.storage->SetPersonalMilestoneCompleted("race", true);
  Window().claimMilestoneButton->onClick.Invoke();
  EXPECT_TRUE(race->log->empty()) << "claimed already";
  world.storage->SetPersonalMilestoneCompleted("race", false);
  Window().claimMilestoneButton->onClick.Invoke();
  EXPECT_EQ(*rewards->log, std::vector<std::string>{"personal:race"});
  EXPECT_EQ(*race->log, std::vector<std::string>{"milestone:race"});
  EXPECT_EQ(shown.size(), 2u) << "redrawn after the claim";
}

// A draw still being built when the window is hidden is dropped: the window stays closed and free.
TEST_F(RatRaceWindowControllerTest, ADrawFinishingAfterTheHideIsDropped) {
  controller->Show("race");
  controller->Hide();
  shown.clear();
  rewards->holdPlaces.emplace();
  controller->Show("race");
  controller->Hide();
  rewards->holdPlaces->TrySetResult(nullptr);
  h.RunFrames(2);
  EXPECT_FALSE(Window().IsVisible());
  EXPECT_FALSE(blocking->IsAnyOpen());
  EXPECT_TRUE(shown.empty());
}

}  // namespace rat_race_window_tests
