/*
 * Boots the game headless, reads the rouble amount off a reward's on-screen text, claims the
 * reward through its button, and compares that amount with the change in the wallet. The fixture
 * supplies the wallet reading, a parser for roubles in rich text and a lookup of the open quest
 * window; one test covers a calendar tile, the other a quest. Both read the text and the balance
 * before claiming, because the claim changes the balance. The log capture is created before the
 * boot, so it also covers messages from startup.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "features/passes/calendar/CalendarBonusScreenController.h"
#include "features/passes/calendar/ICalendarBonusScreenController.h"
#include "features/passes/calendar/ui/CalendarBonusLineView.h"
#include "features/passes/calendar/ui/CalendarBonusPanelView.h"
#include "features/passes/calendar/ui/CalendarBonusRewardView.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "goals/quests/QuestScreenView.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace rewards_shown_as_paid_in_game_test {

// The amount a reward shows to the player is the amount its claim credits, and the grant's resource log
// line names that amount, the item and the cause.
class RewardsShownAsPaidInGameTest : public BootedGameRuns {
 protected:
  static std::int32_t Roubles() { return Economy::Get(EItemType::RUB).amount; }
  // The number written right after the roubles' icon in a reward text; -1 when there is none.
  static std::int64_t RoublesIn(const std::string& text) {
    // Group 1 is the number, which starts with a digit and may hold separators; group 2 is an
    // optional K or M. The match is tied to the RUB icon, so amounts beside other icons in the
    // same text are passed over.
    static const std::regex roubles(R"(name="RUB"[^>]*>\s*([0-9][0-9 ,.\u00A0]*)([KM]?))");
    std::smatch match;
    if (!std::regex_search(text, match, roubles)) return -1;
    std::string digits;
    // Drops the separators, so "1 250" gives 1250. The pattern guarantees a leading digit, so
    // stoll never gets an empty string.
    for (char c : match[1].str())
      if (c >= '0' && c <= '9') digits += c;
    std::int64_t value = std::stoll(digits);
    // A shortened amount is scaled back up: "12K" gives 12000.
    if (match[2] == "K") value *= 1000;
    if (match[2] == "M") value *= 1000000;
    return value;
  }
  // Gives null until the view exists and its root is active, so it can be polled while the window
  // is still opening.
  static QuestScreenView* OpenQuestWindow() {
    QuestScreenView* view = nullptr;
    auto* locator = ServiceLocator::Instance();
    if (!locator || !locator->Get<IViewProvider>()->TryGet(view) || !view->rootIsActive()) return nullptr;
    return view;
  }
};

TEST_F(RewardsShownAsPaidInGameTest, CalendarDayOnePaysTheRoublesItsTileShows) {
  engine::LogCapture log;
  auto h = Boot(start);
  // Looks the service up anew on each call and casts it to the concrete controller; a null result
  // is caught by the assertion below before anything else uses it.
  const auto presenter = [] {
    auto screen = ServiceLocator::Instance()->Get<ICalendarBonusScreenController>();
    return dynamic_cast<CalendarBonusScreenController*>(screen.get());
  };
  ASSERT_TRUE(presenter());
  // The widget may not exist yet, so the predicate checks the pointer before asking whether it is
  // active.
  ASSERT_TRUE(h->RunUntil(
      [&] { return presenter()->Widget() && presenter()->Widget()->gameObject().activeInHierarchy(); }, 600))
      << log.Dump();
  ASSERT_TRUE(h->RunUntil([&] { return presenter()->IsReady(); }, 600)) << log.Dump();
  Tap(*h, *presenter()->Widget()->ObservedButton());
  CalendarBonusScreenView* screen = presenter()->ScreenView();
  ASSERT_TRUE(h->RunUntil([&] { return screen->IsOpen(); }, 100)) << log.Dump();
  h->RunFor(1.2);
  CalendarBonusRewardView& dayOne = *screen->WeekPanel()->CalendarBonusLineViews()[0]->CalendarBonusRewardViews()[0];
  ASSERT_EQ(dayOne.RewardState(), calendar::ERewardState::ReadyToClaim);
  const std::string shown = dayOne._rewardAmountText->text();
  // rfind with position 0 matches only at the start, so the label must begin with 'x'; "x500" then
  // gives 500 from substr(1).
  ASSERT_EQ(shown.rfind('x', 0), 0u) << shown;
  const std::int32_t amount = std::stoi(shown.substr(1));

  const std::int32_t before = Roubles();
  Tap(*h, *dayOne._claimButton);
  ASSERT_TRUE(h->RunUntil([&] { return Roubles() != before; }, 10 * 60)) << log.Dump();
  // The wait above ends at the first change of balance. Running on lets a second credit, if there
  // were one, show up in the difference below.
  h->RunFor(2);
  EXPECT_EQ(Roubles() - before, amount) << "the tile shows " << shown;
  EXPECT_TRUE(log.ContainsPart("[Reward]: RUB +" + std::to_string(amount) + " RUB_S ")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("ResourceLogger is NULL"));
  Quit(*h);
}

TEST_F(RewardsShownAsPaidInGameTest, TheKioskQuestPaysTheRoublesItsWindowShows) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFor(1.0);
  ASSERT_FALSE(GameUI::inst()->questDrawers.empty());
  QuestDrawerView* entry = GameUI::inst()->questDrawers[0].get();
  // Pins the first drawer to the expected quest, so a change in the quest order fails here and not
  // at the amounts.
  ASSERT_EQ(entry->QuestId(), "Q_0_01");
  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
  h->RunFor(1.0);
  entry->_button->Click();
  QuestScreenView* window = nullptr;
  // The predicate stores the view it finds, so window is already set when the wait succeeds.
  ASSERT_TRUE(h->RunUntil([&] { return (window = OpenQuestWindow()) != nullptr; }, 60 * 10)) << log.Dump();
  h->RunFrames(5);
  ASSERT_TRUE(window->claimRewardButton->gameObject().activeSelf());
  const std::string shown = window->rewardText->text();
  const std::int64_t amount = RoublesIn(shown);
  // Also rejects the -1 that RoublesIn returns when the text has no rouble amount.
  ASSERT_GT(amount, 0) << shown;

  const std::int32_t before = Roubles();
  window->claimRewardButton->Click();
  // The claim plays the quest's end dialogue; the player taps through it.
  for (int taps = 0; taps < 40 && Roubles() == before; ++taps) {
    // Each round lets the game advance before looking for a dialogue. A round without one still
    // counts towards the 40, so the loop ends even if the payment never comes.
    h->RunFor(0.5);
    DialogueWindow* dialogue = DialogueWindow::Current();
    if (!dialogue || !dialogue->IsInDialogue()) continue;
    engine::ui::PointerEventData tap;
    // Calls the button's handler directly with default event data, so no screen position is
    // involved.
    dialogue->_skipButton->OnPointerClick(tap);
  }
  // Tells a loop that ended with the payment from one that ran out of rounds.
  ASSERT_NE(Roubles(), before) << log.Dump();
  h->RunFor(2);
  EXPECT_EQ(Roubles() - before, amount) << "the window shows " << shown;
  EXPECT_TRUE(log.ContainsPart("[Reward]: RUB +" + std::to_string(amount) + " RUB_S Quest")) << log.Dump();
  Quit(*h);
}

}  // namespace rewards_shown_as_paid_in_game_test
