#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/ETileType.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IDiceRollStateMachine.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Granny.h"
#include "board/granny/GrannyWindow.h"
#include "core/EItemType.h"
#include "core/MEvent.h"
#include "core/RewardContainer.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/LootSubviews.h"
#include "economy/presentation/RewardWindow.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"

namespace granny_in_game_test {

using GrannyInGameTest = BootedGameRuns;

// The seeds the shipped configuration pays for every pip of the granny's throw.
constexpr std::int32_t kSeedsPerPip = 10;

// The dice of the granny's throws while it lives, and the seeds the last one pays.
struct GrannyThrows {
  GrannyThrows() {
    MEvent::Subscribe<PlayEvent_DiceRolled>(this, [this](const PlayEvent_DiceRolled& e) {
      if (e.context == EDiceRollContext::Granny) dice.emplace_back(e.diceA, e.diceB);
    });
  }
  ~GrannyThrows() { MEvent::Unsubscribe(this); }
  std::int32_t Seeds() const {
    if (dice.empty()) return -1;
    const auto [a, b] = dice.back();
    return kSeedsPerPip * (a + b) * (a == b ? 2 : 1);
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> dice;
};

// The seeds are shown in the reward window through its currency subview with their amount; the window
// closes with its cycle (here by its real-time auto-close).
void ExpectTheRewardWindowShownAndClosed(testing_support::Harness& h, std::int32_t seeds) {
  auto popup = h.AppContainer()->Resolve<IRewardPopupController>();
  auto window = h.AppContainer()->Resolve<RewardWindow>();
  CurrencyLootSubview* subview = nullptr;
  ASSERT_TRUE(h.RunUntil(
      [&] { return (subview = engine::Object::FindObjectOfType<CurrencyLootSubview>(false)) != nullptr; },
      10 * 60));
  ASSERT_TRUE(subview->_flexView && subview->_flexView->_amountView &&
              subview->_flexView->_amountView->_amountRange);
  EXPECT_EQ(subview->_flexView->_amountView->_amountRange->text(), "x" + std::to_string(seeds));
  ASSERT_TRUE(h.RunUntil([&] { return popup->HasCompletedShowCycle() && !popup->IsShowInProgress(); }, 10 * 60));
  ASSERT_EQ(window->VisibleContainers().size(), 1u);
  EXPECT_EQ(window->VisibleContainers()[0]->ItemType, EItemType::Seeds);
  EXPECT_FALSE(popup->IsPopupOpened());
}

// Taps the HUD's roll button where it stands on the screen.
void TapRoll() {
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->rollButton);
  engine::InputScript(1).Click(
      engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, hud->rollButton->transform().position()));
}

// The tile of the first district's granny, and the steps that walk the hero there.
MapTile_Granny* GrannyTile(std::int32_t& steps) {
  MapBehaviour& map = *Game::inst->map;
  MapTile_Granny* granny = nullptr;
  for (MapTile* tile : map.tiles)
    if (auto* g = dynamic_cast<MapTile_Granny*>(tile)) granny = g;
  if (!granny || !Game::inst->hero->CurrentTile()) return nullptr;
  const auto ringSize = static_cast<std::int32_t>(map.tiles.size());
  steps = (granny->TileNumber - Game::inst->hero->CurrentTile()->TileNumber + ringSize) % ringSize;
  return granny;
}

// Her window once the view provider holds it and it waits for the throw; null until then.
GrannyWindow* AwaitingWindow() {
  GrannyWindow* window = nullptr;
  auto* locator = ServiceLocator::Instance();
  if (!locator || !locator->Get<IViewProvider>()->TryGet(window) || !window->IsAwaitingThrow())
    return nullptr;
  return window;
}

