/*
 * Pins down how passes are stored, claimed and saved, and how an older save is imported. The
 * fixture starts from an empty model and counts change and upload events, so a test can tell a
 * refused operation from one that was written. Many tests set a pass, zero the write count where
 * it matters, and then claim or unlock by position and line. The migration tests run the import on
 * small JSON texts and compare the outcome with the expected array, then read it back as a model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/passes/BattlePassesMigration_1_36_0.h"
#include "features/passes/BattlePassesStorage.h"
#include "playerdata/SaveJsonSettings.h"

namespace battle_passes_storage_tests {

using Lines = std::vector<BattlePassLineSavingModel>;

// Two lines of three cells at 10, 20, 30; the pass line's middle cell has no reward.
Lines TwoLines() {
  // Both lines are marked as locked here, but SetBattlePass goes by its own list of locked lines
  // and overrides these flags.
  return {BattlePassLineSavingModel{{{"RUB_S", 10, false}, {"Seeds_S", 20, false}, {"RUB_M", 30, false}}, false},
          BattlePassLineSavingModel{{{"USD_S", 10, false}, {"", 20, false}, {"Big_Case_1", 30, false}}, false}};
}

// A storage over a loaded empty model, counting its file writes and cloud-save requests.
class StorageTest : public ::testing::Test {
 protected:
  StorageTest() {
    storage.SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
    // Subscribed after the model has been loaded, so events raised by that load are not counted.
    storage.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++writes; });
    storage.OnSaveTriggered().Subscribe([this](EMetaSavePriority priority) { uploads.push_back(priority); });
  }
  std::string Json() { return engine::json::Write(*storage.GetJsonToken()); }

  BattlePassesStorage storage;
  int writes = 0;
  std::vector<EMetaSavePriority> uploads;
};

// The exact text is compared, so renaming, reordering or dropping a saved member fails here,
// before it can break existing saves.
TEST_F(StorageTest, TheSaveWritesItsMembersInOrderWithTheirDefaults) {
  const std::string fresh = engine::serialization::Serialize(BattlePassesModel(), SaveJsonSettings());
  EXPECT_EQ(fresh, R"({"Version":"1.37.0","BattlePassModels":[]})");
  // No line is listed as locked, so the line is saved with IsUnlocked true although it was passed
  // in as false.
  storage.SetBattlePass("P", 1, {BattlePassLineSavingModel{{{"RUB_S", 10, false}}, false}}, {});
  const std::string written = engine::serialization::Serialize(
      *storage.GetData().As<BattlePassesModel>(), SaveJsonSettings());
  EXPECT_EQ(written, R"({"Version":"1.37.0","BattlePassModels":[{"Id":"P","Progress":1,"Lines":[{"Rewards":)"
                     R"([{"Id":"RUB_S","RequiredProgress":10,"IsClaimed":false}],"IsUnlocked":true}]}]})");
}

TEST_F(StorageTest, SettingAPassLocksTheListedLinesAndAnEmptyLineListTouchesNothing) {
  // A pass without lines is refused as a whole: no entry is made and nothing is written.
  storage.SetBattlePass("P", 1, {}, {1});
  EXPECT_FALSE(storage.TryValidateBattlePass("P"));
  EXPECT_EQ(writes, 0);

  storage.SetBattlePass("P", 1, TwoLines(), {1});
  EXPECT_TRUE(storage.TryValidateBattlePass("P"));
  EXPECT_EQ(storage.GetProgress("P"), 1);
  EXPECT_TRUE(storage.IsLineUnlocked("P", 0));
  EXPECT_FALSE(storage.IsLineUnlocked("P", 1));
  // An index outside the two lines reads as locked, below as well as above the range.
  for (int line : {-1, 2, 5}) EXPECT_FALSE(storage.IsLineUnlocked("P", line)) << line;
  // Storing the pass with all its lines is one write and one upload request of normal priority,
  // not one for each line.
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(uploads, std::vector<EMetaSavePriority>{EMetaSavePriority::Normal});
}

// Unlike the controller's setup, which keeps a running pass, the storage replaces the entry
// outright: the progress of 25 becomes 3 and the claim is gone.
TEST_F(StorageTest, ASecondSetReplacesTheEntryInPlaceAndClearsItsClaims) {
  storage.SetBattlePass("A", 0, TwoLines(), {1});
  storage.SetBattlePass("B", 0, TwoLines(), {1});
  storage.SetProgress("A", 25);
  std::string reward;
  ASSERT_TRUE(storage.TryClaimReward("A", 0, 0, reward));
  storage.SetBattlePass("A", 3, TwoLines(), {1});
  const auto& passes = storage.GetData().As<BattlePassesModel>()->BattlePassModels;
  ASSERT_EQ(passes.size(), 2u);
  // "A" is still first, so the entry was overwritten in its slot and not removed and appended
  // after "B".
  EXPECT_EQ(passes[0].Id, "A");
  EXPECT_EQ(passes[0].Progress, 3);
  EXPECT_FALSE(passes[0].Lines[0].Rewards[0].IsClaimed);
}

TEST_F(StorageTest, AClaimIsWrittenOnlyWhenItHappens) {
  storage.SetBattlePass("P", 15, TwoLines(), {1});
  // Setting up the pass was a write of its own; from here on only the claims count.
  writes = 0;
  std::string reward;
  // Too little progress, a locked line: refused, nothing written.
  EXPECT_FALSE(storage.TryClaimReward("P", 1, 0, reward));
  // Position 0 needs 10 and the progress is 15, so the locked line alone is what stops this claim.
  EXPECT_FALSE(storage.TryClaimReward("P", 0, 1, reward));
  EXPECT_EQ(writes, 0);
  EXPECT_TRUE(storage.TryClaimReward("P", 0, 0, reward));
  EXPECT_EQ(reward, "RUB_S");
  EXPECT_EQ(writes, 1);
  // Claimed already.
  EXPECT_FALSE(storage.TryClaimReward("P", 0, 0, reward));
  EXPECT_EQ(reward, "");
  EXPECT_EQ(writes, 1);
  // Taking a claim back makes the reward available again, which is what lets a failed grant be
  // retried.
  storage.UnclaimReward("P", 0, 0);
  EXPECT_TRUE(storage.TryClaimReward("P", 0, 0, reward));
}

// An unknown pass, an unknown line and an unknown position are treated alike: a warning, no
// exception and no write.
TEST_F(StorageTest, WritesToAPassWithoutAnEntryWarnAndChangeNothing) {
  engine::LogCapture log;
  std::string reward;
  storage.SetProgress("Missing", 5);
  storage.UnlockLine("Missing", 1);
  EXPECT_FALSE(storage.TryClaimReward("Missing", 0, 0, reward));
  storage.SetBattlePass("P", 0, TwoLines(), {1});
  writes = 0;
  storage.UnlockLine("P", 4);
  EXPECT_FALSE(storage.TryClaimReward("P", 9, 0, reward));
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 5u) << log.Dump();
  EXPECT_TRUE(log.Contains("[BattlePassesStorage] SetProgress: no saved pass 'Missing'.")) << log.Dump();
  EXPECT_EQ(storage.GetProgress("Missing"), 0);
  EXPECT_TRUE(storage.GetLinesToShow("Missing").empty());
  // The plain reads answer with 0, an empty list or null, so callers have to check the pointer.
  EXPECT_EQ(storage.GetBattlePassSavingModel("Missing"), nullptr);
}

TEST_F(StorageTest, AllClaimedIgnoresLockedLinesAndCellsWithoutAReward) {
  // No such pass has been stored yet, and with nothing to claim the answer is true.
  EXPECT_TRUE(storage.IsAllUnlockedRewadsClaimed("P"));
  // Progress 20 reaches positions 0 and 1. The reward at 30 is out of reach and does not hold the
  // answer back.
  storage.SetBattlePass("P", 20, TwoLines(), {1});
  EXPECT_FALSE(storage.IsAllUnlockedRewadsClaimed("P"));
  std::string reward;
  storage.TryClaimReward("P", 0, 0, reward);
  storage.TryClaimReward("P", 1, 0, reward);
  // Only the locked pass line holds reached rewards now.
  EXPECT_TRUE(storage.IsAllUnlockedRewadsClaimed("P"));
  storage.UnlockLine("P", 1);
  storage.TryClaimReward("P", 0, 1, reward);
  // Line 1 keeps its reached empty cell unclaimed.
  EXPECT_TRUE(storage.IsAllUnlockedRewadsClaimed("P"));
}

// Changing a returned line must not reach the saved model, so callers may edit what they get.
TEST_F(StorageTest, SnapshotsAreCopiesKeyedByPosition) {
  storage.SetBattlePass("P", 0, TwoLines(), {1});
  auto lines = storage.GetLinesToShow("P");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0]._isUnlocked);
  EXPECT_FALSE(lines[1]._isUnlocked);
  ASSERT_EQ(lines[1]._rewards.size(), 3u);
  EXPECT_EQ(lines[1]._rewards.at(2)._id, "Big_Case_1");
  EXPECT_EQ(lines[1]._rewards.at(2)._requiredProgress, 30);
  lines[0]._rewards[0]._isClaimed = true;
  // A fresh snapshot still shows the reward as unclaimed after the edit above.
  EXPECT_FALSE(storage.GetLinesToShow("P")[0]._rewards.at(0)._isClaimed);
}

// The saved version is kept as it was read, 1.36.0, and is not raised to the version a new model
// starts with.
TEST(BattlePassesModelTest, AModelAtTheImportVersionReadsAsTheCurrentOne) {
  const auto model = engine::serialization::Deserialize<BattlePassesModel>(
      R"({"Version":"1.36.0","BattlePassModels":[{"Id":"P","Progress":4,"Lines":[]}]})", SaveJsonSettings());
  ASSERT_TRUE(model);
  EXPECT_EQ(model->Version, "1.36.0");
  ASSERT_EQ(model->BattlePassModels.size(), 1u);
  EXPECT_EQ(model->BattlePassModels[0].Progress, 4);
  EXPECT_EQ(BattlePassesMigration_1_36_0().ToVersion(), engine::Version(1, 36, 0));
}

// One old save and the result its import must have.
struct LegacyCase {
  const char* name;
  const char* legacy;
  const char* passes;  // the imported "BattlePassModels", or null when the model stays as it was
};

// Entries of the wrong kind are dropped while their valid neighbours stay: the 5 among the passes
// and the 1 among the lines vanish, and a Rewards member that is no array becomes an empty list.
// Missing numbers and flags become 0 and false.
TEST(BattlePassesMigrationTest, ImportsTheLegacyPassesWithDefaultsForWhatIsMissing) {
  const LegacyCase cases[] = {
      {"no member", R"({"other":1})", nullptr},
      {"not an array", R"({"_battlePassSavingModels":{"Id":"P"}})", nullptr},
      {"empty array", R"({"_battlePassSavingModels":[]})", nullptr},
      {"missing members",
       R"({"_battlePassSavingModels":[{"Id":"P","Lines":[{"Rewards":[{"Id":"RUB_S","RequiredProgress":2}]}]}]})",
       R"([{"Id":"P","Progress":0,"Lines":[{"IsUnlocked":false,"Rewards":[{"Id":"RUB_S","RequiredProgress":2,"IsClaimed":false}]}]}])"},
      {"wrong kinds skipped",
       R"({"_battlePassSavingModels":[5,{"Id":null,"Progress":3,"Lines":[1,{"IsUnlocked":true,"Rewards":"x"}]}]})",
       R"([{"Id":"","Progress":3,"Lines":[{"IsUnlocked":true,"Rewards":[]}]}])"},
  };
  // Made by the real serializer, so the import is tested against the shape that a new save has.
  const engine::Json fresh =
      engine::json::Parse(engine::serialization::Serialize(BattlePassesModel(), SaveJsonSettings()));
  for (const LegacyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Json migrated = BattlePassesMigration_1_36_0().Migrate(fresh, engine::json::Parse(c.legacy));
    if (!c.passes) {
      // With nothing to import, the whole document must come back equal, not just the list of
      // passes.
      EXPECT_EQ(migrated, fresh);
      continue;
    }
    // The expected text is parsed and written again, so its spacing does not matter and both sides
    // pass through the same writer.
    EXPECT_EQ(engine::json::Write(migrated["BattlePassModels"]), engine::json::Write(engine::json::Parse(c.passes)));
    // The import reads back as the model.
    const auto model = engine::serialization::Deserialize<BattlePassesModel>(engine::json::Write(migrated),
                                                                            SaveJsonSettings());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->BattlePassModels.size(), 1u);
  }
}

}  // namespace battle_passes_storage_tests
