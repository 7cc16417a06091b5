/*
 * Checks the migration of stored JSON documents, from the decision which ones are too old to the
 * finished result. The runner compares each document with the newest migration of its model, then
 * runs the steps version by version in ascending order, raises "Version" and notes the changed
 * models as unsaved. Most tests use small step migrations that write to a shared journal, so both
 * the order of the steps and the final documents can be compared. The cache that serves documents
 * during a pass and the sample migration have tests of their own.
 */
#include "playerdata/PlayerDataMigrationRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "playerdata/StorageModelsCache.h"
#include "playerdata/example/PlayerInfoMigration.h"
#include "playerdata/example/PlayerInfoModel.h"

namespace MigrationTestModels {

// The tests work on JSON documents, so this record and the two below mainly provide distinct model
// types to use as keys.
struct QuestsModel {
  std::string Version = "1.43.0";
  std::vector<std::string> Steps;
  DROMAK_RECORD(QuestsModel, Version, Steps)
};
struct HeroesModel {
  std::string Version = "1.43.0";
  std::vector<std::string> Steps;
  DROMAK_RECORD(HeroesModel, Version, Steps)
};
struct BoardModel {
  std::string Version = "1.43.0";
  DROMAK_RECORD(BoardModel, Version)
};

}  // namespace MigrationTestModels

// Registers the full names. Messages of the models cache show them in full, whereas the journal
// and the runner's warnings use the short form, such as "QuestsModel".
DROMAK_TYPE(MigrationTestModels::QuestsModel, "MigrationTests.QuestsModel")
DROMAK_TYPE(MigrationTestModels::HeroesModel, "MigrationTests.HeroesModel")
DROMAK_TYPE(MigrationTestModels::BoardModel, "MigrationTests.BoardModel")

namespace migration_tests {

using engine::Json;
using engine::Version;
using MigrationTestModels::BoardModel;
using MigrationTestModels::HeroesModel;
using MigrationTestModels::QuestsModel;
using ::testing::ElementsAre;

const ModelType kQuests = ModelType::Of<QuestsModel>();
const ModelType kHeroes = ModelType::Of<HeroesModel>();
const ModelType kBoard = ModelType::Of<BoardModel>();

using Body = std::function<Json(Json, IJsonStorageDataProvider&)>;

// Notes each run in the journal and, unless given a body, appends its target to "Steps".
class StepMigration : public IPlayerDataMigration {
 public:
  // The journal is borrowed, not owned, and may be null; otherwise it has to outlive the
  // migration.
  StepMigration(ModelType type, std::string to, std::vector<std::string>* journal, Body body = {})
      : type_(type), to_(Version::Parse(to)), journal_(journal), body_(std::move(body)) {}

  Version ToVersion() const override { return to_; }
  ModelType DataType() const override { return type_; }
  Json Migrate(Json data, IJsonStorageDataProvider& provider) override {
    // Noted before the body runs, so a step that throws is in the journal as well.
    if (journal_) journal_->push_back(type_.Name() + "->" + to_.ToString());
    if (body_) return body_(std::move(data), provider);
    // Leaves "Version" alone. The tests find it raised afterwards, which is therefore the runner's
    // work and not the migration's.
    data["Steps"].push_back(to_.ToString());
    return data;
  }

 private:
  ModelType type_;
  Version to_;
  std::vector<std::string>* journal_;
  Body body_;
};

// Copies what it sees of another model into its own document.
class PeekingMigration : public AbstractCrossModelMigration {
 public:
  PeekingMigration(ModelType type, ModelType other, std::string to)
      : type_(type), other_(other), to_(Version::Parse(to)) {}

  Version ToVersion() const override { return to_; }
  ModelType DataType() const override { return type_; }
  Json Migrate(Json data, IJsonStorageDataProvider&) override {
    // The inherited pointer is set just for the duration of a pass, so its presence is recorded
    // here for the test to check later.
    sawProvider = dataProvider != nullptr;
    // Stores the copy whole under "Seen", which shows exactly which state of the other model this
    // step was given.
    if (auto other = dataProvider->GetJsonDataCopy(other_)) data["Seen"] = *other;
    return data;
  }
  IJsonStorageDataProvider* Provider() const { return dataProvider; }

