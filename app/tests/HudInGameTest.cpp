#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "hud/GameUI.h"
#include "hud/UI.h"

namespace hud_in_game_test {

using HudInGameTest = BootedGameRuns;

// The booted game stands its HUD through the facade: the roll button, with its label, takes a tap; without
// energy the tap answers with the not-enough message and leaves the hero where it is; a click on the board
// outside the HUD is one board tap.
TEST_F(HudInGameTest, TheRollButtonWithoutEnergyShowsTheNotEnoughMessageAndABoardClickIsOneTap) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(UI::inst) << log.Dump();
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->rollButton);
  EXPECT_EQ(UI::inst->gameUI.get(), hud);
  EXPECT_EQ(hud->state, GameUI::EGameUIState::Vovurido);
  auto* label = hud->rollButton->gameObject().GetComponentInChildren<engine::ui::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "ROLL");

  HeroBehaviour& hero = *Game::inst->hero;
  ASSERT_TRUE(hero.CurrentTile());
  const std::int32_t from = hero.CurrentTile()->TileNumber;
  auto energy = ServiceLocator::Instance()->Get<IEnergyController>();
  energy->SetEnergy(0, nullptr);
  h->RunFrames(2);
  engine::InputScript(1).Click(ScreenPointOf(*hud->rollButton));
  h->RunFrames(4);
  ASSERT_NE(OverlayUI::Current(), nullptr);
  EXPECT_TRUE(OverlayUI::Current()->IsQuickMessageShown()) << log.Dump();
  EXPECT_EQ(OverlayUI::Current()->QuickMessageText(), "Not enough energy!");
  EXPECT_FALSE(hud->IsRollLocked()) << "a refused roll gives the button back at once";
  EXPECT_EQ(hero.state, EHeroState::None);
  EXPECT_EQ(hero.CurrentTile()->TileNumber, from);
  OverlayUI::Current()->PressQuickMessageButton();
  h->RunFrames(2);

  std::vector<engine::Vector2> taps;
  hud->OnTouchEvent.Subscribe([&](engine::Vector2 at) { taps.push_back(at); });
  const engine::Vector2 board{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
  engine::InputScript(1).Click(board);
  h->RunFrames(4);
  ASSERT_EQ(taps.size(), 1u) << log.Dump();
  EXPECT_EQ(taps[0], board);
  Quit(*h);
}

}  // namespace hud_in_game_test
