/*
 * Checks that each text getter asks for one fixed key, and that the first character of an id
 * decides its tile type. The fake localization wraps a key it has no term for in "#" marks, so the
 * expected strings spell out the key that was requested.
 */
#include "board/MapLocalizationProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/task/Task.h"

#include "tests/support/FakeLocalization.h"

namespace map_localization_provider_tests {

TEST(MapLocalizationProviderTest, EachTextAsksForItsKey) {
  MapLocalizationProvider texts(std::make_shared<FakeLocalization>());
  EXPECT_EQ(texts.JailEscapeLocalized(), "#Main/jail.escape#");
  EXPECT_EQ(texts.JailFailedLocalized(), "#Main/jail.failed#");
  EXPECT_EQ(texts.WarehouseBuyPriceTextLocalized(), "#Main/warehouse.buy_price_text#");
  EXPECT_EQ(texts.WarehouseSellPriceTextLocalized(), "#Main/warehouse.sell_price_text#");
  EXPECT_EQ(texts.WarehouseNoGoodsKeyLocalized(), "#Main/warehouse.no_goods#");
  EXPECT_EQ(texts.WarehouseButtonBuyAllLocalized(), "#Main/warehouse.button.buy_all#");
  EXPECT_EQ(texts.GetBusinessNameLocalized("B1_02"), "#Buildings/business.name.B1_02#");
  EXPECT_EQ(texts.GetTochkaNameLocalized("T1_01"), "#Buildings/tochka.name.T1_01#");
  EXPECT_EQ(texts.GetWarehouseNameLocalized("S1_01"), "#Buildings/warehouse.name.S1_01#");
  // The key ends in the enumerator's own spelling, so renaming an ETileType value also changes the
  // term that is looked up.
  EXPECT_EQ(texts.GetTilePanelEnterLocalized(ETileType::XATA), "#Main/tile_panel.enter.XATA#");
  EXPECT_EQ(texts.GetTilePanelEnterLocalized(ETileType::Trade), "#Main/tile_panel.enter.Trade#");
}

TEST(TileTypesTest, TheFirstLetterOfAnIdGivesTheType) {
  // H, E and M have no type of their own and fall to Empty. So does a lowercase t, because the
  // match is case-sensitive.
  const std::pair<const char*, ETileType> cases[] = {
      {"X1", ETileType::XATA},  {"T1_01", ETileType::Trade}, {"B4", ETileType::Business},
      {"S1", ETileType::Store}, {"C1", ETileType::Chance},   {"J1", ETileType::Jail},
      {"F1", ETileType::Fight}, {"G1", ETileType::Granny},   {"H1", ETileType::Empty},
      {"t1", ETileType::Empty}, {"E1", ETileType::Empty},    {"M1", ETileType::Empty},
  };
  for (const auto& [id, type] : cases) EXPECT_EQ(TileTypes::GetTileType(id), type) << id;
}

}  // namespace map_localization_provider_tests
