/*
 * Exercises the tutorial part of a player's save: the storage that records which tutorials were
 * started, stepped through and completed, and two migrations that bring older saves forward. The
 * storage tests go through a wrapper that counts change notifications, so they can check both what
 * was recorded and whether listeners heard of it. The migration tests pass JSON straight to a
 * migration and compare what it returns, with a stub provider answering for the other saved
 * documents. Each test builds its own objects, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "features/tutorial/TutorialData.h"
#include "features/tutorial/TutorialMigrations.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialStorage.h"
#include "playerdata/IJsonStorageDataProvider.h"
#include "worldmap/districts/DistrictsModel.h"

namespace tutorial_save_tests {

using engine::Json;

TutorialStepData Step(std::string id, bool key = false) {
  TutorialStepData step;
  step.StepId = std::move(id);
  step.IsKeyStep = key;
  return step;
}

// Steps are optional because a slot in the list may be empty, which one test relies on. The
// default version 2 is the one the start test later asks the storage about.
TutorialData Tutorial(std::string name, std::vector<std::optional<TutorialStepData>> steps, int version = 2) {
  TutorialData tutorial;
  tutorial.TutorialName = std::move(name);
  tutorial.Steps = std::move(steps);
  tutorial.Version = version;
  return tutorial;
}

// A storage with a fresh model that counts its change notifications.
struct Storage {
  // The model is set before the subscription, so nothing SetData raises is counted and changes
  // starts from 0. The handler captures this, so a Storage has to stay where it was built while
  // notifications can arrive.
  Storage() {
    storage.SetData(ModelObject::Of(std::make_shared<TutorialModel>()));
    storage.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++changes; });
  }
  const TutorialModel& Model() const { return *storage.GetData().As<TutorialModel>(); }
  TutorialStorage storage;
  int changes = 0;
};

TEST(TutorialSaveTest, ANewModelWritesItsMembersInOrder) {
  Storage s;
  const Json saved = *s.storage.GetJsonToken();
  // The keys are compared as a sequence, so a member that moves fails the test just as a missing
  // one does. "$type" is skipped and may therefore stand anywhere or be absent.
  std::vector<std::string> keys;
  for (auto it = saved.begin(); it != saved.end(); ++it)
    if (it.key() != "$type") keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Version", "ActiveTutorial", "LegacyTutorialId", "TutorialsPassedCount",
                                             "History", "CurrentTutorial"}));
  EXPECT_EQ(saved["Version"], "1.43.1");
  EXPECT_TRUE(saved["ActiveTutorial"].is_null());
}

TEST(TutorialSaveTest, StartStepAndCompleteRecordTheHistoryAndTheKeyStep) {
  Storage s;
  const TutorialData t = Tutorial("T", {Step("s1", true), Step("s2")});
  s.storage.StartTutorial(t);
  EXPECT_EQ(s.storage.GetActiveTutorialId(), "T");
  EXPECT_TRUE(s.storage.ThisTutorialAlreadyStarted("T"));
  EXPECT_TRUE(s.storage.ActiveTutorialHaveSameVersion(2));
  EXPECT_TRUE(s.storage.KeyStepPassed()) << "the first step is a key step";
  // Starting alone already makes the first step current and writes it to the history, before any
  // SetCurrentStep call.
  EXPECT_EQ(s.Model().History.at("T"), std::vector<std::string>{"s1"});
  s.storage.SetCurrentStep(*t.Steps[0]);
  // The history does not drop duplicates: the start wrote "s1", and setting the same step again
  // appends a second "s1".
  EXPECT_EQ(s.Model().History.at("T"), (std::vector<std::string>{"s1", "s1"}));
  s.storage.SetCurrentStep(*t.Steps[1]);
  EXPECT_EQ(s.storage.GetCurrentStepId(), std::optional<std::string>("s2"));

  s.storage.CompleteTutorial();
  EXPECT_FALSE(s.storage.HaveUncompletedTutorial());
  EXPECT_EQ(s.Model().History.at("T"), (std::vector<std::string>{"s1", "s1", "s2"})) << "the list stays";
  EXPECT_EQ(s.Model().TutorialsPassedCount, 1);
  EXPECT_FALSE(s.storage.GetCurrentStepId());
  // One start, two steps and one completion make four operations so far. The lower bound lets an
  // operation notify more than once.
  EXPECT_GE(s.changes, 4);

  s.storage.StartTutorial(Tutorial("U", {Step("u1")}));
  s.storage.RemoveTutorialFromHistory("T");
  EXPECT_EQ(s.storage.GetActiveTutorialId(), "U") << "removing another id keeps the active one";
  EXPECT_FALSE(s.storage.HistoryContainsTutorial("T"));
  s.storage.RemoveTutorialFromHistory("U");
  EXPECT_FALSE(s.storage.HaveUncompletedTutorial());

  // Completing by name needs neither an active tutorial nor an earlier start. The count goes from
  // 1 to 2, which also shows that removing "T" and "U" from the history did not lower it.
  s.storage.CompleteTutorial("Named");
  EXPECT_TRUE(s.storage.HistoryContainsTutorial("Named"));
  EXPECT_EQ(s.Model().TutorialsPassedCount, 2);
}

TEST(TutorialSaveTest, StepsAndCompletionWithoutAnActiveTutorialAndAStartWithoutAFirstStepChangeNothing) {
  Storage s;
  engine::LogCapture log;
  s.storage.SetCurrentStep(Step("s1"));
  s.storage.CompleteTutorial();
  // Both starts are refused: one tutorial has no steps, the other has an empty first slot, and the
  // valid "s2" behind it is not taken instead.
  s.storage.StartTutorial(Tutorial("Empty", {}));
  s.storage.StartTutorial(Tutorial("Hole", {std::nullopt, Step("s2")}));
  EXPECT_EQ(s.changes, 0);
  // Four refused calls give four messages. The totals fix how many there are of each severity, not
  // which call logs which.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2u) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << log.Dump();
  EXPECT_TRUE(s.Model().History.empty());
  EXPECT_EQ(s.Model().TutorialsPassedCount, 0);
  EXPECT_FALSE(s.storage.HaveUncompletedTutorial());
}

TEST(TutorialSaveTest, TheOldFormatsCompletedMarkIsMinusOne) {
  Storage s;
  EXPECT_FALSE(s.storage.LegacyTutorialCompleted());
  auto model = std::make_shared<TutorialModel>();
  model->CurrentTutorial = -1;
  s.storage.SetData(ModelObject::Of(model));
  EXPECT_TRUE(s.storage.LegacyTutorialCompleted());
}

TEST(TutorialSaveTest, TheOldSaveImportCopiesTheTutorialNumberAndStep) {
  struct Case {
    const char* legacy;
    Json tutorial, step;
  };
  // A missing, null or empty tutorialData gives 0 for both members. A stored -1 passes through
  // unchanged, so a tutorial finished in the old format still reads as completed in the model.
  for (const Case& c : std::vector<Case>{{R"({})", 0, 0},
                                         {R"({"tutorialData":null})", 0, 0},
                                         {R"({"tutorialData":{}})", 0, 0},
                                         {R"({"tutorialData":{"currentTutorial":-1,"currentStep":4}})", -1, 4}}) {
    TutorialMigration_1_36_0 migration;
    const Json out = migration.Migrate(Json::object(), engine::json::Parse(c.legacy));
    EXPECT_EQ(out["CurrentTutorial"], c.tutorial) << c.legacy;
    EXPECT_EQ(out["CurrentStep"], c.step) << c.legacy;
  }
}

// The documents of one migration pass: only the districts model, when given.
class Documents final : public IJsonStorageDataProvider {
 public:
  explicit Documents(std::optional<Json> districts) : districts_(std::move(districts)) {}
  bool ContainsModel(const ModelType& type) const override {
    return districts_ && type == ModelType::Of<DistrictsModel>();
  }
  std::optional<Json> GetJsonDataCopy(const ModelType& type) const override {
    // Asking ContainsModel first keeps the two answers in step: another type gets nothing even
    // while a districts document is held.
    return ContainsModel(type) ? districts_ : std::nullopt;
  }
  engine::Version GetModelVersion(const ModelType&) const override { return engine::Version(1, 0, 0); }
  void UpdateModels(ModelsData) override {}
  void ApplyTo(ModelsData&) const override {}

 private:
  std::optional<Json> districts_;
};

TEST(TutorialSaveTest, TheOldTutorialsCountAsPassedForAnOnboardedPlayerOnly) {
  struct Case {
    const char* name;
    const char* model;
    std::optional<Json> districts;
    bool onboarded;
  };
  // Either sign is enough: 15 passed without a districts document, or district 2 without a count.
  // A count of 14 at district 0 meets neither, and that model must come back unchanged.
  const std::vector<Case> cases = {
      {"14 passed at district 0", R"({"TutorialsPassedCount":14,"History":{}})", Json{{"DistrictIndex", 0}}, false},
      {"3 passed without districts", R"({"TutorialsPassedCount":3})", std::nullopt, false},
      {"15 passed", R"({"TutorialsPassedCount":15,"History":{"Granny":["g1"]}})", std::nullopt, true},
      {"no count at district 2", R"({"History":7})", Json{{"DistrictIndex", 2}}, true},
  };
  for (const Case& c : cases) {
    Documents documents(c.districts);
    TutorialMigration_1_43_1 migration;
    const Json before = engine::json::Parse(c.model);
    const Json after = migration.Migrate(before, documents);
    if (!c.onboarded) {
      EXPECT_EQ(after, before) << c.name;
      continue;
    }
    // The last case starts with the number 7 as its History, so this also shows that a value of
    // the wrong kind is replaced by an object.
    ASSERT_TRUE(after["History"].is_object()) << c.name;
    // The exact size catches extra entries, which the loop over the ids would not notice.
    EXPECT_EQ(after["History"].size(), 19u) << c.name;
    for (const std::string& id : TutorialMigration_1_43_1::AllTutorialIds())
      EXPECT_TRUE(after["History"].contains(id)) << c.name << " " << id;
    // Null is the default on both sides, so a model that had no count must not gain one.
    EXPECT_EQ(after.value("TutorialsPassedCount", Json()), before.value("TutorialsPassedCount", Json())) << c.name;
  }
  Documents none(std::nullopt);
  // The table checks which ids are present; this run checks their lists. Ids that were missing are
  // added with an empty list.
  const Json kept = TutorialMigration_1_43_1().Migrate(
      engine::json::Parse(R"({"TutorialsPassedCount":15,"History":{"Granny":["g1"]}})"), none);
  EXPECT_EQ(kept["History"]["Granny"], Json::array({"g1"})) << "an existing entry keeps its list";
  EXPECT_EQ(kept["History"]["BuyFirstKiosk"], Json::array());
}

}  // namespace tutorial_save_tests
