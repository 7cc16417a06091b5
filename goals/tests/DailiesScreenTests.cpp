/*
 * Opens the dailies screen from its own template over fake services and reads what its rows,
 * counter, countdown and HUD calls show. The fixture binds the services and creates the locator
 * before it instantiates the screen, and takes them down in the opposite order. A test puts tasks
 * into ScreenDailies, calls OpenWith and then reads the texts and active flags. Clicking a row's
 * button leads back to ScreenDailies, which changes the task's state for the row to redraw.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/IRewardContainerRenderer.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "goals/DailyLocalizationProvider.h"
#include "goals/IDailyManager.h"
#include "goals/dailies/DailiesScreenView.h"
#include "goals/dailies/DailiesScreenViews.h"
#include "goals/dailies/DailyDrawerView.h"
#include "goals/dailies/IDailiesHud.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/FixedDailyTask.h"
#include "tests/support/Harness.h"

namespace dailies_screen_tests {

// The Common tasks a test sets; a claim marks a completed task claimed, as the game's manager does.
class ScreenDailies final : public IDailyManager {
 public:
  // Becoming the current manager is how the screen gets at it, since nothing here hands it over
  // directly.
  ScreenDailies() { MakeCurrent(); }
  void Init() override {}
  std::vector<DailyRef> GetDailies(EDailyType type) const override {
    return type == EDailyType::Common ? common : std::vector<DailyRef>();
  }
  engine::TimeSpan GetTimeRemaining(EDailyType) const override { return left; }
  bool HasUnclaimedDailies() const override { return false; }
  // The call is counted before the state is looked at, so a claim on an unfinished task would
  // still show in claims.
  void ClaimRewards(const DailyRef& daily) override {
    ++claims;
    if (daily->state == EDailyState::Completed) daily->state = EDailyState::Claimed;
  }
  void UpdateDaily(const DailyRef&) override {}

  std::vector<DailyRef> common;
  engine::TimeSpan left{};
  int claims = 0;
};

// Joins the reward ids without a separator and returns a task that is already finished. No reward
// list gives an empty text.
class NamedRewards final : public IRewardContainerRenderer {
 public:
  engine::Task<std::string> RewardToString(std::optional<RewardContainerList> rewards) override {
    std::string text;
    for (const auto& reward : rewards.value_or(RewardContainerList())) text += reward->Id;
    return engine::Task<std::string>::FromResult(text);
  }
};

class SecondsTimer final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string&, engine::DateTime, engine::TimeSpan) override {}
  // One expression sets the out parameter and the result: no event is loaded, and it is not
  // reported as expired.
  bool TryLoadEvent(const std::string&, bool& isExpired) override { return isExpired = false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override { return {}; }
  bool IsExpired(const std::string&) const override { return false; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  // Whole seconds, with the fraction cut off. Negative spans are not clamped here, so -30 seconds
  // would read "-30s" and the "0s" in the countdown test must come from the screen.
  std::string FormatTimerString(engine::TimeSpan duration) const override {
    return std::to_string(static_cast<long long>(duration.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float seconds) const override { return std::to_string(static_cast<int>(seconds)) + "s"; }
};

// Keeps the states in call order, so a repeated or late change shows as well as a wrong one.
class StateHud final : public IDailiesHud {
 public:
  bool HudExists() const override { return true; }
  void SetGameUIState(EGameUIState state) override { states.push_back(state); }
  std::vector<EGameUIState> states;
};

RewardContainer Reward(const std::string& id) {
  RewardContainer reward;
  reward.Id = id;
  reward.ItemType = EItemType::RUB;
  return reward;
}

// progress is a fraction of the goal. The goal value 4 is what fills {GV}, which turns "Win {GV}
// fights" into "Win 4 fights".
DailyRef Task(const std::string& id, EDailyState state, float progress) {
  return FixedDailyTask(id, state, progress, 4, {Reward(id + "_reward")});
}

// A null part counts as inactive, so EXPECT_FALSE also passes for a part that does not exist; pair
// it with a check that the part is active at another moment.
bool Active(const engine::Component* part) { return part && part->gameObject().activeSelf(); }
bool Active(const engine::GameObject* part) { return part && part->activeSelf(); }

// The shipped template of the screen, with the services its rows read through the locator.
class DailiesScreenTest : public ::testing::Test {
 protected:
  DailiesScreenTest() {
    // Terms are stored under the "Dailys/" prefix plus the task id. "win_fights" is the one task
    // id with a term, so description checks use it.
    auto& en = localization->terms[DeviceLanguage::English];
    en["Dailys/win_fights"] = "Win {GV} fights";
    en["Main/claim"] = "Claim";
    en["Main/claimed"] = "Claimed";
    container.Bind<ILocalization>().FromInstance(localization);
    container.BindInterfacesTo<DailyLocalizationProvider>().AsSingle();
    container.Bind<IRewardContainerRenderer>().FromInstance(std::make_shared<NamedRewards>());
    container.Bind<ITimeProvider>().FromInstance(std::make_shared<SecondsTimer>());
    container.Bind<IDailiesHud>().FromInstance(hud);
    locator = std::make_shared<ServiceLocator>(container);
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
    // The locator and the config in use must exist by now, because the new screen's parts read
    // them. The frame afterwards lets the screen start before a test opens it.
    root = &engine::Instantiate(DailiesScreenViews::MakeScreen());
    screen = root->GetComponent<DailiesScreenView>();
    h.RunFrames(1);
  }
  ~DailiesScreenTest() override {
    // The screen goes first, while the services it may still reach are alive; the locator then
    // goes before the container it was made from.
    engine::Object::DestroyImmediate(root);
    GameConfigSO::inUse = nullptr;
    locator.reset();
    container.Dispose();
  }
  // The tasks must be in place before Open, since the counter is worked out at that moment. The
  // frames that follow give the rows time to be drawn.
  void OpenWith(std::vector<DailyRef> common) {
    dailies->common = std::move(common);
    screen->Open();
    h.RunFrames(2);
  }
  DailyDrawerView& Row(std::size_t i) { return *screen->dailyDrawers().at(i); }

  testing_support::Harness h;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<StateHud> hud = std::make_shared<StateHud>();
  engine::di::Container container;
  std::shared_ptr<ServiceLocator> locator;
  std::unique_ptr<ScreenDailies> dailies = std::make_unique<ScreenDailies>();
  engine::GameObject* root = nullptr;
  DailiesScreenView* screen = nullptr;
};

// One progress value per task. The name becomes the test's suffix, so it has to be a unique
// identifier.
struct CounterCase {
  const char* name;
  std::vector<float> progress;
  const char* counter;
  bool groupShown;
};

class DailiesCounterTest : public DailiesScreenTest, public ::testing::WithParamInterface<CounterCase> {};

// The counter is out of the tasks drawn, so it never reads more done than there are.
TEST_P(DailiesCounterTest, CountsTheDoneTasksOutOfTheTasksDrawnAndShowsTheGroupOnceAllAreDone) {
  // Every task is Active, so the count rests on progress and not on state: 1, 0.5 and 1 give
  // "2/3".
  std::vector<DailyRef> tasks;
  for (std::size_t i = 0; i < GetParam().progress.size(); ++i)
    tasks.push_back(Task("t" + std::to_string(i), EDailyState::Active, GetParam().progress[i]));
  OpenWith(tasks);
  EXPECT_EQ(screen->progressText->text(), GetParam().counter);
  EXPECT_EQ(Active(screen->completeGroup.get()), GetParam().groupShown);
  EXPECT_EQ(screen->dailyDrawers().size(), tasks.size());
}

// A progress of 1.5 counts as one done task, not more. With no tasks "0/0" is shown and the group
// stays hidden, although zero of zero could pass for all done.
INSTANTIATE_TEST_SUITE_P(Counts, DailiesCounterTest,
                         ::testing::Values(CounterCase{"TwoOfThree", {1, 0.5f, 1}, "2/3", false},
                                           CounterCase{"AllThree", {1, 1, 1.5f}, "3/3", true},
                                           CounterCase{"FourOfFive", {1, 1, 1, 1, 0}, "4/5", false},
                                           CounterCase{"None", {}, "0/0", false}),
                         [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

TEST_F(DailiesScreenTest, ADoneTaskClaimsOnceAndItsRowRedrawsClaimedWhileAnOpenTaskCannotBeClaimed) {
  // Both rows share an id and so a description; state and progress alone make them differ.
  OpenWith({Task("win_fights", EDailyState::Completed, 1), Task("win_fights", EDailyState::Active, 0.25f)});
  DailyDrawerView& done = Row(0);
  EXPECT_TRUE(done._rewardButton->interactable());
  EXPECT_EQ(done.rewardLabel->text(), "Claim");
  EXPECT_EQ(done.descText->text(), "Win 4 fights");
  EXPECT_EQ(done.rewardsText->text(), "win_fights_reward");
  EXPECT_FLOAT_EQ(done.progressImage->fillAmount(), 1.0f);
  EXPECT_FALSE(Active(done.completeIcon.get()));
  DailyDrawerView& open = Row(1);
  EXPECT_FALSE(open._rewardButton->interactable());
  EXPECT_EQ(open.rewardLabel->text(), "Claim");
  EXPECT_FLOAT_EQ(open.progressImage->fillAmount(), 0.25f);

  // No frame runs between the click and the checks, so the row has to redraw within the click
  // itself.
  done._rewardButton->onClick.Invoke();
  EXPECT_EQ(dailies->claims, 1);
  EXPECT_EQ(done.rewardLabel->text(), "Claimed");
  EXPECT_TRUE(Active(done.completeIcon.get()));
  EXPECT_FALSE(Active(done._rewardButton.get()));
  EXPECT_FALSE(Active(done._rewardPanel.get()));
  EXPECT_EQ(screen->progressText->text(), "1/2") << "the counter shows the moment of opening";
}

TEST_F(DailiesScreenTest, TheCountdownNeverGoesBelowZeroAndTheHudIsInItsTileStateWhileOpen) {
  dailies->left = engine::TimeSpan::FromSeconds(90);
  OpenWith({Task("a", EDailyState::Active, 0)});
  EXPECT_EQ(screen->remainingTimeText->text(), "90s");
  // The time changes while the screen is open, and one frame is enough for the countdown to follow
  // it.
  dailies->left = engine::TimeSpan::FromSeconds(-30);
  h.RunFrames(1);
  EXPECT_EQ(screen->remainingTimeText->text(), "0s") << "an overdue reset shows zero";
  screen->Show(false);
  // Exactly two entries: one on opening and one on closing, with none added by the frames between.
  EXPECT_EQ(hud->states, (std::vector<EGameUIState>{EGameUIState::Tile, EGameUIState::Vovurido}));
}

TEST_F(DailiesScreenTest, TesterBuildsShowTheTaskIdUnderItsDescription) {
  // Set after the screen was built but before it opens, so the flag has to be read when a row is
  // drawn.
  GameConfigSO::inUse->IAmTester = true;
  OpenWith({Task("win_fights", EDailyState::Active, 0)});
  EXPECT_EQ(Row(0).descText->text(), "Win 4 fights\nID: win_fights");
}

TEST_F(DailiesScreenTest, ASecondOpeningRebuildsTheRows) {
  OpenWith({Task("a", EDailyState::Active, 0), Task("b", EDailyState::Active, 0)});
  OpenWith({Task("c", EDailyState::Active, 1)});
  // Gives the old rows a frame to go. The drawer list and the container's children are both
  // counted, because a leftover row object would show only among the children.
  h.RunFrames(1);
  ASSERT_EQ(screen->dailyDrawers().size(), 1u);
  EXPECT_EQ(Row(0).Shown()->info.DailyID, "c");
  EXPECT_EQ(screen->dailyDrawerContainerT->childCount(), 1);
}

}  // namespace dailies_screen_tests
