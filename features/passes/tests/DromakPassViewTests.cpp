/*
 * Checks how the pass views draw reward, level and progress models, using real view components on
 * a small UI tree built in code. The fixture wires a panel by hand, the tests push models through
 * Initialize, UpdateView or a narrower update method, and then read back states, texts, sizes and
 * colours from the views' own fields. Cells exist only after Initialize has run, so tests that
 * touch them call it first, while the progress, bonus and premium tests work on the bare panel.
 * Time moves only where a test runs the harness, which matters for the tween checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/ui/DromakPassClaimAllButton.h"
#include "features/passes/dromakpass/ui/DromakPassInfiniteRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassLevelProgressView.h"
#include "features/passes/dromakpass/ui/DromakPassLineView.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassViews.h"
#include "tests/support/Harness.h"
#include "ui/UINodes.h"

namespace dromak_pass_view_tests {

using DromakPass::ERewardState;

// Gives a reward that has something to show; a default-constructed model stands for an empty
// reward instead.
DromakPassRewardModel Reward(int amount) { return {engine::Sprites::Get("dromak_test_icon"), amount}; }

// A line of the pass with the given requirements, rewards "r0", "r1" ...
BattlePassLineModel Line(std::vector<int> requirements, bool unlocked = true) {
  // Rewards are keyed from 0, the same numbering the cells use for their levels, so Line({10, 25})
  // gives key 0 the requirement 10 and key 1 the requirement 25.
  BattlePassLineModel line;
  line._isUnlocked = unlocked;
  for (std::size_t i = 0; i < requirements.size(); ++i)
    line._rewards[static_cast<int>(i)] = {"r" + std::to_string(i), requirements[i], false};
  return line;
}

// A panel as a pass screen lays it out: two lines in a scrolled content, the progress and level sliders,
// the next-level text, the bonus icon and cell, the current-level bar and the marker track.
class DromakPanelTest : public ::testing::Test {
 protected:
  // Wires by hand each field the tests rely on. The nodes hang under one root, so the raw pointers
  // kept here are valid until the destructor destroys that root.
  DromakPanelTest() : harness(0.05) {
    auto& root = *engine::GameObject::CreateUI("Panel", nullptr).rectTransform();
    root.SetSizeDelta({1000, 1000});
    panel = &root.gameObject().AddComponent<DromakPassPanelView>();
    auto& viewport = ui_nodes::Node("Viewport", root, {0.5f, 0.5f}, {0, 0}, {1000, 800});
    auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
    // The content is 2000 high against a viewport of 800, so there is something to scroll. The
    // scroll test later shrinks it to remove that room.
    content = &ui_nodes::Node("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 2000});
    content->SetPivot({0.5f, 1});
    scroll.content = content;
    scroll.viewport = &viewport;
    panel->_scrollRect = &scroll;
    // The views are pushed in line order, which keeps the index in _lineViews equal to
    // _lineNumber; LineView() depends on that. The lines sit at -200 and -500.
    for (int line = 0; line < 2; ++line) {
      auto& rt = ui_nodes::Node("Line" + std::to_string(line), *content, {0.5f, 1}, {0, -200.0f - 300.0f * line},
                                {1000, 200});
      auto& view = rt.gameObject().AddComponent<DromakPassLineView>();
      view._lineNumber = line;
      view._rewardTemplate = DromakPassViews::MakeRewardCell();
      view._placeholderTemplate = DromakPassViews::MakePlaceholder();
      ui_nodes::AddText(ui_nodes::Node("Title", rt, {0, 1}, {100, -10}, {200, 30}), 24, {1, 1, 1, 1});
      panel->_lineViews.push_back(&view);
    }
    auto slider = [&](const char* name) {
      auto& rt = ui_nodes::Node(name, root, {0.5f, 1}, {0, -20}, {400, 20});
      return &rt.gameObject().AddComponent<engine::ui::Slider>();
    };
    panel->_progressSlider = slider("Progress");
    panel->_levelSlider = slider("Level");
    panel->_progressText = &ui_nodes::AddText(ui_nodes::Node("ProgressText", root, {0.5f, 1}, {0, -60}, {300, 40}), 30,
                                              {1, 1, 1, 1});
    panel->_nextLevelText = &ui_nodes::AddText(ui_nodes::Node("Next", root, {0, 1}, {60, -60}, {80, 40}), 30,
                                               {1, 1, 1, 1});
    // Shares the position of the next-level text, because the panel shows one or the other and not
    // both.
    panel->_infiniteRewardIcon = &ui_nodes::Node("BonusIcon", root, {0, 1}, {60, -60}, {60, 60}).gameObject();
    panel->_currentLevelIndicator = &ui_nodes::Node("Indicator", *content, {0.5f, 1}, {-480, 0}, {16, 10});
    auto& track = ui_nodes::Node("Track", *content, {0, 1}, {40, -100}, {60, 1800});
    // Put into the track before any marker exists, so a test can tell whether markers are inserted
    // ahead of it or just appended.
    ui_nodes::Node("TrackEnd", track, {0.5f, 0}, {0, 0}, {60, 20});
    panel->_levelProgressContainer = &track;
    panel->_levelProgressTemplate = DromakPassViews::MakeLevelMarker();
    auto& bonus = ui_nodes::Node("Bonus", root, {1, 0}, {-100, 100}, {150, 150});
    auto& bonusView = bonus.gameObject().AddComponent<DromakPassInfiniteRewardView>();
    bonusView._claimButton = &ui_nodes::PlainButton(ui_nodes::Node("Claim", bonus, {0.5f, 0}, {0, 0}, {100, 40}),
                                                    {1, 1, 1, 1});
    bonusView._activeStateObjects.push_back(&ui_nodes::Node("On", bonus, {0.5f, 0.5f}, {0, 0}, {10, 10}).gameObject());
    bonusView._inactiveStateObjects.push_back(
        &ui_nodes::Node("Off", bonus, {0.5f, 0.5f}, {0, 0}, {10, 10}).gameObject());
    panel->_infiniteRewardView = &bonusView;
  }
  // The destructor body runs before the members are destroyed, so the harness is still alive while
  // the panel goes away.
  ~DromakPanelTest() override { engine::Object::DestroyImmediate(&panel->gameObject()); }

  DromakPassLineView& LineView(int line) { return *panel->_lineViews[line]; }

  testing_support::Harness harness;
  DromakPassPanelView* panel = nullptr;
  engine::RectTransform* content = nullptr;
  // Filled by the callback a test hands to Initialize; each pair is the level followed by the
  // line.
  std::vector<std::pair<int, int>> claims;
};

// Slot 2 of five is empty. The line keeps a null cell there and a placeholder in its place, so the
// rewards after it keep levels 3 and 4 rather than moving up.
TEST_F(DromakPanelTest, AnEmptyRewardGetsAPlaceholderAndItsSlotSoLevelsKeepTheirPlaces) {
  std::vector<DromakPassRewardModel> models = {Reward(1), Reward(2), DromakPassRewardModel{}, Reward(4), Reward(5)};
  panel->Initialize([this](std::pair<int, int> cell) { claims.push_back(cell); }, {{0, models}, {1, models}},
                    {Line({1, 2, 3, 4, 5}), Line({1, 2, 3, 4, 5})});
  DromakPassLineView& line = LineView(1);
  ASSERT_EQ(line.RewardViews().size(), 5u);
  std::vector<int> levels;
  // The null cell is recorded as -1, which makes the gap visible in the compared list.
  for (const auto& cell : line.RewardViews()) levels.push_back(cell ? cell->LevelNumber() : -1);
  EXPECT_EQ(levels, (std::vector<int>{0, 1, -1, 3, 4}));
  ASSERT_EQ(line.EmptyRewardPlaceholders().size(), 1u);
  EXPECT_EQ(line.GetElementAtLevel(2), line.EmptyRewardPlaceholders()[0]->rectTransform());
  EXPECT_EQ(line.GetElementAtLevel(3), line.RewardViews()[3]->Rect());
  // Five slots give levels 0 to 4, so 5 is one past the end and must yield null rather than a
  // neighbouring element.
  EXPECT_EQ(line.GetElementAtLevel(5), nullptr);
  EXPECT_EQ(line.GetElementAtLevel(-1), nullptr);
  line.RewardViews()[3]->_claimButton->onClick.Invoke();
  EXPECT_EQ(claims, (std::vector<std::pair<int, int>>{{3, 1}}));
  ASSERT_NE(line.GetTitleRect(), nullptr);
  // Slots count as reached by position; the empty slot takes its reward when claims are drawn.
  auto lines = std::vector<BattlePassLineModel>{Line({1, 2, 3, 4, 5}), Line({1, 2, 3, 4, 5}, false)};
  // Key 3 is the slot after the gap, so it shows up as the third of the four filled cells. It is
  // claimed on a locked line, and the claimed state wins over the lock.
  lines[1]._rewards[3]._isClaimed = true;
  // With level 4, slots 0 to 3 count as reached and slot 4 does not, hence the different locked
  // state of the last cell.
  panel->UpdateView(lines, 30, 4, false);
  std::vector<ERewardState> states;
  for (const auto& cell : line.RewardViews())
    if (cell) states.push_back(cell->RewardState());
  EXPECT_EQ(states, (std::vector<ERewardState>{ERewardState::Locked, ERewardState::Locked, ERewardState::Claimed,
                                               ERewardState::LockedAndNotReached}));
  // Markers show the level numbers, before the track's closing child.
  ASSERT_EQ(panel->LevelProgressViews().size(), 5u);
  // Markers count from 1 while their index counts from 0, so index 4 reads "5".
  EXPECT_EQ(panel->LevelProgressViews()[4]->_progressText->text(), "5");
  EXPECT_EQ(panel->_levelProgressContainer->GetChild(panel->_levelProgressContainer->childCount() - 1).gameObject().name(),
            "TrackEnd");
}

TEST_F(DromakPanelTest, ALineWithoutModelsIsReportedAndStaysEmpty) {
  // Must exist before Initialize, since the message is logged during that call.
  engine::LogCapture log;
  panel->Initialize(nullptr, {{0, {Reward(1)}}}, {Line({10})});
  EXPECT_TRUE(log.ContainsPart("[DromakPass] Для линии 1 нет наград в конфиге сезона"));
  EXPECT_TRUE(LineView(1).RewardViews().empty());
  EXPECT_EQ(LineView(0).RewardViews().size(), 1u);
}

// One row of input and expected output. A null next means the label is hidden and its text is not
// compared.
struct ProgressCase {
  const char* name;
  int progress, level, bonusProgress, bonusRequired;
  const char* text;
  float sliderMax, sliderValue;
  bool nextShown;
  const char* next;
};

TEST_F(DromakPanelTest, TheProgressInsideTheLevelOrTheBonusReward) {
  // Requirements are running totals, not amounts per level: the third level takes 45 - 25 = 20.
  const std::vector<BattlePassLineModel> lines = {Line({10, 25, 45})};
  // Progress 30 at level 2 is 30 - 25 = 5 out of 45 - 25 = 20, and the label names level 3. Before
  // the first level the base is 0, giving 4 / 10. Past the last level the bonus numbers take over,
  // as in 12 / 50. With no bonus the text still shows the surplus, 60 - 45 = 15, over 0, while the
  // slider gets a range of 1 and value 0 so that its range is not empty.
  for (const ProgressCase& c : {ProgressCase{"InsideLevelTwo", 30, 2, 0, 0, "5 / 20", 20, 5, true, "3"},
                                ProgressCase{"AllReachedNoBonus", 60, 3, 0, 0, "15 / 0", 1, 0, false, nullptr},
                                ProgressCase{"AllReachedWithBonus", 60, 3, 12, 50, "12 / 50", 50, 12, false, nullptr},
                                ProgressCase{"BeforeTheFirst", 4, 0, 0, 0, "4 / 10", 10, 4, true, "1"}}) {
    panel->UpdateProgressSlider(lines, c.progress, c.level, c.bonusProgress, c.bonusRequired);
    EXPECT_EQ(panel->_progressText->text(), c.text) << c.name;
    EXPECT_FLOAT_EQ(panel->_progressSlider->maxValue(), c.sliderMax) << c.name;
    EXPECT_FLOAT_EQ(panel->_progressSlider->value(), c.sliderValue) << c.name;
    EXPECT_EQ(panel->_nextLevelText->gameObject().activeSelf(), c.nextShown) << c.name;
    EXPECT_EQ(panel->_infiniteRewardIcon->activeSelf(), !c.nextShown) << c.name;
    // Comparing a string with a null pointer is undefined, so rows without a label skip this
    // check.
    if (c.next) {
      EXPECT_EQ(panel->_nextLevelText->text(), c.next) << c.name;
    }
  }
  // The loop ends on the row before the first level, so the level 2 input is applied again; 5 of
  // 20 gives 0.25.
  panel->UpdateProgressSlider(lines, 30, 2, 0, 0);
  EXPECT_FLOAT_EQ(panel->_levelSlider->value(), 0.25f);
}

TEST_F(DromakPanelTest, TheCurrentLevelBarReachesTheFirstLevelNotReached) {
  panel->Initialize(nullptr, {{0, {Reward(1), Reward(2), Reward(3)}}, {1, {}}}, {Line({1, 2, 3})});
  // The cell is placed by hand so the expected height does not depend on the line's layout. With
  // one level reached, index 1 is the first cell not reached and the one the bar is measured to.
  LineView(0).RewardViews()[1]->Rect()->SetAnchoredPosition({0, -800});
  panel->UpdateCurrentLevelIndicator(1);
  EXPECT_TRUE(panel->_currentLevelIndicator->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(panel->_currentLevelIndicator->sizeDelta().y, 1785);
  // The cell drops by 1900, more than the 1785 the bar had, so the height stops at 0 instead of
  // turning negative.
  LineView(0).RewardViews()[1]->Rect()->SetAnchoredPosition({0, -2700});
  panel->UpdateCurrentLevelIndicator(1);
  EXPECT_FLOAT_EQ(panel->_currentLevelIndicator->sizeDelta().y, 0);
  panel->UpdateCurrentLevelIndicator(3);  // every level reached
  EXPECT_FALSE(panel->_currentLevelIndicator->gameObject().activeSelf());
}

TEST_F(DromakPanelTest, TheScrollGoesToTheLowestReadyCellAndOnlyWhenTheContentIsTaller) {
  std::vector<DromakPassRewardModel> models = {Reward(1), Reward(2), Reward(3), Reward(4)};
  panel->Initialize(nullptr, {{0, models}, {1, models}}, {Line({1, 2, 3, 4}), Line({1, 2, 3, 4})});
  EXPECT_EQ(panel->FindFirstUnclaimedRewardRect(), nullptr);
  LineView(0).RewardViews()[3]->SetRewardState(ERewardState::ReadyToClaim);
  LineView(1).RewardViews()[1]->SetRewardState(ERewardState::ReadyToClaim);
  EXPECT_EQ(panel->FindFirstUnclaimedRewardRect(), LineView(1).RewardViews()[1]->Rect());
  panel->ScrollToFirstUnclaimedReward();
  // Kill returns how many tweens it stopped, so it proves that a scroll began and also clears it,
  // leaving the second check to start from none.
  EXPECT_EQ(engine::tween::Kill(*panel->ScrollRect()), 1);
  // At 700 the content is shorter than the 800 viewport, so no scroll tween may start even though
  // a ready cell is still there.
  content->SetSizeDelta({0, 700});  // fits the viewport
  panel->ScrollToFirstUnclaimedReward();
  EXPECT_EQ(engine::tween::Kill(*panel->ScrollRect()), 0);
}

TEST_F(DromakPanelTest, TheBonusCellTakesClaimsOnlyWhileSomeWait) {
  DromakPassInfiniteRewardView& bonus = *panel->InfiniteRewardView();
  // Zero and a positive count cover both sides of the switch: the two object lists swap and the
  // claim button follows the count.
  for (int available : {0, 2}) {
    bonus.UpdateView(available);
    EXPECT_EQ(bonus._activeStateObjects[0]->activeSelf(), available > 0);
    EXPECT_EQ(bonus._inactiveStateObjects[0]->activeSelf(), available == 0);
    EXPECT_EQ(bonus._claimButton->interactable(), available > 0);
    EXPECT_EQ(bonus.GetAvailableCount(), available);
  }
}

TEST_F(DromakPanelTest, ThePremiumLookTintsAndSwapsItsObjects) {
  auto& premium = ui_nodes::Node("Premium", panel->transform(), {0, 0}, {0, 0}, {1, 1});
  auto& tinted = ui_nodes::Plate(ui_nodes::Node("Tinted", panel->transform(), {0, 0}, {0, 0}, {1, 1}), {1, 1, 1, 1});
  panel->_premiumObjects.push_back(&premium.gameObject());
  panel->_normalObjects.push_back(nullptr);  // a missing object is passed over
  panel->_coloredImages.push_back(&tinted);
  panel->SetPremium(true);
  EXPECT_TRUE(premium.gameObject().activeSelf());
  // Colours are compared with the panel's own fields, so changing the palette does not break the
  // test.
  EXPECT_EQ(tinted.color(), panel->_premiumColor);
  panel->SetPremium(false);
  EXPECT_FALSE(premium.gameObject().activeSelf());
  EXPECT_EQ(tinted.color(), panel->_normalColor);
}

TEST_F(DromakPanelTest, CellsPopOnlyWhenTheyOpenAndPulseByAFifthLessThanTheCalendar) {
  panel->Initialize(nullptr, {{0, {Reward(1), Reward(2)}}, {1, {}}}, {Line({1, 2})});
  DromakPassRewardView& cell = *LineView(0).RewardViews()[0];
  EXPECT_EQ(cell._rewardAmountText->text(), "x1");
  // Gives the cell an earlier state, so that becoming ready is a real change; without it the next
  // call would be a first state and would not pop.
  cell.SetRewardState(ERewardState::NotReached);
  cell.SetRewardState(ERewardState::ReadyToClaim);
  harness.RunFor(0.3);
  // The pop scales the cell's own transform. The bound of 0.001 above PulseScale leaves room for
  // float rounding.
  EXPECT_GT(cell.transform().localScale().x, 1.04f);
  EXPECT_LE(cell.transform().localScale().x, DromakPassRewardView::PulseScale + 0.001f);
  DromakPassRewardView& fresh = *LineView(0).RewardViews()[1];
  fresh.SetRewardState(ERewardState::ReadyToClaim);  // first state: no pop
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(fresh.transform().localScale().x, 1.0f);
  // The pulse works on the reward image, so it runs here while the cell's own scale stays at 1.
  EXPECT_GT(fresh._rewardImage->transform().localScale().x, 1.01f);
}

TEST(DromakClaimAllTest, TheButtonTakesTapsWhileActiveAndTintsItsBackground) {
  // Declared before the objects are made and still alive when the root is destroyed at the end.
  testing_support::Harness harness;
  auto& root = *engine::GameObject::CreateUI("ClaimAll", nullptr).rectTransform();
  auto& button = root.gameObject().AddComponent<DromakPassClaimAllButton>();
  button._useButton = &ui_nodes::PlainButton(root, {1, 1, 1, 1});
  // Taken from the root after PlainButton has been applied to it; the tint checks below
  // dereference this pointer.
  button._background = root.gameObject().GetComponent<engine::ui::Image>();
  // Deactivating first means the enabled state seen later must come from Activate and not from how
  // the button started.
  button.Deactivate();
  EXPECT_FALSE(button.UseButton()->interactable());
  button.Activate();
  EXPECT_TRUE(button.UseButton()->interactable());
  button.SetPremium();
  EXPECT_EQ(button._background->color(), button._premiumColor);
  button.SetCommon();
  EXPECT_EQ(button._background->color(), button._commonColor);
  engine::Object::DestroyImmediate(&root.gameObject());
}

}  // namespace dromak_pass_view_tests
