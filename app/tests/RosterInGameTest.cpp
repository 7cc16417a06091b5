#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "characters/IDromaksStorage.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "playerdata/IEncryption.h"
#include "playerdata/ISaveCorruptionReport.h"

namespace {

// The whole game, booted headless on the shipped data in one data folder, run after run: the roster's save.
class RosterInGameTest : public BootedGameRuns {
 protected:
  template <class T>
  static std::shared_ptr<T> Service() {
    return ServiceLocator::Instance()->Get<T>();
  }
  std::string RosterFile() const { return data.Path() + "/PlayerData/DromaksModel.save"; }
};

TEST_F(RosterInGameTest, AFreshStartSavesTheStartingCardWithTheFirstDistrictsSnapshotAndARestartKeepsIt) {
  std::shared_ptr<IEncryption> cipher;
  {
    auto h = Boot(start);
    cipher = Service<IEncryption>();
    Quit(*h);
  }
  ASSERT_TRUE(engine::fs::FileExists(RosterFile()));
  ASSERT_TRUE(cipher);
  // The save files are encrypted with the game's one cipher.
  const engine::Json saved = engine::json::Parse(cipher->Decrypt(engine::fs::ReadAllText(RosterFile())));
  EXPECT_EQ(saved["Version"], "1.43.0");
  EXPECT_EQ(
      engine::json::Write(saved["DromakCards"]),
      R"([{"ID":-1,"level":1,"experience":0,"rank":1,"rankSegment":0,"count":1,"isEnemy":false,"isNew":true}])");
  EXPECT_EQ(
      engine::json::Write(saved["DistrictStartDromakCards"]),
      R"({"0":[{"ID":-1,"level":1,"experience":0,"rank":1,"rankSegment":0,"count":0,"isEnemy":false,"isNew":true}]})");
  EXPECT_EQ(engine::json::Write(saved["DromakShards"]), "{}");

  engine::LogCapture log;
  auto h = Boot(start.AddSeconds(600));
  const auto roster = Service<IDromaksStorage>();
  ASSERT_EQ(roster->DromakCards().size(), 1u);
  const DromakCard& hero = roster->DromakCards()[0];
  EXPECT_EQ(hero.ID, Game::StartingDromakId);
  EXPECT_EQ(hero.count, 1) << "the second start grants no copy";
  EXPECT_TRUE(roster->ContainsDistrictStartDromakCards(0));
  EXPECT_FALSE(Service<ISaveCorruptionReport>()->HasCorruption());
  EXPECT_FALSE(log.ContainsPart("starting_dromak_missing")) << log.Dump();
  Quit(*h);
}

TEST_F(RosterInGameTest, AnUnreadableRosterSaveIsReportedAloneAndTheGameStartsOnANewRoster) {
  engine::fs::CreateDirectory(data.Path() + "/PlayerData");
  engine::fs::WriteAllText(RosterFile(), R"({"Version":"1.43.0","DromakCards":[{"ID":"x")");
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(Game::GameIsReady());
  EXPECT_TRUE(log.ContainsPart("сейв DromaksModel повреждён")) << log.Dump();
  const auto& entries = Service<ISaveCorruptionReport>()->Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].ModelType, "DromaksModel");
  EXPECT_TRUE(Service<IDromaksStorage>()->HasDromakCard(Game::StartingDromakId));
  Quit(*h);
  EXPECT_EQ(engine::fs::ReadAllText(RosterFile()), R"({"Version":"1.43.0","DromakCards":[{"ID":"x")")
      << "an unreadable save is kept for a later look";
}

}  // namespace
