#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigDataType.h"
#include "economy/rewards/LootboxBinaryCodec.h"
#include "economy/rewards/LootboxDataRaw.h"
#include "economy/rewards/RewardContainer.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/serialization/JsonSerializer.h"

namespace {

using Rows = std::vector<LootboxDataRaw>;

TEST(LootboxRowsTest, RowsParseWithTheItemTypeByNameOrNumberAndSurviveTheSnapshot) {
  const auto parsed = std::static_pointer_cast<const Rows>(ConfigDataTypeOf<Rows>().Parse(R"([
    {"Id":"Common_Case_1","Payload":"RUB_S,USD_S","ItemType":"Lootbox","Weights":"3, 1","CountMin":0,
     "CountMax":0,"OpensAmount":2,"IconId":"case_common","LocalizedTitleKey":"Lootbox/common.title",
     "LocalizedDescrKey":"Lootbox/common.descr"},
    {"Id":"RUB_S","ItemType":1,"CountMin":100,"CountMax":200}
  ])"));
  ASSERT_TRUE(parsed);
  const Rows expected{
      {"Common_Case_1", "RUB_S,USD_S", EItemType::Lootbox, "3, 1", 0, 0, 2, "case_common",
       "Lootbox/common.title", "Lootbox/common.descr"},
      {"RUB_S", "", EItemType::RUB, "", 100, 200, 0, "", ""},
  };
  EXPECT_EQ(*parsed, expected);

  const LootboxBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, parsed.get());
  engine::BinaryReader reader(writer.Take());
  EXPECT_EQ(*std::static_pointer_cast<const Rows>(codec.Read(reader)), expected);
}

TEST(RewardContainerTest, SavedFormKeepsAnAbsentPayloadApartFromAnEmptyOne) {
  const RewardContainer box("Big_Case_1", std::vector<std::string>{"RUB_S", ""}, EItemType::Lootbox,
                            std::vector<std::int32_t>{}, 1, 1, 3, "case_big", "Lootbox/big.title");
  const RewardContainer rub("RUB", std::nullopt, EItemType::RUB, std::nullopt, 5, 5, 1, "", "");
  const auto settings = engine::serialization::JsonSettings::Save();
  for (const RewardContainer& container : {box, rub}) {
    const std::string text = engine::serialization::Serialize(container, settings);
    EXPECT_EQ(engine::serialization::Deserialize<RewardContainer>(text, settings), container) << text;
  }
  EXPECT_EQ(box.LocalizedDescrKey, "");
}

}  // namespace
