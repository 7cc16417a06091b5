/*
 * Feeds the district table to MapsDataProvider as JSON text and checks what it answers by number
 * and by id, for good rows, bad lookups and faulty tables. Load puts the provider over a one-table
 * config stub and calls InitializeConfig, which must run before the queries because it reads the
 * rows. A district's number is its row position, while the id is a separate way to the same rows.
 * Further tests hold the shipped table against the tile letters and language files, send rows
 * through the binary codec and resolve the provider from the container.
 */
#include "board/MapsDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/ETileType.h"
#include "board/MapInstallers.h"
#include "board/MapsBinaryCodec.h"
#include "config/IBinaryConfigCodec.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "tests/support/SourceTree.h"
#include "tests/support/OneTableConfigs.h"

namespace maps_data_provider_tests {

using ::testing::ElementsAre;

// The Maps table from a payload text; no table when empty.
class MapsTableConfigs final : public OneTableConfigs {
 public:
  explicit MapsTableConfigs(std::string payload) : OneTableConfigs(ERemoteConfigs::Maps, std::move(payload)) {}
};

// Initialization happens in here, so errors about the table itself are logged during this call. A
// test that wants to see them must create its LogCapture first.
std::unique_ptr<MapsDataProvider> Load(std::string payload) {
  auto provider = std::make_unique<MapsDataProvider>(std::make_shared<MapsTableConfigs>(std::move(payload)));
  provider->InitializeConfig();
  return provider;
}

TEST(MapsDataProviderTest, ValuesSplitAtCommasAndDropEmptyEntries) {
  // The first text splits into X1, T1, an empty entry, B1 and another empty entry. Both empty ones
  // go, and B1 closes up to position 2.
  const auto maps = Load(R"([{"Id":"district_1","Values":"X1,T1,,B1,","IapProductsModifier":1.5},
                             {"Id":"district_2","Values":"","IapProductsModifier":2}])");
  EXPECT_EQ(maps->GetMapsCount(), 2);
  EXPECT_THAT(maps->GetMapTileData(0), ElementsAre("X1", "T1", "B1"));
  EXPECT_TRUE(maps->GetMapTileData(1).empty());
  // The id form answers a pointer, which is null for an unknown id; the number form answers an
  // empty list instead.
  const std::vector<std::string>* byId = maps->GetMapTileData("district_1");
  ASSERT_TRUE(byId);
  EXPECT_THAT(*byId, ElementsAre("X1", "T1", "B1"));
  EXPECT_FLOAT_EQ(maps->GetMapTileIapModifier(0), 1.5f);
  EXPECT_FLOAT_EQ(maps->GetMapTileIapModifier(1), 2.0f);
  EXPECT_THAT(MapsDataProvider::ParseValues(",,S2,"), ElementsAre("S2"));
}

TEST(MapsDataProviderTest, NumbersAndIdsOutsideTheTableAreLoggedAndAnsweredEmpty) {
  const auto maps = Load(R"([{"Id":"a","Values":"X1"},{"Id":"b","Values":"X2"}])");
  engine::LogCapture log;
  // 2 is one past the last of the two rows. Each number is asked for its tiles and for its factor,
  // which explains the same error line appearing twice.
  for (const std::int32_t number : {2, -1}) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(maps->GetMapTileData(number).empty());
    EXPECT_FLOAT_EQ(maps->GetMapTileIapModifier(number), 1.0f);
    EXPECT_EQ(log.Count("Key " + std::to_string(number) + " is not exist in MapsDataProvider"), 2u)
        << log.Dump();
  }
  EXPECT_EQ(maps->GetMapTileData("c"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "ID c not exist in MapsDataProvider. Dictionary length: 2. ConfigData: 2"))
      << log.Dump();
  // A row without a factor leaves the district's packs as they are.
  EXPECT_FLOAT_EQ(maps->GetMapTileIapModifier(1), 1.0f);
}

TEST(MapsDataProviderTest, ARepeatedIdIsATableErrorThatKeepsEveryDistrictNumber) {
  engine::LogCapture log;
  const auto maps =
      Load(R"([{"Id":"a","Values":"X1"},{"Id":"a","Values":"X2,T2"},{"Id":"c","Values":"X3"}])");
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[MapsDataProvider] Map id a is repeated in rows 0 and 1; the id answers row 0"))
      << log.Dump();
  // The repeated row keeps its place: dropping it would move c from number 2 to number 1. Row 1
  // stays reachable by number, while the id a leads to row 0.
  EXPECT_EQ(maps->GetMapsCount(), 3);
  EXPECT_THAT(maps->GetMapTileData(1), ElementsAre("X2", "T2"));
  EXPECT_THAT(*maps->GetMapTileData("a"), ElementsAre("X1"));
  EXPECT_THAT(maps->GetMapTileData(2), ElementsAre("X3"));
}

