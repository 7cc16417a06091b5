/*
 * These tests pin down the home interior data from table row to saved room. Small helpers build
 * rows, tables and rooms as text or models, so each case states just the values it turns on. The
 * provider tests feed a table through a config stub and check how rows group into items and what a
 * faulty table leaves behind. The storage tests cover bounds, growth and change events, and the
 * migration tests turn an old save, held as JSON text inside JSON, into the current model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/ModifierStackInfoData.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "features/homeinterior/FurnitureInfo.h"
#include "features/homeinterior/HomeInteriorBinaryCodec.h"
#include "features/homeinterior/HomeInteriorDataProvider.h"
#include "features/homeinterior/HomeInteriorMigration_1_36_0.h"
#include "features/homeinterior/HomeInteriorModel.h"
#include "features/homeinterior/HomeInteriorStorage.h"
#include "playerdata/ModelType.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace home_interior_data_tests {

// Modifier and condition go into the JSON unescaped, so neither may contain a quote or backslash.
// Id is 0 in every row, which leaves Index alone to tell items apart.
std::string Row(int index, int type, int level, int price, const std::string& modifier, int value,
                const std::string& condition = "") {
  return "{\"Id\": 0, \"Index\": " + std::to_string(index) + ", \"Type\": " + std::to_string(type) +
         ", \"Level\": " + std::to_string(level) + ", \"Price\": " + std::to_string(price) + ", \"Modifier\": \"" +
         modifier + "\", \"Value\": " + std::to_string(value) + ", \"ConditionId\": \"" + condition + "\"}";
}

std::string Table(const std::vector<std::string>& rows) {
  std::string text = "[";
  // The opening bracket makes the length 1, so the first row gets no comma and later ones do. An
  // empty list yields "[]".
  for (const std::string& row : rows) text += (text.size() > 1 ? "," : "") + row;
  return text + "]";
}

// An exception from InitializeConfig passes straight through and the provider is lost, so tests of
// faulty tables build their own.
std::unique_ptr<HomeInteriorDataProvider> Read(const std::string& payload) {
  auto provider = std::make_unique<HomeInteriorDataProvider>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::HomeInterior, payload));
  provider->InitializeConfig();
  return provider;
}

// Rows group by Index, and neither the Level column nor gaps between rows reorder them. Item 5
// lists levels 2, 1, 3, so its prices stay 900, 300, 2000 and its bonus values 7, 3, 12. The bonus
// key may stand in a later row: here the second row carries FeeIncome, yet it covers all three
// values. The type comes from the first row, where 2 reads as TV, and the later 1 and 3 have no
// effect.
TEST(HomeInteriorDataProviderTest, AnItemsStepsFollowTableOrderAndItsFirstRowDecidesTheType) {
  // Index 5 lists level 2 before level 1; index 3 sits between its rows.
  const auto provider = Read(Table({Row(5, 2, 2, 900, "", 7, "c_a"), Row(3, 4, 1, 100, "GoodsPrice:Sell:g1,g2", 4),
                                    Row(5, 1, 1, 300, "FeeIncome", 3, "c_b"), Row(7, 5, 1, 50, "ExpGain", 1),
                                    Row(5, 3, 3, 2000, "", 12, "c_c")}));
  EXPECT_EQ(provider->GetIndexes(), (std::vector<std::int32_t>{5, 3, 7}));
  EXPECT_EQ(provider->GetInteriorAmount(), 3);
  const FurnitureInfo* info = provider->GetFurnitureInfo(5);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->furnitureID, 5);
  ASSERT_EQ(info->prices.size(), 3u) << "three rows make maximum level 3";
  EXPECT_EQ(info->prices[0].Get(EItemType::RUB).amount, 900);
  EXPECT_EQ(info->prices[1].Get(EItemType::RUB).amount, 300);
  EXPECT_EQ(info->prices[2].Get(EItemType::RUB).amount, 2000);
  EXPECT_EQ(info->ConditionIds, (std::vector<std::string>{"c_a", "c_b", "c_c"}));
  ASSERT_EQ(info->modifiers.size(), 1u);
  EXPECT_EQ(info->modifiers[0].first->type(), EModifierStackType::FeeIncome);
  EXPECT_EQ(info->modifiers[0].second, (std::vector<std::int32_t>{7, 3, 12}));
  EXPECT_EQ(info->FurnitureType, EHomeInteriorType::TV);
  EXPECT_EQ(provider->GetMaxLevel(5), 3);
  EXPECT_EQ(provider->GetType(5), EHomeInteriorType::TV);

  const FurnitureInfo* goods = provider->GetFurnitureInfo(3);
  ASSERT_NE(goods, nullptr);
  ASSERT_EQ(goods->modifiers[0].first->type(), EModifierStackType::GoodsPrice);
  // The cast is unchecked and relies on the type assertion just before it. The goods list stays
  // one string, comma included.
  EXPECT_EQ(static_cast<const MSI_GoodsPrice&>(*goods->modifiers[0].first).goodsID, "g1,g2");
  // An unknown index gives null from one lookup and an exception from the other, so callers of
  // GetMaxLevel need to know that the item exists.
  EXPECT_EQ(provider->GetFurnitureInfo(4), nullptr);
  EXPECT_THROW(provider->GetMaxLevel(4), std::exception);
}

// An item needs exactly one bonus key across its rows, and the key must parse. Errors about an
// item carry its index, while a row that cannot be read is named by its zero-based position, so
// "[1]" is the second row.
TEST(HomeInteriorDataProviderTest, ATableFaultFailsTheReadNamingTheItemOrRowAndLeavesNoItem) {
  struct Case {
    const char* name;
    std::string payload;
    const char* named;
  };
  const std::vector<Case> cases = {
      {"no bonus key", Table({Row(1, 1, 1, 100, "FeeIncome", 3), Row(2, 1, 1, 100, "", 3)}), "furniture 2"},
      {"two bonus keys", Table({Row(1, 1, 1, 100, "FeeIncome", 3), Row(1, 1, 2, 200, "ExpGain", 5)}), "furniture 1"},
      {"a key that does not parse", Table({Row(4, 1, 1, 100, "Nonsense", 3)}), "furniture 4"},
      {"a row that does not read",
       "[" + Row(1, 1, 1, 100, "FeeIncome", 3) + ",{\"Index\": 2, \"Price\": \"lots\"}]", "[1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    HomeInteriorDataProvider provider(std::make_shared<OneTableConfigs>(ERemoteConfigs::HomeInterior, c.payload));
    try {
      provider.InitializeConfig();
      ADD_FAILURE() << "the read did not fail";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    // Item 1 is well formed in the first and last cases, so finding nothing here shows that one
    // bad item or row drops the good ones as well.
    EXPECT_TRUE(provider.GetIndexes().empty());
    EXPECT_EQ(provider.GetFurnitureInfo(1), nullptr);
  }
}

// The counts are tied to the shipped table, so adding an item or a step there means changing 8 or
// 5 here.
TEST(HomeInteriorDataProviderTest, TheShippedTableGivesEightItemsOfFiveStepsEachWithTheirConditionsDefined) {
  const auto provider = Read(engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/HomeInterior.json"));
  ASSERT_EQ(provider->GetIndexes().size(), 8u);
  const std::string conditions = engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/UniversalConditions.json");
  for (const std::int32_t index : provider->GetIndexes()) {
    const FurnitureInfo* info = provider->GetFurnitureInfo(index);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->prices.size(), 5u);
    // This is a text search, not a parse. The surrounding quotes force a whole match, so an id
    // such as "c_1" is not found inside "c_10".
    for (const std::string& id : info->ConditionIds)
      EXPECT_NE(conditions.find("\"" + id + "\""), std::string::npos) << id;
  }
}

// The numbers within the first row all differ, so two fields swapped between Write and Read would
// show up. The second row covers empty strings and a zero.
TEST(HomeInteriorDataProviderTest, TheSnapshotCodecKeepsEveryField) {
  const std::vector<HomeInteriorData> rows = {{1, 2, 3, 4, 500, "GoodsPrice:Buy:g", 6, "cond"}, {7, 8, 0, 1, 2, "", 3, ""}};
  HomeInteriorBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // The codec hands back an untyped pointer and this cast checks nothing, so the vector type has
  // to match what Read builds.
  const auto read = std::static_pointer_cast<const std::vector<HomeInteriorData>>(codec.Read(reader));
  EXPECT_EQ(*read, rows);
}

HomeInteriorRoomModel Room(bool unlocked, std::int32_t id, std::vector<std::int32_t> levels) {
  HomeInteriorRoomModel room{unlocked, id, {}};
  for (const std::int32_t level : levels) room.FurnitureObjects.push_back(FurnitureModel{level});
  return room;
}

TEST(HomeInteriorStorageTest, ReadsAndWritesInsideTheSaveAndRefusesThemPastIt) {
  HomeInteriorStorage storage;
  EXPECT_FALSE(storage.IsRoomsInitialized());
  EXPECT_EQ(storage.GetMaxFurnitureLevel(), 0);
  EXPECT_EQ(storage.GetFurnitureLevel(0, 0), -1) << "no rooms";

  int writes = 0;
  int replaced = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++writes; });
  storage.OnModelUpdated().Subscribe([&] { ++replaced; });
  storage.SetRooms({Room(false, 0, {2, 0}), Room(true, 1, {}), Room(false, 2, {4})});
  EXPECT_TRUE(storage.IsRoomsInitialized());
  // The 4 sits in a locked room, so the maximum counts locked rooms too.
  EXPECT_EQ(storage.GetMaxFurnitureLevel(), 4);
  EXPECT_EQ(storage.GetRoomId(2), 2);
  EXPECT_TRUE(storage.IsRoomUnlocked(1));

  struct Read {
    std::int32_t room, furniture, level;
  };
  // Level 0 is a real stored level, and -1 means there is no such item. The misses cover one past
  // the end of room 0, the empty room 1, one past the last room, and a negative room and furniture
  // index.
  for (const Read& r : std::vector<Read>{{0, 0, 2}, {0, 1, 0}, {2, 0, 4}, {0, 2, -1}, {1, 0, -1}, {3, 0, -1},
                                         {-1, 0, -1}, {0, -1, -1}})
    EXPECT_EQ(storage.GetFurnitureLevel(r.room, r.furniture), r.level) << r.room << "/" << r.furniture;
  EXPECT_EQ(storage.GetRoomId(3), -1);
  EXPECT_FALSE(storage.IsRoomUnlocked(3));

  // Capture starts after the reads, so the three warnings counted below belong to the three
  // refused writes.
  engine::LogCapture log;
  // SetRooms may have raised the counter already, so later checks compare against this value and
  // not against zero.
  const int before = writes;
  storage.SetFurnitureLevel(0, 2, 1);
  storage.SetFurnitureLevel(5, 0, 1);
  storage.SetRoomUnlocked(4, true);
  EXPECT_EQ(writes, before) << "writes past the save are refused";
  EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 3u);

  storage.SetFurnitureLevel(0, 1, 3);
  storage.SetRoomUnlocked(2, true);
  storage.SetCurrentRoomIndex(2);
  EXPECT_EQ(storage.GetFurnitureLevel(0, 1), 3);
  EXPECT_TRUE(storage.IsRoomUnlocked(2));
  EXPECT_EQ(storage.CurrentRoomIndex(), 2);
  EXPECT_EQ(writes, before + 3);
  // The count runs from before SetRooms, so filling the rooms does not announce a replaced model
  // either.
  EXPECT_EQ(replaced, 0) << "writes do not announce a replaced model";
}

TEST(HomeInteriorStorageTest, GrowingASaveAppendsRoomsAndFurnitureAtTheGivenLevelAndKeepsWhatItHolds) {
  HomeInteriorStorage storage;
  storage.SetRooms({Room(true, 0, {3})});
  // Room 0 grows from one item to three: the first keeps level 3 and the two new ones start at
  // level 1.
  storage.EnsureFurniture(0, 3, 1);
  // Asking for room 2 also creates room 1 on the way, locked, empty and with its position as its
  // id.
  storage.EnsureFurniture(2, 2, 0);
  // Room 0 already holds three items, so a request for two neither shrinks it nor applies level 5.
  // Item 2 stays at level 1.
  storage.EnsureFurniture(0, 2, 5);
  ASSERT_EQ(storage.RoomCount(), 3);
  EXPECT_EQ(storage.FurnitureCount(0), 3);
  EXPECT_EQ(storage.GetFurnitureLevel(0, 0), 3);
  EXPECT_EQ(storage.GetFurnitureLevel(0, 2), 1);
  EXPECT_EQ(storage.FurnitureCount(1), 0);
  EXPECT_FALSE(storage.IsRoomUnlocked(1));
  EXPECT_EQ(storage.GetRoomId(1), 1);
  EXPECT_EQ(storage.FurnitureCount(2), 2);
}

// Migration starts from the model's default document, so whatever the old save does not supply
// keeps its default.
engine::Json Migrate(const std::string& legacy) {
  HomeInteriorMigration_1_36_0 migration;
  return migration.Migrate(ModelType::Of<HomeInteriorModel>().DefaultDocument(), engine::json::Parse(legacy));
}

// The old home is stored as a string, not as a nested object, so the migration has to parse twice.
// Writing the result escapes the inner quotes.
engine::Json Embedded(const std::string& old) {
  engine::Json legacy = engine::Json::object();
  legacy["homeInteriorData"] = old;
  return legacy;
}

// A room's id comes from the number in its key, not from its place in the list: "room_1" becomes
// RoomID 1 though it comes out first. An entry without a level gets 0, and a room whose value is
// no list is kept with no furniture. Non-numeric suffixes and elements that are no object are
// skipped. The current room is imported even when there is no furniture list.
TEST(HomeInteriorMigrationTest, ImportsTheLegacyHomeRoomByRoom) {
  struct Case {
    const char* name;
    std::string old;
    const char* rooms;
    std::int32_t currentRoom;
  };
  const std::vector<Case> cases = {
      {"a room of two entries, its flag and a non-numeric suffix",
       R"({"home_furniture": [{"room_0": [{"level": 2}, {}], "room_0_isUnlocked": true, "room_x": [{"level": 9}]}]})",
       R"([{"RoomID": 0, "IsUnlocked": true, "FurnitureObjects": [{"Level": 2}, {"Level": 0}]}])", 0},
      {"a room value that is no list, a flag missing, elements that are no object",
       R"({"home_currentRoom": 1, "home_furniture": [3, "room_5", {"room_1": 7}, {"room_2": [{"level": 1}]}]})",
       R"([{"RoomID": 1, "IsUnlocked": false, "FurnitureObjects": []},
           {"RoomID": 2, "IsUnlocked": false, "FurnitureObjects": [{"Level": 1}]}])", 1},
      {"no furniture list", R"({"home_currentRoom": 2})", "[]", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Json model = Migrate(engine::json::Write(Embedded(c.old)));
    EXPECT_EQ(model["Rooms"], engine::json::Parse(c.rooms));
    EXPECT_EQ(model["CurrentRoom"], c.currentRoom);
  }
}

// The last two inputs fail at different stages: one is not JSON at all, the other parses but is an
// array where an object is needed. Neither may throw or leave a half-filled model.
TEST(HomeInteriorMigrationTest, AMissingEmptyOrUnreadableLegacyHomeLeavesTheModelAsItIs) {
  const engine::Json untouched = ModelType::Of<HomeInteriorModel>().DefaultDocument();
  for (const std::string& legacy :
       {std::string("{}"), engine::json::Write(Embedded("")), std::string(R"({"homeInteriorData": null})"),
        engine::json::Write(Embedded("{not json")), engine::json::Write(Embedded("[1]"))}) {
    engine::LogCapture log;
    EXPECT_EQ(Migrate(legacy), untouched) << legacy;
  }
}

}  // namespace home_interior_data_tests
