/*
 * Plays a booted game frame by frame and checks what the HUD draws for the tile the hero stands
 * on. The fixture boots a game before a test and quits it afterwards, so the steps inside one test
 * build on each other: the hero sets out from wherever the previous step left him. Movement goes
 * through the console and dice rolls through a real click on the roll button. Since both take
 * effect over later frames, each check comes after running the harness until a visible condition
 * holds or for a short fixed time.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/ETileType.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/InputScript.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "board/windows/BannerDrawer.h"
#include "hud/GameUI.h"
#include "hud/JailPanelView.h"
#include "hud/TilePanelDrawer.h"

namespace tile_panel_in_game_test {

// The booted game on district 1's board: the hero walks to tiles with the console's map_goto and rolls
// in jail with forced odd sums (never a double). The panels are read as the player sees them, from the
// HUD's scene objects.
class TilePanelInGameTest : public BootedGameRuns {
 protected:
  static TilePanelDrawer& Panel() { return *GameUI::inst()->tilePanelDrawer; }
  static JailPanelView& Jail() { return *GameUI::inst()->JailPanelView(); }
  // The part is a path below the view. An active part under an inactive parent reads as hidden,
  // and so does a path that finds nothing.
  static bool Visible(const engine::Component& view, const char* part) {
    const engine::Transform* found = view.transform().Find(part);
    return found && found->gameObject().activeInHierarchy();
  }
  // A missing image or sprite reads as "none", so a failed comparison prints a name and no null is
  // dereferenced.
  static std::string SpriteName(const engine::ui::Image* image) {
    return image && image->sprite() ? image->sprite()->name() : std::string("none");
  }
  static std::string Banner() { return SpriteName(Panel().bannerDrawer->images.at(0).get()); }

  void GoTo(const std::string& tileID) {
    HeroBehaviour& hero = *Game::inst->hero;
    ASSERT_TRUE(console->Execute("map_goto " + tileID).ok);
    // Arrival needs both conditions: the hero is on the tile and his state is back to None. The
    // half second after it lets the panel settle before it is read.
    ASSERT_TRUE(h->RunUntil([&] { return hero.CurrentTile()->tileID == tileID && hero.state == EHeroState::None; },
                            30 * 60));
    h->RunFor(0.5);
  }
  void TapRoll() {
    ASSERT_TRUE(h->RunUntil([] { return !GameUI::inst()->IsRollLocked(); }, 5 * 60));
    // Set before the click so that this roll uses it. Two equal dice add up to an even number, so
    // a sum of 3 can only be 1 and 2.
    Game::inst->SetForcedDiceValue(3);
    engine::InputScript(1).Click(engine::ui::RectTransformUtility::WorldToScreenPoint(
        nullptr, GameUI::inst()->rollButton->transform().position()));
  }

  void SetUp() override {
    h = Boot(start);
    ASSERT_TRUE(Game::inst && Game::inst->hero && GameUI::inst());
    console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
  }
  // GoogleTest calls this even after a failed ASSERT in SetUp, so it relies on the harness alone
  // and not on the console.
  void TearDown() override { Quit(*h); }

  // Declared before the harness, so it exists before the boot and is destroyed after the harness.
  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
  std::shared_ptr<engine::console::DebugConsole> console;
};

TEST_F(TilePanelInGameTest, StoppingOnAWarehouseKioskOrBusinessShowsItsPanelAndWalkingOnHidesIt) {
  struct Stop {
    std::string tile;
    std::string caption;
    std::string icon;
    std::string banner;
  } stops[] = {
      // Kvass is the warehouse's first goods; the kiosk sells cigarettes.
      {"S1_01", "Open warehouse", "Good_0", "banner_warehouse_10"},
      {"T1_04", "Open kiosk", "Good_3", "banner_kiosk_3"},
      {"B1_02", "Open business", "tile_business", "banner_business_7"},
  };
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.tile);
    GoTo(stop.tile);
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_TRUE(Visible(Panel(), "EnterTileButton"));
    EXPECT_EQ(Panel().enterText->text(), stop.caption);
    EXPECT_EQ(SpriteName(Panel().goodIcon.get()), stop.icon);
    EXPECT_EQ(Banner(), stop.banner);
  }
  // On the way to the next tile the panel goes, and the hospital, a plain tile, draws none.
  ASSERT_TRUE(console->Execute("map_goto H1_01").ok);
  // Lets the walk begin. Without it the wait below could be met by the None state left from the
  // last stop.
  h->RunFor(0.1);
  EXPECT_FALSE(Panel().IsShown());
  ASSERT_TRUE(h->RunUntil([] { return Game::inst->hero->state == EHeroState::None; }, 30 * 60));
  h->RunFor(0.5);
  EXPECT_FALSE(Visible(Panel(), "EnterTileButton"));
  EXPECT_FALSE(log.ContainsPart("itemTypeFromTileType")) << log.Dump();
}

TEST_F(TilePanelInGameTest, InJailThePanelShowsTheAttemptsAFailTextPerRollAndThePaidPrice) {
  GoTo("J1_01");
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_TRUE(Visible(Jail(), "Body"));
  EXPECT_EQ(Jail()._jailAttemptsText->text(), "3/3");

  const char* fails[] = {"No double. The guard just laughs.", "Still no double. One last try!",
                         "Out of tries: pay your way out."};
  const char* attempts[] = {"2/3", "1/3", "0/3"};
  for (int roll = 0; roll < 3; ++roll) {
    SCOPED_TRACE(roll);
    TapRoll();
    // The attempts text marks the end of a roll: roll 0 waits for "2/3" and then reads the first
    // fail text.
    ASSERT_TRUE(h->RunUntil([&] { return Jail()._jailAttemptsText->text() == attempts[roll]; }, 20 * 60))
        << Jail()._jailAttemptsText->text() << "\n" << log.Dump();
    EXPECT_EQ(Jail()._jailFailedAdditionalText->text(), fails[roll]);
    EXPECT_TRUE(Visible(Jail(), "Popups/Fail"));
  }
  // The release is paid: its price shows a second later, then the panel slides out.
  ASSERT_TRUE(h->RunUntil([] { return !Jail()._jailPriceText->text().empty(); }, 5 * 60));
  const std::string price = Jail()._jailPriceText->text();
  EXPECT_EQ(price.front(), '-');
  EXPECT_NE(price.find(R"(<size=50%><sprite name="RUB" ></size>)"), std::string::npos) << price;
  EXPECT_EQ(Jail()._jailPriceDoubleText->text(), price);
  EXPECT_TRUE(Visible(Jail(), "Price/PriceText"));
  ASSERT_TRUE(h->RunUntil([] { return !Visible(Jail(), "Body"); }, 5 * 60));
  EXPECT_FALSE(GameUI::IsSpecialDiceMechanicActive());
}

}  // namespace tile_panel_in_game_test
