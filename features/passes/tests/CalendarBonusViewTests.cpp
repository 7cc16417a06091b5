/*
 * Drives the calendar bonus screen, its cells, lines, panel, steps and premium popup through a
 * test harness and checks what they draw. Fakes for rewards, visuals, HUD state, prices and
 * localization are bound in a container, from which the screen is instantiated. The fixture builds
 * that screen on first use, and the helpers for panel, line and cell reach down from it, so asking
 * for a cell is enough to set everything up. Animations advance only as a test runs the harness,
 * so each check belongs to a moment counted from the last call that changed the view. Claims made
 * by clicking cells are collected in the fixture for comparison.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/IPassHudState.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/calendar/ui/CalendarBonusLineView.h"
#include "features/passes/calendar/ui/CalendarBonusPanelView.h"
#include "features/passes/calendar/ui/CalendarBonusPremiumVersionPopup.h"
#include "features/passes/calendar/ui/CalendarBonusRewardView.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "features/passes/calendar/ui/CalendarBonusSliderView.h"
#include "features/passes/calendar/ui/CalendarBonusViews.h"
#include "features/passes/calendar/ui/PremiumButtonAnimation.h"
#include "sdk/store/PaymentChannel.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"

namespace calendar_bonus_view_tests {

using calendar::ERewardState;

// The reward table: every id but "unknown" is a box of CountMax 5 with an icon.
class Table final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  // Must agree with WithId below: the one id denied here is the one that gets a null reward there.
  bool HasItem(const std::string& id) const override { return id != "unknown"; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string& id) const override {
    if (id == "unknown") return nullptr;
    auto reward = std::make_shared<RewardContainer>();
    reward->Id = id;
    reward->ItemType = EItemType::RUB;
    reward->CountMax = 5;
    return reward;
  }
  // The searches from here down find nothing, so a view under test can get a reward from this
  // table only through a single id.
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  RewardContainerList WithId(const std::vector<std::string>&) const override { return {}; }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }
};

// Gives the same icon for whatever is asked, so a test can compare a drawn sprite with the public
// icon field by pointer.
class Visuals final : public IItemVisualProvider {
 public:
  std::shared_ptr<engine::Sprite> icon = engine::Sprites::Get("calendar_test_icon");
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override { co_return Make(reward); }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { co_return nullptr; }
  // Yields one visual per reward in the order given, with null rewards kept as entries, so
  // positions in the result match those in the request.
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef> rewards) override {
    auto items = std::make_shared<ItemCommonVisualDataList>();
    for (const auto& reward : rewards) items->push_back(Make(reward));
    co_return std::make_shared<ItemCommonVisualList>(items);
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef reward, VisualKind) override { co_return Make(reward); }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }

 private:
  // A null reward still gets the icon and the amount text, with an empty id, so the reward is
  // never dereferenced without a check.
  std::shared_ptr<const ItemCommonVisualData> Make(const RewardRef& reward) const {
    auto icons = std::make_shared<IconMap>(IconMap{{EItemSize::Default, icon}});
    return std::make_shared<ItemCommonVisualData>(reward ? reward->Id : "", "5", icons, EItemType::RUB);
  }
};

// Keeps the states in the order they were set, so a test can check how many changes were made as
// well as the last one.
class HudState final : public IPassHudState {
 public:
  void SetGameUIState(EGameUIState state) override { states.push_back(state); }
  std::vector<EGameUIState> states;
};

// The store's display prices: every product costs "$1.99".
class Prices final : public sdk::store::IPaymentChannel {
 public:
  void Initialize() override {}
  bool IsReady() const override { return true; }
  sdk::store::EPaymentMethod CurrentPaymentMethod() const override { return {}; }
  sdk::store::PremiumKind PremiumProductKind() const override { return {}; }
  std::string GetLocalizedPrice(const std::string&, sdk::store::ProductKind) const override { return "$1.99"; }
  double GetLocalizedPriceValue(const std::string&) const override { return 1.99; }
  std::string IsoCurrencyCode(const std::string&) const override { return "USD"; }
  engine::Task<sdk::store::PurchaseResult> PurchaseAsync(const std::string&, sdk::store::ProductKind) override {
    co_return sdk::store::PurchaseResult{};
  }
  void ConfirmPurchase(const std::string&) override {}
};

// Lines of seven days whose rewards are "d1" ... "d7" ("p1" ... on line 1).
std::vector<BattlePassLineModel> Week(bool premiumUnlocked, std::vector<int> claimedFree = {}) {
  std::vector<BattlePassLineModel> lines(2);
  for (int line = 0; line < 2; ++line) {
    lines[line]._isUnlocked = line == 0 || premiumUnlocked;
    for (int day = 1; day <= 7; ++day)
      lines[line]._rewards[day - 1] = {std::string(line == 0 ? "d" : "p") + std::to_string(day), day, false};
  }
  // Days count from one and index the rewards less one, so they must lie between 1 and 7: {1}
  // marks "d1" as claimed. Premium rewards stay unclaimed.
  for (int day : claimedFree) lines[0]._rewards[day - 1]._isClaimed = true;
  return lines;
}

// Googletest builds a new fixture for each test, so claims, recorded HUD states and the screen
// pointer start empty every time.
class ViewTest : public ::testing::Test {
 protected:
  // The shared fakes are created by their member initialisers before this body runs, so the
  // pointers bound here are already set. The bindings have to be in place before Screen()
  // instantiates the template from the container.
  ViewTest() : harness(0.05) {
    container.Bind<ILootboxDataProvider>().FromInstance(table);
    container.Bind<IItemVisualProvider>().FromInstance(visuals);
    container.Bind<IPassHudState>().FromInstance(hud);
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<sdk::store::IPaymentChannel>().FromInstance(prices);
    // The second term uses its placeholder twice, so a test can tell that each occurrence is
    // filled and not just the first.
    localization->terms[DeviceLanguage::English] = {
        {CalendarBonusPremiumVersionPopup::pricePreTitleKey, "Premium for week"},
        {CalendarBonusPremiumVersionPopup::rewardsInProgressTitleKey, "{0} days ahead, {0} to go"}};
  }

  // Builds the screen on the first call and returns the same one afterwards. A test may set the
  // screen pointer itself beforehand to skip Initialize, or reset it to null to have a new one
  // built.
  CalendarBonusScreenView& Screen() {
    if (!screen) {
      screen = engine::InstantiateTemplate<CalendarBonusScreenView>(container, CalendarBonusViews::MakeScreen());
      // The callback stores each claimed cell as a pair of day and line, in the order of the
      // clicks. It captures the fixture, whose claims list is read after the clicks.
      engine::Task<> init = screen->Initialize([this](std::pair<int, int> cell) { claims.push_back(cell); },
                                               Week(false));
      // Initialize is a task, so the harness has to run until it completes; otherwise a test could
      // look at cells that have not been filled yet.
      harness.RunUntil([&] { return init.IsCompleted(); });
    }
    return *screen;
  }
  CalendarBonusPanelView& Panel() { return *Screen().WeekPanel(); }
  CalendarBonusLineView& Line(int line) { return *Panel().CalendarBonusLineViews()[line]; }
  // Takes the day counted from one but the line counted from zero: Cell(1, 3) is the third day of
  // the premium line.
  CalendarBonusRewardView& Cell(int line, int day) { return *Line(line).CalendarBonusRewardViews()[day - 1]; }
  // Reads the x axis alone, as the measure of whether a pop or a pulse is enlarging the part.
  static float Scale(const engine::Component& part) { return part.transform().localScale().x; }

  // Declared first, so it is constructed before the container and the fakes and destroyed after
  // them.
  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<Table> table = std::make_shared<Table>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<HudState> hud = std::make_shared<HudState>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<Prices> prices = std::make_shared<Prices>();
  CalendarBonusScreenView* screen = nullptr;
  std::vector<std::pair<int, int>> claims;
};

// ----- Cells -----

struct LookCase {
  ERewardState state;
  bool lock, claimed, claimButton;
};

TEST_F(ViewTest, EachStateDrawsItsLook) {
  for (const LookCase& look : {LookCase{ERewardState::Claimed, false, true, false},
                               LookCase{ERewardState::Locked, true, false, false},
                               LookCase{ERewardState::NotReached, true, false, false},
                               LookCase{ERewardState::LockedAndNotReached, true, false, false},
                               LookCase{ERewardState::ReadyToClaim, false, false, true}}) {
    // The same cell goes through all five states in turn, so each state must also undo what the
    // previous one showed. Claimed followed by Locked, for instance, has to hide the claim mark
    // again.
    CalendarBonusRewardView& cell = Cell(0, 1);
    cell.SetRewardState(look.state);
    const std::string name(engine::Enum::ToString(look.state));
    EXPECT_EQ(cell.RewardState(), look.state) << name;
    EXPECT_EQ(cell._lock->activeSelf(), look.lock) << name;
    EXPECT_EQ(cell._claim->activeSelf(), look.claimed) << name;
    EXPECT_EQ(cell._claimButton->gameObject().activeSelf(), look.claimButton) << name;
    // The background is a second way to claim, so it has to be enabled in exactly the state that
    // shows the claim button.
    EXPECT_EQ(cell._BackgroundButton->enabled(), look.claimButton) << name;
    const engine::Color tint = look.state == ERewardState::Claimed        ? cell._claimedRewardColor
                               : look.state == ERewardState::ReadyToClaim ? cell._ReadyToClaimRewardColor
                                                                          : cell._lockRewardColor;
    EXPECT_EQ(cell._rewardImage->color(), tint) << name;
  }
}

// Puts one cell in a starting state, moves it to ReadyToClaim and samples the scales twice. Coming
// from NotReached or Locked it pops first; coming from LockedAndNotReached, or when it was ready
// already, it goes without the pop.
TEST_F(ViewTest, OnlyAnOpeningCellPopsAndAWaitingOnePulses) {
  struct Case {
    ERewardState from;
    bool pops;
  };
  for (const Case& c : {Case{ERewardState::NotReached, true}, Case{ERewardState::Locked, true},
                        Case{ERewardState::LockedAndNotReached, false}, Case{ERewardState::ReadyToClaim, false}}) {
    CalendarBonusRewardView& cell = Cell(0, 3);
    cell.SetRewardState(c.from);
    harness.RunFor(0.1);
    cell.SetRewardState(ERewardState::ReadyToClaim);
    // Samples in the middle of a possible pop: at 0.3 s of its 0.8 s the background is enlarged
    // while the reward image still has to be at rest.
    harness.RunFor(0.3);
    const std::string name(engine::Enum::ToString(c.from));
    EXPECT_EQ(Scale(*cell._backgroundImage) > 1.05f, c.pops) << name;
    // The pulse starts at once without a pop, after the pop's 0.8 s with one.
    const bool pulsingEarly = Scale(*cell._rewardImage) > 1.01f;
    EXPECT_EQ(pulsingEarly, !c.pops) << name;
    // Now 1.1 s after the change, so a pop has been over for 0.3 s and the claim button must be
    // pulsing in all four cases.
    harness.RunFor(0.8);
    EXPECT_GT(Scale(*cell._claimButton), 1.01f) << name;
  }
}

TEST_F(ViewTest, AClaimedCellNeverPulses) {
  CalendarBonusRewardView& cell = Cell(0, 2);
  cell.SetRewardState(ERewardState::ReadyToClaim);
  // Lets the pulse get under way first, so the test covers stopping a running pulse and not just
  // failing to start one.
  harness.RunFor(0.3);
  cell.SetRewardState(ERewardState::Claimed);
  harness.RunFor(1.0);
  // The exact scale of 1 shows that the parts return to their normal size and do not freeze at the
  // size they had when the claim came.
  EXPECT_FLOAT_EQ(Scale(*cell._rewardImage), 1.0f);
  EXPECT_FLOAT_EQ(Scale(*cell._claimButton), 1.0f);
}

TEST_F(ViewTest, CellsShowTheirRewardAndAnUnknownIdHasNoIconAndAmountZero) {
  // Setting the pointer here makes Screen() and Panel() use this instance without running
  // Initialize, so the models can be built and handed to the panel by hand.
  screen = engine::InstantiateTemplate<CalendarBonusScreenView>(container, CalendarBonusViews::MakeScreen());
  auto lines = Week(false);
  // Index 1 is day 2, so the checks below find the unknown reward in models.at(0)[1] and in
  // Cell(0, 2).
  lines[0]._rewards[1]._id = "unknown";
  engine::Task<std::map<std::int32_t, std::vector<CalendarBonusRewardModel>>> building =
      screen->GetRewardModelsForViewDictionary(lines);
  harness.RunUntil([&] { return building.IsCompleted(); });
  const auto models = building.Result();
  // These two sizes are asserted, which ends the test on a mismatch, because the lines below index
  // into the lists.
  ASSERT_EQ(models.size(), 2u);
  ASSERT_EQ(models.at(0).size(), 7u);
  EXPECT_EQ(models.at(0)[0].Icon, visuals->icon);
  EXPECT_EQ(models.at(0)[0].Amount, 5);
  EXPECT_EQ(models.at(0)[1].Icon, nullptr);
  EXPECT_EQ(models.at(0)[1].Amount, 0);
  Panel().Initialize(nullptr, models);
  EXPECT_EQ(Cell(0, 1)._rewardAmountText->text(), "x5");
  EXPECT_EQ(Cell(0, 1)._rewardImage->sprite(), visuals->icon);
  EXPECT_EQ(Cell(0, 2)._rewardAmountText->text(), "x0");
}

// ----- Lines -----

TEST_F(ViewTest, ALineClaimsByDayCountedFromOneAndLineNumber) {
  Panel().UpdateView(Week(true), 3, 7, true);
  Cell(1, 3)._claimButton->onClick.Invoke();
  Cell(0, 2)._BackgroundButton->onClick.Invoke();
  EXPECT_EQ(claims, (std::vector<std::pair<int, int>>{{3, 1}, {2, 0}}));
}

TEST_F(ViewTest, LineStatesFollowTheReachedDayAndClaimsComeLast) {
  // With three days reached and day 1 claimed, the free line reads Claimed for day 1, ReadyToClaim
  // for 2 and 3, and NotReached for 4 to 7. The premium line is locked, so the same boundary after
  // day 3 divides Locked from LockedAndNotReached.
  Panel().UpdateView(Week(false, {1}), 3, 7, false);
  std::vector<ERewardState> free, premium;
  for (int day = 1; day <= 7; ++day) {
    free.push_back(Cell(0, day).RewardState());
    premium.push_back(Cell(1, day).RewardState());
  }
  using S = ERewardState;
  EXPECT_EQ(free, (std::vector<S>{S::Claimed, S::ReadyToClaim, S::ReadyToClaim, S::NotReached, S::NotReached,
                                  S::NotReached, S::NotReached}));
  EXPECT_EQ(premium, (std::vector<S>{S::Locked, S::Locked, S::Locked, S::LockedAndNotReached, S::LockedAndNotReached,
                                     S::LockedAndNotReached, S::LockedAndNotReached}));
}

TEST_F(ViewTest, FewerModelsThanCellsAreReportedAndTheSurplusCellsHidden) {
  engine::LogCapture log;
  CalendarBonusLineView& line = Line(0);
  // Initialises the line again with five default models for its seven cells, so cells 6 and 7 have
  // none and must be hidden.
  line.Initialize(nullptr, std::vector<CalendarBonusRewardModel>(5));
  EXPECT_TRUE(log.ContainsPart("[CalendarBonusLineView] Line 0 has 7 cells but 5 rewards"));
  EXPECT_TRUE(Cell(0, 5).gameObject().activeSelf());
  EXPECT_FALSE(Cell(0, 6).gameObject().activeSelf());
  EXPECT_FALSE(Cell(0, 7).gameObject().activeSelf());
  line.SetUnlocked(7);
  // All seven rewards come in as claimed. Cell 5 takes the state, while cell 6 must not, which
  // shows that the update stops at the cells that got a model.
  line.UpdateRewards(std::vector<BattlePassRewardModel>(7, {"x", 1, true}));
  EXPECT_EQ(Cell(0, 5).RewardState(), ERewardState::Claimed);
  EXPECT_NE(Cell(0, 6).RewardState(), ERewardState::Claimed);
}

// ----- Panel -----

TEST_F(ViewTest, ThePanelShowsDaysOutOfTheWeekAndThePremiumLook) {
  // Starts without premium, so the second update has to switch the premium object and the button
  // sprite from one look to the other.
  Panel().UpdateView(Week(false), 1, 7, false);
  EXPECT_EQ(Panel()._progressText->text(), "1 / 7");
  EXPECT_FALSE(Panel()._premiumObjects[0]->activeSelf());
  EXPECT_EQ(Panel().CalimAllButton()->_image->sprite(), Panel().CalimAllButton()->_commonSprite);
  Panel().UpdateView(Week(true), 4, 7, true);
  EXPECT_EQ(Panel()._progressText->text(), "4 / 7");
  // The slider holds the number of days itself and not a fraction of the week.
  EXPECT_FLOAT_EQ(Panel()._progressSlider->value(), 4.0f);
  EXPECT_TRUE(Panel()._premiumObjects[0]->activeSelf());
  EXPECT_EQ(Panel().CalimAllButton()->_image->sprite(), Panel().CalimAllButton()->_premiumSprite);
  EXPECT_EQ(Panel()._levelNumberTexts[6]->text(), "7");
}

TEST_F(ViewTest, TheStepsPulseOnlyTheStepsReachedSinceTheLastCall) {
  CalendarBonusSliderView& steps = *Panel()._sliderView;
  // Returns the indices of the icons that are enlarged 0.2 s after the call. It then runs another
  // second so these pulses die down and do not show up in the next sample.
  auto pulsing = [&] {
    harness.RunFor(0.2);
    std::vector<int> out;
    for (std::size_t i = 0; i < steps._progressIcons.size(); ++i)
      if (Scale(*steps._progressIcons[i]) > 1.05f) out.push_back(static_cast<int>(i));
    harness.RunFor(1.0);
    return out;
  };
  steps.SetProgress(3, false);
  EXPECT_EQ(pulsing(), (std::vector<int>{0, 1, 2}));
  // Going from 3 to 4 reaches only the fourth step, so index 3 is the sole pulse; the first three
  // were reported by the call before.
  steps.SetProgress(4, false);
  EXPECT_EQ(pulsing(), (std::vector<int>{3}));
  // Going back from 4 to 2 reaches nothing new, so no icon may pulse.
  steps.SetProgress(2, false);
  EXPECT_EQ(pulsing(), std::vector<int>{});
  // The premium look colours every label, reached or not.
  steps.SetProgress(2, true);
  // Index 6 is the seventh step, beyond the progress of 2: its label takes the premium colour
  // while its icon keeps the colour of a step not reached.
  EXPECT_EQ(steps._progressTexts[6]->color(), steps._premiumTextColor);
  EXPECT_EQ(steps._progressIcons[6]->color(), steps._notReachedColor);
}

TEST_F(ViewTest, ClaimAllShowsItsLabelOrTheCountdownInItsPlace) {
  CalendarBonusClaimAllButton& claimAll = *Panel().CalimAllButton();
  claimAll.Deactivate();
  // The time is passed to the screen and read from the button, so this also covers the way down
  // through the panel.
  Screen().UpdateTimer("05:00:00");
  EXPECT_FALSE(claimAll._text->gameObject().activeSelf());
  EXPECT_TRUE(claimAll._timerText->gameObject().activeSelf());
  EXPECT_EQ(claimAll._timerText->text(), "05:00:00");
  EXPECT_FALSE(claimAll._button->enabled());
  // Activating must bring back the label and hide the countdown icon that Deactivate put in its
  // place, so the two are not shown together.
  claimAll.Activate();
  EXPECT_TRUE(claimAll._text->gameObject().activeSelf());
  EXPECT_FALSE(claimAll._timerIcon->activeSelf());
  EXPECT_TRUE(claimAll._button->enabled());
}

TEST_F(ViewTest, TheScrollCentresTheReachedDayOnlyWhenThereIsSomethingToScroll) {
  CalendarBonusPanelView& panel = Panel();
  // The template's content fits its viewport: nothing scrolls, whatever the level.
  for (int index : {-1, 0, 3, 7}) {
    panel.ScrollToCurrentItemNextFrame(index);
    // Kill returns how many tweens it stopped on the target, so it both counts the scrolls started
    // and clears them before the next index is tried.
    EXPECT_EQ(engine::tween::Kill(*panel.ScrollRect()), 0) << index;
  }
  // Taller content scrolls to a day with a label, never to one without.
  panel._content->SetSizeDelta({panel._content->sizeDelta().x, 4000});
  panel.ScrollToCurrentItemNextFrame(3);
  // The harness is not run in between, so the scroll tween has to exist as soon as the call
  // returns.
  EXPECT_EQ(engine::tween::Kill(*panel.ScrollRect()), 1);
  // The indices count from zero, so with seven days 7 is one past the last and -1 is before the
  // first.
  for (int index : {-1, 7}) {
    panel.ScrollToCurrentItemNextFrame(index);
    EXPECT_EQ(engine::tween::Kill(*panel.ScrollRect()), 0) << index;
  }
}

// ----- Screen -----

TEST_F(ViewTest, OpeningSlidesUpOverThePausedHudAndClosingFreesItAtOnce) {
  CalendarBonusScreenView& view = Screen();
  // The position is read after the closed state is applied; that place is what every later slide
  // is measured against.
  view.ApplyClosedState();
  auto* rect = view.gameObject().rectTransform();
  const engine::Vector2 rest = rect->anchoredPosition();
  int closed = 0;
  view.OnClosed.Subscribe([&] { ++closed; });
  view.OpenCalendarBonusScreen(Week(false), 1, 7, false);
  EXPECT_TRUE(view.gameObject().activeSelf());
  EXPECT_EQ(hud->states, std::vector<EGameUIState>{EGameUIState::Paused});
  // The screen jumps 500 below its rest place as soon as it opens, before any time has run.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y - 500);
  // A second open mid-slide redraws only: the slide ends at the rest place.
  harness.RunFor(0.2);
  view.OpenCalendarBonusScreen(Week(false), 2, 7, false);
  // Brings the time since the first open to 0.8 s. Had the second open taken the position in
  // mid-slide as its rest place, the screen would end too low.
  harness.RunFor(0.6);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y);
  EXPECT_FLOAT_EQ(view._rootGroup->alpha, 1.0f);
  // The second open must not pause the HUD again, so a single state is still recorded.
  EXPECT_EQ(hud->states.size(), 1u);
  EXPECT_EQ(Panel()._progressText->text(), "2 / 7");

  view.CloseCalendarBonusScreen();
  // The HUD changes state in the close call itself, while the closed event and the hiding wait for
  // the animation, which ends between 0.4 s and 0.6 s.
  EXPECT_EQ(hud->states.back(), EGameUIState::Vovurido);
  harness.RunFor(0.4);
  EXPECT_EQ(closed, 0);
  harness.RunFor(0.2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(view.gameObject().activeSelf());
  // The hidden screen must be back at its rest place, or the next opening would measure its slide
  // from a shifted position.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y);
  // A reopen after the close starts from the same rest place.
  view.OpenCalendarBonusScreen(Week(false), 2, 7, false);
  harness.RunFor(0.6);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, rest.y);
}

TEST_F(ViewTest, TheTesterButtonsShowOnlyToTesters) {
  // The configuration in use is shared by the whole process, so it is kept here and put back at
  // the end for the tests that follow. The checks in the loop are non-fatal, so a failure does not
  // skip that.
  auto previous = GameConfigSO::inUse;
  for (bool tester : {false, true}) {
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
    GameConfigSO::inUse->IAmTester = tester;
    // Forgets the screen from the previous pass, so Screen() builds one while the new
    // configuration is in use.
    screen = nullptr;
    Screen();
    EXPECT_EQ(screen->_addDayProgressButton->gameObject().activeSelf(), tester);
    EXPECT_EQ(screen->_nextRewardTimer->gameObject().activeSelf(), tester);
  }
  GameConfigSO::inUse = previous;
}

// ----- Premium popup and button -----

TEST_F(ViewTest, ThePopupShowsOneGridWhenNothingIsAheadAndTwoWithTheCountOtherwise) {
  CalendarBonusPremiumVersionPopup& popup = *Screen().BonusPremiumVersionPopup();
  // Makes n equal visuals with an empty icon map; only their number matters to the tile counts
  // below.
  auto items = [&](int n) {
    ItemCommonVisualDataList list;
    auto icons = std::make_shared<IconMap>();
    for (int i = 0; i < n; ++i) list.push_back(std::make_shared<ItemCommonVisualData>("r", "1", icons, EItemType::RUB));
    return list;
  };
  // With nothing ahead, all four items go into the single grid and the background of the
  // in-progress part stays hidden.
  popup.Show(items(4), {}, ShopData(), 0);
  EXPECT_EQ(popup.TilesIn(popup._allRewardsToClaimOnPurchase.get()), 4u);
  EXPECT_EQ(popup.TilesIn(popup._rewardsToClaimOnPurchase.get()), 0u);
  EXPECT_FALSE(popup._rewardsToCalimInProgressbackground->activeSelf());
  // This second Show comes without a Hide, so the four tiles of the first grid must be cleared
  // before the items are split into 2 and 3.
  popup.Show(items(2), items(3), ShopData(), 3);
  EXPECT_EQ(popup.TilesIn(popup._allRewardsToClaimOnPurchase.get()), 0u);
  EXPECT_EQ(popup.TilesIn(popup._rewardsToClaimOnPurchase.get()), 2u);
  EXPECT_EQ(popup.TilesIn(popup._rewardsToClaimInProgress.get()), 3u);
  EXPECT_EQ(popup._rewardsInProgressTitle->text(), "3 days ahead, 3 to go");
  harness.RunFor(0.4);
  EXPECT_TRUE(popup._popupGroup->interactable);
  popup.Hide();
  // Input is cut off as soon as Hide is called, while the object itself is switched off only after
  // the fade has had time to run.
  EXPECT_FALSE(popup._popupGroup->interactable);
  harness.RunFor(0.4);
  EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(ViewTest, ThePriceLineKeepsTheFirstWordsColourAndColoursTheRest) {
  CalendarBonusPremiumVersionPopup& popup = *Screen().BonusPremiumVersionPopup();
  // As hex this is FF8000: the green half is 127.5 out of 255 and is expected to round up to 128,
  // which is 80.
  popup._priceTextColor = {1, 0.5f, 0, 1};
  ShopData product;
  product.Sku = "calendar_premium_week";
  // The title "Premium for week" and the price "$1.99" make four words. The first stays plain and
  // the other three each get their own colour tag, with the spaces left outside the tags.
  popup.SetPriceText(CalendarBonusPremiumVersionPopup::pricePreTitleKey, product);
  EXPECT_EQ(popup._priceText->text(),
            "Premium <color=#FF8000>for</color> <color=#FF8000>week</color> <color=#FF8000>$1.99</color>");
}

TEST_F(ViewTest, ThePremiumButtonSparklesWhileEnabled) {
  PremiumButtonAnimation* animation = Screen()._weekPremiumButton->gameObject().GetComponent<PremiumButtonAnimation>();
  // Asserted because the pointer is dereferenced below; without the component the test has to end
  // here.
  ASSERT_TRUE(animation);
  // The animation follows the active state of the whole screen: activating it starts the sparkle
  // and deactivating it must stop it.
  Screen().gameObject().SetActive(true);
  EXPECT_TRUE(animation->IsAnimating());
  harness.RunFor(3.5);
  // An offset from zero after 3.5 s shows that the spark has really moved and is not merely
  // flagged as animating.
  EXPECT_NE(animation->_premiumSpark->anchoredPosition().x, 0.0f);
  Screen().gameObject().SetActive(false);
  EXPECT_FALSE(animation->IsAnimating());
}

}  // namespace calendar_bonus_view_tests
