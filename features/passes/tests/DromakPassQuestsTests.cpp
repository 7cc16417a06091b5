/*
 * Checks the quests tab of the pass and the small object through which the pass reads its quests.
 * A fake daily manager registers itself as the current one, and the panel builds its rows from it
 * on Show, on RefreshQuests and on each announced update. Rows find their text, reward, popup and
 * timer services through the service locator, so the fixture sets that up before it creates the
 * panel. Claiming runs from a row's button to the manager, which opens the reward popup and has
 * the rows rebuilt; the experience particles start once the popup has closed. Replaced rows live
 * on until the end of the frame, so tests run a frame before they look at the column.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/IRewardContainerRenderer.h"
#include "economy/presentation/IRewardPopupController.h"
#include "engine/camera/Screen.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/DromakPassDailyQuests.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassQuestDrawerView.h"
#include "features/passes/dromakpass/ui/DromakPassQuestViews.h"
#include "features/passes/dromakpass/ui/DromakPassQuestsPanelView.h"
#include "goals/DailyLocalizationProvider.h"
#include "goals/IDailyManager.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/FixedDailyTask.h"
#include "tests/support/Harness.h"
#include "ui/UINodes.h"
#include "ui/particles/UIParticles.h"

namespace dromak_pass_quests_tests {

// The pass quests of each period as a test sets them. A claim marks the quest claimed, opens the reward popup
// and announces the change, as the game's manager does, so the panel rebuilds its rows at once.
class TestDailies final : public IDailyManager {
 public:
  // Registers this object as the current manager, which is how the panel and the pass find it;
  // nothing is passed to them. Destroying it leaves them without one until another is made.
  TestDailies() { MakeCurrent(); }
  void Init() override {}
  // A period that was not set reads as an empty list, and looking it up adds no entry to the map.
  std::vector<DailyRef> GetDailies(EDailyType type) const override {
    const auto found = quests.find(type);
    return found == quests.end() ? std::vector<DailyRef>() : found->second;
  }
  engine::TimeSpan GetTimeRemaining(EDailyType type) const override {
    const auto found = left.find(type);
    return found == left.end() ? engine::TimeSpan() : found->second;
  }
  // Goes by the state alone: an active quest whose progress is full does not count, nor does one
  // already claimed.
  bool HasUnclaimedDailies() const override {
    for (const auto& [type, list] : quests)
      for (const auto& quest : list)
        if (quest->state == EDailyState::Completed) return true;
    return false;
  }
  // The order matters: the state is changed and the popup opened before the update is announced,
  // because the announcement rebuilds the rows at once and they read both. The row whose button
  // led here is replaced during that call.
  void ClaimRewards(const DailyRef& daily) override {
    claimed.push_back(daily->info.DailyID);
    daily->state = EDailyState::Claimed;
    // Null in a manager made without the fixture, which then has no popup to open.
    if (popupOpened) *popupOpened = true;
    OnDailiesUpdated();
  }
  // Records the quest and announces nothing, so the rows are not rebuilt and a test's reference to
  // a row stays good.
  void UpdateDaily(const DailyRef& daily) override { updated.push_back(daily->info.DailyID); }

  std::map<EDailyType, std::vector<DailyRef>> quests;
  std::map<EDailyType, engine::TimeSpan> left;
  std::vector<std::string> claimed;
  std::vector<std::string> updated;
  // The same flag that the fake popup reads, so a claim opens that popup and a test closes it by
  // setting the flag to false.
  std::shared_ptr<bool> popupOpened;
};

// Its state is the shared flag alone: the Show calls finish at once and do not open it.
class OpenPopup final : public IRewardPopupController {
 public:
  bool IsPopupOpened() const override { return *opened; }
  bool IsShowInProgress() const override { return *opened; }
  bool HasCompletedShowCycle() const override { return false; }
  engine::Task<> Show(RewardNodeList) override { return engine::CompletedTask(); }
  engine::Task<> Show(RewardNodePtr) override { return engine::CompletedTask(); }
  engine::Task<> Show(std::optional<RewardContainerList>) override { return engine::CompletedTask(); }
  engine::Task<> Show(RewardContainerPtr) override { return engine::CompletedTask(); }
  std::shared_ptr<bool> opened = std::make_shared<bool>(false);
};

// Writes the rewards as "<id> <max>" joined by commas.
class IdRenderer final : public IRewardContainerRenderer {
 public:
  engine::Task<std::string> RewardToString(std::optional<RewardContainerList> rewards) override {
    std::string text;
    // No rewards at all reads as an empty list and gives an empty text. Only the upper count is
    // written, so a reward of 20 to 200 appears as "bp_small 200".
    for (const auto& reward : rewards.value_or(RewardContainerList()))
      text += (text.empty() ? "" : ", ") + reward->Id + " " + std::to_string(reward->CountMax);
    return engine::Task<std::string>::FromResult(text);
  }
};

// Writes a timer as its whole seconds.
class SecondsClock final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string&, engine::DateTime, engine::TimeSpan) override {}
  // Assigns and returns in one step: the event is reported as neither loaded nor expired.
  bool TryLoadEvent(const std::string&, bool& isExpired) override { return isExpired = false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override { return {}; }
  bool IsExpired(const std::string&) const override { return false; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  std::string FormatTimerString(engine::TimeSpan duration) const override {
    // The cast drops the fraction, so 89.9 seconds reads as "89s".
    return std::to_string(static_cast<long long>(duration.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float seconds) const override {
    return std::to_string(static_cast<int>(seconds)) + "s";
  }
};

// The two counts are set apart so that a test can tell which end of the range the code under test
// used.
RewardContainer Reward(const std::string& id, EItemType type, int min, int max) {
  RewardContainer reward;
  reward.Id = id;
  reward.ItemType = type;
  reward.CountMin = min;
  reward.CountMax = max;
  return reward;
}

// Progress is a share of the goal, not a count: 0.4 with a goal of 5 stands for 2 done. Unless a
// test says otherwise the quest pays pass experience, from 20 to 200.
DailyRef Quest(const std::string& id, EDailyState state, float progress, int goal,
               std::vector<RewardContainer> rewards = {Reward("bp_small", EItemType::BPexp, 20, 200)}) {
  return FixedDailyTask(id, state, progress, goal, std::move(rewards));
}

// A missing part counts as not shown. It reads the part's own switch and not those of its parents,
// so a part under a hidden parent can still count as shown.
bool Shown(const engine::Component* part) {
  return part && part->gameObject().activeSelf();
}

// The quests tab as the pass screen hosts it: the shipped panel template on a 1080 by 1000 screen, the pass
// panel's score beside it, the overlay's particles, and the services the rows read through the locator.
class QuestsPanelTest : public ::testing::Test {
 protected:
  QuestsPanelTest() : h(0.05) {
    // Set for the whole process, so the destructor resets it for the tests that follow.
    engine::Screen::SetSize(1080, 1000);
    auto& en = localization->terms[DeviceLanguage::English];
    // The mark in braces is filled with the quest's goal, which makes "Win 5 fights" for a goal of
    // 5.
    en["Dailys/win_fights"] = "Win {GV} fights";
    en["Main/claim"] = "Claim";
    en["Main/claimed"] = "Claimed";
    container.Bind<ILocalization>().FromInstance(localization);
    container.BindInterfacesTo<DailyLocalizationProvider>().AsSingle();
    container.Bind<IRewardContainerRenderer>().FromInstance(std::make_shared<IdRenderer>());
    container.Bind<IRewardPopupController>().FromInstance(popup);
    container.Bind<ITimeProvider>().FromInstance(std::make_shared<SecondsClock>());
    // Made before the panel, because the rows look their services up here and not through their
    // constructors.
    locator = std::make_shared<ServiceLocator>(container);
    dailies->popupOpened = popup->opened;
    // Also global state. Testers' extras on a row depend on it, and the destructor clears it
    // again.
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();

    canvas = &engine::GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->rectTransform()->SetSizeDelta({1080, 1000});
    auto& pass = ui_nodes::Node("PassPanel", *canvas->rectTransform(), {0.5f, 1}, {0, -40}, {1000, 60});
    passPanel = &pass.gameObject().AddComponent<DromakPassPanelView>();
    auto& score = ui_nodes::Node("Score", pass, {0.5f, 0.5f}, {200, 0}, {400, 40});
    passPanel->_progressSlider = &score.gameObject().AddComponent<engine::ui::Slider>();
    auto& layer = ui_nodes::Stretch("UIParticles", *canvas->rectTransform());
    particles = &layer.gameObject().AddComponent<UIParticles>();
    particles->containerT = &layer;
    // For pass experience: one particle per 20, plus a base drawn from 3 up to but not including
    // 6. A reward of 200 gives 10 and 3 to 5 more, so 13 to 15.
    particles->currencyConfigs = {{EItemType::BPexp, {20, 3, 6}}};
    particles->Init();
    panel = engine::Instantiate(DromakPassQuestViews::MakeQuestsPanel(), &canvas->transform())
                .GetComponent<DromakPassQuestsPanelView>();
    // Set on the instance, since the shared template cannot point at a panel of this scene.
    panel->_passPanel = passPanel;
  }
  // The canvas goes first, while the locator, the configuration and the manager still exist for
  // views that use them as they are torn down. The locator is dropped before the container it was
  // built on.
  ~QuestsPanelTest() override {
    engine::Object::DestroyImmediate(canvas);
    GameConfigSO::inUse = nullptr;
    locator.reset();
    container.Dispose();
    engine::Screen::Reset();
  }

  // The rows of every section in their order under the content.
  std::vector<std::string> ColumnOrder() const {
    std::vector<std::string> names;
    engine::Transform& content = *panel->_scrollRect->content;
    for (int i = 0; i < content.childCount(); ++i) {
      engine::GameObject& child = content.GetChild(i).gameObject();
      // Skipping inactive children leaves out the header of an empty section, so the list reads as
      // the player sees the column.
      if (!child.activeSelf()) continue;
      const auto* row = child.GetComponent<DromakPassQuestDrawerView>();
      // Rows are listed by quest id and anything else, such as a header, by its object name.
      names.push_back(row ? row->Quest()->info.DailyID : child.name());
    }
    return names;
  }
  // Throws if there is no daily row. The reference is good only until the next rebuild, so it has
  // to be fetched again after a refresh.
  DromakPassQuestDrawerView& FirstDaily() { return *panel->DailyDrawers().at(0); }
  // Adds those waiting to start to those in flight, so the count does not depend on how far the
  // launch has got.
  int Particles() const { return particles->PendingCount() + particles->FlyingCount(); }

  testing_support::Harness h;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<OpenPopup> popup = std::make_shared<OpenPopup>();
  engine::di::Container container;
  std::shared_ptr<ServiceLocator> locator;
  // Held by pointer so that a test can destroy it and leave the panel with no current manager.
  std::unique_ptr<TestDailies> dailies = std::make_unique<TestDailies>();
  engine::GameObject* canvas = nullptr;
  DromakPassPanelView* passPanel = nullptr;
  UIParticles* particles = nullptr;
  DromakPassQuestsPanelView* panel = nullptr;
};

TEST_F(QuestsPanelTest, SectionsListTheirQuestsUnderTheirHeadersAndAnEmptySectionHidesItsHeader) {
  dailies->quests[EDailyType::Common] = {Quest("d1", EDailyState::Active, 0, 5),
                                         Quest("d2", EDailyState::Active, 0, 5)};
  dailies->quests[EDailyType::Seasonal] = {Quest("s1", EDailyState::Active, 0, 5)};
  // Builds the rows within the call, so the first order is checked without running a frame.
  panel->Show();
  EXPECT_EQ(ColumnOrder(), (std::vector<std::string>{"DailyHeader", "d1", "d2", "SeasonalHeader", "s1"}));
  EXPECT_FALSE(panel->_weeklyHeader->activeSelf());
  EXPECT_TRUE(panel->WeeklyDrawers().empty());

  // Every change of the quests rebuilds the rows; the old ones go at the end of the frame.
  dailies->quests[EDailyType::Common] = {Quest("d3", EDailyState::Active, 0, 5)};
  dailies->quests[EDailyType::Weekly] = {Quest("w1", EDailyState::Active, 0, 5)};
  dailies->OnDailiesUpdated();
  // Without this frame the replaced rows would still be children of the content and would appear
  // in the list.
  h.RunFrames(1);
  EXPECT_EQ(ColumnOrder(),
            (std::vector<std::string>{"DailyHeader", "d3", "WeeklyHeader", "w1", "SeasonalHeader", "s1"}));

  // An inactive panel no longer follows the quests.
  panel->Hide();
  dailies->quests[EDailyType::Common].clear();
  // The list is now empty, but the hidden panel must ignore the announcement and keep the one row
  // it built for d3.
  dailies->OnDailiesUpdated();
  h.RunFrames(1);
  EXPECT_EQ(panel->DailyDrawers().size(), 1u);
}

TEST_F(QuestsPanelTest, WithoutADailyManagerThePanelShowsNothingAndHasNothingUnclaimed) {
  // Destroyed before Show, so the panel has to cope with no manager from its first build onward.
  dailies.reset();
  panel->Show();
  // Running on after Show gives repeated work, such as the timers, a chance to meet the missing
  // manager too.
  h.RunFrames(25);
  EXPECT_TRUE(panel->DailyDrawers().empty());
  EXPECT_FALSE(panel->HasUnclaimedDailies());
  EXPECT_TRUE(panel->_dailyTimerText->text().empty());
}

TEST_F(QuestsPanelTest, TimersShowTheDailyAndWeeklyResetsAndTickOnlyWhileThePanelIsActive) {
  dailies->left[EDailyType::Common] = engine::TimeSpan::FromSeconds(90);
  // A reset that is already past, as when the new quests have not arrived yet; the text must stop
  // at zero.
  dailies->left[EDailyType::Weekly] = engine::TimeSpan::FromSeconds(-5);
  panel->Show();
  EXPECT_EQ(panel->_dailyTimerText->text(), "90s");
  EXPECT_EQ(panel->_weeklyTimerText->text(), "0s") << "never below zero";
  dailies->left[EDailyType::Common] = engine::TimeSpan::FromSeconds(89);
  // A little over one second, enough for the timer text to be written once more.
  h.RunFor(1.1);
  EXPECT_EQ(panel->_dailyTimerText->text(), "89s");
  panel->Hide();
  dailies->left[EDailyType::Common] = engine::TimeSpan::FromSeconds(70);
  h.RunFor(2);
  // The manager now says 70, so the old text shows that ticking stopped with Hide.
  EXPECT_EQ(panel->_dailyTimerText->text(), "89s");
}

TEST_F(QuestsPanelTest, TheProgressTextRoundsTheCountHalfToEvenInSinglePrecisionWithinTheGoal) {
  struct Case {
    float progress;
    int goal;
    const char* text;
  };
  // Halves go to the even number: 0.5 of 5 is 2.5 and gives 2, 0.3 of 5 is 1.5 and gives 2, and
  // 0.5 of 1 gives 0. The product of 0.7f and 5 is exactly 3.5 in single precision and gives 4,
  // while in double precision it falls just short and would give 3. At 1.4 the count would be 7,
  // so the goal of 5 limits it.
  const Case cases[] = {
      {0.5f, 5, "2/5"}, {0.7f, 5, "4/5"}, {0.5f, 1, "0/1"}, {1.4f, 5, "5/5"}, {0.3f, 5, "2/5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    dailies->quests[EDailyType::Common] = {Quest("win_fights", EDailyState::Active, c.progress, c.goal)};
    panel->Show();
    EXPECT_EQ(FirstDaily()._progressText->text(), c.text);
    // Hiding ends the case, so the next Show builds its row from the new quest.
    panel->Hide();
  }
}

TEST_F(QuestsPanelTest, TheRowShowsItsPartsByState) {
  struct Case {
    const char* name;
    EDailyState state;
    float progress;
    bool progressText, bar, rewards, claim, completed;
    const char* caption;
  };
  // A claimed quest keeps just its completed mark, a running one shows count, bar and rewards, and
  // a finished one has the claim button in place of the bar. The caption is checked even where the
  // button is hidden, since the row writes it in every state.
  const Case cases[] = {
      {"claimed", EDailyState::Claimed, 1, false, false, false, false, true, "Claimed"},
      {"running", EDailyState::Active, 0.4f, true, true, true, false, false, "Claim"},
      {"done", EDailyState::Completed, 1, true, false, true, true, false, "Claim"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dailies->quests[EDailyType::Common] = {Quest("win_fights", c.state, c.progress, 5)};
    panel->Show();
    // Lets the row of the case before go, so the checks run on a settled column.
    h.RunFrames(1);
    DromakPassQuestDrawerView& row = FirstDaily();
    EXPECT_EQ(Shown(row._progressText.get()), c.progressText);
    EXPECT_EQ(Shown(row._progressFillImage.get()), c.bar);
    EXPECT_EQ(row._rewardPanel->activeSelf(), c.rewards);
    EXPECT_EQ(Shown(row._claimButton.get()), c.claim);
    EXPECT_EQ(row._completedGroup->activeSelf(), c.completed);
    EXPECT_EQ(row._claimButtonText->text(), c.caption);
    EXPECT_EQ(row._descriptionText->text(), "Win 5 fights");
    // The upper end of the reward's range, which is 20 to 200.
    EXPECT_EQ(row._rewardsText->text(), "bp_small 200");
    EXPECT_EQ(row.IsCompletedUnclaimed(), c.state == EDailyState::Completed);
    panel->Hide();
  }
}

TEST_F(QuestsPanelTest,
       OnlyACompletedQuestIsClaimedAndItsPassExperienceFliesAfterThePopupEvenWithItsRowGone) {
  // Done by progress but not yet completed by its tracker: the claim button shows and claims nothing.
  dailies->quests[EDailyType::Common] = {Quest("early", EDailyState::Active, 1, 5)};
  panel->Show();
  ASSERT_TRUE(Shown(FirstDaily()._claimButton.get()));
  FirstDaily()._claimButton->onClick.Invoke();
  // A few frames with the popup closed, so that a flight started by mistake would be seen.
  h.RunFrames(3);
  EXPECT_TRUE(dailies->claimed.empty());
  EXPECT_EQ(Particles(), 0);

  dailies->quests[EDailyType::Common] = {
      Quest("done", EDailyState::Completed, 1, 5,
            {Reward("cash", EItemType::RUB, 100, 100), Reward("bp_small", EItemType::BPexp, 20, 200)})};
  // Rebuilds the rows directly. Setting the manager's list announces nothing, so the old row would
  // otherwise stay.
  panel->RefreshQuests();
  // A checked reference that turns false once the row is destroyed. A plain C++ reference would
  // dangle after the claim.
  const engine::Ref<DromakPassQuestDrawerView> row = &FirstDaily();
  // The claim runs within this call: the manager records it, opens the popup and has the rows
  // rebuilt, so the row that was pressed is already being replaced when the call returns.
  row->_claimButton->onClick.Invoke();
  EXPECT_EQ(dailies->claimed, std::vector<std::string>{"done"});
  h.RunFrames(1);
  EXPECT_FALSE(row) << "the claim's refresh replaced the row";
  h.RunFrames(10);
  EXPECT_EQ(Particles(), 0) << "nothing flies while the reward popup is open";
  *popup->opened = false;
  h.RunFrames(2);
  // 200 experience at 20 a particle and a base of 3 to 5: the reward's most, not its least.
  EXPECT_GE(Particles(), 13);
  EXPECT_LE(Particles(), 15);
}

TEST_F(QuestsPanelTest, AQuestPayingNoPassExperienceFliesNothing) {
  dailies->quests[EDailyType::Common] = {
      Quest("cash_only", EDailyState::Completed, 1, 5, {Reward("cash", EItemType::RUB, 100, 100)})};
  panel->Show();
  // The claim opens the popup and the next line closes it, so a wait for the popup cannot be the
  // reason why nothing flies.
  FirstDaily()._claimButton->onClick.Invoke();
  *popup->opened = false;
  h.RunFrames(5);
  EXPECT_EQ(dailies->claimed, std::vector<std::string>{"cash_only"});
  EXPECT_EQ(Particles(), 0);
}

TEST_F(QuestsPanelTest, TestersAloneGetTheQuestIdAndTheCompleteButtonWhichCompletesTheQuest) {
  for (const bool tester : {false, true}) {
    SCOPED_TRACE(tester ? "tester" : "player");
    // Set before Show, because the row is built there with or without the tester's parts.
    GameConfigSO::inUse->IAmTester = tester;
    dailies->updated.clear();
    dailies->quests[EDailyType::Common] = {Quest("win_fights", EDailyState::Active, 0.2f, 5)};
    panel->Show();
    // Stays valid through the button press below, since the fake manager's update does not rebuild
    // the rows.
    DromakPassQuestDrawerView& row = FirstDaily();
    EXPECT_EQ(Shown(row._cheatCompleteButton.get()), tester);
    EXPECT_EQ(row._descriptionText->text(), tester ? "Win 5 fights\nID: win_fights" : "Win 5 fights");
    if (tester) {
      row._cheatCompleteButton->onClick.Invoke();
      EXPECT_TRUE(row.Quest()->IsCompletedByCheat);
      EXPECT_EQ(dailies->updated, std::vector<std::string>{"win_fights"});
      EXPECT_TRUE(Shown(row._claimButton.get())) << "a quest completed by cheat counts its goal";
      // The progress is still 0.2, which would read 1/5. The cheat mark makes the same row show
      // the full goal at once.
      EXPECT_EQ(row._progressText->text(), "5/5");
    }
    panel->Hide();
  }
}

TEST_F(QuestsPanelTest, TheScrollCentresTheFirstCompletedQuestDailyFirstAndStaysWhenEverythingFits) {
  // The target is d5, the last daily row. The claimed d2 must be passed over, and the completed w1
  // must lose to it because daily quests are searched first.
  dailies->quests[EDailyType::Common] = {
      Quest("d1", EDailyState::Active, 0, 5), Quest("d2", EDailyState::Claimed, 1, 5),
      Quest("d3", EDailyState::Active, 0, 5), Quest("d4", EDailyState::Active, 0, 5),
      Quest("d5", EDailyState::Completed, 1, 5)};
  dailies->quests[EDailyType::Weekly] = {Quest("w1", EDailyState::Completed, 1, 5),
                                         Quest("w2", EDailyState::Active, 0, 5),
                                         Quest("w3", EDailyState::Active, 0, 5)};
  panel->Show();
  // Gives the layout a frame to place the new rows before the scroll works out its target.
  h.RunFrames(1);
  panel->ScrollToFirstCompletedQuest();
  // Time for the scroll to come to rest before the positions are compared.
  h.RunFor(0.6);
  engine::RectTransform& viewport = *panel->_scrollRect->viewport;
  // Turned into world space, since the row's position below is a world position too.
  const engine::Vector3 viewportCentre =
      viewport.TransformPoint({viewport.rect().center().x, viewport.rect().center().y, 0});
  engine::RectTransform& target = *panel->DailyDrawers()[4]->Rect();
  EXPECT_NEAR(target.position().y, viewportCentre.y, 1.0f)
      << "the fifth daily row sits in the middle of the view";

  dailies->quests[EDailyType::Common] = {Quest("d1", EDailyState::Completed, 1, 5)};
  // With a single daily row left the content is shorter than the view, so there is nothing to
  // scroll even though the quest is completed.
  dailies->quests.erase(EDailyType::Weekly);
  panel->RefreshQuests();
  // The shorter content settles back at the top first.
  h.RunFor(1);
  const engine::Vector2 before = panel->_scrollRect->content->anchoredPosition();
  panel->ScrollToFirstCompletedQuest();
  h.RunFor(0.6);
  // Compared exactly, as no movement at all is expected.
  EXPECT_EQ(panel->_scrollRect->content->anchoredPosition(), before) << "content that fits is not scrolled";
}

// The pass's view of the quests follows whichever daily manager is current, including one made after it
// and one replacing it, and forwards that manager's updates only.
TEST(DromakPassDailyQuestsTest, FollowsTheCurrentManagerAndForwardsItsUpdates) {
  DromakPassDailyQuests quests;
  int raised = 0;
  // Subscribed once, before any manager exists. Both managers below must reach this same listener
  // without a new subscription.
  quests.OnQuestsUpdated().Subscribe([&] { ++raised; });
  EXPECT_FALSE(quests.Exists());
  EXPECT_FALSE(quests.HasUnclaimedQuests());
  {
    TestDailies first;
    first.quests[EDailyType::Common] = {Quest("d1", EDailyState::Active, 1, 3)};
    EXPECT_TRUE(quests.Exists());
    // Full progress is not enough here either: the quest counts as unclaimed only after its state
    // turns to completed.
    EXPECT_FALSE(quests.HasUnclaimedQuests());
    first.quests[EDailyType::Common] = {Quest("d1", EDailyState::Completed, 3, 3)};
    EXPECT_TRUE(quests.HasUnclaimedQuests());
    first.OnDailiesUpdated();
    EXPECT_EQ(raised, 1);
  }
  EXPECT_FALSE(quests.Exists()) << "a manager that is gone is no longer read";
  EXPECT_FALSE(quests.HasUnclaimedQuests());
  // Becomes current just by being made, which replaces the manager that is gone.
  TestDailies second;
  EXPECT_TRUE(quests.Exists());
  second.OnDailiesUpdated();
  // One update from each manager makes two; a count of one would mean that the second manager was
  // not followed.
  EXPECT_EQ(raised, 2) << "the manager made later is followed";
}

}  // namespace dromak_pass_quests_tests
