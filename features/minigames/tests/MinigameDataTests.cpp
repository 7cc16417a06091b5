/*
 * Covers the mini-game tables from JSON text to the provider's answers, the installer's bindings
 * and snapshot codecs, and the record of a finished game. TwoTables serves the texts and parses
 * them on request; each provider test runs InitializeConfig before it asks the getters. One test
 * reads the shipped data from the source tree, while the faulty tables are written inline. The
 * codec test sends rows through a writer and back, and the record test needs no config at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "config/IBinaryConfigCodec.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "features/minigames/MinigameDataProvider.h"
#include "features/minigames/MinigameEndedEventData.h"
#include "features/minigames/MinigameInstaller.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace minigame_data_tests {

// The two mini-game tables from payload texts; a table without a text is not set.
class TwoTables final : public OneTableConfigs {
 public:
  // The base class gets no table of its own; both texts live in payloads, which the two overrides
  // below read.
  TwoTables(std::string miniGames, std::string spawn) : OneTableConfigs(std::nullopt, std::string()) {
    payloads[ERemoteConfigs::MiniGames] = std::move(miniGames);
    payloads[ERemoteConfigs::MiniGamesMapSpawn] = std::move(spawn);
  }
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override {
    // The index operator adds an empty text for a table not yet in the map, so an unknown table
    // and one without a text both come back as null. The text [] is different: it is parsed and
    // gives a table without rows.
    const std::string& payload = payloads[config];
    return payload.empty() ? nullptr : type.Parse(payload);
  }
  std::string GetRawConfig(ERemoteConfigs config) override { return payloads[config]; }
  std::map<ERemoteConfigs, std::string> payloads;
};

std::string Shipped(const char* table) {
  // Reads the shipped JSON itself, so a change to those tables needs the numbers in the test below
  // changed too.
  return engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/" + table + ".json");
}

// The shipped rows: the ticket economy of the first row and the four spawn rows in type order, where only
// the wheel has a weight.
TEST(MinigameDataProviderTest, TheShippedTablesGiveTheHubItsEconomyAndTheWheelTheTiles) {
  MinigameDataProvider provider(std::make_shared<TwoTables>(Shipped("MiniGames"), Shipped("MiniGamesMapSpawn")));
  provider.InitializeConfig();
  EXPECT_EQ(provider.GetMaxTickets(), 5);
  EXPECT_EQ(provider.GetDailyTickets(), 3);
  EXPECT_EQ(provider.GetDailyAdvertismentGames(), 3);
  EXPECT_EQ(provider.GetMinigameTileReplaceChance(), 30);
  EXPECT_EQ(provider.TicketsByAd(), 1);
  // Rows of weight 0 are kept, not filtered out, and the vector comparison also fixes their order.
  const std::vector<MiniGamesMapSpawnData> expected = {{0, EMinigameType::Lottery, true},
                                                       {0, EMinigameType::ThimblesNoBid, true},
                                                       {0, EMinigameType::ThimblesBid, true},
                                                       {4, EMinigameType::FortuneWheel, true}};
  EXPECT_EQ(provider.GetWeightForMiniGameType(), expected);
}

// Bad and empty tables: no MiniGames row answers zeros with an error, a spawn row naming no mini-game is
// dropped with an error naming the table while the others stay, and an empty spawn table is valid.
TEST(MinigameDataProviderTest, AnEmptyTableAnswersZerosAndABadSpawnRowIsDropped) {
  struct Case {
    const char* name;
    const char* miniGames;
    const char* spawn;
    std::vector<MiniGamesMapSpawnData> rows;
    bool miniGamesError;
    bool spawnError;
  };
  // Each row list is what must survive. Roulette names no game and 7 is outside the enum, so those
  // rows go, while the row beside each stays, even with a weight of -1: a negative weight is no
  // reason to drop a row. The surviving rows leave out the last field, which then reads false.
  const std::vector<Case> cases = {
      {"no MiniGames table", "", "[]", {}, true, false},
      {"no MiniGames rows", "[]", "", {}, true, false},
      {"a type no mini-game has",
       R"([{"MaxTickets":1}])",
       R"([{"SpawnOnMapWeight":2,"MinigameType":"Roulette"},{"SpawnOnMapWeight":3,"MinigameType":"Lottery"}])",
       {{3, EMinigameType::Lottery, false}},
       false,
       true},
      {"a type number out of range",
       R"([{"MaxTickets":1}])",
       R"([{"SpawnOnMapWeight":2,"MinigameType":7},{"SpawnOnMapWeight":-1,"MinigameType":"FortuneWheel"}])",
       {{-1, EMinigameType::FortuneWheel, false}},
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One capture per case, so a message from an earlier case cannot satisfy a later one.
    engine::LogCapture log;
    MinigameDataProvider provider(std::make_shared<TwoTables>(c.miniGames, c.spawn));
    EXPECT_NO_THROW(provider.InitializeConfig());
    if (c.miniGamesError) {
      EXPECT_EQ(provider.GetMaxTickets(), 0);
      EXPECT_EQ(provider.GetDailyTickets(), 0);
      EXPECT_EQ(provider.TicketsByAd(), 0);
      EXPECT_EQ(provider.GetMinigameTileReplaceChance(), 0);
    }
    // Comparing with the flag checks both ways: the message must be there when expected and absent
    // otherwise.
    EXPECT_EQ(log.ContainsPart("Config MiniGames has no rows"), c.miniGamesError) << log.Dump();
    EXPECT_EQ(log.ContainsPart("Config MiniGamesMapSpawn: dropped a row"), c.spawnError)
        << log.Dump();
    EXPECT_EQ(provider.GetWeightForMiniGameType(), c.rows);
  }
}

// The installer binds the reader behind its interfaces and both snapshot codecs keep their rows.
TEST(MinigameInstallerTest, TheReaderIsBoundAndTheCodecsKeepTheRows) {
  engine::di::Container container;
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(std::make_shared<TwoTables>("", "")));
  container.Install<MinigameInstaller>();
  EXPECT_TRUE(container.Resolve<IMiniGamesDataProvider>());
  EXPECT_EQ(container.ResolveAll<IConfigDataProviderInitializer>().size(), 1u);

  // The filled row gives each field a different value, one of them negative, so a codec that swaps
  // two fields or loses the sign fails. The other row covers the defaults.
  const std::vector<MiniGamesData> games = {MiniGamesData(), [] {
                                              MiniGamesData row;
                                              row.MaxTickets = 5;
                                              row.DailyTickets = 3;
                                              row.DailyAdvertismentGames = 2;
                                              row.MinimapTileReplaceChance = 30;
                                              row.TicketsByAd = -1;
                                              return row;
                                            }()};
  const std::vector<MiniGamesMapSpawnData> spawn = {{4, EMinigameType::FortuneWheel, true},
                                                    {-2, EMinigameType::ThimblesBid, false}};
  int checked = 0;
  for (const auto& codec : container.ResolveAll<IBinaryConfigCodec>()) {
    engine::BinaryWriter writer;
    // The codecs take untyped pointers, so the rows must be picked by DataType: reading them as
    // the wrong type is undefined behaviour. Whatever is not the games table is taken for the
    // spawn table, so a third codec in the installer would need a branch of its own here.
    const bool isGames = codec->DataType().Type == std::type_index(typeid(std::vector<MiniGamesData>));
    codec->Write(writer, isGames ? static_cast<const void*>(&games) : static_cast<const void*>(&spawn));
    const engine::Bytes bytes = writer.Take();
    engine::BinaryReader reader(bytes);
    if (isGames)
      EXPECT_EQ(*std::static_pointer_cast<const std::vector<MiniGamesData>>(codec->Read(reader)), games);
    else
      EXPECT_EQ(*std::static_pointer_cast<const std::vector<MiniGamesMapSpawnData>>(codec->Read(reader)), spawn);
    ++checked;
  }
  // Without this count the test would pass with no codec bound, as the loop would not run at all.
  EXPECT_EQ(checked, 2);
  container.Dispose();
}

// The result record: a copy with granted rewards leaves the game's record without them, equality and the
// hash follow every member, and the text form names each member, a missing one printing empty.
TEST(MinigameEndedEventDataTest, ACopyWithGrantedRewardsLeavesTheGamesRecordAsItWas) {
  auto reward = std::make_shared<const RewardContainer>("wheel_prize", std::nullopt, EItemType::RUB, std::nullopt,
                                                        100, 100, 0, "", "");
  const MinigameEndedEventData game(reward, EMinigameEndOption::AlwaysWin, EMinigameType::FortuneWheel,
                                    MinigamesDetails{"Map", "FortuneWheel", "AlwaysWin"});
  const RewardNodeList granted = {std::make_shared<RewardNode>(reward)};
  const MinigameEndedEventData hub = game.WithFinalRewards(granted);

  EXPECT_FALSE(game.FinalRewards());
  ASSERT_TRUE(hub.FinalRewards());
  EXPECT_EQ(hub.FinalRewards()->size(), 1u);
  EXPECT_NE(game, hub);
  // Clearing the rewards gives back a record equal to the game's own, so the copy changed no other
  // member.
  EXPECT_EQ(hub.WithFinalRewards(std::nullopt), game);
  EXPECT_EQ(game.WithFinalRewards(RewardNodeList{}).FinalRewards()->size(), 0u) << "an empty list is kept";
  EXPECT_NE(game.WithFinalRewards(RewardNodeList{}), game) << "an empty list differs from none";

  // A separate object with the same fields, so an equality by pointer would fail here. Equal
  // records must also hash alike, or the set below could hold both game and twin.
  const auto sameReward = std::make_shared<const RewardContainer>(*reward);
  const MinigameEndedEventData twin(sameReward, EMinigameEndOption::AlwaysWin, EMinigameType::FortuneWheel,
                                    MinigamesDetails{"Map", "FortuneWheel", "AlwaysWin"});
  EXPECT_EQ(twin, game) << "rewards compare by their fields";
  EXPECT_EQ(std::hash<MinigameEndedEventData>()(twin), std::hash<MinigameEndedEventData>()(game));
  const MinigameEndedEventData lost(nullptr, EMinigameEndOption::Lose, EMinigameType::Lottery, {});
  EXPECT_NE(lost, game);
  std::unordered_set<MinigameEndedEventData> set = {game, twin, lost};
  EXPECT_EQ(set.size(), 2u);

  const auto [r, option, type, details, finals] = hub.Deconstruct();
  EXPECT_EQ(r, reward);
  EXPECT_EQ(option, EMinigameEndOption::AlwaysWin);
  EXPECT_EQ(type, EMinigameType::FortuneWheel);
  EXPECT_EQ(details.Source, "Map");
  EXPECT_TRUE(finals);

  // This record has no reward, details or final rewards, so its text shows the empty places: an
  // empty value leaves two spaces before the closing brace.
  EXPECT_EQ(lost.ToString(),
            "MinigameEndedEventData { Reward = , EndOption = Lose, Type = Lottery, details = MinigamesDetails { "
            "Source = , MinigameType = , Status =  }, FinalRewards =  }");
  EXPECT_NE(game.ToString().find("Reward = RewardContainer { Id = wheel_prize"), std::string::npos);
}

}  // namespace minigame_data_tests
