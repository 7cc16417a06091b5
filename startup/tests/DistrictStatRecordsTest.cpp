/*
 * Pins down the arithmetic and the saved form of three counter records: addition field by field
 * with 32-bit wrap-around, the battle total, and the JSON keys with their order.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/serialization/JsonSerializer.h"
#include "worldmap/records/BattleData.h"
#include "worldmap/records/GoodsData.h"
#include "worldmap/records/MapTileData.h"

namespace district_stat_records_test {

using engine::serialization::JsonSettings;
using engine::serialization::Serialize;

TEST(DistrictStatRecordsTest, AddFieldByFieldAndWrapAsA32BitCount) {
  EXPECT_EQ(BattleData(2, 3) + BattleData(10, 20), BattleData(12, 23));
  // Covers both directions: INT_MAX + 1 becomes INT_MIN, and -1 + INT_MIN becomes INT_MAX. Plain
  // signed addition gives no such promise in C++.
  EXPECT_EQ(BattleData(INT_MAX, -1) + BattleData(1, INT_MIN), BattleData(INT_MIN, INT_MAX));
  EXPECT_EQ(GoodsData(3, 2) + GoodsData(5, 0), GoodsData(8, 2));
  // Going two past the top lands on INT_MIN + 1, one above the lowest value.
  EXPECT_EQ(GoodsData(INT_MAX, INT_MIN) + GoodsData(2, -1), GoodsData(INT_MIN + 1, INT_MAX));

  // The constructor takes the stop count first; addition covers the level like any other field.
  const MapTileData a(1, 2, 3, 4, 3, 6, 7);
  EXPECT_EQ(a.reachCount, 1);
  EXPECT_EQ(a.passCount, 2);
  const MapTileData sum = a + MapTileData(10, 20, 30, 40, 2, 60, 70);
  EXPECT_EQ(sum, MapTileData(11, 22, 33, 44, 5, 66, 77));
  EXPECT_EQ((MapTileData(0, INT_MAX, 0, 0, 0, 0, 0) + MapTileData(0, 1, 0, 0, 0, 0, 0)).passCount, INT_MIN);
}

TEST(DistrictStatRecordsTest, BattleSumIsWinsPlusLosses) {
  EXPECT_EQ(BattleData(2, 3).sum(), 5);
  EXPECT_EQ(BattleData(INT_MAX, 1).sum(), INT_MIN);
}

TEST(DistrictStatRecordsTest, AreWrittenUnderTheirFieldNamesInOrder) {
  EXPECT_EQ(Serialize(BattleData(1, 2), JsonSettings::Save()), R"({"winCount":1,"loseCount":2})");
  EXPECT_EQ(Serialize(GoodsData(3, 4), JsonSettings::Save()), R"({"buyCount":3,"sellCount":4})");
  // Written order differs from constructor order: the first argument, 1, is reachCount, yet
  // passCount with 2 comes first in the text.
  EXPECT_EQ(Serialize(MapTileData(1, 2, 3, 4, 5, 6, 7), JsonSettings::Save()),
            R"({"passCount":2,"reachCount":1,"bought":3,"claimed":4,"level":5,"upgradeCount":6,"reclaimCount":7})");
}

}  // namespace district_stat_records_test
