#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "board/windows/KioskWindow.h"
#include "characters/DromakCard.h"
#include "characters/model/DromakBehaviour.h"
#include "core/EItemType.h"
#include "core/ETileState.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputScript.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "fight/MobData.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "ui/IScreenCloseListener.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/components/ObjectProgressbar.h"

namespace board_looks_in_game_test {

// The booted game on district 1's board: the hero walks with the console's map_goto, the player taps the
// HUD where its parts stand on the screen, and the tiles are read from their scene parts.
class BoardLooksInGameTest : public BootedGameRuns {
 protected:
  static GameUI& Hud() { return *GameUI::inst(); }
  static KioskWindow& Kiosks() { return static_cast<KioskWindow&>(*Hud().kioskWindow); }
  static HeroBehaviour& Hero() { return *Game::inst->hero; }
  static MapTile_Kiosk& Kiosk(const std::string& id) {
    for (MapTile* tile : Game::inst->map->tiles)
      if (tile->tileID == id) return dynamic_cast<MapTile_Kiosk&>(*tile);
    throw std::runtime_error("no tile " + id);
  }
  static std::string MaterialOf(const MapTile& tile) {
    const auto material = tile.modelRenderer ? tile.modelRenderer->sharedMaterial() : nullptr;
    return material ? material->name() : std::string("none");
  }

  void GoTo(const std::string& tileID) {
    ASSERT_TRUE(console->Execute("map_goto " + tileID).ok);
    ASSERT_TRUE(h->RunUntil(
        [&] { return Hero().CurrentTile()->tileID == tileID && Hero().state == EHeroState::None; }, 30 * 60));
    h->RunFor(0.5);
  }
  void Tap(const engine::Component& target) {
    h->RunFor(0.4);
    engine::InputScript(1).Click(ScreenPointOf(target));
    h->RunFrames(4);
  }
  void OpenKioskWindow() {
    ASSERT_TRUE(h->RunUntil([] { return Hud().tilePanelDrawer->IsShown(); }, 5 * 60));
    Tap(*Hud().tilePanelDrawer->Button());
    ASSERT_TRUE(h->RunUntil([] { return Kiosks().rootIsActive(); }, 60)) << log.Dump();
  }

  void SetUp() override {
    h = Boot(start);
    ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map && GameUI::inst());
    StopAchievementTrackers();
    console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
  }
  void TearDown() override { Quit(*h); }

  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
  std::shared_ptr<engine::console::DebugConsole> console;
};

TEST_F(BoardLooksInGameTest, ABoughtKioskLooksOwnedWithItsLevelAndGoodsAndACapturedOneShowsItsEnemy) {
  MapTile_Kiosk& kiosk = Kiosk("T1_01");
  EXPECT_EQ(MaterialOf(kiosk), "tile_neutral");
  EXPECT_EQ(kiosk.levelText->text, "");
  EXPECT_FALSE(kiosk.goodsBar->gameObject().activeSelf());

  CurrencyOpArgs cheat;
  cheat.MechanicName = EMechanicName::Cheat;
  Economy::Add(CurrencyContainer::RUB(20000), cheat);
  GoTo("T1_01");
  OpenKioskWindow();
  Tap(*Kiosks().neutralButtonBuy);
  ASSERT_EQ(kiosk.GetTileState(), ETileState::Acquired);
  // The new look is drawn under the old one while the state change plays.
  ASSERT_TRUE(h->RunUntil([&] { return MaterialOf(kiosk) == "tile_acquired"; }, 5 * 60)) << MaterialOf(kiosk);
  EXPECT_EQ(kiosk.levelText->text, "1");
  EXPECT_TRUE(kiosk.goodsBar->gameObject().activeInHierarchy());
  ASSERT_EQ(kiosk.goodsBar->segments.size(), 10u);
  EXPECT_EQ(kiosk.goodsBar->oldFillCount, 0);

  // Goods fill the bar by the share of the capacity they take.
  const std::int32_t capacity = kiosk.GetCapacity();
  ASSERT_GT(capacity, 0);
  kiosk.AddGoods(capacity);
  EXPECT_EQ(kiosk.goodsBar->oldFillCount, 10);

  // A captured kiosk stands its gang's first character beside it; reclaimed, the character goes.
  MobData gang;
  gang.type = EFightType::Claim;
  DromakCard leader;
  leader.ID = 1;
  gang.mobsters = {leader};
  kiosk.SetMobData(gang);
  // The state changes redraw nothing themselves; the attack and the fight exit that make them do.
  kiosk.CaptureTile();
  kiosk.Draw();
  EXPECT_EQ(MaterialOf(kiosk), "tile_captured");
  ASSERT_TRUE(h->RunUntil([&] { return bool(kiosk.mobDromak()); }, 5 * 60)) << log.Dump();
  EXPECT_TRUE(kiosk.mobDromak()->activeInHierarchy());
  EXPECT_EQ(&kiosk.mobDromak()->transform().parent()->gameObject(), &kiosk.gameObject());
  // The character is its skin's model, standing in its captured pose.
  auto* character = kiosk.mobDromak()->GetComponent<DromakBehaviour>();
  ASSERT_TRUE(character && character->dromakSO && character->animator);
  EXPECT_EQ(character->dromakSO->VisualId, "skin_1");
  EXPECT_EQ(character->animator->GetInteger("capture_index"), 1);
  kiosk.ReclaimTile(false, false);
  kiosk.Draw();
  EXPECT_EQ(MaterialOf(kiosk), "tile_acquired");
  EXPECT_FALSE(kiosk.mobDromak());
  EXPECT_FALSE(log.ContainsPart("No tile-state visual")) << log.Dump();
}

