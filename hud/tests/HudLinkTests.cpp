#include <gtest/gtest.h>

#include <memory>

#include "board/IBoardHud.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/scene/GameObject.h"
#include "hud/GameUI.h"
#include "hud/HudLink.h"
#include "tests/support/Harness.h"
#include "ui/IHudState.h"

namespace hud_link_tests {

// Without a HUD the board's and the UI kit's calls do nothing and every question answers empty, but an
// action handed over still runs; with one, the link reads the live HUD, a new HUD included.
TEST(HudLinkTest, WithoutAHudEveryCallIsEmptyAndWithOneItReadsTheLiveHud) {
  testing_support::Harness harness{0.01};
  auto link = std::make_shared<HudLink>();
  IBoardHud& board = *link;
  IHudState& kit = *link;

  EXPECT_FALSE(board.State());
  EXPECT_FALSE(board.GoodsContainerPosition());
  EXPECT_FALSE(board.RollButtonScreenPosition());
  EXPECT_EQ(board.KioskWindow(), nullptr);
  EXPECT_EQ(board.JailPanel(), nullptr);
  EXPECT_FALSE(board.PreInitUI());
  EXPECT_FALSE(board.NotEnoughOfferWindow(CurrencyContainer(), "Goods", nullptr));
  EXPECT_FALSE(kit.HudExists());
  EXPECT_FALSE(kit.IsState(EGameUIState::Vovurido));
  EXPECT_EQ(kit.StateChanged(), nullptr);
  EXPECT_FALSE(kit.SlotsPanelLeft());
  int ran = 0;
  board.ExecuteWithoutVovuridoTransitionEvent([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  board.SetGameUIState(EGameUIState::Tile);  // nothing to switch, nothing breaks

  for (int round = 0; round < 2; ++round) {
    auto& object = engine::GameObject::Create("HUD");
    GameUI& hud = object.AddComponent<GameUI>();
    EXPECT_TRUE(kit.HudExists());
    EXPECT_EQ(kit.HudObject(), &hud);
    board.SetGameUIState(EGameUIState::Tile);
    EXPECT_EQ(hud.state, EGameUIState::Tile);
    EXPECT_EQ(board.State(), EGameUIState::Tile);
    EXPECT_TRUE(kit.IsState(EGameUIState::Tile));
    EXPECT_EQ(kit.StateChanged(), &hud.StateChanged);
    engine::Object::DestroyImmediate(&object);
    EXPECT_FALSE(kit.HudExists());
  }
}

}  // namespace hud_link_tests
