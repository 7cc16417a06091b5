#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "app/tests/PlayedClips.h"
#include "board/EHeroState.h"
#include "core/ETileState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBuildingsDataProvider.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Kiosk.h"
#include "board/stats/StatDrawers.h"
#include "board/windows/BannerDrawer.h"
#include "board/windows/BusinessWindow.h"
#include "board/windows/KioskWindow.h"
#include "board/windows/WarehouseWindow.h"
#include "ui/drawers/MDrawer.h"
#include "core/EItemType.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/ModifierStack.h"
#include "economy/currency/ModifierStackInfoData.h"
#include "engine/LogCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/input/InputScript.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"

namespace tile_windows_in_game_test {

using HudState = GameUI::EGameUIState;

// The booted game on district 1's board, played through the screen: the hero walks to a building with the
// console's map_goto, the player taps the HUD's tile panel and the window's buttons where they stand on the
// screen, and the prices are read from what the window draws.
class TileWindowsInGameTest : public BootedGameRuns {
 protected:
  static GameUI& Hud() { return *GameUI::inst(); }
  static KioskWindow& Kiosks() { return static_cast<KioskWindow&>(*Hud().kioskWindow); }
  static BusinessWindow& Businesses() { return static_cast<BusinessWindow&>(*Hud().businessWindow); }
  static HeroBehaviour& Hero() { return *Game::inst->hero; }
  static std::int32_t Rub() { return Economy::Get(EItemType::RUB).amount; }
  static std::shared_ptr<IBuildingsDataProvider> Buildings() {
    return ServiceLocator::Instance()->Get<IBuildingsDataProvider>();
  }
  template <class Tile>
  static Tile& TileOf(const std::string& id) {
    for (MapTile* tile : Game::inst->map->tiles)
      if (tile->tileID == id) return dynamic_cast<Tile&>(*tile);
    throw std::runtime_error("no tile " + id);
  }
  // What a price reads on a button or an amount row: each currency it holds as its icon and amount.
  static std::string PriceText(const CurrencyContainer& price) {
    std::string text;
    for (const EItemType type : {EItemType::RUB, EItemType::USD}) {
      const std::int32_t amount = price.Get(type).amount;
      if (amount == 0) continue;
      if (!text.empty()) text += " ";
      text += "<sprite name=\"" + engine::Enum::ToString(type) + "\" > " + std::to_string(amount);
    }
    return text;
  }
  // The roubles and dollars the economy takes while `action` runs; what it grants (a player level's
  // reward, say) does not count.
  CurrencyContainer Paid(const std::function<void()>& action) {
    std::int32_t rub = 0, usd = 0;
    const auto token = Economy::OnCurrencyEvent.Subscribe([&](const CurrencyEvent& e) {
      const std::int32_t taken = e.before.amount - e.after.amount;
      if (taken <= 0) return;
      if (e.after.type == EItemType::RUB) rub += taken;
      if (e.after.type == EItemType::USD) usd += taken;
    });
    action();
    Economy::OnCurrencyEvent.Unsubscribe(token);
    return CurrencyContainer::RUB_USD(rub, usd);
  }
  static CurrencyContainer Bag(const StatContainerBase* stat, std::int32_t level) {
    return std::get<CurrencyContainer>(*stat->GetValue(level));
  }
  static std::string Label(const MButton& button, std::size_t i) {
    const auto& text = i < button.buttonTextList.size() ? button.buttonTextList[i] : button.buttonText;
    return text ? text->text() : std::string("<none>");
  }
  static std::string SpriteName(const engine::Ref<engine::ui::Image>& image) {
    return image && image->sprite() ? image->sprite()->name() : std::string("none");
  }
  // The fixed caption over a button's price or power.
  static std::string Caption(const MButton& button) {
    const engine::Transform* caption = button.transform().Find("Action");
    const auto* text = caption ? caption->gameObject().GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  // The inline icons the shown texts of a window draw, each marked "(placeholder)" when no art is shipped
  // for it.
  static std::set<std::string> InlineIcons(const UIScreen& window) {
    std::set<std::string> icons;
    for (const engine::ui::Text* text : window.gameObject().GetComponentsInChildren<engine::ui::Text>())
      for (const auto& e : engine::ui::RichText::Parse(text->text(), engine::Color::white(), 40).elements)
        if (e.kind == engine::ui::TextElement::Kind::Sprite)
          icons.insert(e.spriteName + (engine::Sprites::HasArt(e.spriteName) ? "" : " (placeholder)"));
    return icons;
  }

  void GoTo(const std::string& tileID) {
    ASSERT_TRUE(console->Execute("map_goto " + tileID).ok);
    ASSERT_TRUE(h->RunUntil(
        [&] { return Hero().CurrentTile()->tileID == tileID && Hero().state == EHeroState::None; }, 30 * 60));
    ASSERT_TRUE(h->RunUntil([] { return Hud().tilePanelDrawer->IsShown(); }, 5 * 60)) << log.Dump();
    h->RunFor(0.5);
  }
  // A tap where the object stands on the screen, farther from the one before than an observed button's
  // debounce.
  void Tap(const engine::Component& target) {
    h->RunFor(0.4);
    engine::InputScript(1).Click(ScreenPointOf(target));
    h->RunFrames(4);
  }
  template <class Window>
  void OpenFromThePanel(Window& window) {
    Tap(*Hud().tilePanelDrawer->Button());
    ASSERT_TRUE(h->RunUntil([&] { return window.rootIsActive(); }, 60))
        << "hero " << engine::Enum::ToString(Hero().state) << ", HUD " << engine::Enum::ToString(Hud().state)
        << "\n"
        << log.Dump();
    EXPECT_EQ(Hero().state, EHeroState::ViewingCard);
    EXPECT_EQ(Hud().state, HudState::Tile);
  }
  // A purchase closes the window; the tile's state change opens it again, acquired.
  template <class Window>
  void AwaitReopenedAcquired(Window& window) {
    ASSERT_TRUE(h->RunUntil([&] { return !window.rootIsActive(); }, 60));
    ASSERT_TRUE(h->RunUntil(
        [&] { return window.rootIsActive() && window.acquiredGroup->gameObject().activeSelf(); }, 10 * 60))
        << log.Dump();
  }
  static void ExpectBackOnTheBoard() {
    EXPECT_EQ(Hero().state, EHeroState::None);
    EXPECT_EQ(Hud().state, HudState::Vovurido);
  }
  // Runs frames until a sound of that clip starts; the clips started on the way are kept in `heard`.
  bool Heard(const std::string& clip) {
    return h->RunUntil(
        [&] {
          heard.Sample();
          return heard.Played(clip) > 0;
        },
        60);
  }

  // A launch after the one before has ended: the earlier run's harness goes first, as it takes its virtual
  // clock with it.
  void Boot() {
    h.reset();
    h = BootedGameRuns::Boot(start);
    ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map && GameUI::inst());
    StopAchievementTrackers();
    console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
  }
  std::string SaveText(const std::string& model) const {
    const std::string path = SaveFile(model);
    return engine::fs::FileExists(path) ? engine::fs::ReadAllText(path) : std::string();
  }

  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
  std::shared_ptr<engine::console::DebugConsole> console;
  PlayedClips heard;
};

TEST_F(TileWindowsInGameTest, TheWindowsButtonsPayThePricesTheyShowAndARestartFindsTheBoughtAndRaisedTiles) {
  Boot();
  const std::string tilesBefore = SaveText("DistrictCurrentTileDataModel");
  const std::string economyBefore = SaveText("EconomyModel");
  CurrencyOpArgs cheat;
  cheat.MechanicName = EMechanicName::Cheat;
  Economy::Add(CurrencyContainer::RUB(20000), cheat);

  // The kiosk: bought at its record's cost, then each upgrade row pays the step price it shows, which is
  // the record's step price times the tile upgrade cost modifier.
  GoTo("T1_01");
  auto& kiosk = TileOf<MapTile_Kiosk>("T1_01");
  const auto kioskInfo = Buildings()->GetKioskInfo("T1_01");
  ASSERT_TRUE(kioskInfo);
  OpenFromThePanel(Kiosks());
  EXPECT_TRUE(Kiosks().neutralGroup->gameObject().activeSelf());
  EXPECT_EQ(Label(*Kiosks().neutralButtonBuy, 0), PriceText(kioskInfo->cost));
  EXPECT_TRUE(h->RunUntil([] { return SpriteName(Kiosks().bannerDrawer->images.at(0)) != "none"; }, 5 * 60));
  EXPECT_EQ(SpriteName(Kiosks().bannerDrawer->images.at(0)),
            "banner_kiosk_" + std::to_string(kioskInfo->bannerImageID));
  EXPECT_EQ(Paid([&] { Tap(*Kiosks().neutralButtonBuy); }), kioskInfo->cost);
  EXPECT_EQ(kiosk.GetTileState(), ETileState::Acquired);
  AwaitReopenedAcquired(Kiosks());
  EXPECT_EQ(kiosk.level(), 1);

  const float factor =
      ModifierStacksManager::GetModifierStack(std::make_shared<MSI_TileUpgradeCost>())->GetValue();
  std::map<EStatType, std::int32_t> steps{{EStatType::Capacity, 1}, {EStatType::Sales, 1}};
  for (std::size_t row = 0; row < 2; ++row) {
    const EStatType type = row == 0 ? EStatType::Capacity : EStatType::Sales;
    SCOPED_TRACE(engine::Enum::ToString(type));
    StatDrawerUpgradable_Int& drawer = *Kiosks()._statDrawerUpgradables[row];
    ASSERT_EQ(Kiosks().GetUpgradeButton(type), drawer.upgradeButton.get());
    const auto* stat =
        dynamic_cast<const StatContainerUpgradableRange<std::int32_t>*>(kioskInfo->GetUpgradableStat(type));
    ASSERT_TRUE(stat);
    const CurrencyContainer price = stat->GetUpgradePrice(1) * factor;
    EXPECT_EQ(drawer.PriceAmount->_amountRange->text(), PriceText(price));
    EXPECT_EQ(Paid([&] { Tap(*drawer.upgradeButton); }), price);
    steps[type] = 2;
    EXPECT_EQ(kiosk.UpgradableStatValues(), steps);
    EXPECT_EQ(drawer.PriceAmount->_amountRange->text(), PriceText(stat->GetUpgradePrice(2) * factor))
        << "redrawn at the next step";
  }
  EXPECT_EQ(kiosk.level(), 3);
  Tap(*Kiosks().backButton);
  EXPECT_FALSE(Kiosks().rootIsActive());
  ExpectBackOnTheBoard();

  // The business: bought, then raised level by level to its top, each time paying the UpgradePrice of the
  // level it leaves as its button shows it.
  GoTo("B1_01");
  auto& business = TileOf<MapTile_Business>("B1_01");
  const auto businessInfo = Buildings()->GetBusinessInfo("B1_01");
  ASSERT_TRUE(businessInfo);
  OpenFromThePanel(Businesses());
  EXPECT_EQ(Label(*Businesses().neutralButtonBuy, 1), PriceText(businessInfo->price));
  EXPECT_EQ(Paid([&] { Tap(*Businesses().neutralButtonBuy); }), businessInfo->price);
  AwaitReopenedAcquired(Businesses());
  // The testers' resource log names the business by its shown name, not its tile id.
  const std::string businessName = business.businessNameLocalized();
  ASSERT_NE(businessName, "B1_01");
  EXPECT_TRUE(log.ContainsPart("[" + businessName + "]: purchase ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[" + businessName + "]: exp ")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[B1_01]:")) << log.Dump();
  EXPECT_EQ(business.level(), 1);
  const StatContainerBase* upgradePrice = businessInfo->GetStat(EStatType::UpgradePrice);
  ASSERT_TRUE(upgradePrice);
  while (!business.isMaxLevel()) {
    const std::int32_t level = business.level();
    SCOPED_TRACE(level);
    const CurrencyContainer price = Bag(upgradePrice, level);
    EXPECT_EQ(Label(*Businesses().acquiredButtonUpgrade, 1), PriceText(price));
    EXPECT_EQ(Paid([&] { Tap(*Businesses().acquiredButtonUpgrade); }), price);
    ASSERT_EQ(business.level(), level + 1);
  }
  EXPECT_EQ(business.level(), 5);
  EXPECT_FALSE(Businesses().acquiredButtonUpgrade->interactable);
  EXPECT_EQ(Label(*Businesses().acquiredButtonUpgrade, 1), "");
  EXPECT_EQ(Paid([&] { Tap(*Businesses().acquiredButtonUpgrade); }), CurrencyContainer::RUB_USD(0, 0))
      << "the top level takes no more";
  EXPECT_EQ(business.level(), 5);
  Tap(*Businesses().backButton);
  ExpectBackOnTheBoard();
  const std::int32_t played = Rub();
  EXPECT_FALSE(log.ContainsPart("Can't find stat drawer")) << log.Dump();
  Quit(*h);

  EXPECT_NE(SaveText("DistrictCurrentTileDataModel"), tilesBefore);
  EXPECT_NE(SaveText("EconomyModel"), economyBefore);

  // The next launch finds both tiles as they were left and the business window drawn at its top level.
  Boot();
  EXPECT_EQ(Rub(), played);
  auto& kioskAgain = TileOf<MapTile_Kiosk>("T1_01");
  EXPECT_EQ(kioskAgain.GetTileState(), ETileState::Acquired);
  EXPECT_EQ(kioskAgain.UpgradableStatValues(), steps);
  EXPECT_EQ(kioskAgain.level(), 3);
  auto& businessAgain = TileOf<MapTile_Business>("B1_01");
  EXPECT_EQ(businessAgain.GetTileState(), ETileState::Acquired);
  EXPECT_EQ(businessAgain.level(), 5);
  ASSERT_EQ(Hero().CurrentTile(), &businessAgain);
  ASSERT_TRUE(h->RunUntil([] { return Hud().tilePanelDrawer->IsShown(); }, 10 * 60)) << log.Dump();
  h->RunFor(0.5);
  OpenFromThePanel(Businesses());
  EXPECT_TRUE(Businesses().acquiredGroup->gameObject().activeSelf());
  EXPECT_FALSE(Businesses().acquiredButtonUpgrade->interactable);
  Quit(*h);
}

// The windows read without guessing: the kiosk's buy and claim buttons carry their captions over the price
// and the power, every icon in the windows' texts is shipped art (the currencies, the power and the arrow to
// a next value), and the business window is headed by the business's name.
TEST_F(TileWindowsInGameTest, TheWindowsButtonsCarryCaptionsAndShippedIconsAndTheKioskAndBusinessWindowsTheirNames) {
  Boot();
  CurrencyOpArgs cheat;
  cheat.MechanicName = EMechanicName::Cheat;
  Economy::Add(CurrencyContainer::RUB(20000), cheat);
  const auto allShipped = ::testing::Each(::testing::Not(::testing::EndsWith("(placeholder)")));

  // Two kiosks of one goods: the title names each kiosk, as the warehouse lists it, over the goods' name.
  GoTo("T1_05");
  OpenFromThePanel(Kiosks());
  EXPECT_EQ(Kiosks()._kioskTitleText.front()->text(), "Pie Stand");
  EXPECT_EQ(Kiosks()._goodTitleText.front()->text(), "Kvass");
  Tap(*Kiosks().backButton);

  GoTo("T1_01");
  OpenFromThePanel(Kiosks());
  EXPECT_EQ(Kiosks()._kioskTitleText.front()->text(), "Shawarma Stall");
  EXPECT_EQ(Kiosks()._goodTitleText.front()->text(), "Kvass");
  EXPECT_EQ(Caption(*Kiosks().neutralButtonBuy), "BUY");
  EXPECT_EQ(Caption(*Kiosks().neutralButtonClaim), "Fight");
  EXPECT_THAT(InlineIcons(Kiosks()), ::testing::IsSupersetOf({"RUB", "Power"}));
  EXPECT_THAT(InlineIcons(Kiosks()), allShipped);
  ASSERT_TRUE(Kiosks()._buyCurrencyIcon);
  EXPECT_EQ(SpriteName(Kiosks()._buyCurrencyIcon), "icon_rub");
  EXPECT_FALSE(Kiosks()._buyCurrencyIcon->sprite()->isPlaceholder);

  Tap(*Kiosks().neutralButtonBuy);
  AwaitReopenedAcquired(Kiosks());
  EXPECT_THAT(InlineIcons(Kiosks()), ::testing::IsSupersetOf({"RUB", "Arrow_Green"}))
      << "the fee and the upgrade rows show their next values";
  EXPECT_THAT(InlineIcons(Kiosks()), allShipped);
  Tap(*Kiosks().backButton);

  GoTo("B1_01");
  OpenFromThePanel(Businesses());
  EXPECT_EQ(Businesses()._businessNameText->text(), "Car Wash");
  EXPECT_EQ(Label(*Businesses().neutralButtonBuy, 0), "BUY");
  EXPECT_THAT(InlineIcons(Businesses()), ::testing::Contains("RUB"));
  EXPECT_THAT(InlineIcons(Businesses()), allShipped);
  Tap(*Businesses().backButton);
  ExpectBackOnTheBoard();
  Quit(*h);
}

TEST_F(TileWindowsInGameTest, BackBackgroundAndEscapeCloseTheKioskWindowAndAWarehousesPanelOpensItsWindow) {
  Boot();
  GoTo("T1_01");
  // The close cross is the back button.
  OpenFromThePanel(Kiosks());
  heard.Forget();
  Tap(*Kiosks().backButton);
  EXPECT_FALSE(Kiosks().rootIsActive());
  ExpectBackOnTheBoard();
  EXPECT_TRUE(Heard("button_exit"));

  // A tap on the dimmed background, once the window has been open for its guard frames.
  OpenFromThePanel(Kiosks());
  h->RunFor(0.5);
  heard.Forget();
  engine::InputScript(1).Click({20, 20});
  ASSERT_TRUE(h->RunUntil([] { return !Kiosks().rootIsActive(); }, 30)) << log.Dump();
  ExpectBackOnTheBoard();
  EXPECT_TRUE(Heard("close_window"));

  // Escape, the desktop's back key, does what the back button does.
  OpenFromThePanel(Kiosks());
  heard.Forget();
  engine::InputScript(1).KeyPress(engine::KeyCode::Escape);
  ASSERT_TRUE(h->RunUntil([] { return !Kiosks().rootIsActive(); }, 30)) << log.Dump();
  ExpectBackOnTheBoard();
  EXPECT_TRUE(Heard("button_exit"));
  EXPECT_EQ(heard.Played("close_window"), 0u) << ::testing::PrintToString(heard.Clips());

  // The warehouse's tile shows its first goods (kvass), its panel shows, and the panel's tap opens the
  // warehouse window, which shows the no-goods view exactly when it lists no kiosk; its close cross takes
  // the player back to the board.
  GoTo("S1_01");
  const auto& icon = TileOf<MapTile>("S1_01").icon;
  ASSERT_TRUE(icon && icon->sprite());
  EXPECT_EQ(icon->sprite()->name(), "Good_0");
  auto& warehouse = static_cast<WarehouseWindow&>(*Hud().warehouseWindow);
  OpenFromThePanel(warehouse);
  EXPECT_EQ(warehouse.noGoodsDrawer->activeSelf(), warehouse.drawersDict.empty());
  EXPECT_NE(warehouse.topGroup->activeSelf(), warehouse.drawersDict.empty());
  Tap(*warehouse._exitButton);
  EXPECT_FALSE(warehouse.rootIsActive());
  ExpectBackOnTheBoard();
  Quit(*h);
}

// The warehouse of district 1 sells four goods: with every kiosk owned, its window lists the kiosks of
// those goods, a row's button buys one unit for its kiosk and the held buy-all button one unit for every
// kiosk of the first goods on each repeat; the stock and the money land in the saves.
TEST_F(TileWindowsInGameTest, TheWarehouseWindowFillsTheOwnedKiosksOfItsGoodsOneRowOrAllAtOnce) {
  Boot();
  CurrencyOpArgs cheat;
  cheat.MechanicName = EMechanicName::Cheat;
  Economy::Add(CurrencyContainer::RUB(50000), cheat);
  ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
  h->RunFor(1);
  const auto info = Buildings()->GetWarehouseInfo("S1_01");
  ASSERT_TRUE(info);
  ASSERT_EQ(info->goods.size(), 4u);
  std::size_t selling = 0;
  for (MapTile* tile : Game::inst->map->tiles)
    if (auto* kiosk = dynamic_cast<MapTile_Kiosk*>(tile);
        kiosk && std::find(info->goods.begin(), info->goods.end(), kiosk->GoodsID()) != info->goods.end())
      ++selling;
  ASSERT_GT(selling, 0u);

  GoTo("S1_01");
  auto& window = static_cast<WarehouseWindow&>(*Hud().warehouseWindow);
  OpenFromThePanel(window);
  ASSERT_EQ(window.drawersDict.size(), selling) << "every owned kiosk of the four goods has its row";
  std::size_t goodsIndex = 0;
  for (const auto& [kiosk, row] : window.drawersDict) {
    const auto at = std::find(info->goods.begin(), info->goods.end(), kiosk->GoodsID());
    const auto index = static_cast<std::size_t>(at - info->goods.begin());
    EXPECT_GE(index, goodsIndex) << "rows stand in the warehouse's goods order";
    goodsIndex = index;
  }
  const std::string tilesBefore = SaveText("DistrictCurrentTileDataModel");
  const std::string economyBefore = SaveText("EconomyModel");

  MapTile_Kiosk& first = *window.drawersDict.front().first;
  const std::int32_t stock = first.GoodsCount();
  const std::int32_t rub = Rub();
  Tap(*window.TryGetBuyButton(first.tileID));
  EXPECT_EQ(first.GoodsCount(), stock + 1);
  EXPECT_LT(Rub(), rub);

  std::vector<std::pair<MapTile_Kiosk*, std::int32_t>> mainKiosks;
  for (const auto& [kiosk, row] : window.drawersDict)
    if (kiosk->GoodsID() == info->goods.front()) mainKiosks.emplace_back(kiosk.get(), kiosk->GoodsCount());
  ASSERT_FALSE(mainKiosks.empty());
  // Held for a second: the first purchase on touch, then the repeats.
  h->RunFor(0.4);
  const engine::Vector2 at = ScreenPointOf(*window.BuyAllButton());
  engine::InputScript(1).Press(at).Wait(60).Release(at);
  h->RunFrames(70);
  for (const auto& [kiosk, before] : mainKiosks)
    EXPECT_GE(kiosk->GoodsCount(), std::min(before + 2, kiosk->GetCapacity())) << kiosk->tileID;

  Tap(*window._exitButton);
  EXPECT_FALSE(window.rootIsActive());
  ExpectBackOnTheBoard();
  Quit(*h);
  EXPECT_NE(SaveText("DistrictCurrentTileDataModel"), tilesBefore);
  EXPECT_NE(SaveText("EconomyModel"), economyBefore);
}

}  // namespace tile_windows_in_game_test
