/*
 * Checks the raid screens on the container that the game's own template yields, not on hand-built
 * mocks. The fixture prepares localization, the service locator and the static config first, then
 * instantiates the container and keeps raw pointers to the screens the tests use most. Tests call
 * a screen's methods or invoke its button events directly, then read back active flags, texts and
 * recorded callbacks. Each test gets a new fixture, so selection, locks and deck contents don't
 * carry over between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/DifficultyButtonView.h"
#include "features/raids/ui/DifficultyButtonsController.h"
#include "features/raids/ui/DromakDeckView.h"
#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "engine/LogCapture.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "features/raids/ui/RaidScreenViews.h"
#include "features/raids/ui/RaidScreensContainer.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"

namespace raid_screen_views_tests {

// The shipped container made from its template.
class RaidScreenViewsTest : public ::testing::Test {
 protected:
  // The order matters: the harness boots before any object is instantiated, and the locator and
  // the config are in place before the container is made, so code that reads them during creation
  // already finds them.
  RaidScreenViewsTest() {
    harness.Boot();
    // The timer texts read their suffixes through the locator.
    container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    config->IAmTester = false;
    GameConfigSO::inUse = config;
    auto& object = engine::Instantiate(RaidScreenViews::MakeContainer());
    screens = object.GetComponent<RaidScreensContainer>();
    launch = screens->LaunchScreen();
    beforeFight = screens->BeforeFightScreen();
    picker = launch->difficultyButtons.get();
  }
  ~RaidScreenViewsTest() override {
    // The static pointer outlives the fixture; left set, it would carry this test's config, tester
    // flag included, into the next test.
    GameConfigSO::inUse = nullptr;
    container.Dispose();
  }

  // Button numbers start at 1 while the vector starts at 0, so element n - 1 tells whether button
  // n is switched on.
  std::vector<bool> Visible() const {
    std::vector<bool> shown;
    for (std::int32_t n = 1; n <= picker->ButtonsCount(); ++n) shown.push_back(picker->GetButtonByNumber(n)->gameObject().activeSelf());
    return shown;
  }
  // The button must exist: `GetButtonByNumber` gives null past the last one, and the result is
  // dereferenced here unchecked.
  bool Locked(std::int32_t n) const { return picker->GetButtonByNumber(n)->lockIcon->activeSelf(); }

  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<GameConfigSO> config = std::make_shared<GameConfigSO>();
  RaidScreensContainer* screens = nullptr;
  RaidLaunchScreen* launch = nullptr;
  RaidBeforeFightScreen* beforeFight = nullptr;
  DifficultyButtonsController* picker = nullptr;
};

// Every raid screen is in the map under its type with its own class, the fight-end screen in its own field;
// the before-fight screen carries the unit windows it opens.
TEST_F(RaidScreenViewsTest, TheContainerHoldsEveryScreenByTypeAndTheFightEndScreenApart) {
  // Fatal checks, because the end of this test and the other tests go through these pointers.
  ASSERT_NE(launch, nullptr);
  ASSERT_NE(beforeFight, nullptr);
  EXPECT_NE(screens->GetScreen(ERaidScreenType::AboutRaid), nullptr);
  EXPECT_NE(screens->GetScreen(ERaidScreenType::Loading), nullptr);
  EXPECT_NE(screens->FightScreen(), nullptr);
  EXPECT_NE(screens->ReviveScreen(), nullptr);
  EXPECT_NE(screens->HealForAdScreen(), nullptr);
  EXPECT_NE(screens->EnemyInfoScreen(), nullptr);
  EXPECT_NE(screens->CompleteRaidScreen(), nullptr);
  EXPECT_NE(screens->PerksScreen(), nullptr);
  EXPECT_NE(screens->PerksForAdScreen(), nullptr);
  EXPECT_NE(screens->Get<RaidPerksSelectionScreen>(ERaidScreenType::PerksSelectionScreen), nullptr);
  EXPECT_EQ(screens->GetScreen(ERaidScreenType::RewardScreen), nullptr) << "no screen of its own";
  // The typed lookup also checks the class: `AboutRaid` has an entry, as shown above, yet asking
  // for it as a launch screen gives null.
  EXPECT_EQ(screens->Get<RaidLaunchScreen>(ERaidScreenType::AboutRaid), nullptr) << "an entry of another class";
  ASSERT_NE(screens->EndFightScreen(), nullptr);
  EXPECT_EQ(screens->GetScreen(ERaidScreenType::EndFight), nullptr) << "never opened by type";
  EXPECT_TRUE(beforeFight->raidDromakWindow().IsValid());
  EXPECT_TRUE(beforeFight->raidDromakWindowShards().IsValid());
}

// 20 buttons at creation; ranges show exactly their buttons and create the missing ones; a locked tap is
// reported without selecting; a tap on the selected one keeps it and reports again.
TEST_F(RaidScreenViewsTest, ThePickerPreparesRangesUnlocksAndSelects) {
  launch->Show(true);
  ASSERT_EQ(picker->ButtonsCount(), 20);
  picker->PrepareButtons({1, 5});
  // Index i stands for button i + 1, so setting flags 0 to 4 expects buttons 1 to 5 on and 6 to 20
  // off.
  std::vector<bool> expected(20, false);
  for (int i = 0; i < 5; ++i) expected[i] = true;
  EXPECT_EQ(Visible(), expected);
  // A range that ends past the 20 existing buttons makes the picker add 21 to 25; a lookup of 26
  // still gives null and creates nothing.
  picker->PrepareButtons({1, 25});
  EXPECT_EQ(picker->ButtonsCount(), 25);
  EXPECT_EQ(Visible(), std::vector<bool>(25, true));
  EXPECT_EQ(picker->GetButtonByNumber(25)->numberText->text(), "25");
  EXPECT_EQ(picker->GetButtonByNumber(26), nullptr);

  std::vector<std::int32_t> clicks;
  picker->OnClicked.Subscribe([&](std::int32_t n) { clicks.push_back(n); });
  // With 0 unlocked even the first button is locked. The tap on 3 below therefore leaves the index
  // at 0, the value that means no selection.
  picker->UnlockButtons(0);
  EXPECT_TRUE(Locked(1));
  picker->ClickButton(3);
  EXPECT_EQ(picker->SelectedIndex(), 0);
  // The argument is the highest open number: after 2, button 2 is open and button 3 is locked.
  picker->UnlockButtons(2);
  EXPECT_FALSE(Locked(2));
  EXPECT_TRUE(Locked(3));
  picker->ClickButton(2);
  picker->ClickButton(2);
  EXPECT_EQ(picker->SelectedIndex(), 2);
  EXPECT_TRUE(picker->GetButtonByNumber(2)->numberBackground->gameObject().activeSelf());
  // One report per tap in tap order: 3 while locked, 2 when it gets selected, 2 again when already
  // selected.
  EXPECT_THAT(clicks, ::testing::ElementsAre(3, 2, 2));
  picker->ResetSelectedButton();
  EXPECT_EQ(picker->SelectedIndex(), 0);
  EXPECT_FALSE(picker->GetButtonByNumber(2)->numberBackground->gameObject().activeSelf());
  // A reset with nothing selected must change nothing, so it can be called twice in a row.
  picker->ResetSelectedButton();
  EXPECT_EQ(picker->SelectedIndex(), 0);
}

// The three states of the launch screen as a table, and a start with nothing selected.
TEST_F(RaidScreenViewsTest, TheLaunchScreenStatesAndAStartWithNothingSelected) {
  launch->Show(true);
  std::vector<std::int32_t> starts;
  launch->OnStartRaidClicked = [&](std::int32_t d) { starts.push_back(d); };
  // Rows are filled by position, so the four flags must stay in the order picker, progress,
  // completed, interactable.
  struct Expect {
    float intensity;
    bool picker, progress, completed, interactable;
    std::string label;
  };
  const auto check = [&](const Expect& e, const char* state) {
    // Adds the state's name to a failure message, since all three states fail on the same lines of
    // this lambda.
    SCOPED_TRACE(state);
    EXPECT_EQ(launch->headerMaterial->GetFloat(RaidLaunchScreen::kIntensityProperty), e.intensity);
    // Not a column of the table because the timer is expected in all three states.
    EXPECT_TRUE(launch->refreshTimerContainer->activeSelf());
    EXPECT_EQ(launch->difficultyButtons->gameObject().activeSelf(), e.picker);
    EXPECT_EQ(launch->progressContainer->activeSelf(), e.progress);
    EXPECT_EQ(launch->completedContainer->activeSelf(), e.completed);
    EXPECT_EQ(launch->startButton->interactable, e.interactable);
    EXPECT_EQ(launch->startButtonLocalize->term(), e.label);
  };
  // Range 1 to 5 with 2 unlocked: button 2 is open, button 3 locked, and the start button stays
  // disabled as nothing is selected yet.
  launch->ShowNotStartedState({1, 5}, 2);
  check({0, true, true, false, false, "Raids/raid.main.button.start"}, "not started");
  EXPECT_TRUE(Locked(3));
  EXPECT_FALSE(Locked(2));
  // Invoking the event goes past the `interactable` flag, so the handler runs even on the disabled
  // button and passes on 0, the index without a selection.
  launch->startButton->OnClickEvent.Invoke();
  EXPECT_THAT(starts, ::testing::ElementsAre(0));
  launch->ShowInProgressState(3, 4, 7);
  check({0, false, true, false, true, "Raids/raid.main.button.continue"}, "in progress");
  launch->ShowCompletedState();
  check({1, false, false, true, false, "Raids/raid.main.button.start"}, "completed");
  launch->SetTimeUntilRefresh(engine::TimeSpan::FromSeconds(-5));
  // The negative span's text is kept and compared with that of a real zero span, so the test
  // doesn't depend on how zero is worded.
  const std::string zero = launch->refreshTimeText->text();
  launch->SetTimeUntilRefresh(engine::TimeSpan());
  EXPECT_EQ(zero, launch->refreshTimeText->text()) << "a negative span shows zero";
}

// The before-fight screen: "{0} / {1}" in every stage text, defaults restored at every open, tester-only
// forced results, and taps that read the slots at the time of the tap.
TEST_F(RaidScreenViewsTest, TheBeforeFightScreenRestoresItsDefaultsAndBindsItsButtons) {
  beforeFight->Show(true);
  beforeFight->SetStageInfo(3, 10);
  for (const auto& text : beforeFight->stageTexts) EXPECT_EQ(text->text(), "3 / 10");
  beforeFight->SetQuickMode();
  EXPECT_TRUE(beforeFight->continueButton->gameObject().activeSelf());
  EXPECT_FALSE(beforeFight->startFightButton->gameObject().activeSelf());
  // Closing and reopening is what brings the defaults back; up to here the quick mode layout still
  // holds.
  beforeFight->Show(false);
  beforeFight->Show(true);
  EXPECT_TRUE(beforeFight->exitButton->gameObject().activeSelf()) << "the defaults, not the quick mode";
  EXPECT_FALSE(beforeFight->quickExitButton->gameObject().activeSelf());
  EXPECT_FALSE(beforeFight->victoryButton->gameObject().activeSelf()) << "no forced results without the tester flag";
  EXPECT_FALSE(beforeFight->defeatButton->gameObject().activeSelf());

  int entered = 0;
  // Tapped while the slot is still empty: this must do nothing, so the count of 2 below comes only
  // from the two later taps, one per button.
  beforeFight->continueButton->onClick.Invoke();
  beforeFight->OnFightEnterClicked = [&] { ++entered; };
  beforeFight->startFightButton->OnClickEvent.Invoke();
  beforeFight->continueButton->onClick.Invoke();
  EXPECT_EQ(entered, 2);
  int won = 0;
  beforeFight->OnVictoryClicked = [&] { ++won; };
  // The button is hidden, but its event can still be raised; the count staying 0 shows that no
  // handler was attached.
  beforeFight->victoryButton->OnClickEvent.Invoke();
  EXPECT_EQ(won, 0) << "unbound without the tester flag";
  beforeFight->SetFightButtonInteractable(false);
  EXPECT_FALSE(beforeFight->startFightButton->interactable);
  EXPECT_FALSE(beforeFight->continueButton->interactable());
  beforeFight->SetAdsPerkButtonCounter(4);
  EXPECT_EQ(beforeFight->perksForAdCounterText->text(), "4");
}

TEST_F(RaidScreenViewsTest, ATesterGetsTheForcedResults) {
  // `inUse` shares this config object, so the change takes effect without assigning it again. The
  // fixture's container was made with the flag off, hence a second one made after the change.
  config->IAmTester = true;
  auto& object = engine::Instantiate(RaidScreenViews::MakeContainer());
  auto* screen = object.GetComponent<RaidScreensContainer>()->BeforeFightScreen();
  screen->Show(true);
  int lost = 0;
  screen->OnDefeatClicked = [&] { ++lost; };
  screen->defeatButton->OnClickEvent.Invoke();
  EXPECT_TRUE(screen->defeatButton->gameObject().activeSelf());
  EXPECT_EQ(lost, 1);
}

// Sets only the two fields the deck tests compare, the id and the level that decides the order;
// the rest keep their defaults.
DromakCard Card(std::int32_t id, std::int32_t level) {
  DromakCard card;
  card.ID = id;
  card.level = level;
  return card;
}

// The deck draws the cards in the roster's order with their health; a knocked-out card that is selected shows
// both; a revived one loses its knocked-out look; a tap raises the card's id; no info button without the
// tester flag; and a deck without its container only warns.
TEST_F(RaidScreenViewsTest, TheDeckDrawsHealthSelectionAndKnockedOutCards) {
  beforeFight->Show(true);
  DromakDeckView& deck = *beforeFight->dromakDeckView();
  float health7 = 0;
  // The callbacks answer, by card id, whether it is alive, whether it is selected and how much
  // health it has. They read `health7` by reference, so at 0 card 7 counts as knocked out and a
  // later change is seen without another setup.
  deck.Setup({Card(3, 1), Card(7, 5)}, 1, [&](std::int32_t id) { return id != 7 || health7 > 0; },
             [](std::int32_t id) { return id == 7; }, [&](std::int32_t id) { return id == 7 ? health7 : 0.5f; });
  ASSERT_EQ(deck.Drawers().size(), 2u);
  // Card 7 at level 5 goes before card 3 at level 1 although it was passed second. This reference
  // is used only until the second `Setup`, which empties the drawers.
  auto& first = *deck.Drawers()[0];
  EXPECT_EQ(first.Card().ID, 7) << "the higher level first";
  EXPECT_TRUE(first._deadGroup->activeSelf());
  EXPECT_TRUE(first.IsSelected());
  EXPECT_FALSE(first._infoButton->gameObject().activeSelf());
  EXPECT_EQ(deck.Drawers()[1]->_healthBar->value(), 0.5f);
  std::vector<std::int32_t> taps;
  deck.OnDromakCardClicked.Subscribe([&](std::int32_t id) { taps.push_back(id); });
  first.mainButton->OnClickEvent.Invoke();
  EXPECT_THAT(taps, ::testing::ElementsAre(7));
  // The variable changes before the call so that the alive callback and the value passed in agree
  // on 0.4. Reviving must leave the selection alone; only the explicit deselect below clears it.
  health7 = 0.4f;
  deck.SetDromakHealth(7, 0.4f);
  EXPECT_FALSE(first._deadGroup->activeSelf());
  EXPECT_TRUE(first.IsSelected());
  deck.SetDromakSelected(7, false);
  EXPECT_FALSE(first.IsSelected());
  // An id that no drawer holds must be ignored without failing.
  deck.SetDromakHealth(99, 1);

  // Capturing starts just before the setup that is expected to warn. That setup must also drop the
  // two drawers from the first one, not leave them standing.
  engine::LogCapture log;
  deck.container = nullptr;
  deck.Setup({Card(3, 1)}, 0, {}, {}, {});
  EXPECT_TRUE(deck.Drawers().empty());
  EXPECT_TRUE(log.Contains("[DromakDeckView] Container or prefab is null!"));
}

}  // namespace raid_screen_views_tests
