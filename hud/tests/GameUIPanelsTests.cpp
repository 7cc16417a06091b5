/*
 * Tests the parts of GameUI that draw panels from other managers: the quest list, the lap event
 * counters, the home and gang screens and the daily timer. The fixture builds a bare HUD from game
 * objects, and Start hands it a few fakes and null for the rest. Quest, event and daily managers
 * are not passed in; they are made and destroyed around the calls, and the HUD has to find the
 * current one or cope with none. Tests then call a Draw method, or let time pass for the timer,
 * and read the HUD's fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/GameEventManager.h"
#include "board/events/EventData.h"
#include "board/events/GameEventInfoData.h"
#include "board/events/GameEventSO.h"
#include "core/ITimeProvider.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/IHomeController.h"
#include "goals/IDailyManager.h"
#include "goals/quests/QuestManager.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "tests/support/Harness.h"
#include "tests/support/GangScreenControllerStub.h"
#include "ui/IGangScreenController.h"
#include "ui/ReadinessSource.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

namespace game_ui_panels_tests {

using S = GameUI::EGameUIState;

// A lap event of no kind: only its row's impact counts here.
class PlainEvent final : public GameEventKind<PlainEvent> {};

// One list answers for all districts and for a single one. It is a member because the getters
// return references to it, which have to stay valid after the call.
class FakeCompleted final : public IDistrictsCompletedDataController {
 public:
  std::vector<std::string> done;

  void SubscribeOnEvents(std::int32_t) override {}
  void UnSubscribeFromEvents(std::int32_t) override {}
  bool ContainsData(std::int32_t) override { return true; }
  void CreateData(std::int32_t) override {}
  const std::vector<std::string>& GetCompletedQuestsSum() override { return done; }
  const std::vector<std::string>& GetCompletedQuests(std::int32_t) override { return done; }
  std::vector<std::string> GetCompletedAchievementsSum() override { return {}; }
  const std::vector<std::string>& GetCompletedAchievements(std::int32_t) override { return done; }
};

// The home screen and the gang screen, each a readiness source the test switches.
class FakeHome final : public IHomeController, public IReadinessSource {
 public:
  // Tests switch this without raising the changed event, so the HUD has to read it at the moment
  // it is asked to open the screen.
  bool ready = false;
  int shows = 0;
  engine::Event<> changed;

  engine::Task<> ShowAsync() override {
    // Counted in the task's body, not when it is awaited, so a test can read it as soon as
    // DrawHome returns.
    ++shows;
    co_return;
  }
  void Hide() override {}
  void Draw() override {}
  void StartTutorial(std::function<void()>) override {}
  void SetInteractable(bool) override {}
  void ShowDrawers(bool) override {}
  void OpenFurniture(const FurnitureWindowData&) override {}
  bool IsReady() const override { return ready; }
  engine::Event<>& OnReadyChanged() override { return changed; }
};

class FakeGang final : public testing_support::GangScreenControllerStub, public IReadinessSource {
 public:
  bool ready = false;
  // Keeps the argument of each call, so a single comparison covers both how often the screen was
  // asked for and whether it was to be shown.
  std::vector<bool> shows;
  engine::Event<> changed;

  bool IsGangVisible() const override { return false; }
  engine::Task<> ShowGangAsync(bool show) override {
    shows.push_back(show);
    co_return;
  }
  void HideGang() override {}
  void HideDromak() override {}
  bool IsDromakVisible() const override { return false; }
  bool IsReady() const override { return ready; }
  engine::Event<>& OnReadyChanged() override { return changed; }
};

class FakeDailies final : public IDailyManager {
 public:
  // Makes this object the current daily manager as soon as it exists. A test can therefore bring
  // in dailies after the HUD has started, just by constructing one.
  FakeDailies() { MakeCurrent(); }
  engine::TimeSpan left = engine::TimeSpan::FromSeconds(90);
  void Init() override {}
  std::vector<DailyRef> GetDailies(EDailyType) const override { return {}; }
  // The same time is returned for every period, so changing one field is enough to change what the
  // timer shows.
  engine::TimeSpan GetTimeRemaining(EDailyType) const override { return left; }
  bool HasUnclaimedDailies() const override { return false; }
  void ClaimRewards(const DailyRef&) override {}
  void UpdateDaily(const DailyRef&) override {}
};

// Writes a timer as its whole seconds.
class SecondsTimer final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string&, engine::DateTime, engine::TimeSpan) override {}
  bool TryLoadEvent(const std::string&, bool&) override { return false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override { return {}; }
  bool IsExpired(const std::string&) const override { return true; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  std::string FormatTimerString(engine::TimeSpan duration) const override {
    // The cast drops fractions, which gives a short text that is easy to compare: 90 seconds
    // become 90s.
    return std::to_string(static_cast<int>(duration.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float seconds) const override { return std::to_string(static_cast<int>(seconds)) + "s"; }
};

// A HUD with a quest list (a container and a hidden drawer template), the lap-event texts and the daily
// timer, given the fakes at injection and Init.
class PanelsTest : public ::testing::Test {
 protected:
  PanelsTest() {
    hud = &engine::GameObject::Create("hud").AddComponent<GameUI>();
    hud->questContainer = &engine::GameObject::Create("Quests", &hud->transform()).transform();
    // The template hangs under the HUD and not in the quest container, so the container's child
    // count covers drawn quests only. It is hidden, which means each copy has to be activated
    // before it can be seen.
    auto& drawer = engine::GameObject::Create("QuestDrawer", &hud->transform());
    hud->questDrawerTemplate = &drawer.AddComponent<QuestDrawerView>();
    drawer.SetActive(false);
    for (auto* text : {&hud->goodText, &hud->badText, &hud->dailyTimer})
      *text = &engine::GameObject::Create("Text", &hud->transform()).AddComponent<engine::ui::Text>();
  }
  // The body of a destructor runs before the members are destroyed, so the HUD lets go of its
  // subscriptions while the harness and the fakes still exist.
  ~PanelsTest() override { hud->Dispose(); }

  // Kept out of the constructor so that a test can set up quests or events before the HUD starts.
  // Construct has to come first, since Init works with what was injected. Only the gang, the
  // completed quests, the home and the timer formatter are real objects; the drawing code has to
  // manage without everything passed as null.
  void Start() {
    hud->Construct(nullptr, nullptr, nullptr, gang, nullptr, nullptr, nullptr, nullptr, home, nullptr, nullptr, nullptr,
                   nullptr, completed, nullptr, nullptr, timer, nullptr, nullptr, nullptr, nullptr);
    hud->Init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  // A fresh manager listing these quests in these states.
  void SetQuests(const std::vector<std::pair<std::string, EQuestState>>& quests) {
    // The old manager goes first, so there are never two for the HUD to choose from.
    DropQuestManager();
    auto& object = engine::GameObject::Create("QuestManager");
    auto* manager = &object.AddComponent<QuestManager>();
    // Held through a Ref so that DropQuestManager can tell whether there is still an object to
    // destroy.
    manager_ = engine::Ref<engine::GameObject>(&object);
    manager->Init();
    for (const auto& [id, state] : quests) {
      // Each call makes new Quest objects, even for ids used before. A HUD that compared quests by
      // address and not by id would therefore rebuild its list every time.
      auto quest = std::make_shared<Quest>();
      quest->Init(std::make_shared<QuestInfoData>(id, "0", EventTrackerInfo{}, EventTrackerInfo{}, "", "",
                                                  EQuestShortDescType::LocalizedText, "", "", std::nullopt, ""));
      // Set before the quest is added, so the manager receives it already in the state the test
      // asks for.
      quest->SetState(state);
      manager->AddQuest(quest);
    }
  }
  void DropQuestManager() {
    // Immediate, because the tests draw again without running a frame in between, and a delayed
    // destruction would leave the old manager to be found. The check lets the first SetQuests of a
    // test pass through here with nothing to drop.
    if (manager_) engine::Object::DestroyImmediate(manager_.get());
    manager_ = {};
  }
  std::vector<std::string> DrawnIds() const {
    std::vector<std::string> ids;
    // A drawer that has been destroyed shows up as a marker and not as a null access, so a failed
    // comparison still prints the whole list.
    for (const auto& drawer : hud->questDrawers) ids.push_back(drawer ? drawer->QuestId() : "<gone>");
    return ids;
  }

  testing_support::Harness harness{0.05};
  GameUI* hud = nullptr;
  engine::Ref<engine::GameObject> manager_;
  std::shared_ptr<FakeCompleted> completed = std::make_shared<FakeCompleted>();
  std::shared_ptr<FakeHome> home = std::make_shared<FakeHome>();
  std::shared_ptr<FakeGang> gang = std::make_shared<FakeGang>();
  std::shared_ptr<SecondsTimer> timer = std::make_shared<SecondsTimer>();
};

TEST_F(PanelsTest, OnlyActiveAndCompletedQuestsNotDoneInAnyDistrictGetADrawerInTheManagersOrder) {
  completed->done = {"q_done"};
  // Of the six, the three in the states Started, Triggered and None drop out by state. The quest
  // q_done is Completed but also in the list of finished ones, so it goes too, which leaves q_a
  // and q_b.
  SetQuests({{"q_a", EQuestState::Active},
             {"q_started", EQuestState::Started},
             {"q_done", EQuestState::Completed},
             {"q_b", EQuestState::Completed},
             {"q_triggered", EQuestState::Triggered},
             {"q_none", EQuestState::None}});
  Start();
  hud->DrawQuests();
  EXPECT_EQ(DrawnIds(), (std::vector<std::string>{"q_a", "q_b"}));
  for (const auto& drawer : hud->questDrawers) {
    EXPECT_EQ(drawer->transform().parent(), hud->questContainer.get());
    // The template is hidden, so this fails if a copy is left as it was made.
    EXPECT_TRUE(drawer->gameObject().activeSelf());
  }
  EXPECT_EQ(hud->FindQuestDrawer("q_b"), hud->questDrawers[1].get());
  // A quest the manager knows but the HUD did not draw has no drawer to find.
  EXPECT_EQ(hud->FindQuestDrawer("q_started"), nullptr);
}

TEST_F(PanelsTest, UnchangedQuestsKeepTheirDrawersAndAnyChangeOfCountIdOrOrderRebuildsThem) {
  SetQuests({{"q_a", EQuestState::Active}, {"q_b", EQuestState::Active}});
  Start();
  hud->DrawQuests();
  // Copies the references, not the drawers, so later comparisons show whether the HUD kept the
  // same objects.
  const std::vector<engine::Ref<QuestDrawerView>> first = hud->questDrawers;
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, EQuestState>> quests;
    bool rebuilt;
  };
  const Case cases[] = {
      {"the same ids, one now completed", {{"q_a", EQuestState::Active}, {"q_b", EQuestState::Completed}}, false},
      {"another order", {{"q_b", EQuestState::Active}, {"q_a", EQuestState::Active}}, true},
      {"another id", {{"q_b", EQuestState::Active}, {"q_c", EQuestState::Active}}, true},
      {"one more", {{"q_b", EQuestState::Active}, {"q_c", EQuestState::Active}, {"q_d", EQuestState::Active}}, true},
  };
  // Each case is compared with the drawers of the one before it, so the order of the cases is part
  // of the test.
  std::vector<engine::Ref<QuestDrawerView>> last = first;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetQuests(c.quests);
    hud->DrawQuests();
    ASSERT_EQ(hud->questDrawers.size(), c.quests.size());
    for (std::size_t i = 0; i < c.quests.size(); ++i) EXPECT_EQ(hud->questDrawers[i]->QuestId(), c.quests[i].first);
    // In the last two cases q_b is first both before and after, and its drawer still has to be a
    // new one: a difference anywhere replaces the whole list, not only the places that changed.
    EXPECT_EQ(hud->questDrawers[0].get() != last[0].get(), c.rebuilt);
    if (c.rebuilt) {
      // Checked before any frame runs: the old drawer has to leave the container at once, or it
      // would sit in the list beside its replacement until it is destroyed.
      EXPECT_FALSE(last[0]->transform().parent()) << "the old drawers leave the list";
    }
    last = hud->questDrawers;
  }
}

TEST_F(PanelsTest, WithoutQuestsToShowOrWithoutAQuestManagerTheDrawersAreLeftAlone) {
  // No quest manager exists yet, so the first draw has to return without touching the container.
  Start();
  hud->DrawQuests();
  EXPECT_TRUE(hud->questDrawers.empty());
  EXPECT_EQ(hud->questContainer->childCount(), 0);

  SetQuests({{"q_a", EQuestState::Active}});
  hud->DrawQuests();
  ASSERT_EQ(hud->questDrawers.size(), 1u);
  QuestDrawerView* kept = hud->questDrawers[0].get();
  // This time the manager goes while a drawer is shown. Losing the source is not the same as
  // having no quests, so the list must stay and not be emptied.
  DropQuestManager();
  hud->DrawQuests();
  ASSERT_EQ(hud->questDrawers.size(), 1u);
  EXPECT_EQ(hud->questDrawers[0].get(), kept);
}

TEST_F(PanelsTest, TheLapEventCountersCountGoodAndBadEventsAndLeaveNeutralOnesOut) {
  auto& manager = engine::GameObject::Create("GameEventManager").AddComponent<GameEventManager>();
  manager.Init();
  const auto event = [](EGameEventImpact impact) {
    EventData row;
    row.Type = "Lap";
    // The impact travels as a number in the row, the way it reaches the event info, so the test
    // also covers reading it back from there.
    row.Relation = static_cast<std::int32_t>(impact);
    auto made = std::make_shared<PlainEvent>();
    made->eventInfo = std::make_shared<GameEventInfoData>(row);
    return made;
  };
  using I = EGameEventImpact;
  // Two good, one bad and three neutral events: the three counts differ, so swapped texts or
  // neutral events added to either side would give a wrong number.
  for (I impact : {I::Good, I::Neutral, I::Bad, I::Neutral, I::Good, I::Neutral})
    manager.activeEvents.push_back(event(impact));
  Start();
  hud->DrawGameEvents();
  EXPECT_EQ(hud->goodText->text(), "2");
  EXPECT_EQ(hud->badText->text(), "1");

  manager.activeEvents.clear();
  hud->DrawGameEvents();
  // With no events left, the counters have to be written as 0; returning early on an empty list
  // would leave the old 2 and 1 standing.
  EXPECT_EQ(hud->goodText->text(), "0");
  EXPECT_EQ(hud->badText->text(), "0");
  // The fixture only destroys the quest manager, so this one is removed by hand to keep it from
  // outliving the test.
  engine::Object::DestroyImmediate(&manager.gameObject());
}

TEST_F(PanelsTest, TheHomeOpensOnlyOnceReadyWhileLeavingItAlwaysReturnsToTheBoard) {
  Start();
  // Asking too early is dropped, not remembered: the state stays on the board, and the later
  // opening needs a call of its own.
  hud->DrawHome(true);
  EXPECT_EQ(hud->state, S::Vovurido);
  EXPECT_EQ(home->shows, 0);

  home->ready = true;
  engine::LogCapture log;
  hud->DrawHome(true);
  EXPECT_EQ(hud->state, S::Home);
  EXPECT_EQ(home->shows, 1);
  // The state switched before the board's parts were looked for.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "GameUI:DrawHome: hero is null!")) << log.Dump();

  // Leaving must not depend on readiness, or a home that stops being ready while open would keep
  // the player in it.
  home->ready = false;
  hud->DrawHome(false);
  EXPECT_EQ(hud->state, S::Vovurido);
}

TEST_F(PanelsTest, TheGangScreenShowsOnlyOnceItsControllerIsReady) {
  Start();
  hud->DrawGang(true);
  // The refused call must not reach the controller at all, not even with false.
  EXPECT_TRUE(gang->shows.empty());
  gang->ready = true;
  hud->DrawGang(true);
  // Exactly one entry also shows that the earlier refused call was not made up for once the
  // controller became ready.
  EXPECT_EQ(gang->shows, std::vector<bool>{true});
}

TEST_F(PanelsTest, TheDailyTimerShowsTheCommonPeriodsTimeLeftEverySecondOnceThereAreDailies) {
  Start();
  // A text the formatter can't produce, so any refresh without dailies would be seen as a change.
  hud->dailyTimer->SetText("-");
  harness.RunFor(1.5);
  EXPECT_EQ(hud->dailyTimer->text(), "-") << "no dailies, no timer";
  // Created after the HUD started, so the running timer has to look for the current manager on
  // each refresh and not just once in Init.
  FakeDailies dailies;
  harness.RunFor(1);
  EXPECT_EQ(hud->dailyTimer->text(), "90s");
  dailies.left = engine::TimeSpan::FromSeconds(89);
  // One more second is enough for a refresh. The new value comes from the manager again, so the
  // HUD is not counting down by itself.
  harness.RunFor(1);
  EXPECT_EQ(hud->dailyTimer->text(), "89s");
}

}  // namespace game_ui_panels_tests
