/*
 * Ends a board fight at once as a win or a defeat, then samples the result popup every few frames
 * while its end window is up. Each sample compares the shown texts with one another and the
 * floating popups with the card portraits, all as screen rectangles. What was seen along the way
 * is gathered over the samples and judged after the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/BoardFightSteps.h"
#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BootedGameRuns.h"
#include "characters/FightDromakCardDrawer.h"
#include "economy/presentation/FightEndWindowView.h"
#include "economy/presentation/FightPopup.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "fight/presentation/FightUIView.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/UIPopup.h"

namespace fight_result_layout_in_game_test {

using engine::Rect;

struct Shown {
  std::string text;
  Rect rect;
};

std::string Describe(const Shown& s) {
  return "\"" + s.text + "\" (" + std::to_string(s.rect.xMin()) + ", " + std::to_string(s.rect.yMin()) + ")-(" +
         std::to_string(s.rect.xMax()) + ", " + std::to_string(s.rect.yMax()) + ")";
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail at 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The texts the result popup shows now: active, not empty and not faded out, with their rectangles on screen.
std::vector<Shown> ShownTexts(engine::GameObject& popup) {
  std::vector<Shown> shown;
  for (engine::ui::Text* text : popup.GetComponentsInChildren<engine::ui::Text>()) {
    if (!text->gameObject().activeInHierarchy() || text->text().empty() || text->color().a < 0.05f) continue;
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&text->transform());
    if (rt) shown.push_back({text->text(), engine::ui::RectTransformUtility::ScreenRectOf(*rt)});
  }
  return shown;
}

// The parameter is the outcome: true for a won fight, false for a lost one.
class FightResultLayout : public BootedGameRuns, public ::testing::WithParamInterface<bool> {};

// A board fight won or lost with the hero alone, seen at 540x960: through the whole story of the result
// popup (the titles, the card, its experience and level popups, the authority of a defeat) no two shown
// texts overlap, none of them is written twice, and no popup stands over the card's portrait.
TEST_P(FightResultLayout, TheResultsTextsStandApartAndClearOfThePortrait) {
  const bool win = GetParam();
  engine::LogCapture log;
  LaunchOnceWithAHeroChosen();
  auto h = Boot(start);
  ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
  StopAchievementTrackers();
  h->RunFor(1);
  // The rectangles depend on the screen size, so the run stops here if it is not the one the
  // layout is checked at.
  ASSERT_EQ(engine::Screen::width(), 540);
  ASSERT_EQ(engine::Screen::height(), 960);
  board_fight_steps::FightScreen fight;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
  Tap(*h, *fight.heroCard);
  h->RunFor(0.5);
  Tap(*h, *fight.startButton);
  FightUIView* screen = FightUIView::inst.get();
  ASSERT_TRUE(screen && screen->winFightButton && screen->winFightButton->gameObject().activeInHierarchy());
  // The outcome is forced by a button on the fight screen instead of being fought out.
  Tap(*h, win ? *screen->winFightButton : *screen->defeatFightButton);
  FightEndWindowView* window = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return (window = board_fight_steps::ShownEndWindow()) != nullptr; }, 60 * 30))
      << log.Dump();
  FightPopup* popup = nullptr;
  ASSERT_TRUE(Service<IViewProvider>()->TryGet(popup));
  int popupsSeen = 0;
  bool authoritySeen = false;
  // At most 48 samples, at frames 0, 5 and so on to 235. The window is looked up again before each
  // one, so the loop ends early when it closes.
  for (int frame = 0; frame < 60 * 4 && board_fight_steps::ShownEndWindow(); frame += 5) {
    const std::vector<Shown> texts = ShownTexts(popup->gameObject());
    // Starting j after i compares each pair once and no text with itself.
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect))
            << "frame " << frame << ": " << Describe(texts[i]) << " and " << Describe(texts[j]);
        // Lower-casing first makes two texts that differ only in case count as the same.
        EXPECT_NE(engine::text::ToLowerInvariant(texts[i].text), engine::text::ToLowerInvariant(texts[j].text))
            << "frame " << frame << ": written twice";
      }
    const std::vector<UIPopup*> floating = window->ShowingPopups();
    // Popups come and go, so the highest count is kept; a later sample without one does not erase
    // it.
    popupsSeen = std::max<int>(popupsSeen, static_cast<int>(floating.size()));
    authoritySeen = authoritySeen || (window->authorityContainer && window->authorityContainer->activeInHierarchy());
    for (const auto& drawer : window->Drawers()) {
      const auto* portrait = dynamic_cast<const engine::RectTransform*>(&drawer->dromakImage->transform());
      const Rect face = engine::ui::RectTransformUtility::ScreenRectOf(*portrait);
      for (UIPopup* shown : floating)
        EXPECT_FALSE(Overlap(face, engine::ui::RectTransformUtility::ScreenRectOf(
                                       *dynamic_cast<const engine::RectTransform*>(&shown->transform()))))
            << "frame " << frame << ": a popup over the portrait";
    }
    // Stops at the first bad sample, so a lasting overlap is not reported again for every later
    // one.
    if (HasFailure()) break;
    h->RunFrames(5);
  }
  // Without this, a run in which no popup ever floated would pass the portrait check with nothing
  // compared.
  EXPECT_GE(popupsSeen, 1) << "the experience popup showed";
  // Works both ways: after a defeat the authority must show in at least one sample, after a win in
  // none.
  EXPECT_EQ(authoritySeen, !win) << "a defeat shows the authority it cost";
  Quit(*h);
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, FightResultLayout, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "won" : "lost"; });

}  // namespace fight_result_layout_in_game_test
