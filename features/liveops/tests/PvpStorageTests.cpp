/*
 * Checks what the PvP feature saves and what its installer binds. The model tests write a filled
 * PvpEventModel through its ModelType, read the JSON back and compare; the storage tests drive
 * PvpEventStorage directly, counting its change notices and rereading its lists after a write. The
 * installer tests build a container with PvP switched off, then parse the shipped settings and
 * look their text keys up in two language files. Each test makes its own objects, so they can run
 * in any order, but the last one reads real files from the shipped data folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/serialization/Settings.h"
#include "features/liveops/pvp/IPvpActiveMarker.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "features/liveops/pvp/PvpFeature.h"
#include "features/liveops/pvp/PvpInstaller.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "playerdata/DormantPlayerDataModel.h"
#include "tests/support/SourceTree.h"

namespace pvp_storage_tests {

using liveops_test_support::Utc;

// Only the id and difficulty vary between calls. The other fields get fixed values that are
// neither zero nor empty, so a field lost in a round trip shows up when opponents are compared.
PvpOpponent Opponent(const std::string& id, EPvpEnemyDifficulty difficulty) {
  PvpOpponent opponent;
  opponent.Id = id;
  opponent.Difficulty = difficulty;
  opponent.NicknameKey = "Bots/Ann";
  opponent.AvatarSkinId = "skin_4";
  opponent.TeamPower = 1234;
  opponent.TeamEdps = 56;
  opponent.RewardPoints = 35;
  opponent.MobsterIds = {7, 8, 9};
  return opponent;
}

TEST(PvpEventStorageTest, EveryFieldIsWrittenByNameAndReadsBack) {
  auto model = std::make_shared<PvpEventModel>();
  model->ActiveEventId = "pvp_season";
  model->PointsTotal = 42;
  model->HasShownStartPopup = true;
  model->Opponents = {Opponent("a1", EPvpEnemyDifficulty::Red)};
  model->OpponentsBag = {EPvpEnemyDifficulty::Green, EPvpEnemyDifficulty::Yellow};
  model->AttackSquad = {1, 2};
  model->DefenceSquad = {3};
  model->ScheduledAttacksUtc = {Utc(2026, 5, 1, 10)};
  PvpAttackRecord record;
  record.Opponent = Opponent("b2", EPvpEnemyDifficulty::Yellow);
  record.TimeUtc = Utc(2026, 5, 1, 9, 30);
  record.Outcome = EPvpFightOutcome::PlayerLost;
  record.IsOfflineAttack = true;
  record.IsNew = true;
  record.PointsEarned = 0;
  model->History = {record};
  // PlayerWon differs from the PlayerLost in the history record, so the two outcomes can't be
  // mixed up unnoticed in the JSON.
  model->LastOfflineOutcome = EPvpFightOutcome::PlayerWon;
  model->LastFreeRefreshUtc = Utc(2026, 5, 1, 8);
  model->PaidRefreshDayUtc = Utc(2026, 5, 1);
  model->PaidRefreshesToday = 2;
  model->LastTicketClaimUtc = Utc(2026, 5, 1, 7);
  model->PassHasPlus = true;
  model->PassInfiniteRewardsClaimed = 3;
  model->PassLastEventId = "pvp_season";
  model->PendingFightOpponentId = "a1";
  model->PendingFightIsRevenge = true;

  const ModelType type = ModelType::Of<PvpEventModel>();
  // The full name is a fixed string that the installer test below expects on the dormant marker
  // too, so a renamed model type has to be changed in both places.
  EXPECT_EQ(type.FullName(), "LiveOps.Pvp.Models.PvpEventModel");
  const auto settings = engine::serialization::JsonSettings::Save();
  const engine::Json written = type.Write(ModelObject::Of(model), settings);
  EXPECT_EQ(written["Version"], "1.43.0");
  // Enums are expected as their names, not as numbers, both as single fields and inside lists, so
  // renaming an enumerator changes what is written.
  EXPECT_EQ(written["Opponents"][0]["Difficulty"], "Red");
  EXPECT_EQ(written["OpponentsBag"], engine::Json::parse(R"(["Green", "Yellow"])"));
  EXPECT_EQ(written["History"][0]["Outcome"], "PlayerLost");
  EXPECT_EQ(written["LastOfflineOutcome"], "PlayerWon");
  // This loop checks only that the keys exist under these exact names; their values are covered by
  // the round trip below.
  for (const char* field : {"ActiveEventId", "PointsTotal", "HasShownStartPopup", "AttackSquad", "DefenceSquad",
                            "ScheduledAttacksUtc", "LastFreeRefreshUtc", "PaidRefreshDayUtc", "PaidRefreshesToday",
                            "LastTicketClaimUtc", "PassHasPlus", "PassInfiniteRewardsClaimed", "PassLastEventId",
                            "PendingFightOpponentId", "PendingFightIsRevenge"})
    EXPECT_TRUE(written.contains(field)) << field;

  const auto read = type.Read(written, settings).As<PvpEventModel>();
  ASSERT_TRUE(read);
  // Writing the reread model again and comparing the text covers the whole model at once: a field
  // that Read dropped or changed would come out different the second time.
  EXPECT_EQ(engine::json::Write(type.Write(ModelObject::Of(read), settings)), engine::json::Write(written));
  EXPECT_EQ(read->History, model->History);
  EXPECT_EQ(read->Opponents, model->Opponents);

  // A save from before the pending fight existed loads with none.
  engine::Json older = written;
  // Erasing the keys imitates the older save. Missing keys must leave the defaults, an empty id
  // and false, and must not make the read fail.
  older.erase("PendingFightOpponentId");
  older.erase("PendingFightIsRevenge");
  const auto old = type.Read(older, settings).As<PvpEventModel>();
  EXPECT_EQ(old->PendingFightOpponentId, "");
  EXPECT_FALSE(old->PendingFightIsRevenge);
}

TEST(PvpEventStorageTest, AnUnknownDifficultyNameFailsThisModelsRead) {
  const ModelType type = ModelType::Of<PvpEventModel>();
  const auto settings = engine::serialization::JsonSettings::Save();
  // One bad name among good ones is enough: "Green" is a valid difficulty and "Purple" isn't, and
  // the whole read must throw instead of skipping the element.
  EXPECT_ANY_THROW(type.Read(engine::Json::parse(R"({"Version": "1.43.0", "OpponentsBag": ["Green", "Purple"]})"),
                             settings));
}

TEST(PvpEventStorageTest, EveryWriteQueuesASaveAlsoOfTheSameValue) {
  PvpEventStorage storage;
  int saves = 0;
  // The handler counts notices only, so the test shows how often a save is asked for, not what is
  // stored.
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++saves; });
  // The values are empty, zero or default. A setter that skipped unchanged values would therefore
  // raise too few notices and fail here.
  const std::vector<std::function<void()>> writes{
      [&] { storage.SetActiveEventId(""); },
      [&] { storage.SetHasShownStartPopup(false); },
      [&] { storage.SetPointsTotal(0); },
      [&] { storage.SetOpponents({}); },
      [&] { storage.SetBag({}); },
      [&] { storage.SetPendingFight("", false); },
      [&] { storage.SetLastFreeRefreshUtc(engine::DateTime()); },
      [&] { storage.SetPaidRefreshDayUtc(engine::DateTime()); },
      [&] { storage.SetPaidRefreshesToday(0); },
      [&] { storage.SetSquad(EFightType::Pvp, {}); },
      [&] { storage.SetLastTicketClaimUtc(engine::DateTime()); },
      [&] { storage.SetLastOfflineOutcome(EPvpFightOutcome::None); },
      [&] { storage.SetScheduledAttacks({}); },
      [&] { storage.SetHistory({}); },
      [&] { storage.SetHasPassPlus(false); },
      [&] { storage.SetInfiniteRewardsClaimed(0); },
      [&] { storage.SetLastPassEventId(""); }};
  for (std::size_t i = 0; i < writes.size(); ++i) {
    writes[i]();
    writes[i]();
    // Each setter runs twice and must raise one notice per call, so the total is 2 after the first
    // entry, 4 after the second and 34 after the seventeenth. SetPendingFight stores two values
    // but still counts as one write.
    EXPECT_EQ(saves, static_cast<int>(2 * (i + 1))) << "write " << i;
  }
}

TEST(PvpEventStorageTest, SquadsAreKeptByFightTypeAndASquadCanBeStoredFromItself) {
  PvpEventStorage storage;
  storage.SetSquad(EFightType::Attack, {1, 2, 3});
  storage.SetSquad(EFightType::PvpDefence, {4, 5});
  // The squad stored under Attack comes back for Pvp and None as well, while PvpDefence has a list
  // of its own that doesn't disturb it.
  EXPECT_EQ(storage.GetSquad(EFightType::Pvp), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(storage.GetSquad(EFightType::None), (std::vector<std::int32_t>{1, 2, 3}));
  // The argument may refer to the very list being replaced. A setter that cleared its list before
  // copying the argument would store an empty squad here.
  storage.SetSquad(EFightType::PvpDefence, storage.GetSquad(EFightType::PvpDefence));
  EXPECT_EQ(storage.GetSquad(EFightType::PvpDefence), (std::vector<std::int32_t>{4, 5}));
  // The getters are live views of the stored lists.
  const auto& bag = storage.GetBag();
  // The reference was taken before this write and must show the new bag afterwards, so the setter
  // has to change the stored list in place. Callers that need the old contents must copy them
  // first.
  storage.SetBag({EPvpEnemyDifficulty::Red});
  EXPECT_EQ(bag, (std::vector<EPvpEnemyDifficulty>{EPvpEnemyDifficulty::Red}));
  storage.SetHistory(storage.GetHistory());
  EXPECT_TRUE(storage.GetHistory().empty());
}

TEST(PvpInstallerTest, SwitchedOffItBindsOnlyTheDormantSaveMarker) {
  PvpInstaller installer;
  installer.enabled = false;
  engine::di::Container container;
  container.Build({&installer});
  EXPECT_FALSE(container.TryResolve<IPvpActiveMarker>());
  EXPECT_FALSE(container.TryResolve<IPvpRunStorage>());
  EXPECT_FALSE(container.TryResolve<IPvpEventParamsProvider>());
  // The dormant marker is the one thing expected from a disabled installer. It carries the model's
  // type name, while the marker, storage and params interfaces above stay unresolved.
  const auto dormant = container.ResolveAll<DormantPlayerDataModel>();
  // ASSERT rather than EXPECT, because the next line indexes the first element and must not run on
  // an empty list.
  ASSERT_EQ(dormant.size(), 1u);
  EXPECT_EQ(dormant[0]->TypeFullName, "LiveOps.Pvp.Models.PvpEventModel");
}

TEST(PvpInstallerTest, TheShippedSettingsSwitchPvpOnWithInfoKeysTheTermsHold) {
  const std::string folder = testing_support::ShippedDataFolder();
  const PvpInstaller shipped = PvpInstaller::Parse(engine::fs::ReadAllText(folder + "/content/pvp.json"));
  EXPECT_TRUE(shipped.enabled);
  EXPECT_TRUE(shipped.screenAssetReference);
  const EventInfoWindowData& keys = shipped.infoData;
  const std::vector<std::string> all{keys.HowtoTitleKey,         keys.CommonTitleKey,
                                     keys.CommonDescriptionKey,  keys.PersonalTitleKey,
                                     keys.PersonalDescriptionKey, keys.CompetitionTitleKey,
                                     keys.CompetitionDescriptionKey, keys.RestartTitleKey,
                                     keys.RestartDescriptionKey};
  for (const char* language : {"en", "ru"}) {
    const engine::Json terms = engine::json::Parse(engine::fs::ReadAllText(folder + "/localization/" + language + ".json"));
    for (const std::string& key : all) {
      // Searching backwards from position 0 can match only at the very start, so a result of 0
      // means the key begins with the prefix.
      EXPECT_EQ(key.rfind("PvP/pvp.info.", 0), 0u) << key;
      // Each of the nine keys must exist in both languages, so a new info key needs an entry in
      // both files before this passes.
      EXPECT_TRUE(terms.contains(key)) << language << " " << key;
    }
  }
  // A value of the wrong type, here a string in place of a boolean, leaves the feature off and
  // doesn't make the parse throw.
  EXPECT_FALSE(PvpInstaller::Parse(R"({"enabled": "yes"})").enabled);
  EXPECT_EQ(PvpFeature::Labels(), (std::vector<std::string>{"feature_pvp"}));
}

}  // namespace pvp_storage_tests