TEST_F(GrannyInGameTest, TheRollAfterStoppingAtTheGrannyPaysSeedsThroughTheRewardsOnceAVisit) {
  engine::LogCapture log;
  auto h = Boot(start);
  // No rewarded ad, so the seeds are not offered for one and show the plain way.
  RewardedAdsOff adsOff;
  ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map);
  HeroBehaviour& hero = *Game::inst->hero;
  MapBehaviour& map = *Game::inst->map;
  MapTile_Granny* granny = nullptr;
  for (MapTile* tile : map.tiles)
    if (auto* g = dynamic_cast<MapTile_Granny*>(tile)) granny = g;
  ASSERT_TRUE(granny) << "the first district has a granny tile";
  ASSERT_TRUE(hero.CurrentTile());
  const auto ringSize = static_cast<std::int32_t>(map.tiles.size());
  const std::int32_t steps = (granny->TileNumber - hero.CurrentTile()->TileNumber + ringSize) % ringSize;
  ASSERT_GT(steps, 0);

  // Walk there, then roll: the dice go to the granny and her throw pays one seed per pip, twice on a double.
  Game::inst->MoveBy(steps);
  ASSERT_TRUE(
      h->RunUntil([&] { return hero.state == EHeroState::None && hero.CurrentTile() == granny; }, 60 * 60))
      << log.Dump();
  ASSERT_FALSE(granny->HasRolled());
  // Her window opens over the board with the HUD in its tile state, where the roll button is hidden: the
  // player closes it and rolls from the board.
  auto views = ServiceLocator::Instance()->Get<IViewProvider>();
  GrannyWindow* window = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return views->TryGet(window) && window->IsAwaitingThrow(); }, 5 * 60))
      << log.Dump();
  window->Hide();
  h->RunFrames(2);
  ASSERT_EQ(GameUI::inst()->state, GameUI::EGameUIState::Vovurido);
  const std::int32_t seedsBefore = Economy::Get(EItemType::Seeds).amount;
  GrannyThrows throws;
  TapRoll();
  ASSERT_TRUE(h->RunUntil([&] { return granny->HasRolled(); }, 20 * 60)) << log.Dump();
  ASSERT_TRUE(h->RunUntil([&] { return Economy::Get(EItemType::Seeds).amount > seedsBefore; }, 5 * 60))
      << log.Dump();
  ASSERT_EQ(throws.dice.size(), 1u);
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount - seedsBefore, throws.Seeds());
  ExpectTheRewardWindowShownAndClosed(*h, throws.Seeds());
  EXPECT_EQ(hero.CurrentTile(), granny) << "the granny's throw moves no one";

  // The visit has had its throw: the next roll is the hero's own and walks him off. Its sum is set to an odd
  // one that ends on an empty or a kiosk tile, since a double or a fight tile would hold the hero past the wait.
  ASSERT_TRUE(h->RunUntil([&] { return !GameUI::inst()->IsRollLocked(); }, 5 * 60));
  std::int32_t walkOff = 0;
  for (std::int32_t sum = 3; sum <= 11 && walkOff == 0; sum += 2)
    for (MapTile* tile : map.tiles)
      if (tile->TileNumber == (granny->TileNumber + sum) % ringSize &&
          (tile->type() == ETileType::Empty || tile->type() == ETileType::Trade))
        walkOff = sum;
  ASSERT_GT(walkOff, 0) << "an empty or a kiosk tile lies an odd roll past the granny";
  Game::inst->SetForcedDiceValue(walkOff);
  TapRoll();
  ASSERT_TRUE(
      h->RunUntil([&] { return hero.CurrentTile() != granny && hero.state == EHeroState::None; }, 30 * 60))
      << log.Dump();
  Quit(*h);
}

