#include <gtest/gtest.h>

#include "core/VezaDB.h"
#include "engine/LogCapture.h"

namespace {

TEST(VezaDBTest, ANamedColourIsFoundAndAMissingOneIsMagentaWithItsError) {
  engine::LogCapture log;
  const engine::Color blue = VezaDB::Color(VezaDB::BLUE);
  EXPECT_NE(blue, VezaDB::ErrorColor);
  EXPECT_NE(VezaDB::Color(VezaDB::GREEN), blue);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  EXPECT_EQ(VezaDB::Color("teal"), engine::Color(1, 0, 1, 1));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find color 'teal'")) << log.Dump();
}

}  // namespace