  bool sawProvider = false;

 private:
  ModelType type_;
  ModelType other_;
  Version to_;
};

// Leaves ToVersion to the interface.
class UnversionedMigration : public IPlayerDataMigration {
 public:
  // Supplies the type alone, so the version the runner sees is the interface's default, which a
  // test expects to be 1.37.0.
  ModelType DataType() const override { return kBoard; }
  Json Migrate(Json data, IJsonStorageDataProvider&) override { return data; }
};

Json Doc(const std::string& version) {
  return Json{{"Version", version}, {"Steps", Json::array()}};
}

class MigrationTest : public ::testing::Test {
 protected:
  // Every step made here writes to the fixture's journal, so the entries of different models stand
  // in the order in which they ran.
  std::shared_ptr<StepMigration> Step(ModelType type, std::string to, Body body = {}) {
    return std::make_shared<StepMigration>(type, std::move(to), &journal, std::move(body));
  }
  // The check and the pass, as the controller's load runs them.
  ModelTypeSet Run(const PlayerDataMigrationRunner& runner) {
    const ModelTypeSet types = runner.CheckIfNeedMigration(data);
    // The pass is skipped when nothing needs it; the returned set tells the test what the check
    // chose.
    if (!types.Empty()) runner.MigrateModelsData(data, types, unsaved);
    return types;
  }