TEST(MapsDataProviderTest, AMissingTableLeavesNoDistricts) {
  engine::LogCapture log;
  const auto maps = Load("");
  EXPECT_EQ(maps->GetMapsCount(), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[MapsDataProvider] Config Maps is missing"))
      << log.Dump();
}

// The baked table: three districts of 24 to 32 tiles with home first and every tile letter in each.
TEST(MapsDataProviderTest, TheShippedTableHasThreePlayableDistricts) {
  const auto maps = Load(engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Maps.json"));
  ASSERT_EQ(maps->GetMapsCount(), 3);
  // Gathers the ids of all districts, so an id used twice fails whether the two tiles share a
  // district or not.
  std::vector<std::string> seen;
  for (std::int32_t district = 0; district < 3; ++district) {
    SCOPED_TRACE(district);
    const auto& ids = maps->GetMapTileData(district);
    EXPECT_GE(ids.size(), 24u);
    EXPECT_LE(ids.size(), 32u);
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(TileTypes::GetTileType(ids.front()), ETileType::XATA);
    std::string letters;
    for (const std::string& id : ids) {
      // Keeps each first letter once. The eight letters required below must all occur; other
      // letters, such as H or E, are allowed but not demanded.
      if (letters.find(id.front()) == std::string::npos) letters += id.front();
      EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << id << " is on two tiles";
      seen.push_back(id);
    }
    for (const char letter : std::string("XTBSCFGJ"))
      EXPECT_NE(letters.find(letter), std::string::npos) << letter;
    EXPECT_GE(maps->GetMapTileIapModifier(district), 1.0f);
  }
  // Every kiosk, business and warehouse is named, and every tile type's enter button labelled, in both
  // languages.
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    const engine::Json terms = engine::json::Parse(engine::fs::ReadAllText(
        testing_support::ShippedDataFolder() + "/localization/" + language + ".json"));
    for (const std::string& id : seen) {
      const ETileType type = TileTypes::GetTileType(id);
      // The whole id is part of the key, so B1_02 needs the term Buildings/business.name.B1_02.
      // Other types have no name of their own and are skipped through the null pointer.
      const char* family = type == ETileType::Trade      ? "Buildings/tochka.name."
                           : type == ETileType::Business ? "Buildings/business.name."
                           : type == ETileType::Store    ? "Buildings/warehouse.name."
                                                         : nullptr;
      if (family) {
        EXPECT_TRUE(terms.contains(family + id)) << id;
      }
    }
    // Walks the enum itself, so a newly added tile type fails here until both language files label
    // its button.
    for (const ETileType type : engine::Enum::GetValues<ETileType>())
      EXPECT_TRUE(terms.contains("Main/tile_panel.enter." + engine::Enum::ToString(type)));
  }
}

TEST(MapsDataProviderTest, TheSnapshotCodecKeepsEveryField) {
  const std::vector<MapsData> rows = {{"district_1", "X1,T1", 1.25f}, {"district_2", "", 3}};
  MapsBinaryCodec codec;
  engine::BinaryWriter writer;
  // The codec handles the list without its static type: Write takes a bare pointer and Read
  // returns a pointer that has to be cast back. Nothing checks that cast, so both ends must mean
  // std::vector<MapsData>.
  codec.Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  const auto read = std::static_pointer_cast<const std::vector<MapsData>>(codec.Read(reader));
  EXPECT_EQ(*read, rows);
}

TEST(MapInstallersTest, TheProviderIsMadeWithTheContainerBehindItsInterfaces) {
  engine::di::Container container;
  // The provider takes its configs in the constructor, so they are bound before anything is
  // resolved.
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(
      std::make_shared<MapsTableConfigs>(R"([{"Id":"a","Values":"X1"}])")));
  container.Install<MapInstallers>();
  const auto provider = container.Resolve<IMapsProvider>();
  const auto initializers = container.ResolveAll<IConfigDataProviderInitializer>();
  ASSERT_EQ(initializers.size(), 1u);
  // Two interfaces of one object can have different addresses, hence the cast across before
  // comparing. Equality shows that initializing this entry fills the very provider that was
  // resolved above.
  EXPECT_EQ(dynamic_cast<IMapsProvider*>(initializers[0].get()), provider.get());
  initializers[0]->InitializeConfig();
  EXPECT_EQ(provider->GetMapsCount(), 1);
  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 1u);
  EXPECT_EQ(codecs[0]->DataType().Type, typeid(std::vector<MapsData>));
}

}  // namespace maps_data_provider_tests
