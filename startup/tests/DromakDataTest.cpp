/*
 * Checks that a record of four counters adds field by field with 32-bit wrap-around and keeps its
 * saved JSON form.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/serialization/JsonSerializer.h"
#include "worldmap/records/DromakData.h"

namespace dromak_data_test {

TEST(DromakDataTest, AddsFieldByFieldAndWrapsAsA32BitCount) {
  const DromakData a(1, 2, 3, 4);
  const DromakData b(10, 20, 30, 40);
  EXPECT_EQ(a + b, DromakData(11, 22, 33, 44));
  EXPECT_EQ(DromakData(INT_MAX, 0, 0, -1) + DromakData(1, 0, 0, INT_MIN), DromakData(INT_MIN, 0, 0, INT_MAX));
}

TEST(DromakDataTest, IsWrittenUnderItsFieldNamesInOrder) {
  // The whole text is compared, so the spelling and the order of the keys are both fixed.
  EXPECT_EQ(
      engine::serialization::Serialize(DromakData(5, 6, 7, 8), engine::serialization::JsonSettings::Save()),
      R"({"recieveCount":5,"level":6,"upgradeCount":7,"mergeCount":8})");
}

}  // namespace dromak_data_test
