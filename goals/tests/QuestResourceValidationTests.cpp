/*
 * Runs the quest validation from start to finish over a real QuestManager, with fakes for the
 * board, the bosses and the save system. RunFrom builds a validation, starts it and plays frames
 * until its task ends. The tests then compare the host's recorded calls, the summary line in the
 * log and the quest save taken as text before and after. The last test starts the same run through
 * a console command, with QuestCheats finding the validation by itself.
 */
#include "goals/quests/QuestResourceValidation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "fight/IBossController.h"
#include "goals/quests/QuestCheats.h"
#include "goals/quests/QuestManager.h"
#include "goals/tests/QuestWorld.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/SaveJsonSettings.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace quest_resource_validation_tests {

std::shared_ptr<GameConfigSO> ConfigOf(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

using quest_world::QuestWorld;
using quest_world::Row;

// The board and HUD as the run sees them: the districts it was sent to, and a dialogue window of one step
// while the quest world's dialogue is open.
class FakeHost final : public IQuestResourceValidationHost {
 public:
  explicit FakeHost(quest_world::FakeQuestsHud& hud) : hud_(hud) {}
  std::int32_t map = 0;
  std::vector<std::int32_t> changes;
  int gangRounds = 0;
  std::vector<std::string> shown;
  int hides = 0;
  std::int32_t CurrentMap() const override { return map; }
  // Records the request before switching and never waits, so a district change takes no frames of
  // its own. CurrentMap then reports the new index.
  engine::Task<> ChangeMap(std::int32_t index) override {
    changes.push_back(index);
    map = index;
    co_return;
  }
  void GenerateNeutralKioskGangs() override { ++gangRounds; }
  // The single step ties the fake to the quest world's HUD: skipping it finishes the open
  // dialogue, which brings the count back to 0.
  int DialogueStepCount() const override { return hud_.open ? 1 : 0; }
  void SkipDialogueStep() override {
    // Finishing a dialogue may open the next waiting one within the same call, so the count can be
    // 1 again afterwards.
    if (hud_.open) hud_.Finish();
  }
  void ShowQuest(const Quest& quest) override { shown.push_back(quest.info()->Id()); }
  void HideQuestScreen() override { ++hides; }

 private:
  quest_world::FakeQuestsHud& hud_;
};

class FakeBosses final : public IBossController {
 public:
  std::vector<std::int32_t> generated;
  bool fail = false;
  void ShowBossAnnouncement(std::int32_t) override {}
  void GenerateBoss(std::int32_t mapId) override {
    // The throw comes before the map is recorded, so a failed attempt leaves no entry in
    // generated.
    if (fail) throw std::runtime_error("no boss table");
    generated.push_back(mapId);
  }
  void StartBossFight(std::int32_t) override {}
};

// The save system over the quest save alone: a replaced model is set with events, as the real one does.
class FakeSaves final : public IPlayerDataStorageController {
 public:
  std::vector<std::shared_ptr<IPlayerDataStorage>> storages;
  int flushes = 0;
  std::string SaveDirectoryPath() const override { return {}; }
  engine::rx::Observable<engine::rx::Unit> OnGameSaved() const override { return saved_.AsObservable(); }
  void StartLoadingData() override {}
  void ReloadFromDiskAndNotify() override {}
  void DeleteAllData() override {}
  std::vector<std::shared_ptr<IPlayerDataStorage>> GetPlayerDataStorages() const override { return storages; }
  void ApplyCloudData(std::string_view) override {}
  void UpdateAndSaveStoragesData(const std::vector<ModelObject>& datas) override {
    // Data is matched to a storage by its type. Data without a matching storage is passed over
    // without an error.
    for (const ModelObject& data : datas)
      for (const auto& storage : storages)
        if (storage->DataType() == data.Type()) storage->SetData(data);
  }
  // The silent form goes the same way here, so a restore also notifies the quest storage's
  // listeners.
  void UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>& datas) override { UpdateAndSaveStoragesData(datas); }
  void Save(IPlayerDataStorage&) override {}
  void Save(const std::vector<std::shared_ptr<IPlayerDataStorage>>&) override {}
  void RequestImmediateFlush() override { ++flushes; }

 private:
  engine::rx::Subject<engine::rx::Unit> saved_;
};

