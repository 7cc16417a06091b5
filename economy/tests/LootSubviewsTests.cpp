/*
 * Drives the loot screens through a real router built from its template, once per test. A test
 * picks a subview out of the router by its C++ type, hands Show a header and a record, steps the
 * harness clock and then reads the widgets the subview filled in. Show and Hide return tasks that
 * are held in locals while the clock runs, so a check placed before the next RunFor sees only what
 * the call did at once, and a check after it sees the settled screen. Several tests show a second
 * record on the same subview to prove that nothing of the first one lingers.
 */
#include "economy/presentation/LootSubviews.h"

#include <gtest/gtest.h>

#include <memory>

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakCardSlot.h"
#include "characters/ShardMozaicView.h"
#include "economy/presentation/BuildingLootSubview.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/DromakLootSubview.h"
#include "economy/presentation/FightBeginSubview.h"
#include "economy/presentation/FightEndSubview.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/LootViewRouterTemplate.h"
#include "economy/presentation/ResultView.h"
#include "economy/presentation/RewardGridWaveAnimator.h"
#include "economy/presentation/TrophySubview.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/FightData.h"
#include "fight/TrophyData.h"
#include "tests/support/Harness.h"
#include "ui/DromakProfileData.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"

namespace loot_subviews_tests {

// The step in seconds given to the harness. The timing checks leave several steps of slack: 1.1 s
// against an opening time of 1.2 s is a margin of five steps.
constexpr double kStep = 0.02;

// Walks the router's list and returns the first entry that casts to T. A subview derived from T
// would match as well, so for a base type the order of the list decides. The router keeps
// ownership, and null means that no entry matches.
template <class T>
T* Find(LootViewRouter& router) {
  for (const auto& view : router._lootViews)
    if (auto* typed = dynamic_cast<T*>(view.get())) return typed;
  return nullptr;
}

// For tests that do not look at the picture or the amount: the icon map is empty and the amount is
// always "5".
std::shared_ptr<const ItemCommonVisualData> Item(const char* name, EItemType type) {
  return std::make_shared<ItemCommonVisualData>(name, "5", std::make_shared<IconMap>(), type);
}

// For tests that read the icon and amount back. The sprite is filed under the Default size only,
// and the amount is given without its prefix: "250" is expected on screen as "x250".
std::shared_ptr<const ItemCommonVisualData> Drawn(const char* name, EItemType type, const char* amount,
                                                  const char* icon) {
  auto icons = std::make_shared<IconMap>(IconMap{{EItemSize::Default, engine::Sprites::Get(icon)}});
  return std::make_shared<ItemCommonVisualData>(name, amount, icons, type);
}

// Builds a title block with a two-colour palette. Only the CenterTitle colour varies, because that
// is the one the lose text is checked against; Layer3 is a fixed blue.
ResultViewData Header(const char* title, engine::Color centre) {
  ResultViewData data;
  data.LocalizedUpTitle = title;
  auto style = std::make_shared<ElementUIStylePreset>();
  style->_presets = {{EElementUI::CenterTitle, centre}, {EElementUI::Layer3, {0, 0, 1, 1}}};
  data.Style = style;
  return data;
}

// googletest constructs the fixture anew for each test, so a subview changed by one test does not
// carry over into the next.
class LootSubviewsTest : public ::testing::Test {
 protected:
  LootSubviewsTest() : h(kStep) {
    h.Boot();
    // The item templates are registered before the router is instantiated and shown, so they are
    // already there for any view that asks for them.
    ItemViewTemplates::Register();
    router = engine::Instantiate(LootViewRouterTemplate::Make()).GetComponent<LootViewRouter>();
    router->Show();
  }
  testing_support::Harness h;
  // Points into the instantiated object and is not owned here.
  LootViewRouter* router = nullptr;
};

// The shipped router serves every kind it holds by its record type.
TEST_F(LootSubviewsTest, TheShippedRouterHoldsASubviewPerKind) {
  ASSERT_NE(router, nullptr);
  // The twelve are the eight subviews resolved below plus the shards, character, special offer and
  // list subviews that the other tests look up.
  EXPECT_EQ(router->_lootViews.size(), 12u);
  // Routing goes by the record's type alone, so the records here carry null or empty contents.
  // They could be resolved but are not meant to be shown.
  const auto box = std::make_shared<LootboxVisual>(Item("Case", EItemType::Lootbox),
                                                   std::make_shared<ItemCommonVisualDataList>(), nullptr, nullptr, "",
                                                   false);
  EXPECT_EQ(router->Resolve(box.get()), Find<LootboxLootSubview>(*router));
  EXPECT_EQ(router->Resolve(Item("Roubles", EItemType::RUB).get()), Find<CurrencyLootSubview>(*router));
  const Empty nothing;
  EXPECT_EQ(router->Resolve(&nothing), Find<NoLootSubview>(*router));
  const TrophyVisual trophy(std::make_shared<TrophyData>());
  EXPECT_EQ(router->Resolve(&trophy), Find<TrophySubview>(*router));
  const FightEndVisual end(std::make_shared<FightData>(), nullptr);
  EXPECT_EQ(router->Resolve(&end), Find<FightEndSubview>(*router));
  // The PvP encounter goes to its own body, not to the plain one it derives from.
  const auto leader = std::make_shared<const DromakProfileData>();
  const FightBeginVisual begin(leader, 1, 2);
  EXPECT_EQ(router->Resolve(&begin), Find<FightBeginSubview>(*router));
  const PvpFightBeginVisual pvp(leader, leader, nullptr, nullptr, 1, 2, false);
  EXPECT_EQ(router->Resolve(&pvp), Find<PvpFightBeginSubview>(*router));
  const BuildingVisual building(nullptr, "");
  EXPECT_EQ(router->Resolve(&building), Find<BuildingLootSubview>(*router));
}

// A subscription shows its tile without the amount and without triangles; the lose text takes the title
// and the centre colour.
TEST_F(LootSubviewsTest, ASubscriptionHidesItsAmountAndTheLoseTextTakesTheTitle) {
  auto* currency = Find<CurrencyLootSubview>(*router);
  engine::Task<> shown = currency->Show(Header("Prize", {1, 1, 1, 1}), Item("Premium", EItemType::Subscription));
  // One simulated second is enough for the appearance to finish, which is why the task can be
  // checked for success straight afterwards.
  h.RunFor(1);
  EXPECT_TRUE(shown.IsSucceeded());
  EXPECT_FALSE(currency->_resultView->_trianglesContainer->activeSelf());

  auto* none = Find<NoLootSubview>(*router);
  engine::Task<> lost = none->Show(Header("No luck", {1, 0, 0, 1}), std::make_shared<Empty>());
  h.RunFor(1);
  // Both values come from the header, since the Empty record is built with nothing to display. The
  // red is the CenterTitle entry of the palette.
  EXPECT_EQ(none->_loseText->text(), "No luck");
  EXPECT_EQ(none->_loseText->color(), (engine::Color{1, 0, 0, 1}));
}

// An ordinary item shows its tile with its name, icon and amount, and keeps the triangles of its title block.
TEST_F(LootSubviewsTest, AnOrdinaryItemShowsItsAmountAndKeepsTheTriangles) {
  auto* currency = Find<CurrencyLootSubview>(*router);
  engine::Task<> shown =
      currency->Show(Header("Prize", {1, 1, 1, 1}), Drawn("Roubles", EItemType::RUB, "250", "rub"));
  h.RunFor(1);
  EXPECT_TRUE(shown.IsSucceeded());
  // The reference is taken once and read after all three shows below, which relies on the subview
  // refilling the same tile instead of building a new one.
  ItemFlexView& tile = *currency->_flexView;
  EXPECT_TRUE(tile.gameObject().activeSelf());
  EXPECT_EQ(tile._itemRootView->_title->text(), "Roubles");
  EXPECT_EQ(tile._itemRootView->_iconImage->sprite()->name(), "rub");
  ASSERT_TRUE(tile._amountView->gameObject().activeSelf());
  EXPECT_EQ(tile._amountView->_amountRange->text(), "x250");
  // The amount block repeats the item's icon next to the number, so the sprite has to reach two
  // images.
  EXPECT_EQ(tile._amountView->_iconImage->sprite()->name(), "rub");
  EXPECT_TRUE(currency->_resultView->_trianglesContainer->activeSelf());
  EXPECT_TRUE(currency->_resultView->_resultContainer->activeSelf());

  // A subscription shown before does not leave the next item without its amount.
  engine::Task<> premium =
      currency->Show(Header("Prize", {1, 1, 1, 1}), Item("Premium", EItemType::Subscription));
  h.RunFor(1);
  // This is the state the next show has to undo: hiding the amount is a change to the shared tile,
  // and it would stay hidden if an ordinary item did not switch it on again.
  EXPECT_FALSE(tile._amountView->gameObject().activeSelf());
  engine::Task<> again =
      currency->Show(Header("Prize", {1, 1, 1, 1}), Drawn("Seeds", EItemType::Seeds, "3", "seeds"));
  h.RunFor(1);
  EXPECT_TRUE(tile._amountView->gameObject().activeSelf());
  EXPECT_EQ(tile._amountView->_amountRange->text(), "x3");
  EXPECT_TRUE(currency->_resultView->_trianglesContainer->activeSelf());
}

// Shards of a character show the shards tile with its amount and the portrait over the rarity colour; a
// character without portrait keeps the colour and hides the portrait.
TEST_F(LootSubviewsTest, ShardsShowTheirAmountAndThePortraitOnTheRarityColour) {
  auto* shards = Find<DromakShardsLootSubview>(*router);
  ASSERT_TRUE(shards->_flexView);
  ASSERT_TRUE(shards->_shardMozaic);
  // The colour is compared exactly later on, so it has to reach the background without blending or
  // tinting.
  const engine::Color epic{0.6f, 0.2f, 0.9f, 1};
  const auto visual = std::make_shared<DromakShardsVisual>(
      Drawn("Shards", EItemType::EpicShards, "12", "shards_epic"), engine::Sprites::Get("portrait_7"), epic);
  engine::Task<> shown = shards->Show(Header("Prize", {1, 1, 1, 1}), visual);
  h.RunFor(1);
  EXPECT_TRUE(shown.IsSucceeded());
  EXPECT_EQ(shards->_flexView->_amountView->_amountRange->text(), "x12");
  EXPECT_FALSE(shards->_flexView->_itemRootView->gameObject().activeSelf())
      << "the mosaic takes the root's place";
  ShardMozaicView& mozaic = *shards->_shardMozaic;
  // Unlike activeSelf, this also fails when a parent is switched off, so the mosaic cannot be
  // sitting under the root that was just hidden.
  EXPECT_TRUE(mozaic.gameObject().activeInHierarchy());
  EXPECT_EQ(mozaic._icon->sprite()->name(), "portrait_7");
  EXPECT_TRUE(mozaic._icon->gameObject().activeSelf());
  EXPECT_EQ(mozaic._background->color(), epic);

  const engine::Color rare{0.2f, 0.4f, 1, 1};
  // Shown on the mosaic that still holds portrait_7, so the missing sprite must actively hide the
  // portrait while the new colour replaces the old one.
  const auto faceless = std::make_shared<DromakShardsVisual>(
      Drawn("Shards", EItemType::RareShards, "4", "shards_rare"), nullptr, rare);
  engine::Task<> again = shards->Show(Header("Prize", {1, 1, 1, 1}), faceless);
  h.RunFor(1);
  EXPECT_FALSE(mozaic._icon->gameObject().activeSelf());
  EXPECT_EQ(mozaic._background->color(), rare);
  EXPECT_EQ(shards->_flexView->_amountView->_amountRange->text(), "x4");
}

// A character card is drawn by the one drawer its slot makes (the drawer loads its portrait itself); a record
// without a draw request leaves the card as it is.
TEST_F(LootSubviewsTest, ACharacterIsDrawnAsItsCardByOneDrawer) {
  auto* card = Find<DromakLootSubview>(*router);
  ASSERT_TRUE(card->_dromakCardSlot);
  // The character's ID stays 7 in each request, so only the level and the portrait differ between
  // shows. A null name leaves the request without a sprite.
  const auto request = [](std::int32_t level, const char* portrait) {
    auto data = std::make_shared<DromakCardDrawerData>();
    data->DromakCard.ID = 7;
    data->DromakCard.level = level;
    data->DromakSprite = portrait ? engine::Sprites::Get(portrait) : nullptr;
    return data;
  };
  engine::Task<> shown = card->Show(Header("New character", {1, 1, 1, 1}),
                                    std::make_shared<DromakVisual>(request(3, "portrait_7"), "Ace"));
  h.RunFor(1);
  EXPECT_TRUE(shown.IsSucceeded());
  // Fetched after the first show and kept, so that the later shows can be compared with this very
  // drawer.
  DromakCardDrawer* drawer = card->_dromakCardSlot->Drawer();
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(drawer->levelText->text(), "3");

  engine::Task<> faceless = card->Show(Header("New character", {1, 1, 1, 1}),
                                       std::make_shared<DromakVisual>(request(5, nullptr), "Ace"));
  h.RunFor(1);
  EXPECT_EQ(card->_dromakCardSlot->Drawer(), drawer) << "the slot keeps its drawer";
  // The pointer check alone would miss a second drawer added beside the first; a single child
  // under the slot rules that out.
  EXPECT_EQ(card->_dromakCardSlot->transform().childCount(), 1);
  EXPECT_EQ(drawer->levelText->text(), "5");

  engine::Task<> empty =
      card->Show(Header("New character", {1, 1, 1, 1}), std::make_shared<DromakVisual>(nullptr));
  h.RunFor(1);
  EXPECT_TRUE(empty.IsSucceeded());
  // The record held no draw request, so the level stays at the 5 of the show before, and the task
  // still succeeds.
  EXPECT_EQ(drawer->levelText->text(), "5");
}

// A special offer shows its picture and name.
TEST_F(LootSubviewsTest, ASpecialOfferShowsItsPictureAndName) {
  auto* offer = Find<SpecialOffersSubSubview>(*router);
  engine::Task<> shown =
      offer->Show(Header("Offer", {1, 1, 1, 1}),
                  std::make_shared<SpecialOfferVisual>("Starter pack", engine::Sprites::Get("starter")));
  h.RunFor(1);
  EXPECT_TRUE(shown.IsSucceeded());
  EXPECT_EQ(offer->_image->sprite()->name(), "starter");
  EXPECT_EQ(offer->_nameText->text(), "Starter pack");
  // An offer without a picture still resolves to the same subview, as only the type of the record
  // counts.
  EXPECT_EQ(router->Resolve(std::make_shared<SpecialOfferVisual>("x", nullptr).get()), offer);
}

// The closed box takes its opened sprite as it leaves and the hide waits the opening time.
TEST_F(LootSubviewsTest, AClosedBoxOpensAsItLeaves) {
  auto* box = Find<LootboxLootSubview>(*router);
  // Both sprites are kept in locals so that the image can be compared with the very objects handed
  // to the record.
  const auto closed = engine::Sprites::Get("box_closed");
  const auto opened = engine::Sprites::Get("box_opened");
  const auto visual = std::make_shared<LootboxVisual>(
      Item("Case", EItemType::Lootbox), std::make_shared<ItemCommonVisualDataList>(), nullptr,
      std::make_shared<LootboxVisualSizedData>("case", closed, opened), "", false);
  engine::Task<> shown = box->Show(Header("Open me", {1, 1, 1, 1}), visual);
  h.RunFor(1);
  EXPECT_EQ(box->_boxImage->sprite(), closed);
  EXPECT_EQ(box->_boxTitle->text(), "Case");
  engine::Task<> hide = box->Hide();
  // No frame has run since Hide was called, so the swap must happen in the part of Hide that runs
  // before its first wait.
  EXPECT_EQ(box->_boxImage->sprite(), opened);
  // Stops 0.1 s short of the opening time. The further second below brings the total to 2.1 s,
  // well past it.
  h.RunFor(1.1);
  EXPECT_FALSE(hide.IsCompleted()) << "the box takes 1.2 s to open";
  h.RunFor(1);
  EXPECT_TRUE(hide.IsSucceeded());
}

// The list fades in from alpha 0 and scale 0.1, and only then waves; its hide puts the tiles back.
TEST_F(LootSubviewsTest, TheListAppearsThenWaves) {
  auto* list = Find<ListLootSubview>(*router);
  auto items = std::make_shared<ItemCommonVisualDataList>(
      ItemCommonVisualDataList{Item("A", EItemType::RUB), Item("B", EItemType::USD), Item("C", EItemType::Seeds)});
  const auto visual = std::make_shared<ItemCommonVisualList>(items);
  engine::Task<> shown = list->Show(Header("Rewards", {1, 1, 1, 1}), visual);
  // Two steps are about 0.04 s, early enough to catch the fade near its start.
  h.RunFrames(2);
  EXPECT_LT(list->_waveAnimator->_resultContainer->alpha, 0.2f);
  // The animator records the resting positions when the wave starts, so an empty list shows that
  // it is not waving yet.
  EXPECT_TRUE(list->_waveAnimator->OriginalPositions().empty());
  h.RunFor(1.5);
  EXPECT_FLOAT_EQ(list->_waveAnimator->_resultContainer->alpha, 1);
  EXPECT_EQ(list->_waveAnimator->OriginalPositions().size(), 3u) << "waving after the appear";
  // Index i here and in OriginalPositions means the same tile, which the comparisons of tile 1
  // depend on.
  const auto tiles = list->_complexItemView->ItemTransforms();
  ASSERT_EQ(tiles.size(), 3u);
  // Gives the wave time to lift tile 1 off its resting height before the comparison.
  h.RunFor(0.3);
  EXPECT_NE(tiles[1]->localPosition().y, list->_waveAnimator->OriginalPositions()[1].y) << "tile 1 bobs";
  engine::Task<> hide = list->Hide();
  // Checked before any further frame, so Hide has to restore the tiles at once and not at the end
  // of its fade. The comparison is exact because the stored height itself is expected back.
  EXPECT_EQ(tiles[1]->localPosition().y, list->_waveAnimator->OriginalPositions()[1].y) << "back at rest";
  h.RunFor(1);
  EXPECT_TRUE(hide.IsSucceeded());
}

}  // namespace loot_subviews_tests
