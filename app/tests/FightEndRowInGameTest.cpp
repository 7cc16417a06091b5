#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "app/tests/BoardFightSteps.h"
#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "characters/FightDromakCardDrawer.h"
#include "core/ObjectRegistry.h"
#include "economy/presentation/FightEndWindowView.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "fight/presentation/FightUIView.h"
#include "ui/MButton.h"
#include "ui/components/ChildOffset.h"

namespace fight_end_row_in_game_test {

using FightEndRowInGameTest = BootedGameRuns;

// A board fight won by the hero and a second card: the result window's row lists the root of each card's
// drawer, in the squad's order, and steps card i from its place in the row by i times the row's offset,
// also after the row's layout has run again.
TEST_F(FightEndRowInGameTest, TheWonFightsCardsStandStepByStepFromTheirPlacesInTheRow) {
  engine::LogCapture log;
  {
    auto first = Boot(start);
    Service<IHeroStorage>()->SetHeroCharacter(1);
    const auto console = Service<engine::console::DebugConsole>();
    ASSERT_TRUE(console && console->Execute("dromak_shards 1 1000").ok && console->Execute("dromak_summon 1").ok)
        << log.Dump();
    first->RunFrames(3);
    Quit(*first);
  }
  auto h = Boot(start);
  ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
  StopAchievementTrackers();
  h->RunFor(1);
  board_fight_steps::FightScreen fight;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
  MButton_Click* second = nullptr;
  ASSERT_TRUE(ObjectRegistry::TryGetObject("fight_dromak_1", second) && second) << "the summoned card is offered";
  Tap(*h, *fight.heroCard);
  h->RunFor(0.5);
  Tap(*h, *second);
  h->RunFor(0.5);
  Tap(*h, *fight.startButton);
  FightUIView* screen = FightUIView::inst.get();
  ASSERT_TRUE(screen && screen->winFightButton && screen->winFightButton->gameObject().activeInHierarchy())
      << log.Dump();
  Tap(*h, *screen->winFightButton);
  FightEndWindowView* window = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return (window = board_fight_steps::ShownEndWindow()) != nullptr; }, 60 * 30))
      << log.Dump();
  h->RunFor(0.5);

  ASSERT_TRUE(window->dromakOffset);
  const ChildOffset& row = *window->dromakOffset;
  const engine::Vector2 step = row.PositionOffset.Value();
  EXPECT_NE(step, (engine::Vector2{0, 0})) << "the row steps its cards";
  ASSERT_GE(window->Drawers().size(), 2u) << log.Dump();
  ASSERT_EQ(row.RectTransforms.Count(), static_cast<int>(window->Drawers().size()));
  for (std::size_t i = 0; i < window->Drawers().size(); ++i) {
    const FightDromakCardDrawer& drawer = *window->Drawers()[i];
    SCOPED_TRACE("card " + std::to_string(drawer.Card().ID));
    ASSERT_TRUE(drawer.rootT);
    EXPECT_EQ(row.RectTransforms.Items()[i].get(), drawer.rootT.get()) << "the row lists the drawer's root";
    // The root's place in its slot is the middle; the row steps it from there.
    EXPECT_EQ(drawer.rootT->anchoredPosition(), step * static_cast<float>(i));
  }
  Quit(*h);
}

}  // namespace fight_end_row_in_game_test