// A quest manager over four quests of two districts, the second district's one a boss fight, and the run
// over the same definitions unless a test gives it others.
class QuestResourceValidationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& object = engine::GameObject::Create("QuestManager");
    manager = &object.AddComponent<QuestManager>();
    manager->Construct(engine::di::Optional<IRewardController>(world.rewards));
    world.SetRows({Row("Q_0_01", "ReachMap", "", 0, "GetKiosk", "", 1), Row("Q_0_02", "ReachMap", "", 99, "GetKiosk", "", 1),
                   Row("Q_1_01", "ReachMap", "", 99, "WinBoss", "", 1)});
    // The manager is started with real quests first, because the run plays through quests the
    // manager already has.
    manager->Init();
    harness.RunFrames(3);
    // The validation can only restore storages listed here, so the quest storage has to be among
    // them.
    saves->storages = {world.storage};
    host->map = 0;
  }
  // Writes the whole quest model with the save's own settings, so one string comparison covers
  // whatever would go into the save.
  std::string SavedQuests() const {
    const ModelObject data = world.storage->GetData();
    return data.Type().WriteText(data, SaveJsonSettings());
  }
  // Runs the validation to its end on the game's frames.
  engine::Task<> RunFrom(int startFrom, std::shared_ptr<IQuestDataProvider> quests = nullptr) {
    // Without a provider argument the run uses the manager's own definitions. Another provider
    // lets a test offer quests the manager does not know.
    validation = std::make_unique<QuestResourceValidation>(quests ? quests : world.quests, bosses, host, saves);
    engine::Task<> run = validation->ValidateCharacterImages(startFrom);
    // A run with nothing to play may be over by the time the call returns, so either state is
    // accepted.
    EXPECT_TRUE(validation->CheckInProgress() || run.IsCompleted());
    harness.RunUntil([&run] { return run.IsCompleted(); });
    return run;
  }

  testing_support::Harness harness;
  QuestWorld world;
  QuestManager* manager = nullptr;
  // The host keeps a reference to the HUD, so it must stay declared after world: it is then built
  // later and destroyed earlier.
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>(*world.hud);
  std::shared_ptr<FakeBosses> bosses = std::make_shared<FakeBosses>();
  std::shared_ptr<FakeSaves> saves = std::make_shared<FakeSaves>();
  std::unique_ptr<QuestResourceValidation> validation;
};

TEST_F(QuestResourceValidationTest, PlaysEveryQuestByDistrictAndLeavesTheSavesAsTheyWere) {
  const std::string before = SavedQuests();
  engine::LogCapture log;
  engine::Task<> run = RunFrom(0);
  ASSERT_TRUE(run.IsSucceeded()) << log.Dump();
  // The first entry is 0 although the board is already on map 0, so the starting district is also
  // entered through ChangeMap. The final 0 is the way back.
  EXPECT_EQ(host->changes, (std::vector<std::int32_t>{0, 1, 0})) << "each district once, then back";
  // Two rounds for three changes of map: the return trip generates no gangs.
  EXPECT_EQ(host->gangRounds, 2);
  EXPECT_EQ(host->shown, (std::vector<std::string>{"Q_0_01", "Q_0_02", "Q_1_01"}));
  EXPECT_EQ(host->hides, 3);
  // The boss is generated for map 1, the district of Q_1_01, which is the only row with a WinBoss
  // goal.
  EXPECT_EQ(bosses->generated, (std::vector<std::int32_t>{1})) << "only for the boss goal";
  for (const char* id : {"Q_0_01", "Q_0_02", "Q_1_01"}) {
    EXPECT_TRUE(log.Contains(engine::LogType::Log, std::string("Quest ") + id + " started successfully")) << id;
    EXPECT_TRUE(log.Contains(engine::LogType::Log, std::string("Quest ") + id + " completed successfully")) << id;
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "<color=#00FF00>Quests started: 3, completed: 3, total: 3</color>"));
  EXPECT_FALSE(validation->CheckInProgress());
  // The run drives the quests through completion, so an equal text means that the earlier model
  // was put back and not merely left alone.
  EXPECT_EQ(SavedQuests(), before) << "the quests the run completed are back in the save";
  EXPECT_GE(saves->flushes, 1);
}

