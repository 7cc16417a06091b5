#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigDataType.h"
#include "economy/rewards/ItemRewardFactory.h"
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

TEST(ItemRewardFactoryTest, EachOperationMakesANewContainerOfItsShape) {
  using F = ItemRewardFactory;
  using Strings = std::vector<std::string>;
  const RewardContainer source("Big_Case_1", Strings{"RUB_S", "USD_S"}, EItemType::Lootbox,
                               std::vector<std::int32_t>{3, 1}, 1, 1, 2, "case_big", "Lootbox/big.title",
                               "Lootbox/big.descr");
  const struct {
    std::shared_ptr<RewardContainer> made;
    RewardContainer expected;
  } cases[] = {
      {F::CreateLootbox("box", Strings{"a", "b"}, std::vector<std::int32_t>{1, 2}, 2, 3, 4, "icon", "t", "d"),
       {"box", Strings{"a", "b"}, EItemType::Lootbox, std::vector<std::int32_t>{1, 2}, 2, 3, 4, "icon", "t",
        "d"}},
      {F::CreateLootboxSlim(Strings{"a", "a"}, "title"),
       {"", Strings{"a", "a"}, EItemType::Lootbox, std::nullopt, 1, 1, 1, "", "title"}},
      {F::CreateEmpty(), {"", std::nullopt, EItemType::None, std::nullopt, 0, 0, 1, "", ""}},
      {F::UpdateContainer(source, 5, 7, 3),
       {"Big_Case_1", Strings{"RUB_S", "USD_S"}, EItemType::Lootbox, std::vector<std::int32_t>{3, 1}, 5, 7, 3,
        "case_big", "Lootbox/big.title", "Lootbox/big.descr"}},
      {F::CreateCurrency(EItemType::RUB, 250),
       {"RUB", std::nullopt, EItemType::RUB, std::nullopt, 250, 250, 1, "", ""}},
      {F::CreateCurrency(EItemType::Seeds, 2, 9),
       {"Seeds", std::nullopt, EItemType::Seeds, std::nullopt, 2, 9, 1, "", ""}},
      {F::CreateGoods("good_0_kvass", 3),
       {"good_0_kvass", Strings{"good_0_kvass"}, EItemType::Goods, std::nullopt, 3, 3, 1, "", ""}},
      {F::CreateBuilding("kiosk_3", EItemType::Kiosk, "kiosk_icon"),
       {"kiosk_3", std::nullopt, EItemType::Kiosk, std::nullopt, 1, 1, 1, "kiosk_icon", ""}},
      {F::CreateOffer(ESpecialOfferType::PremiumPack, "shop_premium"),
       {"PremiumPack", Strings{"shop_premium"}, EItemType::SpecialOffer, std::nullopt, 1, 1, 1, "", ""}},
      {F::CreateConcreteDromak("17", 1),
       {"17", Strings{"17"}, EItemType::ConcreteDromak, std::nullopt, 1, 1, 1, "", ""}},
      {F::CreateRandomDromak(ERarity::Epic, 2),
       {"Epic", Strings{"Epic"}, EItemType::RandomDromak, std::nullopt, 2, 2, 1, "", ""}},
      {F::CreateConcreteDromakShards("4", 10),
       {"4", Strings{"4"}, EItemType::ConcreteDromakShards, std::nullopt, 10, 10, 1, "", ""}},
      {F::CreateRandomDromakShards(ERarity::Legendary, 5),
       {"Legendary", Strings{"Legendary"}, EItemType::RandomDromakShards, std::nullopt, 5, 5, 1, "", ""}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.made);
    EXPECT_EQ(*c.made, c.expected) << c.expected.Id;
  }
  EXPECT_NE(F::CreateEmpty(), F::CreateEmpty());
}

}  // namespace
