/*
 * Checks when the HUD's tile panel shows, which animation it plays, what a tap does and what it
 * draws for each kind of tile. The fixture builds the panel over a shared test world and counts
 * the openings its click handler reports. A test usually stands the hero on a tile, draws that
 * tile, asks for the panel with Enable and lets time run before reading the result. Enable is a
 * request rather than an order: the panel also weighs the tile, the hero's place and any open
 * menu.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/MapTile_Business.h"
#include "board/MapTile_Kiosk.h"
#include "board/MapTile_Plain.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "hud/TilePanelDrawer.h"
#include "hud/tests/TilePanelTestWorld.h"

namespace tile_panel_drawer_tests {

// The HUD's tile panel as its template builds it, over the test world.
class TilePanelDrawerTest : public tile_panel_testing::PanelWorld {
 protected:
  TilePanelDrawerTest() {
    auto& hud = engine::GameObject::CreateUI("hud");
    panel = &TilePanelDrawer::Build(hud.transform());
    panel->SetOnClick([this] { ++opened; });
  }

  // A finished state still counts as current, so this tells which animation was played last, not
  // that one is moving.
  bool Playing(const char* state) const {
    return panel->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // Grows from 0 as the state plays, and the tests take 1 or more as finished. Starting the state
  // again would bring it back to 0.
  float Played() const { return panel->animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
  // Reads the button object itself, apart from IsShown, so tests can compare the panel's own
  // answer with what is on the hud.
  bool BodyShown() const { return panel->transform().Find("EnterTileButton")->gameObject().activeSelf(); }
  // A tap lands past the button's debounce.
  void Tap() {
    h.RunFor(0.3);
    panel->Button()->Click();
  }

  TilePanelDrawer* panel = nullptr;
  int opened = 0;
};

// The first ten cases vary the kind of tile alone. The others take a kiosk that would show and
// break one condition each, so a failure names the rule concerned.
TEST_F(TilePanelDrawerTest, ThePanelShowsOnlyForAnEnterableUnlockedTileUnderTheHeroWithNoMenuOpen) {
  struct Case {
    std::string name;
    ETileType kind;
    std::function<void(MapTile&)> setUp;
    bool shown;
  } cases[] = {
      {"kiosk", ETileType::Trade, nullptr, true},
      {"business", ETileType::Business, nullptr, true},
      {"warehouse", ETileType::Store, nullptr, true},
      {"empty tile", ETileType::Empty, nullptr, true},
      {"chance", ETileType::Chance, nullptr, false},
      {"home", ETileType::XATA, nullptr, false},
      {"fight", ETileType::Fight, nullptr, false},
      {"granny", ETileType::Granny, nullptr, false},
      {"hospital", ETileType::Hospital, nullptr, false},
      {"jail", ETileType::Jail, nullptr, false},
      {"kiosk locked for this visit", ETileType::Trade, [](MapTile& t) { t.SetLockedForThisVisit(true); },
       false},
      {"mini-game menu open", ETileType::Trade, [this](MapTile&) { hub->menuOpen = true; }, false},
      {"no hero", ETileType::Trade, [](MapTile&) { Game::inst->hero = nullptr; }, false},
      {"no game root", ETileType::Trade, [](MapTile&) { Game::inst = nullptr; }, false},
      {"hero on another tile", ETileType::Trade,
       [this](MapTile&) { Stand(Typed(ETileType::Trade, 90)); }, false},
  };
  // Gives each case a tile of its own, numbered 1 to 15, clear of the 90 used for the tile the
  // hero is moved to.
  std::int32_t number = 0;
  for (const auto& c : cases) {
    auto& tile = Typed(c.kind, ++number);
    Stand(tile);
    // Runs after the hero is placed and before the drawing, so it can undo the placing, as the
    // case with the hero elsewhere does.
    if (c.setUp) c.setUp(tile);
    panel->Draw(&tile);
    panel->Enable(true);
    h.RunFor(0.5);
    EXPECT_EQ(panel->IsShown(), c.shown) << c.name;
    EXPECT_EQ(BodyShown(), c.shown) << c.name;
    Tap();
    EXPECT_EQ(opened, c.shown ? 1 : 0) << c.name << ": the tap opens only a shown panel";

    // Back to a shown-nowhere world for the next case.
    panel->Enable(false);
    h.RunFor(0.5);
    EXPECT_FALSE(BodyShown()) << c.name;
    // The counter and the menu flag are put back by hand; the hero and game root that some cases
    // set to null are left to Restore.
    opened = 0;
    hub->menuOpen = false;
    Restore();
  }
}

TEST_F(TilePanelDrawerTest, RequestsEqualToThePanelsStateDoNothingAndLeavingTheTileHidesIt) {
  auto& kiosk = Typed(ETileType::Trade, 1);
  Stand(kiosk);
  panel->Draw(&kiosk);
  panel->Enable(true);
  ASSERT_TRUE(Playing(TilePanelDrawer::ShowAnimationState));
  h.RunFor(0.1);
  // Taken a little way into the animation: if the second request played the state again, the value
  // would fall back to 0 and fail the comparison.
  const float played = Played();
  panel->Enable(true);
  EXPECT_TRUE(Playing(TilePanelDrawer::ShowAnimationState));
  EXPECT_GE(Played(), played) << "a second show does not start the state over";

  // The hero walked on: showing the tile drawn last hides the panel.
  Stand(Typed(ETileType::Empty, 2));
  // The request is to show, yet the panel must hide, because the tile drawn last is no longer the
  // one under the hero.
  panel->Enable(true);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_TRUE(Playing(TilePanelDrawer::HideAnimationState));
  h.RunFor(0.5);
  EXPECT_FALSE(BodyShown());
  Tap();
  EXPECT_EQ(opened, 0);

  // Hidden already: a hide plays nothing.
  panel->Enable(false);
  h.RunFor(0.1);
  EXPECT_TRUE(Playing(TilePanelDrawer::HideAnimationState));
  EXPECT_GE(Played(), 1.0f);
}

TEST_F(TilePanelDrawerTest, ATapWhileAnotherLayerHasTheBoardDoesNothingEvenWithThePanelVisible) {
  auto& kiosk = Typed(ETileType::Trade, 1);
  Stand(kiosk);
  panel->Draw(&kiosk);
  panel->Enable(true);
  h.RunFor(0.5);
  // The menu opens without any call to the panel, so the body stays visible and the refusal has to
  // come from a check made at the tap. Once the menu closes, a tap works with no new Draw or
  // Enable.
  hub->menuOpen = true;
  Tap();
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(BodyShown());
  hub->menuOpen = false;
  Tap();
  EXPECT_EQ(opened, 1);
}

TEST_F(TilePanelDrawerTest, EachKindDrawsItsCaptionGoodsIconAndBanner) {
  auto& kiosk = Tile<MapTile_Kiosk>("T1_01", 1);
  auto& business = Tile<MapTile_Business>("B1_01", 2);
  auto& warehouse = Tile<MapTile_Warehouse>("S1_01", 3);
  auto& empty = Tile<MapTile_Empty>("E1_01", 4);
  struct Case {
    MapTile* tile;
    std::string caption;
    std::shared_ptr<engine::Sprite> icon;
    std::int32_t banner;
    EItemType bannerType;
  } cases[] = {
      {&kiosk, "Open kiosk", art->goodIcons[1], 3, EItemType::Kiosk},
      {&business, "Open business", panel->businessSprite, 7, EItemType::Business},
      {&warehouse, "Open warehouse", art->goodIcons[0], 10, EItemType::Store},
      // An empty tile keeps the icon it had and has no banner.
      {&empty, "Look around", art->goodIcons[0], -1, EItemType::None},
  };
  for (const auto& c : cases) {
    // Cleared for each tile, so a size of 1 means this one drawing asked for exactly one banner.
    banners->requests.clear();
    // Neither Stand nor Enable is called in this test: drawing fills in the content whether or not
    // the panel may be shown.
    panel->Draw(c.tile);
    EXPECT_EQ(panel->enterText->text(), c.caption);
    EXPECT_TRUE(panel->goodsContainerT->activeSelf());
    EXPECT_EQ(panel->goodIcon->sprite(), c.icon) << c.caption;
    if (c.banner < 0) {
      EXPECT_TRUE(banners->requests.empty()) << c.caption;
      continue;
    }
    ASSERT_EQ(banners->requests.size(), 1u) << c.caption;
    EXPECT_EQ(banners->requests[0].id, c.banner);
    EXPECT_EQ(banners->requests[0].type, c.bannerType);
  }
}

}  // namespace tile_panel_drawer_tests
