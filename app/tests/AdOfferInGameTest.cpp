/*
 * Plays the granny's seed reward through a booted game and checks how it is offered again: doubled
 * for an ad, doubled for premium, or not at all. Each test notes the seed balance, calls
 * ThrowAtTheGranny for the seeds the dice should pay, then waits for the popup through OfferShown
 * or for the log line of the plain path. Balances are compared with that computed payout, so a
 * wrong grant shows up as a mismatch. The order matters: the ad, premium or ads-off state has to
 * be in place before the throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/ScreenCommands.h"
#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Granny.h"
#include "board/granny/GrannyWindow.h"
#include "core/EItemType.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/AdOfferRewardView.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/shop/IPremiumService.h"
#include "ui/IBlockingUiState.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

namespace ad_offer_in_game_test {

using AdOfferInGameTest = BootedGameRuns;

// Walks the hero to the first district's granny and has her throw; answers the seeds her throw paid.
std::int32_t ThrowAtTheGranny(testing_support::Harness& h, engine::LogCapture& log) {
  // Game::inst, its map and its hero are dereferenced unchecked, so the game must already be
  // booted.
  MapBehaviour& map = *Game::inst->map;
  HeroBehaviour& hero = *Game::inst->hero;
  MapTile_Granny* granny = nullptr;
  // The loop has no break, so with several granny tiles the last one in the list is taken.
  for (MapTile* tile : map.tiles)
    if (auto* g = dynamic_cast<MapTile_Granny*>(tile)) granny = g;
  // ASSERT_ macros cannot be used in a function that returns a value, so failures are recorded
  // with EXPECT_ and -1 is returned; callers stop on it with ASSERT_GT(seeds, 0).
  EXPECT_TRUE(granny && hero.CurrentTile());
  if (!granny || !hero.CurrentTile()) return -1;
  const auto ringSize = static_cast<std::int32_t>(map.tiles.size());
  // Adding the ring size keeps the step count from going negative when the granny lies behind the
  // hero: on a ring of 40, from tile 30 to tile 5, it is (5 - 30 + 40) % 40 = 15 steps forward.
  Game::inst->MoveBy((granny->TileNumber - hero.CurrentTile()->TileNumber + ringSize) % ringSize);
  auto views = ServiceLocator::Instance()->Get<IViewProvider>();
  GrannyWindow* window = nullptr;
  EXPECT_TRUE(h.RunUntil([&] { return views->TryGet(window) && window->IsAwaitingThrow(); }, 60 * 60)) << log.Dump();
  if (!window) return -1;
  std::int32_t seeds = -1;
  // Subscribed before the click so the roll cannot be missed. The payout is worked out from the
  // dice, not read from the balance: 3 and 4 give 70, while a double counts twice, so 3 and 3 give
  // 120.
  MEvent::Subscribe<PlayEvent_DiceRolled>(&seeds, [&seeds](const PlayEvent_DiceRolled& e) {
    if (e.context == EDiceRollContext::Granny) seeds = 10 * (e.diceA + e.diceB) * (e.diceA == e.diceB ? 2 : 1);
  });
  h.RunFor(0.5);
  window->_throwDiceButton->Click();
  EXPECT_TRUE(h.RunUntil([&] { return seeds > 0; }, 10 * 60)) << log.Dump();
  // The handler writes to a local variable by reference, so it has to be removed before this
  // function returns.
  MEvent::Unsubscribe(&seeds);
  return seeds;
}

// The multiplier popup once it stands with its buttons set up; null until then.
AdOfferRewardView* OfferShown() {
  auto* view = engine::Object::FindObjectOfType<AdOfferRewardView>(false);
  if (!view || !view->gameObject().activeInHierarchy()) return nullptr;
  // An active popup alone is not enough, as its buttons may not be set up yet. Once the doubled
  // result is shown neither of these buttons is active and this answers null, so the tests keep
  // the pointer they got earlier.
  const bool anyButton = view->AdButton->gameObject().activeSelf() || view->PremiumButton->gameObject().activeSelf();
  return anyButton ? view : nullptr;
}

// After the granny's seeds, with a rewarded ad loaded, the popup offers "x2 for an ad" and cancel; the ad
// doubles the seeds, whose result the same popup shows until its cancel closes it.
TEST_F(AdOfferInGameTest, TheGrannysSeedsAreOfferedTwiceForAnAdAndTheResultShowsInThePopup) {
  // Created before the boot so that lines logged while booting are captured too.
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([&] { return log.Contains("Rewarded ad loaded"); }, 600)) << log.Dump();
  const std::int32_t before = Economy::Get(EItemType::Seeds).amount;
  const std::int32_t seeds = ThrowAtTheGranny(*h, log);
  ASSERT_GT(seeds, 0);
  AdOfferRewardView* view = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return (view = OfferShown()) != nullptr; }, 20 * 60)) << log.Dump();
  EXPECT_TRUE(view->AdButton->gameObject().activeSelf());
  EXPECT_EQ(view->AdButton->_text->text(), "x2 for an ad");
  EXPECT_TRUE(view->CancelButton->gameObject().activeSelf());
  EXPECT_FALSE(view->PremiumButton->gameObject().activeSelf());
  EXPECT_TRUE(ServiceLocator::Instance()->Get<IBlockingUiState>()->IsAnyOpen());
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, before + seeds) << "the base reward is granted first";
  // It holds the game until answered, so a script is told of it and its buttons, and answers it by name.
  const auto waiting = app::WaitingScreenLine();
  ASSERT_TRUE(waiting.has_value()) << log.Dump();
  // Searching backwards from position 0 can only match at the start, so this is a prefix check and
  // whatever follows the cancel button's name is left open.
  EXPECT_EQ(waiting->rfind("AdOfferRewardView waits for the player: AdButton \"x2 for an ad\", CancelButton", 0), 0u)
      << *waiting;

  const auto console = Service<engine::console::DebugConsole>();
  const auto pressed = console->Execute("ui_press AdButton");
  ASSERT_TRUE(pressed.ok) << (pressed.lines.empty() ? std::string() : pressed.lines.front());
  // The total is exact: from 100 seeds, a roll of 3 and 4 makes 170 when the popup opens and 240
  // after the ad.
  ASSERT_TRUE(h->RunUntil([&] { return Economy::Get(EItemType::Seeds).amount == before + 2 * seeds; }, 10 * 60))
      << log.Dump();
  ASSERT_TRUE(h->RunUntil(
      [&] { return view->gameObject().activeInHierarchy() && view->CancelButton->gameObject().activeSelf(); },
      10 * 60))
      << log.Dump();
  EXPECT_FALSE(view->AdButton->gameObject().activeSelf());
  Tap(*h, *view->CancelButton);
  ASSERT_TRUE(h->RunUntil([&] { return !view->gameObject().activeInHierarchy(); }, 10 * 60)) << log.Dump();
  // Checked again after closing, since cancelling the result must neither pay once more nor take
  // the bonus back.
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, before + 2 * seeds);
  Quit(*h);
}

// A premium player sees only the premium button, which doubles the seeds without an ad.
TEST_F(AdOfferInGameTest, APremiumPlayerGetsOnlyThePremiumButtonWhichDoublesTheSeeds) {
  engine::LogCapture log;
  auto h = Boot(start);
  // Premium is applied before the throw, so it already runs when the offer is made.
  ASSERT_TRUE(ServiceLocator::Instance()->Get<IPremiumService>()->ApplyDate(
      EPremiumSource::Admin, TimeManager::UtcNow().AddDays(2), "premium_gift", false, true));
  const std::int32_t before = Economy::Get(EItemType::Seeds).amount;
  const std::int32_t seeds = ThrowAtTheGranny(*h, log);
  ASSERT_GT(seeds, 0);
  AdOfferRewardView* view = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return (view = OfferShown()) != nullptr; }, 20 * 60)) << log.Dump();
  EXPECT_TRUE(view->PremiumButton->gameObject().activeSelf());
  EXPECT_EQ(view->PremiumButton->_text->text(), "x2 with premium");
  EXPECT_FALSE(view->AdButton->gameObject().activeSelf());
  EXPECT_FALSE(view->CancelButton->gameObject().activeSelf());
  Tap(*h, *view->PremiumButton);
  ASSERT_TRUE(h->RunUntil([&] { return Economy::Get(EItemType::Seeds).amount == before + 2 * seeds; }, 10 * 60))
      << log.Dump();
  // Cancel was hidden while the offer stood; its appearance marks the result state, which can then
  // be closed.
  ASSERT_TRUE(h->RunUntil([&] { return view->CancelButton->gameObject().activeSelf(); }, 10 * 60));
  Tap(*h, *view->CancelButton);
  ASSERT_TRUE(h->RunUntil([&] { return !view->gameObject().activeInHierarchy(); }, 10 * 60)) << log.Dump();
  Quit(*h);
}

// Without premium and with ads turned off ("ad_disable") no popup comes: the seeds show the plain way.
TEST_F(AdOfferInGameTest, WithoutAnAdOrPremiumTheSeedsShowThePlainWay) {
  engine::LogCapture log;
  auto h = Boot(start);
  RewardedAdsOff adsOff;
  const std::int32_t before = Economy::Get(EItemType::Seeds).amount;
  const std::int32_t seeds = ThrowAtTheGranny(*h, log);
  ASSERT_GT(seeds, 0);
  // Waiting for the chosen path to be logged gives the null check below its meaning: without it, a
  // popup that had merely not opened yet would pass as well.
  ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("GrannyController.OnRollDice showPath=plain"); }, 20 * 60))
      << log.Dump();
  EXPECT_EQ(OfferShown(), nullptr);
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, before + seeds);
  Quit(*h);
}

}  // namespace ad_offer_in_game_test
