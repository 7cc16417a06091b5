/*
 * Exercises the PvP screen's views and the controllers that feed them. View tests instantiate a
 * template, draw plain data into it and read back active flags, colours and texts, or invoke a
 * button's click event to see what the view reports. Controller tests put fakes behind
 * PvpAttackTabUIController and PvpHistoryTabUIController, check the card data they compute, then
 * attach them to a real page and change the model to see the page follow. Many tests draw twice on
 * the same view, because pooled cards must not keep state from the draw before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpVisuals.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "features/liveops/pvp/PvpHistoryController.h"
#include "features/liveops/pvp/PvpScreenTexts.h"
#include "features/liveops/pvp/PvpTabUIControllers.h"
#include "features/liveops/pvp/ui/PvpCardViews.h"
#include "features/liveops/pvp/ui/PvpFightEndAnimationView.h"
#include "features/liveops/pvp/ui/PvpPopupViews.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"
#include "features/liveops/pvp/ui/PvpViewTemplates.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "features/liveops/tests/PvpTestSupport.h"
#include "tests/support/FakeLocalization.h"

namespace pvp_screen_views_tests {

using D = EPvpEnemyDifficulty;

// Instantiates a template and returns its T, looked up on the root first and then among its
// children. The template has to contain a T, since the pointer is dereferenced without a check.
template <typename T>
T& Made(const engine::Template& tmpl) {
  engine::GameObject& root = engine::Instantiate(tmpl);
  T* view = root.GetComponent<T>();
  if (!view) view = root.GetComponentInChildren<T>(true);
  return *view;
}

// Cards that differ only by id, numbered from "o0", so the last of six is "o5". The other fields
// keep their defaults.
std::vector<PvpOpponentCardData> Opponents(int count) {
  std::vector<PvpOpponentCardData> cards(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) cards[static_cast<std::size_t>(i)].OpponentId = "o" + std::to_string(i);
  return cards;
}

// Reads each card's own active flag in pool order. Hidden cards stay in the result as false, so
// its length is the pool size and not the number of cards drawn.
template <typename Card>
std::vector<bool> Shown(const std::vector<Card*>& cards) {
  std::vector<bool> shown;
  for (const Card* card : cards) shown.push_back(card->gameObject().activeSelf());
  return shown;
}

// GoogleTest builds a new fixture for each test, so a time set on the clock in one test does not
// carry over to the next.
class PvpScreenViewsTest : public ::testing::Test {
 protected:
  liveops_test_support::ClockedHarness clock;
};

using pvp_test_support::SeasonCalendar;

// A season that runs for good counts nothing down: its timer has no text, and the screen, the start popup and
// the button hide the timer without a text and show it with one.
TEST_F(PvpScreenViewsTest, ARunWithoutAnEndHasNoTimerAndTheViewsHideIt) {
  // The timer's unit suffixes are terms.
  engine::di::Container services;
  // Localization has to be bound and the locator created before the cases are built, because the
  // expected texts already call MFormat::Time.
  services.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  ServiceLocator locator(services);
  SeasonCalendar calendar;
  pvp_test_support::Run run;
  const engine::DateTime now = calendar.now;
  struct Case {
    const char* name;
    bool active;
    // Two different absences are covered: no calendar entry at all, and an entry whose start and
    // end are both unset. Either one gives an empty timer.
    std::optional<EventCalendarData> period;
    std::string timer;
  };
  // The first case has two hours left but no active run, so the run's state alone must blank the
  // timer. In the fourth, 90.5 s reads the same as 90 s: the fraction is dropped. In the last the
  // end equals now, which gives the zero timer and not an empty text.
  const std::vector<Case> cases{
      {"no run", false, EventCalendarData{"p", "pvp_season", "", now, now + engine::TimeSpan::FromHours(2), 0}, ""},
      {"no period", true, std::nullopt, ""},
      {"no end", true, EventCalendarData{"p", "pvp_season", "", std::nullopt, std::nullopt, 0}, ""},
      {"90 s left", true,
       EventCalendarData{"p", "pvp_season", "", now, now + engine::TimeSpan::FromSeconds(90.5), 0},
       MFormat::Time(90)},
      {"passed", true, EventCalendarData{"p", "pvp_season", "", now - engine::TimeSpan::FromHours(2), now, 0},
       MFormat::Time(0)},
  };
  for (const Case& c : cases) {
    run.active = c.active;
    calendar.period = c.period;
    EXPECT_EQ(pvp_screen_texts::RunTimer(calendar, run), c.timer) << c.name;
  }
  // Without this, the "passed" case could match an empty text and would no longer differ from a
  // run that has no end.
  EXPECT_NE(MFormat::Time(0), "") << "a passed end still reads as a timer";

  auto& screen = Made<PvpScreenView>(PvpViewTemplates::MakeScreen());
  auto& popup = Made<PvpStartPopupView>(PvpViewTemplates::MakeStartPopup());
  auto& widget = Made<PvpWidgetView>(PvpViewTemplates::MakeWidget());
  ASSERT_TRUE(screen.timerRoot && popup.timerRoot && widget.timerRoot);
  // The filled timer comes first, so the second pass has to hide roots that the first one left
  // showing.
  for (const std::string& timer : {MFormat::Time(90), std::string()}) {
    PvpScreenData onScreen;
    onScreen.TimerText = timer;
    screen.Draw(onScreen);
    popup.Draw(PvpStartPopupData{timer});
    widget.Draw(PvpWidgetData{timer, false});
    for (engine::GameObject* root : {screen.timerRoot, popup.timerRoot, widget.timerRoot})
      EXPECT_EQ(root->activeSelf(), !timer.empty()) << root->name() << " '" << timer << "'";
    // The text is overwritten with the empty one too, so a hidden timer does not hold the old
    // time.
    EXPECT_EQ(screen.timerText->text(), timer);
    EXPECT_EQ(widget.timerText->text(), timer);
  }
}

// The pool keeps its cards: 5 drawn then 3 leaves the last 2 hidden, 6 adds one; the layout samples go on the
// first draw and the History page pools the same way.
TEST_F(PvpScreenViewsTest, CardListsReuseTheirCardsAndGrowOnlyWhenNeeded) {
  auto& screen = Made<PvpScreenView>(PvpViewTemplates::MakeScreen());
  PvpAttackTabView& attack = *screen.AttackTab();
  ASSERT_EQ(attack.container->childCount(), PvpViewTemplates::LayoutSamples);
  attack.DrawOpponents(Opponents(5));
  // A copy of the pointers, taken so that the later draws can be compared with the card objects of
  // this first draw.
  const std::vector<PvpOpponentCardView*> five = attack.Cards();
  EXPECT_EQ(Shown(five), std::vector<bool>(5, true));
  // The samples stay in the container as its first children and are switched off, not removed.
  for (int i = 0; i < PvpViewTemplates::LayoutSamples; ++i)
    EXPECT_FALSE(attack.container->GetChild(i).gameObject().activeSelf()) << "sample " << i;
  attack.DrawOpponents(Opponents(3));
  // Comparing pointers shows that the same five objects are reused, in the same order, although
  // only three are needed.
  EXPECT_EQ(attack.Cards(), five);
  EXPECT_EQ(Shown(attack.Cards()), (std::vector<bool>{true, true, true, false, false}));
  attack.DrawOpponents(Opponents(6));
  ASSERT_EQ(attack.Cards().size(), 6u);
  EXPECT_EQ(Shown(attack.Cards()), std::vector<bool>(6, true));
  EXPECT_EQ(attack.Cards()[5]->OpponentId(), "o5");

  PvpHistoryTabView& history = *screen.HistoryTab();
  history.DrawRecords(std::vector<PvpHistoryCardData>(2));
  // Drawing an empty list hides both cards but keeps them in the pool.
  history.DrawRecords({});
  EXPECT_EQ(Shown(history.Cards()), (std::vector<bool>{false, false}));
}

// Each difficulty takes its row of the colour table; one the table lacks keeps the colours the card had.
TEST_F(PvpScreenViewsTest, CardsTakeTheirDifficultysColoursOrKeepTheirOwn) {
  auto& opponent = Made<PvpOpponentCardView>(PvpViewTemplates::MakeOpponentCard());
  auto& record = Made<PvpHistoryCardView>(PvpViewTemplates::MakeHistoryCard());
  for (D difficulty : {D::Green, D::Yellow, D::Red}) {
    // The expected colours come from the opponent card's own table, and the history card is held
    // to the same values, so both kinds of card have to agree for each difficulty.
    const PvpDifficultyColorEntry* row = FindPvpDifficultyColor(opponent.colors, difficulty);
    ASSERT_TRUE(row);
    PvpOpponentCardData card;
    card.Difficulty = difficulty;
    opponent.Draw(card);
    EXPECT_EQ(opponent.frame->color(), row->Frame);
    EXPECT_EQ(opponent.difficultyIcon->color(), row->Accent);
    EXPECT_EQ(opponent.difficultyText->color(), row->Accent);
    PvpHistoryCardData line;
    line.Difficulty = difficulty;
    record.Draw(line);
    EXPECT_EQ(record.frame->color(), row->Frame);
    EXPECT_EQ(record.difficultyIcon->color(), row->Accent);
  }
  // The loop ended on Red, so these are Red's colours. The Green draw below must leave them as
  // they are, which shows that a missing row neither resets the card nor borrows another row.
  const engine::Color frame = opponent.frame->color();
  const engine::Color accent = opponent.difficultyIcon->color();
  opponent.colors.pop_back();
  PvpOpponentCardData missing;
  missing.Difficulty = D::Green;
  // With the last row already gone, this drops the first as well; Green's row has to be one of the
  // two for the draw below to find none.
  opponent.colors.erase(opponent.colors.begin());
  opponent.Draw(missing);
  EXPECT_EQ(opponent.frame->color(), frame);
  EXPECT_EQ(opponent.difficultyIcon->color(), accent);
}

// A revenge card shows its revenge button in place of its status and reports its opponent through the page; an
// opponent card reports the opponent it was drawn with last.
TEST_F(PvpScreenViewsTest, CardButtonsReportTheirLastDrawnOpponent) {
  auto& screen = Made<PvpScreenView>(PvpViewTemplates::MakeScreen());
  PvpHistoryTabView& history = *screen.HistoryTab();
  std::vector<std::string> revenged;
  history.OnRevengeClicked().Subscribe([&](const std::string& id) { revenged.push_back(id); });
  // Only the second record asks for revenge, so the two cards must show opposite blocks.
  std::vector<PvpHistoryCardData> records(2);
  records[0].OpponentId = "won";
  records[1].OpponentId = "beaten";
  records[1].ShowRevenge = true;
  history.DrawRecords(records);
  const std::vector<PvpHistoryCardView*> cards = history.Cards();
  EXPECT_TRUE(cards[0]->statusBlock->activeSelf());
  EXPECT_FALSE(cards[0]->revengeBlock->activeSelf());
  EXPECT_FALSE(cards[1]->statusBlock->activeSelf());
  EXPECT_TRUE(cards[1]->revengeBlock->activeSelf());
  // The click goes through the card to the page's own event, the one subscribed to above, and
  // carries the id of the record drawn on that card.
  cards[1]->revengeButton->onClick.Invoke();
  EXPECT_EQ(revenged, std::vector<std::string>{"beaten"});

  PvpAttackTabView& attack = *screen.AttackTab();
  std::vector<std::string> picked;
  attack.OnOpponentClicked().Subscribe([&](const std::string& id) { picked.push_back(id); });
  attack.DrawOpponents(Opponents(1));
  // The second draw reuses the pooled card. The click must then report "replacement" and report it
  // once: a leftover handler from the first draw would add a second entry to picked.
  std::vector<PvpOpponentCardData> next = Opponents(1);
  next[0].OpponentId = "replacement";
  attack.DrawOpponents(next);
  attack.Cards()[0]->button->onClick.Invoke();
  EXPECT_EQ(picked, std::vector<std::string>{"replacement"});
  // Teardown leaves the card in the pool, so its button can still be invoked; what must be gone is
  // the link from the card to the page's event.
  attack.Teardown();
  attack.Cards()[0]->button->onClick.Invoke();
  EXPECT_EQ(picked.size(), 1u) << "a torn down page reports nothing";
}

// Selecting a tab shows only its page, lights only its entry and shows the refresh button on Fight alone; a
// locked tab takes no taps and shows its lock.
TEST_F(PvpScreenViewsTest, SelectingATabShowsItsPageAndTheRefreshButtonOnlyOnFight) {
  auto& screen = Made<PvpScreenView>(PvpViewTemplates::MakeScreen());
  EXPECT_FALSE(screen.IsVisible()) << "the screen starts hidden";
  // Fight comes last, so the refresh button has to come back after two tabs that hide it.
  for (EPvpScreenTab tab : {EPvpScreenTab::History, EPvpScreenTab::Pass, EPvpScreenTab::Fight}) {
    screen.SelectTab(tab);
    // All entries are checked after each selection, so a page or highlight left over from the tab
    // before is caught as well.
    for (const PvpScreenTabEntry& entry : screen.tabs) {
      const bool selected = entry.Tab == tab;
      EXPECT_EQ(entry.Panel->activeSelf(), selected) << engine::Enum::ToString(entry.Tab);
      // The background is lit through its alpha, 1 when selected and 0 otherwise, rather than by
      // switching the object off.
      EXPECT_EQ(entry.Background->color().a, selected ? 1.0f : 0.0f);
      EXPECT_EQ(entry.Label->color(), selected ? screen.selectedTextColor : screen.normalTextColor);
    }
    EXPECT_EQ(screen.refreshButton->gameObject().activeSelf(), tab == EPvpScreenTab::Fight)
        << engine::Enum::ToString(tab);
  }
  std::vector<EPvpScreenTab> tapped;
  screen.OnTabClicked().Subscribe([&](EPvpScreenTab tab) { tapped.push_back(tab); });
  screen.Entry(EPvpScreenTab::History)->Button->onClick.Invoke();
  EXPECT_EQ(tapped, std::vector<EPvpScreenTab>{EPvpScreenTab::History});
  screen.SetTabLocked(EPvpScreenTab::Pass, true);
  screen.SetTabLocked(EPvpScreenTab::League, true);
  EXPECT_FALSE(screen.Entry(EPvpScreenTab::Pass)->Button->interactable());
  EXPECT_TRUE(screen.Entry(EPvpScreenTab::Pass)->Lock->activeSelf());
  // Unlocking has to undo both effects of the lock: the button takes taps again and the lock icon
  // disappears.
  screen.SetTabLocked(EPvpScreenTab::Pass, false);
  EXPECT_TRUE(screen.Entry(EPvpScreenTab::Pass)->Button->interactable());
  EXPECT_FALSE(screen.Entry(EPvpScreenTab::Pass)->Lock->activeSelf());
}

// On the infinite pass level the level number hides and the infinite icon shows; the Pass tab's marker follows
// an unclaimed reward and the bar stays within 0..1.
TEST_F(PvpScreenViewsTest, TheInfinitePassLevelHidesTheLevelNumber) {
  auto& screen = Made<PvpScreenView>(PvpViewTemplates::MakeScreen());
  struct Case {
    bool infinite;
    bool unclaimed;
    float progress;
    float bar;
  };
  // The infinite case is drawn first, so the normal one must bring the level number back and clear
  // the marker on the same view. A progress of 1.5 is clamped to a full bar of 1, while 0.25
  // passes through unchanged.
  for (const Case& c : std::vector<Case>{{true, true, 1.5f, 1}, {false, false, 0.25f, 0.25f}}) {
    PvpScreenData data;
    data.PassLevelText = "7";
    data.TicketsText = "5/5";
    data.PassOnInfiniteLevel = c.infinite;
    data.PassHasUnclaimedReward = c.unclaimed;
    data.PassProgressNormalized = c.progress;
    screen.Draw(data);
    EXPECT_EQ(screen.passLevelText->gameObject().activeSelf(), !c.infinite);
    EXPECT_EQ(screen.passInfiniteIcon->activeSelf(), c.infinite);
    EXPECT_EQ(screen.Entry(EPvpScreenTab::Pass)->Notification->activeSelf(), c.unclaimed);
    EXPECT_FLOAT_EQ(screen.passProgressBar->fillAmount(), c.bar);
    EXPECT_EQ(screen.ticketsText->text(), "5/5");
  }
}

// The end panel hides its reward part without a reward text.
TEST_F(PvpScreenViewsTest, AnEmptyRewardTextHidesTheEndPanelsRewardPart) {
  auto& panel = Made<PvpFightEndAnimationView>(PvpViewTemplates::MakeEndAnimation());
  // The text is drawn first and then emptied on the same panel, so the part has to be switched off
  // and not merely left off. The winner's name is drawn either way.
  for (const std::string& reward : {std::string("+<style=IconPvp>25"), std::string()}) {
    PvpFightEndAnimationData data;
    data.WinnerName = "Boss Hog";
    data.RewardText = reward;
    panel.Draw(data);
    EXPECT_EQ(panel.rewardText->gameObject().activeSelf(), !reward.empty()) << reward;
    EXPECT_EQ(panel.winnerName->text(), "Boss Hog");
  }
}

// Answers with a task that is already complete, so a portrait is in place as soon as the page has
// been drawn. It hands out one sprite for all ids, null until a test sets it, and records the ids
// in the order they were requested.
class NoAvatars final : public IPvpAvatarProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetAsync(const std::string& skinId) override {
    asked.push_back(skinId);
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(sprite);
  }
  std::vector<std::string> asked;
  std::shared_ptr<engine::Sprite> sprite;
};

// The test owns the list and edits it directly. Nothing is signalled by such an edit, so changed
// has to be raised by hand afterwards. Replacing an opponent does nothing here.
class ListedOpponents final : public IPvpAttackController {
 public:
  engine::Event<>& OnOpponentsChanged() override { return changed; }
  const std::vector<PvpOpponent>& Opponents() const override { return list; }
  void ReplaceOpponent(const std::string&) override {}
  engine::Event<> changed;
  std::vector<PvpOpponent> list;
};

// A factor of 2 makes a multiplied reward differ from the raw one, so a card that skipped the
// multiplier would show 10 where 20 is expected.
class DoublePoints final : public IPvpPointsController {
 public:
  std::int32_t Total() const override { return 0; }
  engine::Event<std::int32_t>& OnPointsChanged() override { return changed; }
  void Add(std::int32_t) override {}
  float RewardMultiplier() const override { return 2; }
  std::int32_t Multiplied(std::int32_t base) const override { return base * 2; }
  std::int32_t AddReward(std::int32_t base) override { return base * 2; }
  engine::Event<std::int32_t> changed;
};

std::shared_ptr<FakeLocalization> Terms() {
  auto terms = std::make_shared<FakeLocalization>();
  auto& en = terms->terms[DeviceLanguage::English];
  en[pvp_screen_texts::EasyKey] = "Easy";
  en[pvp_screen_texts::NormalKey] = "Normal";
  en[pvp_screen_texts::HardKey] = "Hard";
  en[pvp_screen_texts::LoseKey] = "Lost";
  en[pvp_screen_texts::DefendedKey] = "Defended";
  en[pvp_screen_texts::WinKey] = "Won";
  en[pvp_screen_texts::RevengeKey] = "Revenge";
  // The nickname key that Opponent puts on each opponent, so a drawn name reads "Tony" and not the
  // key.
  en["Bots/n1"] = "Tony";
  return terms;
}

// The avatar id is derived from the opponent id, "skin_a" for "a", which lets a test tell from the
// provider's log whose portrait was requested.
PvpOpponent Opponent(const std::string& id, D difficulty, std::int32_t reward) {
  PvpOpponent opponent;
  opponent.Id = id;
  opponent.Difficulty = difficulty;
  opponent.NicknameKey = "Bots/n1";
  opponent.AvatarSkinId = "skin_" + id;
  opponent.TeamEdps = 1234;
  opponent.RewardPoints = reward;
  return opponent;
}

// The Fight page's cards: the difficulty's caption (none for an unknown one), the localized nickname, the eDPS
// and the reward after the points multiplier; portraits come from the avatar provider and the list follows its
// changes.
TEST_F(PvpScreenViewsTest, TheFightPageDrawsEachOpponentsCard) {
  auto opponents = std::make_shared<ListedOpponents>();
  auto avatars = std::make_shared<NoAvatars>();
  avatars->sprite = engine::Sprites::Get("pvp_portrait_a");
  PvpAttackTabUIController tab(opponents, avatars, std::make_shared<DoublePoints>(), Terms());
  struct Case {
    D difficulty;
    std::string text;
  };
  // The cast value stands for a difficulty without a caption: its text must be empty while the
  // rest of the card is still filled in.
  for (const Case& c : std::vector<Case>{{D::Green, "Easy"}, {D::Yellow, "Normal"}, {D::Red, "Hard"},
                                         {static_cast<D>(7), ""}}) {
    const PvpOpponentCardData card = tab.CardOf(Opponent("a", c.difficulty, 10));
    EXPECT_EQ(card.DifficultyText, c.text);
    EXPECT_EQ(card.Name, "Tony");
    EXPECT_EQ(card.OpponentId, "a");
    EXPECT_EQ(card.RewardText, MFormat::Quantity(20));
  }
  auto& screen = Made<PvpScreenView>(PvpViewTemplates::MakeScreen());
  // The list is filled before Attach, and the two cards are expected without any change being
  // raised, so attaching has to draw the current opponents itself.
  opponents->list = {Opponent("a", D::Green, 10), Opponent("b", D::Red, 30)};
  tab.Attach(screen.AttackTab());
  std::vector<std::string> selected;
  tab.OnOpponentSelected().Subscribe([&](const std::string& id) { selected.push_back(id); });
  ASSERT_EQ(screen.AttackTab()->Cards().size(), 2u);
  // Opponent "b" is worth 30 base points, shown as 30 * 2 = 60.
  EXPECT_EQ(screen.AttackTab()->Cards()[1]->rewardText->text(), MFormat::Quantity(60));
  EXPECT_EQ(screen.AttackTab()->Cards()[1]->portrait->sprite(), avatars->sprite);
  // Only the two drawn cards asked for a portrait, in list order. The four CardOf calls above left
  // no entry, so computing a card's data does not request its image.
  EXPECT_EQ(avatars->asked, (std::vector<std::string>{"skin_a", "skin_b"}));
  opponents->list.pop_back();
  opponents->changed.Raise();
  // The removed opponent's card stays in the pool, hidden, and the first card goes on reporting
  // "a".
  EXPECT_EQ(Shown(screen.AttackTab()->Cards()), (std::vector<bool>{true, false}));
  screen.AttackTab()->Cards()[0]->button->onClick.Invoke();
  EXPECT_EQ(selected, std::vector<std::string>{"a"});
  tab.Detach();
  // Raising the event after Detach must be harmless, and the count confirms that the controller
  // dropped its subscription to the model and not just its page.
  opponents->changed.Raise();
  EXPECT_EQ(opponents->changed.SubscriberCount(), 0u);
}

// The points earned are passed apart from the opponent's base reward, which stays 10, so a card
// showing 25 must have read the record and not the opponent.
PvpAttackRecord Entry(const std::string& id, EPvpFightOutcome outcome, bool offline, std::int32_t points) {
  PvpAttackRecord record;
  record.Opponent = Opponent(id, D::Yellow, 10);
  record.TimeUtc = engine::DateTime(2026, 12, 31, 9, 0, 0, 0, engine::DateTimeKind::Utc);
  record.Outcome = outcome;
  record.IsOfflineAttack = offline;
  record.PointsEarned = points;
  return record;
}

// History cards: the status of a fight lost, a defence held and a fight won, the points from 1 on, and revenge
// where the history allows it, in login mode only when the season allows attacks from the login history.
TEST_F(PvpScreenViewsTest, TheHistoryPageDrawsStatusPointsAndRevenge) {
  // One hour after the time stamped on the records, so each fight lies in the past.
  clock.At(engine::DateTime(2026, 12, 31, 10, 0, 0, 0, engine::DateTimeKind::Utc));
  struct Case {
    std::string name;
    PvpAttackRecord record;
    std::string status;
    std::string points;
    // Whether revenge is expected outside login mode. The expectation in login mode is derived
    // from it and the season's setting.
    bool revengeOutside;
  };
  const std::vector<Case> cases{
      {"an attack lost while away", Entry("lost", EPvpFightOutcome::PlayerLost, true, 0), "Lost", "", true},
      {"a defence held", Entry("held", EPvpFightOutcome::PlayerWon, true, 25), "Defended",
       "+25 <style=\"IconPvp\">", false},
      {"a fight won", Entry("won", EPvpFightOutcome::PlayerWon, false, 10), "Won", "+10 <style=\"IconPvp\">", false},
  };
  // The season's setting is fixed when the parameters are built, so each value gets its own
  // parameters, history and controller.
  for (const bool allowFromLogin : {true, false}) {
    const auto params = pvp_test_support::Params(
        "[" +
        pvp_test_support::ParamsRow(
            {std::string("\"PVPAllowAttackFromLoginHistoryWindow\": ") + (allowFromLogin ? "true" : "false")}) +
        "]");
    auto history = std::make_shared<PvpHistoryController>(params, std::make_shared<PvpEventStorage>());
    PvpHistoryTabUIController tab(history, std::make_shared<NoAvatars>(), params, Terms());
    for (const Case& c : cases) {
      // Reset for each case, because the previous one left the controller in login mode.
      tab.SetLoginMode(false);
      const PvpHistoryCardData card = tab.CardOf(c.record);
      EXPECT_EQ(card.StatusText, c.status) << c.name;
      // The lost fight earned 0 points and shows no points text at all, rather than "+0".
      EXPECT_EQ(card.PointsText, c.points) << c.name;
      // The revenge caption is filled in on all cards, including those that do not offer revenge;
      // ShowRevenge alone decides whether it is seen.
      EXPECT_EQ(card.RevengeText, "Revenge 1 <style=\"IconRev\">");
      EXPECT_EQ(card.ShowRevenge, c.revengeOutside) << c.name;
      tab.SetLoginMode(true);
      // Login mode can only take revenge away: the lost fight keeps it when the setting is true
      // and loses it when false, while the other two never have it.
      EXPECT_EQ(tab.CardOf(c.record).ShowRevenge, c.revengeOutside && allowFromLogin) << c.name;
    }
    // Attached, the page follows the history and a change of mode.
    auto& screen = Made<PvpScreenView>(PvpViewTemplates::MakeScreen());
    // The mode is set before attaching and the record added after, so the card can only appear if
    // the page redraws on the history's change, and it must already obey login mode.
    tab.SetLoginMode(true);
    tab.Attach(screen.HistoryTab());
    history->Append({cases[0].record});
    ASSERT_EQ(screen.HistoryTab()->Cards().size(), 1u);
    // This reference is kept across the mode change below, which works because a redraw reuses the
    // pooled card instead of making another.
    PvpHistoryCardView& drawn = *screen.HistoryTab()->Cards()[0];
    EXPECT_EQ(drawn.revengeBlock->activeSelf(), allowFromLogin);
    // Leaving login mode must redraw by itself, with no new record. The revenge block then shows
    // under both settings, since the setting only limits login mode.
    tab.SetLoginMode(false);
    EXPECT_TRUE(drawn.revengeBlock->activeSelf());
    std::vector<std::string> revenged;
    tab.OnRevengeSelected().Subscribe([&](const std::string& id) { revenged.push_back(id); });
    drawn.revengeButton->onClick.Invoke();
    // The id has travelled from the card through the page to the controller's event, the one that
    // code outside the page listens to.
    EXPECT_EQ(revenged, std::vector<std::string>{"lost"});
  }
}

}  // namespace pvp_screen_views_tests
