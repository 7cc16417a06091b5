/*
 * Drives the tutorial controller through starts, resumes, failures and forced completions. A test
 * first sets up the save, the tutorial rows and the board, then calls Controller(), which builds
 * and initializes the controller on first use. After that it moves the harness clock, changes the
 * fake hero's state and finishes dialogues by hand, so that waiting steps can go on. Results are
 * read from the saved model, the player stats, the recorded step changes and PassTutor events, and
 * the log. Tests that loop over cases replace the controller and its container but keep the fakes,
 * so what the fakes recorded has to be cleared where it matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/dialogue/DialogueInfo.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "features/tutorial/ITutorialDataProvider.h"
#include "features/tutorial/ITutorialHud.h"
#include "features/tutorial/ITutorialTriggerTrackers.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialData.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialStep_Click.h"
#include "features/tutorial/TutorialStep_Dialogue.h"
#include "features/tutorial/TutorialStepsAutoClose.h"
#include "features/tutorial/TutorialStepsBoard.h"
#include "features/tutorial/TutorialStepsFight.h"
#include "features/tutorial/TutorialStorage.h"
#include "goals/dialogs/IDialogsController.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/DromakRarityDetailsStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromaksStorage.h"
#include "ui/BlockingUiState.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

namespace tutorial_run_tests {

using engine::LogType;

// The cover: every click wait answers `clickAnswer` once the test lets it go.
class Input final : public ITutorialInputAreaController {
 public:
  // Records the place and has nothing to await, so a step that asks for a click gets its answer
  // without the test doing anything. The asked list is the evidence that such a step ran.
  engine::Task<bool> WaitClickToAllowedPlace(EPlaceHolder place, bool, std::string) override {
    asked.push_back(place);
    co_return clickAnswer;
  }
  engine::Task<> HighlightButton(ObservedButton*) override { co_return; }
  engine::Task<> DisableDark() override { co_return; }
  void Disable() override { shown = false; }
  void Enable() override { shown = true; }
  void CancelPendingClick() override {}
  bool clickAnswer = true;
  // Follows Enable and Disable alone; DisableDark leaves it as it was.
  bool shown = false;
  std::vector<EPlaceHolder> asked;
};

class Tables final : public ITutorialDataProvider {
 public:
  // Step lookups find nothing, because the rows sit inside the tutorials that GetTutorialData
  // returns.
  std::optional<TutorialStepData> GetStep(const std::string&) override { return std::nullopt; }
  std::optional<std::string> FindTutorialNameByStepId(const std::string&) override { return std::nullopt; }
  // The first tutorial in the list is the entry one, so its order matters; with no tutorials the
  // name is empty.
  std::string EntryTutorialName() override { return tutorials.empty() ? "" : tutorials.front().TutorialName; }
  // Returns a copy, or nullopt for an unknown name, which is how a test gets the "Tutorial not
  // found" error.
  std::optional<TutorialData> GetTutorialData(const std::string& id) override {
    for (const auto& t : tutorials)
      if (t.TutorialName == id) return t;
    return std::nullopt;
  }
  std::vector<EventTrackerInfo> GetTutorialTriggers() override { return {}; }
  std::vector<TutorialData> tutorials;
};

// The board: ready once `ready` is set; a roll moves the hero for a few frames.
class Hud final : public ITutorialHud {
 public:
  // `ready` drives HudExists, IsGameReady, State and HeroState together. Until it is set, both
  // states are absent, which is not the same as an idle hero.
  bool HudExists() const override { return ready; }
  std::optional<EGameUIState> State() const override {
    return ready ? std::optional<EGameUIState>(EGameUIState::Vovurido) : std::nullopt;
  }
  UIScreen* KioskWindow() const override { return nullptr; }
  UIScreen* WarehouseWindow() const override { return nullptr; }
  UIScreen* BusinessWindow() const override { return nullptr; }
  void CloseAllWindows(bool) override {}
  void DrawTile(bool) override {}
  void ShowUi() override {}
  void DrawQuests() override {}
  std::optional<TutorialFocusTarget> QuestDrawerFocusTarget(const std::string&, EPlaceHolder) const override {
    return std::nullopt;
  }
  IQuestScreenController* QuestScreen() const override { return nullptr; }
  IGangScreenController* GangScreen() const override { return nullptr; }
  bool GrannyThrownSinceShow() const override { return false; }
  bool IsGameReady() const override { return ready; }
  std::optional<EHeroState> HeroState() const override {
    return ready ? std::optional<EHeroState>(hero) : std::nullopt;
  }
  // Keeps the callback and does not call it, so a dialogue step stays open until the test calls
  // Finish.
  bool OpenDialogue(std::shared_ptr<const DialogueInfo> info, std::function<void()> onFinished) override {
    dialogues.push_back(info->dialogueID);
    finish = std::move(onFinished);
    return true;
  }
  void HideDialogue() override { ++dialogueHides; }
  bool ActivateStartedQuest(const std::string& questId) override {
    activated.push_back(questId);
    return true;
  }
  bool ready = false;
  EHeroState hero = EHeroState::None;
  std::vector<std::string> dialogues;
  std::function<void()> finish;
  int dialogueHides = 0;
  std::vector<std::string> activated;
};

// Accepts a trigger and never fires it, so no tutorial in these tests starts from one.
class NoTriggers final : public ITutorialTriggerTrackers {
 public:
  bool Track(const EventTrackerInfo&, std::function<void(const std::string&)>) override { return true; }
  void Deactivate(const std::string&) override {}
};

class Dialogs final : public IDialogsController {
 public:
  // "missing" is the one id without data, used to make a dialogue step fail. Other ids get an info
  // that carries just the id.
  std::shared_ptr<const DialogueInfo> GetDialogueInfo(std::string_view id) const override {
    if (id == "missing") return nullptr;
    auto info = std::make_shared<DialogueInfo>();
    info->dialogueID = std::string(id);
    return info;
  }
};

class Completed final : public IDistrictsCompletedDataController {
 public:
  void SubscribeOnEvents(std::int32_t) override {}
  void UnSubscribeFromEvents(std::int32_t) override {}
  bool ContainsData(std::int32_t) override { return true; }
  void CreateData(std::int32_t) override {}
  // The getters return references, so they share one vector that outlives the call. Setting
  // `quests` therefore changes the sum and the per-district lists together.
  const std::vector<std::string>& GetCompletedQuestsSum() override { return quests; }
  const std::vector<std::string>& GetCompletedQuests(std::int32_t) override { return quests; }
  std::vector<std::string> GetCompletedAchievementsSum() override { return {}; }
  const std::vector<std::string>& GetCompletedAchievements(std::int32_t) override { return quests; }
  std::vector<std::string> quests;
};

class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  // Integer stats are kept because the pushed dice value is read back from them; date stats are
  // discarded.
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  // A stat that was never set reads 0, which lets a test tell that no dice value was pushed.
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    const auto found = ints.find(stat);
    return found == ints.end() ? 0 : found->second;
  }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return {}; }
  engine::TimeSpan TotalTimeInGame() const override { return {}; }
  std::map<EPlayerStatInt, std::int32_t> ints;
};

// Just the roll step gets a place. Its RollDice target is what the tests later find in the cover's
// asked list.
TutorialStepData Row(std::string id, ETutorialStepType action, std::string payload = "", bool key = false) {
  TutorialStepData row;
  row.StepId = std::move(id);
  row.Action = action;
  row.Payload = std::move(payload);
  row.IsKeyStep = key;
  row.Target = action == ETutorialStepType::RollDice ? EPlaceHolder::RollDice : EPlaceHolder::None;
  return row;
}

// The controller with its real save and step classes over fakes of the board, the cover and the tables.
class TutorialRunTest : public ::testing::Test {
 protected:
  TutorialRunTest() {
    h.Boot();
    // The config in use is a static, so the previous one is kept here and put back by the
    // destructor. Otherwise the flag set below would carry over into other tests.
    config = GameConfigSO::inUse;
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
    GameConfigSO::inUse->TutorialEnabled = true;
    storage->SetData(ModelObject::Of(std::make_shared<TutorialModel>()));
    // The name alone means an ordinary completion and ":forced" marks a forced one, so one string
    // shows both which tutorial ended and how.
    MEvent::Subscribe<PlayEvent_PassTutor>(this, [this](const PlayEvent_PassTutor& e) {
      passed.push_back(e.tutorialName + (e.forced ? ":forced" : ""));
    });
    // Entry: a forced roll of 6, a dialogue, the roll; Second: one dialogue.
    tables->tutorials = {
        TutorialData{"Entry", {}, {Row("e1", ETutorialStepType::PushNextDiceValue, "6"),
                                   Row("e2", ETutorialStepType::ShowDialogue, "hello", true),
                                   Row("e3", ETutorialStepType::RollDice)}, 1},
        TutorialData{"Second", {}, {Row("s1", ETutorialStepType::ShowDialogue, "d1")}, 2},
    };
  }
  ~TutorialRunTest() override {
    // The handler captures this, so it has to be removed before the fixture goes away.
    MEvent::Unsubscribe(this);
    GameConfigSO::inUse = config;
  }

  // Built on first use, so a test can still change the save, the tables or the config beforehand.
  // It binds into the current container each time it builds, so a test that drops the controller
  // must replace the container too, or the same types would be bound twice.
  TutorialController& Controller() {
    if (!controller) {
      engine::di::Container& c = *container;
      c.Bind<ITutorialInputAreaController>().FromInstance(input);
      c.Bind<ITutorialDataProvider>().FromInstance(tables);
      c.Bind<ITutorialStorage>().FromInstance(std::static_pointer_cast<ITutorialStorage>(storage));
      c.Bind<IDromaksStorage>().FromInstance(std::make_shared<testing_support::DromaksStorageStub>());
      c.Bind<IBlockingUiState>().FromInstance(blocking);
      c.Bind<IDistrictsCompletedDataController>().FromInstance(completed);
      c.Bind<IDistrictsStorage>().FromInstance(std::make_shared<DistrictsStorageStub>());
      c.Bind<IDromakRarityDetailsProvider>().FromInstance(std::make_shared<testing_support::DromakRarityDetailsStub>());
      c.Bind<ITutorialHud>().FromInstance(hud);
      c.Bind<ITutorialTriggerTrackers>().FromInstance(std::make_shared<NoTriggers>());
      c.Bind<IDialogsController>().FromInstance(std::make_shared<Dialogs>());
      c.Bind<IPlayerStatsStorage>().FromInstance(stats);
      // No step class is bound for ShowTooltip, and the test of failed steps depends on that;
      // binding one here would take its third case away.
      c.BindInterfacesTo<TutorialStep_Click>().AsSingle();
      c.BindInterfacesTo<TutorialStep_Dialogue>().AsSingle();
      c.BindInterfacesTo<TutorialStep_PushRoll>().AsSingle();
      c.BindInterfacesTo<TutorialStep_RollDice>().AsSingle();
      c.BindInterfacesTo<TutorialStep_AutoCloseAllWindows>().AsSingle();
      c.BindInterfacesAndSelfTo<TutorialController>().AsSingle();
      controller = c.Resolve<TutorialController>();
      // Subscribed before Initialize, so that step changes raised while it starts or resumes a
      // tutorial are recorded as well.
      controller->StepChanged()->Subscribe(this, [this](const Analytics::Data::TutorialDetails& d) {
        changed.push_back(d.TutorialStep.value_or(""));
      });
      controller->Initialize();
    }
    return *controller;
  }
  // Fetched from the storage on every call, because tests replace the stored model with SetData; a
  // reference kept across that would be to the old one.
  const TutorialModel& Model() const { return *storage->GetData().As<TutorialModel>(); }
  // The callback is moved out before it is called, so a dialogue opened while it runs can store
  // its own in hud->finish. A failed ASSERT leaves this helper but not the test that called it.
  void Finish() {
    ASSERT_TRUE(hud->finish) << "no dialogue open";
    auto finish = std::move(hud->finish);
    finish();
  }
  // Plays the roll the roll step waits for: the hero throws, walks and stops.
  void PlayRoll() {
    // Each state is held for three frames so that a step watching the hero gets to see it. Setting
    // them one after another without frames would leave just None visible.
    hud->hero = EHeroState::ThrowingDice;
    h.RunFrames(3);
    hud->hero = EHeroState::Moving;
    h.RunFrames(3);
    hud->hero = EHeroState::None;
    h.RunFrames(3);
  }

  // Declared first, so it outlives the container and the controller below.
  testing_support::Harness h{1.0 / 60};
  std::shared_ptr<GameConfigSO> config;
  // Held by pointer because a simulated restart needs an empty container to bind into.
  std::unique_ptr<engine::di::Container> container = std::make_unique<engine::di::Container>();
  std::shared_ptr<Input> input = std::make_shared<Input>();
  std::shared_ptr<Tables> tables = std::make_shared<Tables>();
  std::shared_ptr<TutorialStorage> storage = std::make_shared<TutorialStorage>();
  std::shared_ptr<BlockingUiState> blocking = std::make_shared<BlockingUiState>();
  std::shared_ptr<Completed> completed = std::make_shared<Completed>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Stats> stats = std::make_shared<Stats>();
  std::shared_ptr<TutorialController> controller;
  std::vector<std::string> passed, changed;
};

// A new player: the entry tutorial waits for the ready board with the cover up, then runs row by row, each
// recorded as current in the save, and completes into the history.
TEST_F(TutorialRunTest, ANewPlayerRunsTheEntryTutorialOnceTheBoardIsReady) {
  Controller();
  h.RunFrames(5);
  EXPECT_FALSE(Controller().TutorialIsActive()) << "nothing before the game is ready";
  hud->ready = true;
  // A ready board with a walking hero separates two conditions: the tutorial becomes active and
  // the cover goes up, but the first row still waits for the hero to stop.
  hud->hero = EHeroState::Moving;
  h.RunFrames(5);
  EXPECT_TRUE(Controller().TutorialIsActive());
  EXPECT_TRUE(input->shown) << "the cover is up while the board is busy";
  EXPECT_FALSE(Model().ActiveTutorial) << "a new start is not saved before the board is ready";
  hud->hero = EHeroState::None;
  // One second is enough for e1, which needs nothing from the player, to push its 6, and for e2 to
  // open its dialogue. The run then stops there until Finish is called.
  h.RunFor(1);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::ForcedDiceValue), 6);
  EXPECT_EQ(hud->dialogues, std::vector<std::string>{"hello"});
  ASSERT_TRUE(Model().ActiveTutorial);
  EXPECT_EQ(Model().ActiveTutorial->CurrentStepId, "e2");
  Finish();
  h.RunFor(1);
  // The click on the roll button is already answered, so the step is now waiting for the hero,
  // whom PlayRoll moves.
  EXPECT_EQ(input->asked, std::vector<EPlaceHolder>{EPlaceHolder::RollDice});
  PlayRoll();
  h.RunFor(1);
  EXPECT_FALSE(Controller().TutorialIsActive());
  EXPECT_FALSE(input->shown);
  EXPECT_EQ(changed, (std::vector<std::string>{"e1", "e2", "e3"}));
  EXPECT_EQ(passed, std::vector<std::string>{"Entry"});
  EXPECT_EQ(Model().TutorialsPassedCount, 1);
  EXPECT_TRUE(Model().History.count("Entry"));
}

// A restart resumes the saved tutorial at its saved step, which runs again; a version raised since the
// save, or a key step reached before the restart, completes it forced instead, activating the initial
// quests that are not done yet.
TEST_F(TutorialRunTest, ASavedTutorialResumesAtItsStepOrCompletesForcedAfterAKeyStepOrANewVersion) {
  // The version here is the one in the save. The table has Entry at version 1, so a saved 0 plays
  // a tutorial that was raised since. `key` says that a key step was reached before the restart.
  struct Case {
    const char* name;
    std::string current;
    bool key;
    int version;
    bool resumes;
  };
  for (const Case& c : {Case{"resume", "e3", false, 1, true}, Case{"key step", "e3", true, 1, false},
                        Case{"new version", "e3", false, 0, false}}) {
    SCOPED_TRACE(c.name);
    // A restart is a new controller and container over the same storage. The controller has to be
    // dropped, since Controller() returns the existing one while there is one, and the recorded
    // lists are emptied so that each case sees its own events.
    controller.reset();
    container = std::make_unique<engine::di::Container>();
    passed.clear();
    changed.clear();
    input->asked.clear();
    auto model = std::make_shared<TutorialModel>();
    model->ActiveTutorial = ActiveTutorialData{"Entry", c.current, c.key, c.version};
    model->History["Entry"] = {"e1", "e2", "e3"};
    storage->SetData(ModelObject::Of(model));
    // Q_0_01 counts as done, which leaves SQ_0_01 as the one quest a forced completion activates.
    completed->quests = {"Q_0_01"};
    hud->activated.clear();
    hud->ready = true;
    // Opened before the controller is built, because the resume line and the version warning are
    // logged during the run that follows.
    engine::LogCapture log;
    Controller();
    h.RunFor(1);
    if (c.resumes) {
      EXPECT_TRUE(Controller().TutorialIsActive());
      EXPECT_EQ(input->asked, std::vector<EPlaceHolder>{EPlaceHolder::RollDice}) << "only the saved step runs";
      EXPECT_TRUE(log.Contains(LogType::Log, "[TutorialController] Возобновляем тутор Entry с шага e3"));
      // e1 would have pushed a 6, so a 0 shows that the run began at e3.
      EXPECT_EQ(stats->GetStat(EPlayerStatInt::ForcedDiceValue), 0) << "the rows before it do not run again";
      PlayRoll();
      h.RunFor(1);
      EXPECT_EQ(passed, std::vector<std::string>{"Entry"});
    } else {
      EXPECT_FALSE(Controller().TutorialIsActive());
      EXPECT_TRUE(input->asked.empty());
      EXPECT_EQ(passed, std::vector<std::string>{"Entry:forced"});
      EXPECT_EQ(hud->activated, std::vector<std::string>{"SQ_0_01"}) << "a quest already done stays as it is";
      // The warning is expected just when the saved version differs from 1. The key step case also
      // ends forced, but without this line.
      EXPECT_EQ(log.Contains(LogType::Warning, "Tutorial Entry version changed; disabling to avoid conflict."),
                c.version != 1);
    }
    // Tests the forced cases: once completed, no active tutorial may be left in the save. When
    // c.resumes is true the expression is false whatever the save holds.
    EXPECT_FALSE(Model().ActiveTutorial.has_value() && !c.resumes);
  }
}

// A restart at a reward step that paid before the quit goes on after it: the row is skipped with its SKIP
// line and pays nothing again, and the next row runs.
TEST_F(TutorialRunTest, AResumeAtARewardStepThatPaidSkipsIt) {
  tables->tutorials = {TutorialData{"Paid", {},
                                    {Row("r1", ETutorialStepType::AddReward, "TutorialReward"),
                                     Row("r2", ETutorialStepType::PushNextDiceValue, "5")},
                                    1}};
  auto model = std::make_shared<TutorialModel>();
  // The last value names the step whose reward was paid. It matches the current step r1, so the
  // resume treats that row as already paid.
  model->ActiveTutorial = ActiveTutorialData{"Paid", "r1", false, 1, "r1"};
  model->History["Paid"] = {"r1"};
  storage->SetData(ModelObject::Of(model));
  hud->ready = true;
  engine::LogCapture log;
  Controller();
  h.RunFor(2);
  EXPECT_TRUE(log.ContainsPart("[TutorialStep] SKIP tutorial=Paid id=r1 target=None reason=already-paid"))
      << log.Dump();
  // A skipped row raises no step change, so the first one recorded is r2.
  EXPECT_EQ(changed, std::vector<std::string>{"r2"});
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::ForcedDiceValue), 5);
  // There is no ":forced" here: a skipped row is not a failed one, and the tutorial ends in the
  // ordinary way.
  EXPECT_EQ(passed, std::vector<std::string>{"Paid"});
  EXPECT_EQ(log.Count(LogType::Error), 0u) << log.Dump();
}

// A failed step ends the tutorial forced: a dice sum two dice cannot make, a dialogue without data, and a
// step kind that has no step object; the failed step raises no step change.
TEST_F(TutorialRunTest, AFailedStepForceCompletesTheTutorial) {
  struct Case {
    TutorialStepData row;
    const char* line;
  };
  // Two dice make at most 12, so 13 is refused; "missing" is the id for which Dialogs returns
  // null; ShowTooltip has no step class in the container.
  for (const Case& c : {Case{Row("bad", ETutorialStepType::PushNextDiceValue, "13"), "13 is not a valid dice"},
                        Case{Row("bad", ETutorialStepType::ShowDialogue, "missing"), "Dialogue data is null for missing"},
                        Case{Row("bad", ETutorialStepType::ShowTooltip, "x"), "No tutorial step of class"}}) {
    SCOPED_TRACE(c.line);
    controller.reset();
    container = std::make_unique<engine::di::Container>();
    passed.clear();
    changed.clear();
    storage->SetData(ModelObject::Of(std::make_shared<TutorialModel>()));
    // A valid row comes first, so the failure meets a tutorial already under way, and `changed`
    // shows that the good step was reported and the bad one was not.
    tables->tutorials = {TutorialData{"T", {}, {Row("ok", ETutorialStepType::PushNextDiceValue, "4"), c.row}, 1}};
    // The stats object is shared by the cases, and the row "ok" leaves a 4 in it.
    stats->ints.clear();
    hud->ready = true;
    engine::LogCapture log;
    Controller();
    h.RunFor(2);
    EXPECT_TRUE(log.Contains(LogType::Error, "[TutorialController] Step failed: bad, tutorial: T, forcing completion"))
        << log.Dump();
    EXPECT_TRUE(log.ContainsPart(c.line)) << log.Dump();
    EXPECT_EQ(changed, std::vector<std::string>{"ok"});
    EXPECT_EQ(passed, std::vector<std::string>{"T:forced"});
    EXPECT_FALSE(Controller().TutorialIsActive());
    EXPECT_FALSE(input->shown);
    // A forced completion counts as passed too. The count is 1 in each case because each begins
    // with a new model.
    EXPECT_EQ(Model().TutorialsPassedCount, 1);
  }
}

// A start while blocking UI is open waits for it to close; a board that never gets ready gives the start up
// after a minute with the cover released; a tutorial without steps is refused before anything is marked.
TEST_F(TutorialRunTest, StartsWaitForBlockingUiAndGiveUpOnABoardThatNeverGetsReady) {
  // The popup is open before the controller is built, so the entry tutorial meets it at its very
  // first attempt and is put off, although the board is ready.
  blocking->SetOpen("popup", true);
  hud->ready = true;
  engine::LogCapture log;
  Controller();
  h.RunFrames(3);
  EXPECT_FALSE(Controller().TutorialIsActive());
  EXPECT_TRUE(log.Contains(LogType::Warning, "[TutorialController] StartTutorialAsync: branch=deferredByBlockingUi id=Entry"));
  // The hero is set walking before the popup closes, so the deferred start becomes active but
  // cannot reach its first row.
  hud->hero = EHeroState::Moving;
  // No frame runs between this call and the checks below, so closing the popup starts the deferred
  // tutorial at once.
  blocking->SetOpen("popup", false);
  EXPECT_TRUE(log.Contains(LogType::Log, "[TutorialController] OnBlockingUiClosed: branch=resumeDeferred count=1 ids=Entry"));
  EXPECT_TRUE(Controller().TutorialIsActive());
  EXPECT_TRUE(input->shown) << "the cover holds the screen while a walk ends";
  // Thirteen seconds of real time are enough for the wait to be logged as a suspected soft lock,
  // with waitedSec=12, and for the cover to be dropped. The start itself stays pending.
  h.AdvanceRealTime(13);
  h.RunFrames(2);
  EXPECT_TRUE(log.ContainsPart("branch=softLockSuspect id=Entry waitedSec=12 uiState=Vovurido heroState=Moving"))
      << log.Dump();
  EXPECT_FALSE(input->shown) << "a board that keeps away longer lets the cover go, so the player can act";
  EXPECT_TRUE(Controller().TutorialIsActive());
  // 13 + 50 = 63 s, just past the minute after which the start is given up.
  h.AdvanceRealTime(50);
  h.RunFrames(2);
  EXPECT_FALSE(Controller().TutorialIsActive()) << "given up";
  EXPECT_FALSE(input->shown) << "the cover released";
  EXPECT_FALSE(Model().ActiveTutorial);
  EXPECT_TRUE(log.ContainsPart("branch=deferredByPlace reason=boardNotReady id=Entry")) << log.Dump();
  // The walk ends at last: the start given up is asked for again on the idle board, and runs.
  hud->hero = EHeroState::None;
  h.RunFrames(3);
  EXPECT_TRUE(Controller().TutorialIsActive()) << "asked for again once the board is idle";
  // Ends the Entry run that has just begun, so that the check for no active tutorial below speaks
  // for Empty alone.
  Controller().ForceCompleteTutorial();

  // The controller reads the tables through the shared fake, so a tutorial added after it was
  // built can still be found.
  tables->tutorials.push_back(TutorialData{"Empty", {}, {}, 1});
  hud->hero = EHeroState::None;
  Controller().StartTutorial("Empty");
  EXPECT_FALSE(Controller().TutorialIsActive());
  EXPECT_TRUE(log.ContainsPart("[TutorialController] Tutorial Empty has no steps; it is not started."));
}

// A forced start runs a tutorial from its first row whatever its history; an unknown id changes nothing.
// With the tutorial off in the build nothing starts by itself.
TEST_F(TutorialRunTest, AForcedStartIgnoresHistoryAndAnUnknownIdChangesNothing) {
  // Switched off before the controller is built, as the entry tutorial would otherwise start soon
  // after. The flag sits in the fixture's own config object, which the destructor takes out of
  // use.
  GameConfigSO::inUse->TutorialEnabled = false;
  auto model = std::make_shared<TutorialModel>();
  model->History["Second"] = {"s1"};
  storage->SetData(ModelObject::Of(model));
  hud->ready = true;
  Controller();
  h.RunFor(1);
  EXPECT_FALSE(Controller().TutorialIsActive()) << "off: not even the entry tutorial starts";

  engine::LogCapture log;
  Controller().ForceStartTutorial("Nope");
  EXPECT_TRUE(log.Contains(LogType::Error, "[TutorialController] Tutorial not found: Nope"));
  // An unknown id is refused before any history is touched.
  EXPECT_TRUE(Model().History.count("Second"));

  // Works although TutorialEnabled is still false: the switch holds back the automatic start, not
  // a forced one.
  Controller().ForceStartTutorial("Second");
  h.RunFrames(3);
  EXPECT_TRUE(Controller().TutorialIsActive());
  EXPECT_EQ(hud->dialogues, std::vector<std::string>{"d1"});
  Finish();
  h.RunFor(1);
  // A forced start is not a forced completion. The tutorial ran to its end, so the event carries
  // no ":forced".
  EXPECT_EQ(passed, std::vector<std::string>{"Second"});
  // Had the old history been kept, there would be three entries here, not two.
  EXPECT_EQ(Model().History.at("Second"), (std::vector<std::string>{"s1", "s1"}))
      << "the history starts anew: the start records the first step, and its run again";
}

}  // namespace tutorial_run_tests
