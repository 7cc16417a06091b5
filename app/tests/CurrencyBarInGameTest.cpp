/*
 * Follows a rouble reward from the roll that earns it to the currency bar that shows it. The
 * balance rises at the roll, while the bar keeps its old text until the first flying icon arrives.
 * The test therefore compares three things at each stage: the amount in Economy, the text of the
 * bar's slot and the number of particles pending or in flight.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "core/VezaDB.h"
#include "economy/currency/CurrencyEvent.h"
#include "core/EItemType.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "hud/GameUI.h"
#include "ui/particles/UIParticles.h"

namespace currency_bar_in_game_test {

using CurrencyBarInGameTest = BootedGameRuns;

// A type without a slot gives "?", which matches no balance text, so a missing slot fails the
// comparison.
std::string BarText(EItemType type) {
  for (const CurrencyView& slot : OverlayUI::Current()->currencyViews)
    if (slot.type == type) return slot.text->text();
  return "?";
}

// A sum of 2 can only be thrown as a pair of ones, so forcing it throws a double through the real roll.
TEST_F(CurrencyBarInGameTest, TheBarShowsTheBalancesAndADoublesRewardFliesFromTheRollButtonToIt) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_NE(VezaDB::inst(), nullptr) << "the art database is published at the game start";
  EXPECT_NE(VezaDB::Color("button_message"), VezaDB::ErrorColor);
  ASSERT_NE(OverlayUI::Current(), nullptr);
  ASSERT_NE(UIParticles::inst.get(), nullptr) << "the overlay's particle layer is in use";
  for (EItemType type : {EItemType::RUB, EItemType::USD, EItemType::Seeds})
    EXPECT_EQ(BarText(type), "<sprite name=\"" + engine::Enum::ToString(type) + "\" > " +
                                 std::to_string(Economy::Get(type).amount));

  // Counts the rouble events that ask for a redraw, at most one per event, not the sum of roubles.
  int drawnRoubles = 0;
  const auto token = Economy::OnCurrencyEvent.Subscribe([&](const CurrencyEvent& e) {
    drawnRoubles += e.before.type == EItemType::RUB && e.draw;
  });
  ASSERT_TRUE(h->RunUntil([] { return !GameUI::inst()->IsRollLocked(); }, 5 * 60));
  const std::string before = BarText(EItemType::RUB);
  const std::int32_t roublesBefore = Economy::Get(EItemType::RUB).amount;
  // Set before the click, so that the roll it starts already uses the forced value.
  Game::inst->SetForcedDiceValue(2);
  GameUI* hud = GameUI::inst();
  engine::InputScript(1).Click(
      engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, hud->rollButton->transform().position()));
  ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("[DiceDoubleBonusController] Strike: 1"); }, 20 * 60))
      << log.Dump();
  // Read as soon as the strike is logged, with no frames run in between, while the reward is
  // credited but no icon has landed.
  const std::int32_t rewarded = Economy::Get(EItemType::RUB).amount;
  EXPECT_GT(rewarded, roublesBefore) << "credited at the roll";
  EXPECT_GT(UIParticles::inst->PendingCount() + UIParticles::inst->FlyingCount(), 0) << "the reward flies";
  EXPECT_EQ(BarText(EItemType::RUB), before) << "the bar waits for the first icon";
  ASSERT_TRUE(h->RunUntil([&] { return drawnRoubles > 0; }, 10 * 60));
  // The first arrival already brings the bar to the full balance, even if more icons are still
  // flying.
  EXPECT_EQ(BarText(EItemType::RUB), "<sprite name=\"RUB\" > " + std::to_string(Economy::Get(EItemType::RUB).amount));
  ASSERT_TRUE(h->RunUntil([] { return UIParticles::inst->PendingCount() + UIParticles::inst->FlyingCount() == 0; },
                          10 * 60));
  // The handler holds a reference to a local counter, so it must be removed before the test
  // returns.
  Economy::OnCurrencyEvent.Unsubscribe(token);
  Quit(*h);
}

}  // namespace currency_bar_in_game_test
