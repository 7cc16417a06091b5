/*
 * Checks how the character roster is saved and loaded by booting the game several times on one
 * data folder and reading the files between runs. The tests cover a fresh start, an unreadable
 * save, an import from a legacy save and the conversion of surplus shards. Each run must quit and
 * its harness be destroyed before the next boot, which is why earlier runs sit in their own scope.
 * Later boots use a later start time, so they act as restarts of the same player's game.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "playerdata/IEncryption.h"
#include "playerdata/ISaveCorruptionReport.h"

namespace roster_in_game_test {

// The whole game, booted headless on the shipped data in one data folder, run after run: the roster's save.
class RosterInGameTest : public BootedGameRuns {
 protected:
  std::string RosterFile() const { return SaveFile("DromaksModel"); }
};

TEST_F(RosterInGameTest, AFreshStartSavesTheStartingCardWithTheFirstDistrictsSnapshotAndARestartKeepsIt) {
  {
    auto h = Boot(start);
    Quit(*h);
  }
  ASSERT_TRUE(engine::fs::FileExists(RosterFile()));
  const engine::Json saved = ReadSave("DromaksModel");
  EXPECT_EQ(saved["Version"], "1.43.0");
  // Comparing the written text pins the field order and the absence of extra fields, not just the
  // values. ID -1 is the starting character, as the check against StartingDromakId below confirms.
  EXPECT_EQ(
      engine::json::Write(saved["DromakCards"]),
      R"([{"ID":-1,"level":1,"experience":0,"rank":1,"rankSegment":0,"count":0,"isEnemy":false,"isNew":true}])")
      << "in shards mode a new card counts no copies";
  // The snapshot is keyed by district number as a string, and for district 0 it holds the same
  // untouched card.
  EXPECT_EQ(
      engine::json::Write(saved["DistrictStartDromakCards"]),
      R"({"0":[{"ID":-1,"level":1,"experience":0,"rank":1,"rankSegment":0,"count":0,"isEnemy":false,"isNew":true}]})");
  EXPECT_EQ(engine::json::Write(saved["DromakShards"]), "{}");

  // Captured only from here on, so the log check below concerns the restart alone.
  engine::LogCapture log;
  auto h = Boot(start.AddSeconds(600));
  const auto roster = Service<IDromaksStorage>();
  // Exactly one card must be there before index 0 is read; a second start that added another card
  // would fail here.
  ASSERT_EQ(roster->DromakCards().size(), 1u);
  const DromakCard& hero = roster->DromakCards()[0];
  EXPECT_EQ(hero.ID, Game::StartingDromakId);
  EXPECT_EQ(hero.count, 0);
  EXPECT_TRUE(roster->DromakShards().empty()) << "the second start grants no duplicate";
  EXPECT_TRUE(roster->ContainsDistrictStartDromakCards(0));
  EXPECT_FALSE(Service<ISaveCorruptionReport>()->HasCorruption());
  EXPECT_FALSE(log.ContainsPart("starting_dromak_missing")) << log.Dump();
  Quit(*h);
}

TEST_F(RosterInGameTest, AnUnreadableRosterSaveIsReportedAloneAndTheGameStartsOnANewRoster) {
  // No game has run in this folder yet, so the directory for the planted file has to be made
  // first.
  engine::fs::CreateDirectory(data.Path() + "/PlayerData");
  // The JSON breaks off inside the card list, so it can't be parsed.
  engine::fs::WriteAllText(RosterFile(), R"({"Version":"1.43.0","DromakCards":[{"ID":"x")");
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(Game::GameIsReady());
  EXPECT_TRUE(log.ContainsPart("сейв DromaksModel повреждён")) << log.Dump();
  const auto& entries = Service<ISaveCorruptionReport>()->Entries();
  // One entry means that the damaged roster did not cause the other models to be reported too.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].ModelType, "DromaksModel");
  EXPECT_TRUE(Service<IDromaksStorage>()->HasDromakCard(Game::StartingDromakId));
  Quit(*h);
  // Read after quitting, so a write at any point of the run, shutdown included, would be noticed.
  EXPECT_EQ(engine::fs::ReadAllText(RosterFile()), R"({"Version":"1.43.0","DromakCards":[{"ID":"x")")
      << "an unreadable save is kept for a later look";
}

TEST_F(RosterInGameTest, ALegacySaveInAFreshDataFolderFillsTheRosterAndTheGangPreset) {
  // The legacy format spells the snapshot key "DistinctStartDromakCards", unlike
  // "DistrictStartDromakCards" in the roster's own file. The snapshot has level 4 and the live
  // card level 5, so the checks below can tell the two apart.
  WriteLegacySave(R"({
    "dromakCards": [
      {"ID": -1, "level": 5, "experience": 30, "rank": 2, "rankSegment": 0, "count": 1, "isEnemy": false,
       "isNew": false},
      {"ID": 12, "level": 3, "experience": 0, "rank": 1, "rankSegment": 0, "count": 4, "isEnemy": false,
       "isNew": true}],
    "DistinctStartDromakCards": {"1": [{"ID": -1, "level": 4, "experience": 0, "rank": 2, "rankSegment": 0,
                                        "count": 0, "isEnemy": false, "isNew": false}]},
    "gangPreset": [12, -1]})");
  {
    auto h = Boot(start);
    const auto roster = Service<IDromaksStorage>();
    ASSERT_TRUE(roster->HasDromakCard(12));
    // The three extra copies became 30 own shards; the counts stay, and 30 is below the top rank's cost.
    EXPECT_EQ(roster->GetDromakCard(12)->count, 4);
    EXPECT_EQ(roster->GetDromakShards(12), 30);
    EXPECT_FALSE(roster->ShardsOverflowPending());
    ASSERT_TRUE(roster->HasDromakCard(Game::StartingDromakId));
    EXPECT_EQ(roster->GetDromakCard(Game::StartingDromakId)->level, 5);
    // The order matters as well: 12 comes first, as in the legacy save.
    EXPECT_EQ(roster->GangPreset(), (std::vector<std::int32_t>{12, -1}));
    ASSERT_TRUE(roster->ContainsDistrictStartDromakCards(1));
    EXPECT_EQ(roster->GetDistrictStartDromakCards(1)[0].level, 4);
    EXPECT_FALSE(Service<ISaveCorruptionReport>()->HasCorruption());
    Quit(*h);
  }
  // The next start reads the roster's own file, not the legacy save.
  engine::fs::DeleteFile(data.Path() + "/data.json");
  // With the legacy file gone, card 12 and the preset can only come from what the first run saved.
  auto h = Boot(start.AddSeconds(600));
  const auto roster = Service<IDromaksStorage>();
  ASSERT_TRUE(roster->HasDromakCard(12));
  EXPECT_EQ(roster->GetDromakCard(12)->level, 3);
  EXPECT_EQ(roster->GangPreset(), (std::vector<std::int32_t>{12, -1}));
  Quit(*h);
}

// A roster save whose migration left own shards beyond what the highest rank needs: the first start moves
// the rest to the universal shards of the character's rarity, saved in the wallet, and clears the flag; a
// later start changes nothing.
TEST_F(RosterInGameTest, ShardsBeyondTheHighestRankBecomeUniversalShardsOnceAtStart) {
  {
    // This run produces a valid roster save, so the test needs to change only the two fields it is
    // about.
    auto h = Boot(start);
    Quit(*h);
  }
  engine::Json saved = ReadSave("DromaksModel");
  ASSERT_EQ(saved["Version"], "1.43.0");
  saved["DromakShards"] = engine::json::Parse(R"({"-1": 1000})");
  saved["ShardsOverflowPending"] = true;
  // The save has to be encrypted again with the run's cipher, since the game reads it in that
  // form.
  engine::fs::WriteAllText(RosterFile(), saveCipher->Encrypt(engine::json::Write(saved)));

  // Declared outside the loop because the wallet check after the last run needs it too.
  std::int32_t cost = 0;
  // Both runs have the same expectations. If the second start converted again, the universal
  // shards would no longer equal 1000 - cost.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    auto h = Boot(start.AddSeconds(600 * (run + 1)));
    const auto roster = Service<IDromaksStorage>();
    const auto rankUp = Service<ICharacterRankUpProvider>();
    ASSERT_TRUE(rankUp->HasData());
    // Rank 1, segment 0 is where the starting card stands in the fresh save, so this is the full
    // cost still ahead of it.
    cost = rankUp->GetTotalCostToMaxRank(1, 0);
    ASSERT_GT(cost, 0);
    // The cost must lie strictly between 0 and 1000, or there would be no surplus to move. With a
    // cost of 400, for example, 400 own shards stay and 600 become universal.
    ASSERT_LT(cost, 1000);
    EXPECT_EQ(roster->GetDromakShards(Game::StartingDromakId), cost);
    EXPECT_FALSE(roster->ShardsOverflowPending());
    EXPECT_EQ(Service<IEconomyStorage>()->GetCurrency(EItemType::CommonShards).amount, 1000 - cost);
    h->RunFor(1);
    Quit(*h);
  }
  // Read from disk after both runs, which shows that the converted amount was saved and not just
  // held in memory.
  const engine::Json wallet =
      ReadSave("EconomyModel");
  EXPECT_NE(engine::json::Write(wallet).find(std::to_string(1000 - cost)), std::string::npos)
      << engine::json::Write(wallet);
}

}  // namespace roster_in_game_test
