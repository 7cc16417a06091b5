#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "board/windows/KioskWindow.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/tutorial/tooltips/TooltipView.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

namespace tooltips_in_game_test {

// The booted game on the board: the console and the HUD's stat buttons open the one tooltip bubble beside
// their spot, and a tap, the console or a window closes it.
class TooltipsInGameTest : public BootedGameRuns {
 protected:
  static GameUI& Hud() { return *GameUI::inst(); }

  void SetUp() override {
    h = Boot(start);
    ASSERT_TRUE(Game::inst && GameUI::inst());
    StopAchievementTrackers();
    console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
  }
  void TearDown() override { Quit(*h); }

  TooltipView* Bubble() const {
    TooltipView* view = nullptr;
    const auto views = ServiceLocator::Instance()->Get<IViewProvider>();
    return views && views->TryGet(view) ? view : nullptr;
  }
  bool BubbleUp() const { return Bubble() && Bubble()->gameObject().activeSelf(); }
  static engine::Rect ScreenRectOf(const engine::Component& part) {
    return engine::ui::RectTransformUtility::ScreenRectOf(*part.gameObject().rectTransform());
  }

  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
  std::shared_ptr<engine::console::DebugConsole> console;
};

TEST_F(TooltipsInGameTest, TheConsoleShowsAPlacesBubbleBelowItsButtonOnScreenAndHidesIt) {
  ASSERT_TRUE(console->Execute("tooltip_show Authority").ok);
  h->RunFrames(5);
  ASSERT_TRUE(BubbleUp()) << log.Dump();
  TooltipView& bubble = *Bubble();
  EXPECT_EQ(bubble._text->text().rfind("Your authority:", 0), 0u) << bubble._text->text();
  const engine::Rect shown = ScreenRectOf(*bubble._bg);
  const engine::Rect button = ScreenRectOf(*Hud().AuthorityButton);
  // The row puts it below the button, inside the screen.
  EXPECT_LE(shown.yMax(), button.yMin() + 1) << shown.yMax() << " " << button.yMin();
  EXPECT_GE(shown.xMin(), 0);
  EXPECT_LE(shown.xMax(), engine::Screen::width());
  EXPECT_GE(shown.yMin(), 0);

  ASSERT_TRUE(console->Execute("tooltip_hide").ok);
  h->RunFor(0.3);
  EXPECT_FALSE(BubbleUp());
  EXPECT_TRUE(console->Execute("tooltip_show Nowhere").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[TooltipCheats] Неизвестный EPlaceHolder: 'Nowhere'. Проверь названия в EPlaceHolder enum."));
}

TEST_F(TooltipsInGameTest, ATapOnAStatButtonShowsItsBubbleWithTheValueAndATapAnywhereClosesIt) {
  h->RunFor(0.5);
  Tap(*h, *Hud().AuthorityButton);
  h->RunFrames(4);
  ASSERT_TRUE(BubbleUp()) << log.Dump();
  const std::string text = Bubble()->_text->text();
  EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
  EXPECT_NE(text.find_first_of("0123456789"), std::string::npos) << text;
  // An empty spot of the board, inside its ring of tiles, away from the HUD's columns of buttons.
  Tap(*h, engine::Vector2{270, 400});
  h->RunFor(0.3);
  EXPECT_FALSE(BubbleUp());

  Tap(*h, *Hud().PowerButton);
  h->RunFrames(4);
  ASSERT_TRUE(BubbleUp());
  EXPECT_EQ(Bubble()->_text->text(), "The power of your gang: the sum of your fighters' strength.");
}

// At 540x960 the power figure's bubble holds its wrapped text: the text is measured at the width the bubble
// gives it, so none of its lines runs past the bubble's plate over the district's quest line under it.
TEST_F(TooltipsInGameTest, ThePowerBubbleHoldsItsTextOverTheDistrictLabel) {
  ASSERT_EQ(engine::Screen::width(), 540);
  ASSERT_EQ(engine::Screen::height(), 960);
  h->RunFor(0.5);
  Tap(*h, *Hud().PowerButton);
  h->RunFor(0.5);
  ASSERT_TRUE(BubbleUp()) << log.Dump();
  const TooltipView& bubble = *Bubble();
  const engine::Rect shown = ScreenRectOf(*bubble._bg);
  const engine::Rect text = ScreenRectOf(*bubble._text);
  const engine::Rect local = bubble._text->rectTransform().rect();
  ASSERT_GT(local.width, 0);
  const float scale = text.width / local.width;
  EXPECT_GE(bubble._text->rectTransform().rect().height + 1, bubble._text->preferredHeight())
      << "the text's rect is as tall as its wrapped lines";
  const engine::GameObject* label = engine::GameObject::Find("DistrictQuests");
  ASSERT_TRUE(label && label->rectTransform() && label->activeInHierarchy());
  const engine::Rect district = engine::ui::RectTransformUtility::ScreenRectOf(*label->rectTransform());
  ASSERT_TRUE(shown.Overlaps(district)) << "the bubble opens over the label at this size";
  int lines = 0;
  for (const engine::ui::TextGlyph& glyph : bubble._text->glyphs()) {
    lines = std::max(lines, glyph.line + 1);
    const engine::Rect drawn = engine::Rect::MinMaxRect(
        text.xMin() + (glyph.box.xMin() - local.xMin()) * scale, text.yMin() + (glyph.box.yMin() - local.yMin()) * scale,
        text.xMin() + (glyph.box.xMax() - local.xMin()) * scale, text.yMin() + (glyph.box.yMax() - local.yMin()) * scale);
    // A glyph over the label's rect is drawn on the bubble's plate, never past it.
    EXPECT_TRUE(drawn.yMin() + 1 >= shown.yMin() && drawn.yMax() <= shown.yMax() + 1 &&
                drawn.xMin() + 1 >= shown.xMin() && drawn.xMax() <= shown.xMax() + 1)
        << "line " << glyph.line << " at " << drawn.yMin() << ".." << drawn.yMax() << ", bubble " << shown.yMin()
        << ".." << shown.yMax() << ", label " << district.yMin() << ".." << district.yMax()
        << (drawn.Overlaps(district) ? " (over the label)" : "");
  }
  EXPECT_GE(lines, 2) << "the text wraps at the bubble's width";
}

// The kiosk window's two info buttons, tapped where they stand, show the capacity and the turnover bubbles,
// which close by themselves after 5 s.
TEST_F(TooltipsInGameTest, TheKioskWindowsInfoButtonsShowTheCapacityAndTurnoverBubbles) {
  ASSERT_TRUE(console->Execute("map_goto T1_01").ok);
  ASSERT_TRUE(h->RunUntil(
      [] { return Game::inst->hero->CurrentTile()->tileID == "T1_01" && Game::inst->hero->state == EHeroState::None; },
      30 * 60));
  ASSERT_TRUE(h->RunUntil([] { return Hud().tilePanelDrawer->IsShown(); }, 5 * 60)) << log.Dump();
  h->RunFor(0.5);
  Tap(*h, *Hud().tilePanelDrawer->Button());
  auto& kiosk = static_cast<KioskWindow&>(*Hud().kioskWindow);
  ASSERT_TRUE(h->RunUntil([&] { return kiosk.rootIsActive(); }, 60)) << log.Dump();
  h->RunFor(0.5);
  const struct {
    ObservedButton* button;
    const char* text;
  } cases[] = {
      {kiosk.TooltipCapacityButton.get(), "Capacity: how much money the kiosk holds before it stops earning."},
      {kiosk.TooltipTurnoverButton.get(), "Turnover: how much money the kiosk earns per hour."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_NE(c.button, nullptr);
    Tap(*h, *c.button);
    h->RunFrames(4);
    ASSERT_TRUE(BubbleUp()) << log.Dump();
    EXPECT_EQ(Bubble()->_text->text(), c.text);
    // Both close by time as well as by a tap (a tap beside the card would close the window too).
    h->RunFor(5.5);
    EXPECT_FALSE(BubbleUp());
    EXPECT_TRUE(kiosk.rootIsActive());
  }
}

}  // namespace tooltips_in_game_test