TEST_F(QuestResourceValidationTest, AFailedBossGenerationIsLoggedAndTheQuestStillCompletes) {
  bosses->fail = true;
  engine::LogCapture log;
  // Starting from district 1 skips both district 0 quests, so the boss quest is the only one
  // counted in the totals.
  ASSERT_TRUE(RunFrom(1).IsSucceeded()) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error generating boss for quest Q_1_01: no boss table"));
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "<color=#00FF00>Quests started: 1, completed: 1, total: 1</color>"));
}

TEST_F(QuestResourceValidationTest, AStartAboveEveryDistrictPlaysNothing) {
  engine::LogCapture log;
  ASSERT_TRUE(RunFrom(5).IsSucceeded());
  // With districts 0 and 1 only, a start at 5 leaves nothing to visit, and not even the return
  // trip is made.
  EXPECT_TRUE(host->changes.empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "<color=#00FF00>Quests started: 0, completed: 0, total: 0</color>"));
}

TEST_F(QuestResourceValidationTest, AnErrorEndsTheRunWithTheSavesRestoredAndTheCheckCleared) {
  const std::string before = SavedQuests();
  const struct {
    const char* name;
    std::vector<QuestDataRaw> rows;
    const char* error;
  } cases[] = {
      // The manager knows no such quest and starts none.
      {"not started",
       {Row("Q_0_01", "ReachMap", "", 0, "GetKiosk", "", 1), Row("Q_0_77", "ReachMap", "", 0, "GetKiosk", "", 1)},
       "Quest Q_0_77 was not started by the quest manager"},
      {"map id", {Row("QX", "ReachMap", "", 0, "GetKiosk", "", 1)}, "Quest QX has a MapId that is not an integer: 'G'"},
  };
  for (const auto& c : cases) {
    auto quests = std::make_shared<quest_world::ListedQuests>();
    // The rows go to the validation's provider alone. The manager keeps the quests it got in
    // SetUp.
    quests->infos = QuestDataProvider::Build(c.rows, *world.lootboxes);
    host->changes.clear();
    engine::LogCapture log;
    engine::Task<> run = RunFrom(0, quests);
    EXPECT_TRUE(run.IsFailed()) << c.name;
    EXPECT_FALSE(validation->CheckInProgress()) << c.name;
    EXPECT_EQ(SavedQuests(), before) << c.name;
    bool red = false;
    for (const std::string& line : log.Lines(engine::LogType::Error))
      red = red || (line.rfind("<color=#FF0000>Quests started: ", 0) == 0 && line.find(c.error) != std::string::npos);
    EXPECT_TRUE(red) << c.name << "\n" << log.Dump();
  }
}

TEST_F(QuestResourceValidationTest, TheCommandIsThereOnlyInADevOrStageBuildAndRunsTheValidation) {
  const struct {
    std::shared_ptr<GameConfigSO> config;
    bool registered;
  } cases[] = {
      {nullptr, false},
      {ConfigOf(EBuildEnvironment::Prod), false},
      {ConfigOf(EBuildEnvironment::Stage), true},
      {ConfigOf(EBuildEnvironment::Dev), true},
  };
  for (const auto& c : cases) {
    // A new console for each case keeps a command registered by one configuration from answering
    // for another.
    auto console = std::make_shared<engine::console::DebugConsole>();
    QuestCheats cheats(console, c.config);
    EXPECT_EQ(console->Execute("q_check_all").ok, c.registered);
  }
  auto console = std::make_shared<engine::console::DebugConsole>();
  QuestCheats cheats(console, std::make_shared<GameConfigSO>());
  {
    engine::LogCapture log;
    ASSERT_TRUE(console->Execute("q_check_all").ok);
    // The command is registered but no validation has been built yet in this test, so it logs an
    // error and still reports ok.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[QuestCheats]: QuestResourceValidation.Instance is null"));
  }
  // The validation is not handed to the cheats. Building it is enough for the same command to find
  // it through Instance.
  validation = std::make_unique<QuestResourceValidation>(world.quests, bosses, host, saves);
  engine::LogCapture log;
  ASSERT_TRUE(console->Execute("q_check_all").ok);
  // The command only starts the run and returns, so the check is still in progress here and frames
  // have to be played until it clears.
  EXPECT_TRUE(validation->CheckInProgress());
  harness.RunUntil([this] { return !validation->CheckInProgress(); });
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "<color=#00FF00>Quests started: 3, completed: 3, total: 3</color>"));
}

}  // namespace quest_resource_validation_tests