  std::vector<std::string> journal;
  // Input and output at once: the pass puts its results back into these documents.
  ModelsData data;
  // Filled by the pass with the models whose documents changed and have yet to be written.
  ModelTypeSet unsaved;
  engine::LogCapture log;
};

TEST_F(MigrationTest, VersionsCompareNumericallyAgainstTheNewestMigration) {
  struct Case {
    const char* document;
    std::vector<const char*> targets;
    bool needs;
  };
  const Case cases[] = {
      {"1.40.0", {"1.40.0"}, false},        {"1.39.9", {"1.40.0"}, true},
      {"1.100.0", {"1.43.0"}, false},       {"1.9.0", {"1.10.0"}, true},
      {"1.36", {"1.36.0"}, true},           {"1.36.0.1", {"1.36.0"}, false},
      {"0.2.0", {"0.10.0", "0.1.0"}, true}, {"1.36.9", {"1.37.0", "1.36.0"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    PlayerDataMigrationRunner::MigrationList migrations;
    for (const char* target : c.targets) migrations.push_back(Step(kQuests, target));
    const PlayerDataMigrationRunner runner(migrations);
    // The container is shared by all rounds, so the document of the last one has to go first.
    data.Clear();
    data.Add(kQuests, Doc(c.document));
    EXPECT_EQ(runner.CheckIfNeedMigration(data).Contains(kQuests), c.needs);
  }

  const PlayerDataMigrationRunner defaults({std::make_shared<UnversionedMigration>()});
  EXPECT_EQ(defaults.MigrationsMaxVersions().At(kBoard), Version(1, 37, 0));
}

TEST_F(MigrationTest, AChainRaisesAnOldDocumentInAscendingOrderOfVersion) {
  // Injected out of order on purpose; the runner has to sort by version itself.
  const PlayerDataMigrationRunner runner({Step(kQuests, "1.43.0"), Step(kHeroes, "1.39.0"),
                                          Step(kQuests, "1.36.0"), Step(kQuests, "1.39.0"),
                                          Step(kHeroes, "1.43.0")});
  // No migration exists for this model, so however old its version is, it must come through
  // unchanged.
  data.Add(kBoard, Json{{"Version", "1.0.0"}, {"Tiles", 12}});
  data.Add(kQuests, Doc("1.36.0"));
  data.Add(kHeroes, Doc("1.38.0"));

  EXPECT_THAT(Run(runner), ElementsAre(kQuests, kHeroes));
  // 1.36.0 is skipped (already there); within one version, injection order.
  EXPECT_THAT(journal, ElementsAre("HeroesModel->1.39.0", "QuestsModel->1.39.0", "QuestsModel->1.43.0",
                                   "HeroesModel->1.43.0"));
  // Steps shows what ran on the document: 1.36.0 is absent because it equals the starting version.
  EXPECT_EQ(engine::json::Write(data.At(kQuests)), R"({"Version":"1.43.0","Steps":["1.39.0","1.43.0"]})");
  EXPECT_EQ(engine::json::Write(data.At(kHeroes)), R"({"Version":"1.43.0","Steps":["1.39.0","1.43.0"]})");
  EXPECT_EQ(engine::json::Write(data.At(kBoard)), R"({"Version":"1.0.0","Tiles":12})") << "untouched";
  EXPECT_THAT(data.Keys(), ElementsAre(kBoard, kQuests, kHeroes)) << "every document back, in its place";
  EXPECT_THAT(unsaved, ElementsAre(kQuests, kHeroes))
      << "migrated documents are written at the end of the load";

  // The next load finds them current.
  journal.clear();
  // The documents now stand exactly at the newest version, which counts neither as old here nor as
  // newer in the warning checked below.
  EXPECT_TRUE(Run(runner).Empty());
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(log.ContainsPart("newer than")) << log.Dump();
}

TEST_F(MigrationTest, ADocumentNewerThanTheBuildIsNeverMigratedDown) {
  const PlayerDataMigrationRunner runner({Step(kQuests, "1.39.0"), Step(kQuests, "1.43.0")});
  // Stands for data of a later build: FutureField is unknown to the migrations and must survive.
  const Json newer{{"Version", "1.100.0"}, {"Steps", Json::array()}, {"FutureField", "kept"}};
  data.Add(kQuests, newer);

  EXPECT_TRUE(runner.CheckIfNeedMigration(data).Empty());
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning,
                   "CheckIfNeedMigration: model QuestsModel is at version 1.100.0, newer than 1.43.0 of this "
                   "build; left as it is"))
      << log.Dump();

  // Even when a pass runs over it, every step sees it at or above its version.
  runner.MigrateModelsData(data, ModelTypeSet{kQuests}, unsaved);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(engine::json::DeepEquals(data.At(kQuests), newer));
}

TEST_F(MigrationTest, ACrossModelMigrationSeesOtherModelsAsTheEarlierVersionsLeftThem) {
  auto peek = std::make_shared<PeekingMigration>(kQuests, kHeroes, "1.43.0");
  // B's own 1.43.0 step runs first in its group, yet A must not see its result.
  const PlayerDataMigrationRunner runner({Step(kHeroes, "1.43.0"), peek, Step(kHeroes, "1.40.0")});
  data.Add(kQuests, Doc("1.30.0"));
  data.Add(kHeroes, Doc("1.30.0"));

  // First the 1.40.0 step raises the heroes. Then both 1.43.0 steps run, and their results are
  // held back until the version is done, so the quests still see heroes at 1.40.0 whichever step
  // comes first.
  Run(runner);
  EXPECT_TRUE(peek->sawProvider);
  // "Seen" holds the heroes with one step, while the heroes' own document, checked next, ends with
  // two.
  EXPECT_EQ(engine::json::Write(data.At(kQuests)),
            R"({"Version":"1.43.0","Steps":[],"Seen":{"Version":"1.40.0","Steps":["1.40.0"]}})");
  EXPECT_EQ(engine::json::Write(data.At(kHeroes)), R"({"Version":"1.43.0","Steps":["1.40.0","1.43.0"]})");
  EXPECT_EQ(peek->Provider(), nullptr) << "the cache is gone after the pass";
}

TEST_F(MigrationTest, AMigrationMayReplaceTheDocumentWithANewOne) {
  // The body ignores the old document and returns one without a version.
  const PlayerDataMigrationRunner runner({Step(kQuests, "1.43.0", [](Json, IJsonStorageDataProvider&) {
    return Json{{"Rebuilt", true}};
  })});
  data.Add(kQuests, Doc("1.0.0"));
  Run(runner);
  // The runner adds "Version" to the result, which is why it comes after "Rebuilt"; nothing of the
  // old document is merged in.
  EXPECT_EQ(engine::json::Write(data.At(kQuests)), R"({"Rebuilt":true,"Version":"1.43.0"})");
}

TEST_F(MigrationTest, AFailureEndsThePassWithItsErrorAndKeepsEveryDocument) {
  auto throws = [](Json, IJsonStorageDataProvider&) -> Json { throw engine::KeyNotFound("no such quest"); };
  auto returnsNull = [](Json, IJsonStorageDataProvider&) { return Json(); };
  // Unlike Run, goes on to the pass without looking at the set. The check is inside the lambda
  // too, so an exception from either one reaches the test.
  auto runPass = [&](const PlayerDataMigrationRunner& runner) {
    runner.MigrateModelsData(data, runner.CheckIfNeedMigration(data), unsaved);
  };

  {
    SCOPED_TRACE("a migration that throws");
    data.Clear();
    data.Add(kQuests, Doc("1.0.0"));
    data.Add(kHeroes, Doc("1.0.0"));
    // The heroes step at 1.40.0 finishes before the quests step at 1.41.0 throws, so the failure
    // comes in the middle of the pass, with both documents still expected in place.
    const PlayerDataMigrationRunner runner({Step(kHeroes, "1.40.0"), Step(kQuests, "1.41.0", throws)});
    EXPECT_THROW(runPass(runner), engine::KeyNotFound);
    EXPECT_EQ(data.Count(), 2u);
  }
  {
    SCOPED_TRACE("two results for one model in one version");
    data.Clear();
    data.Add(kQuests, Doc("1.0.0"));
    // Both steps produce a result for the same model within one version, and the second one is
    // rejected rather than replacing the first.
    const PlayerDataMigrationRunner runner({Step(kQuests, "1.40.0"), Step(kQuests, "1.40.0")});
    EXPECT_THROW(runPass(runner), engine::ArgumentError);
    EXPECT_EQ(data.Count(), 1u);
  }
  {
    SCOPED_TRACE("a migration that returns no object");
    data.Clear();
    data.Add(kQuests, Doc("1.0.0"));
    // A null JSON value is not a document, so the pass stops instead of storing it.
    const PlayerDataMigrationRunner runner({Step(kQuests, "1.40.0", returnsNull)});
    EXPECT_THROW(runPass(runner), engine::InvalidOperation);
    EXPECT_EQ(data.Count(), 1u);
  }
  // A missing version, text that does not parse, and a number in place of text all lead to the
  // same error.
  for (const Json& document :
       {Json{{"Steps", Json::array()}}, Json{{"Version", "one.two"}}, Json{{"Version", 1.5}}}) {
    SCOPED_TRACE(engine::json::Write(document));
    data.Clear();
    data.Add(kQuests, document);
    const PlayerDataMigrationRunner runner({Step(kQuests, "1.40.0")});
    // A plain try block instead of EXPECT_THROW, because the message is compared as well.
    try {
      runPass(runner);
      ADD_FAILURE() << "migrated";
    } catch (const engine::FormatError& e) {
      // The text says that Version is missing or cannot be parsed and that migrations are
      // impossible.
      EXPECT_STREQ(e.what(), "Version отсутствует или не парсится, миграции невозможны");
    }
    // A document that reaches the pass without a version fails there as well.
    EXPECT_THROW(runner.MigrateModelsData(data, ModelTypeSet{kQuests}, unsaved), engine::FormatError);
  }
}

TEST_F(MigrationTest, AMigrationWithoutItsDocumentIsSkippedWithItsMessages) {
  const PlayerDataMigrationRunner runner({Step(kHeroes, "1.40.0"), Step(kQuests, "1.40.0")});
  // Only the quests get a document, although a migration exists for both models.
  data.Add(kQuests, Doc("1.0.0"));
  EXPECT_THAT(runner.CheckIfNeedMigration(data), ElementsAre(kQuests));
  EXPECT_TRUE(log.Contains(
      engine::LogType::Warning,
      "CheckIfNeedMigration: model data not found for type HeroesModel, skipping migration check"));

  // The set names the heroes by hand; the check above had left them out. The pass logs the gap and
  // still migrates the quests.
  runner.MigrateModelsData(data, ModelTypeSet{kHeroes, kQuests}, unsaved);
  EXPECT_TRUE(log.Contains(
      engine::LogType::Error,
      "PlayerDataStorageController: models cache doesn't contain model MigrationTests.HeroesModel!"))
      << log.Dump();
  EXPECT_THAT(journal, ElementsAre("QuestsModel->1.40.0"));
  // The skipped model must not gain an entry through being looked up.
  EXPECT_FALSE(data.ContainsKey(kHeroes));
}

TEST_F(MigrationTest, TheModelsCacheHandsOutCopiesAndReportsMissingModels) {
  ModelsData documents;
  documents.Add(kQuests, Doc("1.2.3"));
  documents.Add(kHeroes, Json{{"Version", "bad"}});
  // The documents are moved in, so from here on the cache holds them and the local container is
  // spent.
  StorageModelsCache cache(std::move(documents));

  auto copy = cache.GetJsonDataCopy<QuestsModel>();
  ASSERT_TRUE(copy);
  (*copy)["Version"] = "9.9.9";
  EXPECT_EQ(cache.GetModelVersion(kQuests), Version(1, 2, 3)) << "changing the copy leaves the cache";
  EXPECT_TRUE(cache.ContainsModel<QuestsModel>());
  // A version that cannot be read is an error, whereas a model that is absent, as checked below,
  // reports 0.0.0.
  EXPECT_THROW(cache.GetModelVersion(kHeroes), engine::FormatError);

  EXPECT_FALSE(cache.ContainsModel(kBoard));
  EXPECT_FALSE(cache.GetJsonDataCopy(kBoard));
  EXPECT_EQ(cache.GetModelVersion(kBoard), Version(0, 0, 0));
  // Two lookups log the missing model, the copy and the version; ContainsModel asks without
  // logging.
  EXPECT_EQ(log.Count("Model for type MigrationTests.BoardModel not found!"), 2u) << log.Dump();

  ModelsData updates;
  updates.Add(kBoard, Doc("1.0.0"));
  // An update may bring a model the cache did not hold before.
  cache.UpdateModels(std::move(updates));
  ModelsData target;
  target.Add(kQuests, Json{{"Version", "0.0.1"}});
  // Writes every cached document to the target, replacing what is there and adding what is not:
  // quests change from 0.0.1 to 1.2.3, while heroes and the board are added, which makes three.
  cache.ApplyTo(target);
  EXPECT_EQ(target.Count(), 3u);
  EXPECT_EQ(target.At(kQuests).at("Version"), "1.2.3");
  // Empties the cache, so a model it held a moment ago is no longer found.
  cache.Dispose();
  EXPECT_FALSE(cache.ContainsModel(kQuests));
}

TEST_F(MigrationTest, TheSampleMigrationSplitsTheNickname) {
  struct Case {
    const char* nickname;
    const char* first;
    const char* last;
  };
  // The nickname is split at spaces. A single word leaves the last name empty but present, and
  // words after the second are dropped, so "Jean Paul Sartre" gives "Jean" and "Paul".
  const Case cases[] = {
      {"Ada Lovelace", "Ada", "Lovelace"},
      {"Ada", "Ada", ""},
      {"", "", ""},
      {"Jean Paul Sartre", "Jean", "Paul"},
  };
  const ModelType info = ModelType::Of<PlayerDataExample::Models::PlayerInfoModel>();
  const PlayerDataMigrationRunner runner(
      {std::make_shared<PlayerDataExample::Controllers::PlayerInfoMigration>()});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nickname);
    data.Clear();
    data.Add(info, Json{{"Version", "0.1.0"}, {"Nickname", c.nickname}, {"Level", 3}});
    Run(runner);
    // Compares the whole document: Nickname must be gone, Level must be kept, and both new fields
    // must be there even when empty.
    EXPECT_EQ(data.At(info),
              (Json{{"Version", "0.2.0"}, {"Level", 3}, {"FirstName", c.first}, {"LastName", c.last}}));
  }
}

}  // namespace migration_tests