TEST_F(BoardLooksInGameTest, JailShutsTheSixBoardButtonsAndTheEscapeGivesBackThoseThatTookTaps) {
  // The feature screens are not bound in this build, so their buttons start shut; they are opened here as
  // their screens would, but for the shop, which stays shut through the visit.
  GameUI& hud = Hud();
  for (ObservedButton* button : {hud.areasButton.get(), hud.homeButton.get(), hud.gangButton.get()})
    button->SetInteractable(true);
  hud.storeButton->SetInteractable(false);
  int gangTaps = 0;
  hud.gangButton->Clicked.Subscribe([&] { ++gangTaps; });
  auto open = [&] {
    return std::vector<bool>{hud.moveByOneButton->interactable, hud.moveByTwoButton->interactable,
                             hud.areasButton->interactable(),   hud.storeButton->interactable(),
                             hud.homeButton->interactable(),    hud.gangButton->interactable()};
  };
  ASSERT_EQ(open(), (std::vector<bool>{true, true, true, false, true, true}));

  GoTo("J1_01");
  EXPECT_EQ(open(), (std::vector<bool>(6, false)));
  Tap(*hud.gangButton);
  EXPECT_EQ(gangTaps, 0);

  // A forced two is a double of ones: the hero escapes and the jail gives the buttons back.
  ASSERT_TRUE(h->RunUntil([] { return !GameUI::inst()->IsRollLocked(); }, 5 * 60));
  Game::inst->SetForcedDiceValue(2);
  Tap(*hud.rollButton);
  ASSERT_TRUE(h->RunUntil([] { return !GameUI::IsSpecialDiceMechanicActive(); }, 20 * 60)) << log.Dump();
  EXPECT_EQ(open(), (std::vector<bool>{true, true, true, false, true, true}));
  Tap(*hud.gangButton);
  EXPECT_EQ(gangTaps, 1);
}

TEST_F(BoardLooksInGameTest, AScreenClosingOverAnOpenTileWindowKeepsTheHeroHeldUntilTheWindowCloses) {
  GoTo("T1_02");
  OpenKioskWindow();
  ASSERT_EQ(Hero().state, EHeroState::ViewingCard);
  // Another screen over the window left the HUD in its board state, and closes.
  Hud().state = GameUI::EGameUIState::Vovurido;
  ServiceLocator::Instance()->Get<IScreenCloseListener>()->OnScreenClosed();
  EXPECT_EQ(Hero().state, EHeroState::ViewingCard) << "the kiosk window still covers the board";

  Tap(*Kiosks().backButton);
  ASSERT_FALSE(Kiosks().rootIsActive());
  EXPECT_EQ(Hero().state, EHeroState::None);
}

}  // namespace board_looks_in_game_test
