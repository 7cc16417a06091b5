/*
 * Checks how item records become visible tiles, grids and the lootbox panel. Record, Shard and Box
 * build the input, the fixture prepares the engine, art and localization, and Make turns a
 * template into a live view. Tests then call Show or a draw method and read the texts, sprites and
 * active flags of the view's parts directly. Views are often drawn twice in a test, since much of
 * what matters is that nothing from the earlier record stays behind. GridTest adds a grid and
 * follows its tiles as they are pooled and reused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/ShardMozaicView.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootboxInfoView.h"
#include "economy/presentation/ShardItemView.h"
#include "economy/tests/ItemVisualFakes.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/LootboxVisual.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "ui/ColorPresetBundle.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"

namespace item_views_tests {

using namespace VisualTests;

// The amount is text, so a ready-made price such as "$4.99" passes through as it is. A null icon
// map stands for a record without icons, a null rarity for one without a badge.
ItemCommonVisualDataRef Record(EItemType type, std::string amount = "5", std::string name = "Name",
                               IconMapRef icons = Icons("icon_default"), SpriteRef rarity = nullptr) {
  return std::make_shared<const ItemCommonVisualData>(std::move(name), std::move(amount), std::move(icons), type,
                                                      std::move(rarity));
}

// Returned as the common record type so that it can sit in a list beside ordinary items; a test
// that needs the shard's own fields casts it back.
ItemCommonVisualDataRef Shard(const std::string& portrait) {
  return std::make_shared<const DromakShardsVisual>(Record(EItemType::ConcreteDromakShards, "3"), Art(portrait),
                                                    engine::Color{0.6f, 0.3f, 0.9f, 1});
}

// Chances belong to items by position. They are given apart from hasChances, so a box can carry
// numbers that must stay hidden, or no numbers at all.
std::shared_ptr<const LootboxVisual> Box(std::vector<ItemCommonVisualDataRef> items, std::vector<std::int32_t> chances,
                                         bool hasChances, std::string description = "") {
  return std::make_shared<const LootboxVisual>(
      Record(EItemType::Lootbox, "1", "Box"), std::make_shared<const ItemCommonVisualDataList>(std::move(items)),
      std::make_shared<const ChanceList>(std::move(chances)), nullptr, std::move(description), hasChances);
}

class ItemViewsTest : public ::testing::Test {
 protected:
  ItemViewsTest() {
    // The templates take their colours from the shipped art database.
    VezaDB::TryInit(artDB);
    harness.Boot();
    // Container and fixture share this one fake, so the terms filled in below reach whoever
    // resolves the localization.
    container.Bind<ILocalization>().FromInstance(localization);
    locator = std::make_unique<ServiceLocator>(container);
    localization->terms[DeviceLanguage::English] = {{"PopupInfo/reward.probable", "Possible rewards"},
                                                    {"Lootbox/case.descr", "A case of goods"}};
  }

  // Member initialisers run before the constructor body, so the database is loaded by the time
  // TryInit receives it. Being declared first, it is also released last, after the harness and the
  // container.
  std::shared_ptr<VezaDB> artDB = VezaDB::Load(testing_support::ShippedDataFolder() + "/content/vezadb.json");

  // Looks on the root first and then among its children, because a template may carry the wanted
  // view deeper down. The result is dereferenced unchecked: the template must contain a T.
  template <class T>
  T& Make(const engine::Template& tmpl) {
    engine::GameObject& root = engine::Instantiate(tmpl);
    T* view = root.GetComponent<T>();
    if (!view) view = root.GetComponentInChildren<T>(true);
    return *view;
  }

  testing_support::Harness harness;
  // Exists before the constructor body runs, so messages logged while booting and while building
  // templates are captured as well.
  engine::LogCapture log;
  engine::di::Container container;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  // Declared after the container it was made from and therefore destroyed before it.
  std::unique_ptr<ServiceLocator> locator;
};

TEST_F(ItemViewsTest, TheAmountTextAndIconFollowTheItemType) {
  auto& view = Make<ItemAmountView>(ItemViewTemplates::MakeItemTile());
  // Purchases ignore both prefixes and hide the icon. Characters show no amount, and a random one
  // shows its name only with the title prefix, as a lootbox does here. The x prefix turns "5" into
  // "x5" for roubles, while the title prefix leaves the amount of goods alone.
  const struct {
    EItemType type;
    bool xPrefix;
    bool titlePrefix;
    const char* text;
    bool icon;
  } cases[] = {
      {EItemType::IAP, true, true, "5", false},
      {EItemType::Subscription, true, true, "5", false},
      {EItemType::ConcreteDromak, true, true, "", true},
      {EItemType::RandomDromak, true, false, "", true},
      {EItemType::RandomDromak, false, true, "Name", true},
      {EItemType::Lootbox, false, true, "Name", true},
      {EItemType::RUB, true, false, "x5", true},
      {EItemType::Goods, false, true, "5", true},
  };
  // One view serves all rows, so the icon hidden by the two purchase rows has to be switched on
  // again by the third.
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.type) + (c.xPrefix ? " x" : "") + (c.titlePrefix ? " title" : ""));
    view._xPrefix = c.xPrefix;
    view._titlePrefix = c.titlePrefix;
    view.Show(Record(c.type));
    EXPECT_EQ(view._amountRange->text(), c.text);
    EXPECT_EQ(view._iconImage->gameObject().activeSelf(), c.icon);
    EXPECT_TRUE(view.gameObject().activeSelf());
  }
}

TEST_F(ItemViewsTest, TheAmountIconIsOfTheViewSizeElseDefaultAndARecordWithoutIconsHidesIt) {
  auto& view = Make<ItemAmountView>(ItemViewTemplates::MakeItemTile());
  // The sprites differ by size, so the name read back tells which entry was chosen.
  auto both = std::make_shared<const IconMap>(
      IconMap{{EItemSize::Default, Art("big")}, {EItemSize::TextSymbolSize, Art("small")}});
  view.Show(Record(EItemType::RUB, "5", "R", both));
  EXPECT_EQ(view._iconImage->sprite()->name(), "small");
  // The map has no entry for this size, so the view falls back to Default and draws "big".
  view.IconSize = EItemSize::TextSymbolSizeColored;
  view.Show(Record(EItemType::RUB, "5", "R", both));
  EXPECT_EQ(view._iconImage->sprite()->name(), "big");
  // A null map and an empty one are different inputs that must end the same way, with the icon
  // hidden.
  for (IconMapRef none : {IconMapRef(), std::make_shared<const IconMap>()}) {
    view.Show(Record(EItemType::Lootbox, "5", "R", none));
    EXPECT_FALSE(view._iconImage->gameObject().activeSelf());
  }
  // A null record is reported as an error in the log and does not throw.
  view.Show(ItemCommonVisualDataRef());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ItemAmountView] No item to show"));
}

TEST_F(ItemViewsTest, NumbersAndCurrencyBagsAreWrittenAsTextWithIconTags) {
  auto& view = Make<ItemAmountView>(ItemViewTemplates::MakeItemTile());
  // A bare number has no type, so it is written without prefix or currency tag.
  view.Show(1500);
  EXPECT_EQ(view._amountRange->text(), "1500");
  // An amount with a type reads exactly like a bag holding just that currency.
  view.Show(250, EItemType::USD);
  EXPECT_EQ(view._amountRange->text(), MFormat::CurrencyContainer(CurrencyContainer::USD(250), true, false, false));
  EXPECT_NE(view._amountRange->text().find("USD"), std::string::npos) << view._amountRange->text();
  // The zero dollars are dropped, so the text equals that of 200 roubles alone.
  view.Show(CurrencyContainer::RUB_USD(200, 0));
  EXPECT_EQ(view._amountRange->text(), MFormat::CurrencyContainer(CurrencyContainer::RUB(200), true, false, false));
  EXPECT_TRUE(ItemAmountView::IsIAP(EItemType::IAP) && ItemAmountView::IsIAP(EItemType::Subscription));
  EXPECT_FALSE(ItemAmountView::IsIAP(EItemType::USD));
}

TEST_F(ItemViewsTest, AChanceIsItsPercentAndABarFilledToItsShare) {
  auto& tile = Make<ItemFlexView>(ItemViewTemplates::MakeItemTile());
  // The chance is a whole percentage: 35 gives the text "35%" and a bar filled to 0.35.
  tile._chanceView->Draw(35);
  EXPECT_EQ(tile._chanceView->_chance->text(), "35%");
  EXPECT_FLOAT_EQ(tile._chanceView->_fillablePercentImage->fillAmount(), 0.35f);
}

TEST_F(ItemViewsTest, ATileDrawsItsPartsInOrderAndShowsChanceAndBadgeOnlyWhenThereIsOne) {
  auto& tile = Make<ItemFlexView>(ItemViewTemplates::MakeItemTile());
  // Switched off first, so that the check after drawing proves the tile activates itself.
  tile.gameObject().SetActive(false);
  tile.DrawDetails(Record(EItemType::RUB, "7", "Roubles", Icons("rub"), Art("badge")), nullptr, 40, true);
  EXPECT_TRUE(tile.gameObject().activeSelf());
  EXPECT_EQ(tile._itemRootView->_title->text(), "Roubles");
  EXPECT_EQ(tile._amountView->_amountRange->text(), "x7");
  EXPECT_TRUE(tile._chanceView->gameObject().activeSelf());
  ASSERT_TRUE(tile._rarityDetailsView->gameObject().activeSelf());
  EXPECT_EQ(tile._rarityDetailsView->_rarityImage->sprite()->name(), "badge");

  // A chance appears only if it is above zero and also allowed; each row breaks one of the two
  // conditions. These records have no rarity either, so the badge left from the first draw must
  // go.
  const struct {
    std::int32_t chance;
    bool allowed;
  } hidden[] = {{0, true}, {40, false}};
  for (const auto& c : hidden) {
    tile.DrawDetails(Record(EItemType::RUB), nullptr, c.chance, c.allowed);
    EXPECT_FALSE(tile._chanceView->gameObject().activeSelf());
    EXPECT_FALSE(tile._rarityDetailsView->gameObject().activeSelf());
  }

  // With one row as both amount and price, the price is written after the amount and stays.
  tile._priceView = tile._amountView;
  // Amount and price now write to the same text, which makes the order visible: amount first
  // leaves "x250", price first would leave "x7".
  tile._showPrice = true;
  ItemFlexViewParams params;
  params.Item = Record(EItemType::RUB, "7");
  params.Price = Record(EItemType::USD, "250");
  tile.Show(params);
  EXPECT_EQ(tile._amountView->_amountRange->text(), "x250");
}

TEST_F(ItemViewsTest, GoodsIconsAreTintedWithThePrintColourAndOthersDrawnWhite) {
  auto bundle = std::make_shared<ColorPresetBundle>();
  // The only preset in the bundle, so a goods icon in this colour must have taken it from here.
  bundle->_mainColorPresets.push_back({EMainColors::OldPrint, {0.2f, 0.1f, 0.05f, 1}});
  auto& tile = Make<ItemFlexView>(ItemViewTemplates::MakeItemTile());
  ItemRootView& root = *tile._itemRootView;
  root._colorPresetBundle = bundle;
  root.Draw(Record(EItemType::Goods));
  EXPECT_TRUE(root._iconImage->color() == (engine::Color{0.2f, 0.1f, 0.05f, 1}));
  // Drawn on the same view straight after goods: without a reset to white the rouble icon would
  // keep the print colour.
  root.Draw(Record(EItemType::RUB));
  EXPECT_TRUE(root._iconImage->color() == (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(root._iconImage->gameObject().activeSelf());
  root.Draw(Record(EItemType::Lootbox, "1", "Box", nullptr));
  EXPECT_FALSE(root._iconImage->gameObject().activeSelf()) << "a record without a Default icon hides the icon";
}

TEST_F(ItemViewsTest, AShardTileShowsTheRecordInItsTileAndTheMosaicInsteadOfTheFlatIcon) {
  auto& view = Make<ShardItemView>(ItemViewTemplates::MakeShardTile());
  // The cast gives back the shard type, whose RarityColor is compared with the mosaic's background
  // below.
  auto shard = std::dynamic_pointer_cast<const DromakShardsVisual>(Shard("portrait_12"));
  view.Show(shard);
  EXPECT_EQ(view._flexView->_amountView->_amountRange->text(), "x3");
  EXPECT_FALSE(view._flatIcon->activeSelf());
  EXPECT_EQ(view._mozaic->_icon->sprite()->name(), "portrait_12");
  EXPECT_TRUE(view._mozaic->_background->color() == shard->RarityColor);
}

class GridTest : public ItemViewsTest {
 protected:
  // Initialised after the base fixture's constructor has finished, so the art database and
  // localization are ready when the template is built.
  ComplexItemView& grid = Make<ComplexItemView>(ItemViewTemplates::MakeGrid());

  // Tells the tiles apart by whether their root object carries a ShardItemView, and lists them in
  // the order the grid reports.
  std::vector<std::string> Shown() {
    std::vector<std::string> kinds;
    for (const auto& t : grid.ItemTransforms())
      kinds.push_back(t->gameObject().GetComponent<ShardItemView>() ? "shard" : "tile");
    return kinds;
  }
};

TEST_F(GridTest, ABoxShowsOneTilePerContentWithItsChanceWhenTheBoxHasChances) {
  // The contents cover a normal chance, a chance of 0 and a shard, so one box checks the text, the
  // hidden case and the kind of tile.
  grid.Show(Box({Record(EItemType::RUB, "10"), Record(EItemType::USD, "2"), Shard("p")}, {60, 0, 40}, true));
  auto tiles = grid.ItemTransforms();
  ASSERT_EQ(tiles.size(), 3u);
  auto chanceOf = [&](std::size_t i) { return tiles[i]->gameObject().GetComponent<ItemFlexView>()->_chanceView; };
  EXPECT_TRUE(chanceOf(0)->gameObject().activeSelf());
  EXPECT_EQ(chanceOf(0)->_chance->text(), "60%");
  EXPECT_FALSE(chanceOf(1)->gameObject().activeSelf()) << "a chance of 0 is hidden";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"tile", "tile", "tile"})) << "shards of a box are ordinary tiles";

  // The grid showed a chance a moment ago and the box still brings 60 and 40; with hasChances
  // false, none may remain visible on a reused tile.
  grid.Show(Box({Record(EItemType::RUB), Record(EItemType::USD)}, {60, 40}, false));
  for (const auto& t : grid.ItemTransforms())
    EXPECT_FALSE(t->gameObject().GetComponent<ItemFlexView>()->_chanceView->gameObject().activeSelf());
}

TEST_F(GridTest, AListInterleavesShardTilesInListOrderOrUsesOrdinaryTilesWithoutAShardTemplate) {
  auto list = std::make_shared<const ItemCommonVisualDataList>(
      ItemCommonVisualDataList{Record(EItemType::RUB), Shard("p"), Record(EItemType::USD)});
  grid.Show(list);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"tile", "shard", "tile"}));
  auto tiles = grid.ItemTransforms();
  // The tile after the shard still shows its own record, so the shard has not shifted the items
  // that follow it.
  EXPECT_EQ(tiles[2]->gameObject().GetComponent<ItemFlexView>()->_itemRootView->_title->text(), "Name");

  // A second grid, because the first already holds a shard tile from the previous call.
  auto& plain = Make<ComplexItemView>(ItemViewTemplates::MakeGrid());
  plain._shardPrefab = nullptr;
  plain.Show(list);
  std::size_t ordinary = 0;
  // Each comparison adds 1 or 0, so the sum is the number of tiles that carry an ItemFlexView on
  // their root.
  for (const auto& t : plain.ItemTransforms()) ordinary += t->gameObject().GetComponent<ItemFlexView>() != nullptr;
  EXPECT_EQ(ordinary, 3u);
}

TEST_F(GridTest, PooledTilesAreReusedAndOnlyAGrowthBeyondTheLargestCountMakesTiles) {
  // Builds n rouble records with the amounts "0" to n-1.
  auto items = [](std::size_t n) {
    ItemCommonVisualDataList list;
    for (std::size_t i = 0; i < n; ++i) list.push_back(Record(EItemType::RUB, std::to_string(i)));
    return std::make_shared<const ItemCommonVisualDataList>(std::move(list));
  };
  grid.Show(items(8));
  // A copy of the first eight tiles, kept to compare identities after the grid has shrunk and
  // grown again.
  const auto first = grid.ItemTransforms();
  ASSERT_EQ(first.size(), 8u);
  grid.Show(items(5));
  EXPECT_EQ(grid.ItemTransforms().size(), 5u);
  EXPECT_EQ(grid.transform().childCount(), 8) << "three tiles wait inactive in the pool";
  grid.Show(items(8));
  EXPECT_EQ(grid.transform().childCount(), 8) << "no new tiles";
  // Compares every tile with every earlier one. Each can match at most once, so 8 matches mean the
  // very same eight objects, in whatever order.
  std::size_t reused = 0;
  for (const auto& t : grid.ItemTransforms())
    for (const auto& f : first) reused += t.get() == f.get();
  EXPECT_EQ(reused, 8u);
  // Hiding also gives the tiles up: the grid is inactive and reports none in use.
  grid.Hide();
  EXPECT_FALSE(grid.gameObject().activeSelf());
  EXPECT_TRUE(grid.ItemTransforms().empty());
}

TEST_F(GridTest, AnAbsentBoxOrListIsLoggedAndTheGridKeepsWhatItShows) {
  // An empty chance list is fine for two items because hasChances is false.
  grid.Show(Box({Record(EItemType::RUB), Record(EItemType::USD)}, {}, false));
  // The null is typed to select the box overload; a bare nullptr would fit the list overload just
  // as well and not compile.
  grid.Show(std::shared_ptr<const LootboxVisual>());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentNullException(box"));
  grid.Show(ItemCommonVisualDataListRef());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentNullException(items"));
  // Neither failed call cleared the grid, so the two tiles of the valid box are still there.
  EXPECT_EQ(grid.ItemTransforms().size(), 2u);
}

TEST_F(ItemViewsTest, TheLootboxPanelShowsTheBoxWithItsPriceTheDescriptionAndTheContents) {
  auto& panel = Make<LootboxInfoView>(ItemViewTemplates::MakeLootboxPanel());
  panel.Show(Box({Record(EItemType::RUB), Record(EItemType::USD)}, {50, 50}, true), Record(EItemType::USD, "250"));
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(panel._rewardsText->text(), "Possible rewards") << "an empty key takes the default description";
  EXPECT_EQ(panel._lootboxDetailsItemFlexView->_itemRootView->_title->text(), "Box");
  // The price row writes "250" without the x that a tile's amount row adds.
  EXPECT_EQ(panel._lootboxDetailsItemFlexView->_priceView->_amountRange->text(), "250");
  EXPECT_EQ(panel._boxDetailsComplex->ItemTransforms().size(), 2u);
  panel.UpdateRewardsText("Lootbox/case.descr");
  EXPECT_EQ(panel._rewardsText->text(), "A case of goods");

  // An offer without a lootbox keeps the grid as it was, with the grid's error.
  auto offer = std::make_shared<const OfferVisual>(Record(EItemType::SpecialOffer, "1", "Starter"),
                                                   Record(EItemType::IAP, "$4.99"), nullptr, 3);
  // The offer carries no lootbox, so title text and price change while the grid receives a null
  // box and logs it.
  panel.Show(offer);
  // The text set by the earlier UpdateRewardsText call is replaced by the default again.
  EXPECT_EQ(panel._rewardsText->text(), "Possible rewards");
  EXPECT_EQ(panel._lootboxDetailsItemFlexView->_priceView->_amountRange->text(), "$4.99");
  // These are still the two contents of the first box.
  EXPECT_EQ(panel._boxDetailsComplex->ItemTransforms().size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentNullException(box"));

  harness.RunFrames(1);
  panel._backgroundCloseButton->onClick.Invoke();
  EXPECT_FALSE(panel.gameObject().activeSelf()) << "a tap on the background closes the panel";
}

TEST_F(ItemViewsTest, EveryTemplateBuildsWithItsPartsWired) {
  // Has to come first, since the templates below are fetched by name.
  ItemViewTemplates::Register();
  for (const char* name : {ItemViewTemplates::ItemTile, ItemViewTemplates::PricedTile}) {
    auto& tile = Make<ItemFlexView>(engine::Templates::Get(name));
    EXPECT_TRUE(tile._amountView && tile._priceView && tile._chanceView && tile._itemRootView && tile._rarityDetailsView)
        << name;
  }
  auto& shard = Make<ShardItemView>(engine::Templates::Get(ItemViewTemplates::ShardTile));
  EXPECT_TRUE(shard._flexView && shard._mozaic && shard._flatIcon);
  auto& grid = Make<ComplexItemView>(engine::Templates::Get(ItemViewTemplates::Grid));
  EXPECT_TRUE(grid._prefab && grid._shardPrefab);
  // A prefab placed directly under the grid would be counted among the grid's children along with
  // its real tiles.
  EXPECT_NE(&grid._prefab->transform().parent()->gameObject(), &grid.gameObject()) << "templates are no tiles";
  auto& panel = Make<LootboxInfoView>(engine::Templates::Get(ItemViewTemplates::LootboxPanel));
  EXPECT_TRUE(panel._boxDetailsComplex && panel._lootboxDetailsItemFlexView && panel._backgroundCloseButton &&
              panel._rewardsText && panel.BuyButton && panel.CloseButton);
  // Covers the whole test: no template may log an error while it is registered or built.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

}  // namespace item_views_tests