TEST_F(GrannyInGameTest, StoppingAtTheGrannyOpensHerWindowWhoseThrowPaysSeedsAndGivesTheBoardBack) {
  engine::LogCapture log;
  auto h = Boot(start);
  // No rewarded ad, so the seeds are not offered for one and show the plain way.
  RewardedAdsOff adsOff;
  ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map);
  HeroBehaviour& hero = *Game::inst->hero;
  std::int32_t steps = 0;
  MapTile_Granny* granny = GrannyTile(steps);
  ASSERT_TRUE(granny);
  ASSERT_GT(steps, 0);

  // The stop opens her window over the board, the HUD in its tile state.
  Game::inst->MoveBy(steps);
  ASSERT_TRUE(
      h->RunUntil([&] { return hero.state == EHeroState::None && hero.CurrentTile() == granny; }, 60 * 60))
      << log.Dump();
  auto* locator = ServiceLocator::Instance();
  ASSERT_TRUE(locator);
  auto views = locator->Get<IViewProvider>();
  GrannyWindow* window = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return views->TryGet(window) && window->IsAwaitingThrow(); }, 5 * 60))
      << log.Dump();
  EXPECT_EQ(GameUI::inst()->state, GameUI::EGameUIState::Tile);
  EXPECT_EQ(locator->Get<IDiceRollStateMachine>()->CurrentContext(), EDiceRollContext::Granny);
  EXPECT_EQ(window->_descriptionText->text(),
            "Granny throws the dice for you once a visit and pays seeds for every pip. A double pays twice!");

  // A tap on her button, where it stands on the screen, throws her dice: the board is back at once, the
  // seeds are paid and shown the plain way, and the dice return to the hero's own rolls.
  const std::int32_t seedsBefore = Economy::Get(EItemType::Seeds).amount;
  GrannyThrows throws;
  h->RunFor(0.5);
  engine::InputScript(1).Click(engine::ui::RectTransformUtility::WorldToScreenPoint(
      nullptr, window->_throwDiceButton->transform().position()));
  h->RunFrames(4);
  EXPECT_TRUE(window->HasThrownSinceShow);
  EXPECT_EQ(GameUI::inst()->state, GameUI::EGameUIState::Vovurido);
  ASSERT_TRUE(h->RunUntil([&] { return Economy::Get(EItemType::Seeds).amount > seedsBefore; }, 10 * 60))
      << log.Dump();
  EXPECT_TRUE(granny->HasRolled());
  ASSERT_EQ(throws.dice.size(), 1u);
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount - seedsBefore, throws.Seeds());
  EXPECT_TRUE(log.ContainsPart("[RewardDbg] GrannyController.OnRollDice showPath=plain ctrl#")) << log.Dump();
  ExpectTheRewardWindowShownAndClosed(*h, throws.Seeds());
  ASSERT_TRUE(h->RunUntil(
      [&] { return locator->Get<IDiceRollStateMachine>()->CurrentContext() == EDiceRollContext::Move; },
      5 * 60));
  EXPECT_EQ(hero.CurrentTile(), granny);
  Quit(*h);
}

TEST_F(GrannyInGameTest, ABoardLoadedWithTheHeroAtTheGrannyReopensHerWindowUntilHerThrowIsMade) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    std::int32_t steps = 0;
    MapTile_Granny* granny = GrannyTile(steps);
    ASSERT_TRUE(granny && steps > 0);
    Game::inst->MoveBy(steps);
    ASSERT_TRUE(h->RunUntil([] { return AwaitingWindow() != nullptr; }, 60 * 60)) << log.Dump();
    h->RunFor(2);
    EXPECT_TRUE(AwaitingWindow()->_tooltipView->activeSelf()) << "the player's first window";
    Quit(*h);
  }
  // Not thrown: the next launch stops at her again and her window opens; the throw is made this time.
  {
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil([] { return AwaitingWindow() != nullptr; }, 10 * 60)) << log.Dump();
    ASSERT_TRUE(dynamic_cast<MapTile_Granny*>(Game::inst->hero->CurrentTile()));
    h->RunFor(2);
    EXPECT_FALSE(AwaitingWindow()->_tooltipView->activeSelf()) << "the first window was saved as shown";
    AwaitingWindow()->_throwDiceButton->Click();
    ASSERT_TRUE(h->RunUntil(
        [] { return static_cast<MapTile_Granny*>(Game::inst->hero->CurrentTile())->HasRolled(); }, 10 * 60))
        << log.Dump();
    h->RunFor(3);
    Quit(*h);
  }
  // Thrown: nothing opens on the launch after.
  auto h = Boot(start);
  h->RunFor(5);
  ASSERT_TRUE(dynamic_cast<MapTile_Granny*>(Game::inst->hero->CurrentTile()));
  EXPECT_EQ(AwaitingWindow(), nullptr);
  EXPECT_EQ(ServiceLocator::Instance()->Get<IDiceRollStateMachine>()->CurrentContext(),
            EDiceRollContext::Move);
  Quit(*h);
}

}  // namespace granny_in_game_test
