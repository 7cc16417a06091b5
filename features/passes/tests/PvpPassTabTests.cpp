/*
 * Runs the pass tab's real controller and view over a fake pass and checks what the player would
 * see and what reaches the pass. A test sets the fake's fields, calls `Show` to attach the view
 * and run two frames, then reads cell states, heights and button visibility. Clicks are raised on
 * the view's events and travel through the controller to the fake, which records claims and
 * purchases. Changing the fake's fields raises no event, so a test calls `Redraw` itself after a
 * change that should be drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"
#include "features/passes/pvppass/PvpPassTabUIController.h"
#include "features/passes/pvppass/ui/PvpPassRailPointView.h"
#include "features/passes/pvppass/ui/PvpPassTabView.h"
#include "features/passes/pvppass/ui/PvpPassViews.h"
#include "features/passes/tests/PassTestSupport.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"
#include "ui/modal/BattlepassPremiumSelectionSubview.h"
#include "ui/modal/BattlepassPremiumUpgradeParams.h"
#include "ui/modal/BattlepassPremiumUpgradeSubview.h"

namespace pvp_pass_tab_tests {

using DromakPass::ERewardState;
using pass_tests::LazyOf;

// A pass whose lines and numbers the test sets; purchases wait for the test to answer them.
class TabPass final : public IPvpPassController {
 public:
  engine::Event<>& OnProgressChanged() override { return changed; }
  bool HasPass() const override { return hasPass; }
  bool HasPassPlus() const override { return hasPassPlus; }
  std::int32_t Progress() const override { return 0; }
  std::int32_t CurrentLevel() const override { return reached; }
  std::int32_t MaxLevel() const override { return 0; }
  std::int32_t NextLevelProgress() const override { return 0; }
  std::vector<BattlePassLineModel> GetLines() const override { return lines; }
  bool CanClaimReward() const override { return canClaim; }
  // The claim is recorded whatever the answer will be, so a refused claim can be seen as well.
  bool TryClaimReward(std::int32_t level, std::int32_t line) override {
    claims.push_back({level, line});
    return claimSucceeds;
  }
  void ClaimAllRewards() override { ++claimAlls; }
  std::int32_t GetInfiniteRewardCount() const override { return 2; }
  std::int32_t GetInfiniteRewardProgress() const override { return 0; }
  std::int32_t GetInfiniteRewardRequired() const override { return bonusPoints; }
  std::string GetInfiniteRewardId() const override { return "Common_Case_1"; }
  std::int32_t GetClaimedInfiniteRewards() const override { return 1; }
  bool IsInfiniteRewardAvailable() const override { return bonusAvailable; }
  void ClaimInfiniteRewards() override { ++bonusClaims; }
  // The comma expression first sets the cost to 0 and then returns false: no level is for sale.
  bool TryGetBuyLevelCost(std::int32_t& cost) const override { return (cost = 0), false; }
  bool TryBuyLevel() override { return false; }
  std::int32_t GetPassPlusStartPoints() const override { return 100; }
  std::int32_t GetPassPlusBoostPercent() const override { return 50; }
  ShopData GetPremiumShopData() const override { return Product("pvppass_regular"); }
  ShopData GetPassPlusShopData() const override { return Product("pvppass_plus"); }
  ShopData GetUpgradeShopData() const override { return Product("pvppass_upgrade"); }
  engine::Task<bool> TryUnlockPassAsync(std::function<void(bool)>) override { return Buy("regular"); }
  engine::Task<bool> TryUnlockPassPlusAsync(std::function<void(bool)>) override { return Buy("plus"); }
  engine::Task<bool> TryUpgradeToPassPlusAsync(std::function<void(bool)>) override { return Buy("upgrade"); }

  // `count` levels at 100 points each on both lines, the premium line unlocked as `hasPass` says.
  void SetLevels(int count) {
    // Replaces both lines, which also drops claim flags set earlier. Rewards are indexed from 0
    // while their thresholds start at 100: three levels need 100, 200 and 300 points.
    lines.assign(2, {});
    for (int i = 0; i < count; ++i)
      for (auto& line : lines) line._rewards[i] = {"Unknown_" + std::to_string(i), 100 * (i + 1), false};
  }

  engine::Event<> changed;
  std::vector<BattlePassLineModel> lines;
  bool hasPass = false, hasPassPlus = false, canClaim = false, claimSucceeds = true, bonusAvailable = true,
       failPurchase = false;
  // `reached` counts levels, so 2 means that the cells with index 0 and 1 are reached.
  std::int32_t reached = 0, bonusPoints = 500;
  // Pairs of level and line as the pass receives them, both counted from 0.
  std::vector<std::pair<std::int32_t, std::int32_t>> claims;
  int claimAlls = 0, bonusClaims = 0;
  std::vector<std::string> bought;

 private:
  static ShopData Product(const char* id) {
    ShopData product;
    product.Sku = id;
    return product;
  }
  // A failing purchase throws from the call itself, before any task exists, and leaves `bought` as
  // it was. A successful one returns a task that is already complete. Neither path changes
  // `hasPass` or `hasPassPlus`; a test does that by hand.
  engine::Task<bool> Buy(const char* what) {
    if (failPurchase) throw std::runtime_error("store down");
    bought.push_back(what);
    return engine::Task<bool>::FromResult(true);
  }
};

// The tab built from its template, attached to its controller over the test's pass; the reward ids are not in
// any catalogue, so the cells draw without icons.
class PvpPassTabTest : public ::testing::Test {
 protected:
  PvpPassTabTest() : harness(0.05) {
    PvpPassViews::Register();
    auto& root = *engine::GameObject::CreateUI("Screen", nullptr).rectTransform();
    root.SetSizeDelta({1080, 1920});
    engine::Instantiate(PvpPassViews::MakeTab(), &root).GetComponent<PvpPassTabView>();
    view = root.gameObject().GetComponentInChildren<PvpPassTabView>(true);
    // The item and lootbox providers resolve to null and the payment channel to an empty optional.
    // The tab must draw without them, and prices fall back to product ids.
    controller = std::make_shared<PvpPassTabUIController>(
        pass, LazyOf<IItemVisualProvider>(nullptr), LazyOf<ILootboxDataProvider>(nullptr),
        LazyOf<ILocalization>(localization),
        engine::di::Lazy<engine::di::Optional<sdk::store::IPaymentChannel>>(
            [] { return engine::di::Optional<sdk::store::IPaymentChannel>(); }));
    controller->Initialize();
  }
  // The body of a destructor runs before the members go, so the controller is disposed while the
  // pass and the harness still exist.
  ~PvpPassTabTest() override { controller->Dispose(); }

  // Set up the pass first: attaching draws its current state. The frames then let the view settle
  // before a test reads it. It may be called again on a view that is already attached.
  void Show() {
    controller->Attach(view);
    harness.RunFrames(2);
  }
  // States as the controller computed them. Tests compare these with `ShownStates`, which reads
  // the cells themselves, to tell a wrong calculation from a wrong drawing.
  static std::vector<ERewardState> States(const std::vector<PvpPassRewardCardData>& cells) {
    std::vector<ERewardState> states;
    for (const auto& cell : cells) states.push_back(cell.State);
    return states;
  }
  // Hidden cells are skipped, because cells left over from a longer season stay in the list but
  // inactive.
  std::vector<ERewardState> ShownStates(const std::vector<engine::Ref<DromakPassRewardView>>& cells) const {
    std::vector<ERewardState> states;
    for (const auto& cell : cells)
      if (cell && cell->gameObject().activeSelf()) states.push_back(cell->RewardState());
    return states;
  }
  float Height(const engine::Ref<engine::RectTransform>& rect) const { return rect->sizeDelta().y; }

  // Declared first and so destroyed last, after the controller and the pass.
  testing_support::Harness harness;
  std::shared_ptr<TabPass> pass = std::make_shared<TabPass>();
  std::shared_ptr<FakeLocalization> localization =
      std::make_shared<FakeLocalization>();
  PvpPassTabView* view = nullptr;
  std::shared_ptr<PvpPassTabUIController> controller;
};

TEST_F(PvpPassTabTest, CellsFollowTheReachedLevelTheClaimsAndTheLockedPremiumLine) {
  pass->SetLevels(5);
  pass->reached = 2;
  pass->lines[0]._rewards[0]._isClaimed = true;
  Show();
  using S = ERewardState;
  // Level 1 is claimed, level 2 is reached and can be claimed, and the other three are not
  // reached.
  const std::vector<S> freeLine{S::Claimed, S::ReadyToClaim, S::NotReached, S::NotReached, S::NotReached};
  // Without the pass the premium line is locked throughout, yet it still tells the two reached
  // levels from the three that are not.
  const std::vector<S> premiumLine{S::Locked, S::Locked, S::LockedAndNotReached, S::LockedAndNotReached,
                                   S::LockedAndNotReached};
  EXPECT_EQ(States(controller->Data().FreeRewards), freeLine);
  EXPECT_EQ(States(controller->Data().PremiumRewards), premiumLine);
  EXPECT_EQ(ShownStates(view->FreeCells()), freeLine);
  EXPECT_EQ(ShownStates(view->PremiumCells()), premiumLine);
  ASSERT_EQ(view->RailPoints().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(view->RailPoints()[i]->IsReached(), i < 2) << i;
  EXPECT_EQ(controller->Data().FreeRewards[0].Amount, 0) << "an unknown reward draws an empty cell";
  EXPECT_FALSE(view->FreeCells()[0]->_rewardAmountText->gameObject().activeSelf()) << "no \"x0\" on an empty cell";
  EXPECT_FALSE(view->FreeCells()[0]->_rewardImage->gameObject().activeSelf());

  // With the pass the premium line turns ready up to the reached level.
  pass->hasPass = true;
  // The flag alone changes nothing on screen, as the fake raises no event for it.
  controller->Redraw();
  harness.RunFrames(2);
  EXPECT_EQ(States(controller->Data().PremiumRewards),
            (std::vector<S>{S::ReadyToClaim, S::ReadyToClaim, S::NotReached, S::NotReached, S::NotReached}));
}

TEST_F(PvpPassTabTest, TheRailAndTheContentAreLaidOutByTheLevelCount) {
  struct Case {
    int levels, reached;
    bool bonus;
    float slider, lineHeight, trackHeight, contentHeight;
  };
  const float bonusBlock = 60 + 220;  // the gap and the block's own height
  // With n levels and k of them reached, the slider is (127 + 167(k-1)) / (127 + 167(n-1)), or 0
  // when k is 0: for 5 and 3 that is 461 / 795, about 0.58. The line height is 62 + 167n - 17,
  // giving 880 for five levels and 379 for two, and the track is 167(n-1) + 152. The content adds
  // 347.3 above and 230.6 below the line, plus 280 when the bonus shows.
  const Case cases[] = {
      {5, 0, true, 0.0f, 880, 668 + 152, 347.3f + 880 + bonusBlock + 230.6f},
      {5, 3, false, (127.0f + 167 * 2) / (167 * 4 + 127), 880, 668 + 152, 347.3f + 880 + 230.6f},
      {5, 5, true, 1.0f, 880, 668 + 152, 347.3f + 880 + bonusBlock + 230.6f},
      // A later season with fewer levels hides the surplus cells and points.
      {2, 1, true, 127.0f / (167 + 127), 62 + 334 - 17, 167 + 152, 347.3f + 379 + bonusBlock + 230.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels, " + std::to_string(c.reached) + " reached");
    pass->SetLevels(c.levels);
    pass->reached = c.reached;
    pass->bonusAvailable = c.bonus;
    // The first round has no data yet and is drawn by `Show` alone. In later rounds the view is
    // already attached, so the new numbers are redrawn first.
    if (!controller->Data().FreeRewards.empty()) controller->Redraw();
    Show();
    EXPECT_NEAR(view->_railSlider->value(), c.slider, 1e-5);
    EXPECT_NEAR(Height(view->_railContainer), c.lineHeight, 1e-3);
    EXPECT_NEAR(Height(view->_railTrack), c.trackHeight, 1e-3);
    EXPECT_NEAR(Height(view->_content), c.contentHeight, 1e-3);
    EXPECT_EQ(view->_bonusContainer->gameObject().activeSelf(), c.bonus);
    EXPECT_EQ(ShownStates(view->FreeCells()).size(), static_cast<std::size_t>(c.levels));
    int shownPoints = 0;
    // Points are counted by visibility, since the list itself may keep more of them than the
    // season has levels.
    for (const auto& point : view->RailPoints()) shownPoints += point->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shownPoints, c.levels);
  }
}

TEST_F(PvpPassTabTest, ClicksClaimAndRedrawAndThePremiumButtonHidesOnceBothPassesAreOwned) {
  pass->SetLevels(3);
  pass->reached = 1;
  pass->canClaim = true;
  Show();
  EXPECT_TRUE(view->_premiumButton->gameObject().activeSelf());
  EXPECT_TRUE(controller->Data().ShowInfiniteReward);
  view->OnRewardClicked.Raise(1, 0);
  view->OnClaimAllClicked.Raise();
  view->OnInfiniteRewardClicked.Raise();
  EXPECT_EQ(pass->claims, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}}));
  EXPECT_EQ(pass->claimAlls, 1);
  EXPECT_EQ(pass->bonusClaims, 1);

  pass->hasPass = pass->hasPassPlus = true;
  controller->Redraw();
  harness.RunFrames(2);
  EXPECT_FALSE(view->_premiumButton->gameObject().activeSelf());
  // Owning just the regular pass brings the button back, because the upgrade can still be bought.
  pass->hasPassPlus = false;
  controller->Redraw();
  harness.RunFrames(2);
  EXPECT_TRUE(view->_premiumButton->gameObject().activeSelf());

  // A detached view reaches the pass no more.
  controller->Detach();
  // The event is raised on the view directly, so the count stays at 1 only if detaching removed
  // the controller's handler.
  view->OnClaimAllClicked.Raise();
  EXPECT_EQ(pass->claimAlls, 1);
}

TEST_F(PvpPassTabTest, ThePremiumButtonRunsOnePurchaseFlowAtATime) {
  pass->SetLevels(3);
  Show();
  BattlepassPremiumSelectionSubview* selection = view->PremiumSelectionView();
  ASSERT_TRUE(selection);
  view->OnPremiumClicked.Raise();
  harness.RunFrames(2);
  // The flow counts as in progress from the moment the popup opens, before anything is chosen.
  EXPECT_TRUE(controller->IsPurchaseInProgress());
  EXPECT_TRUE(selection->gameObject().activeSelf());
  view->OnPremiumClicked.Raise();  // ignored while the popup is up
  // Closing buys nothing and frees the button.
  selection->_closeButton->Click();
  // Gives the closing popup time to finish, after which the flow ends and the flag is cleared.
  harness.RunFor(1);
  EXPECT_TRUE(pass->bought.empty());
  EXPECT_FALSE(controller->IsPurchaseInProgress());

  view->OnPremiumClicked.Raise();
  harness.RunFrames(2);
  selection->_passPlusBuyButton->Click();
  harness.RunFor(1);
  // One entry proves that the click made while the popup was up did not start a second purchase.
  EXPECT_EQ(pass->bought, std::vector<std::string>{"plus"});

  // With the regular pass the button opens the upgrade popup.
  pass->hasPass = true;
  // There is no redraw before this click: the choice of popup follows `HasPass` as it is when the
  // button is pressed.
  view->OnPremiumClicked.Raise();
  harness.RunFrames(2);
  BattlepassPremiumUpgradeSubview* upgrade = view->PremiumUpgradeView();
  ASSERT_TRUE(upgrade);
  EXPECT_TRUE(upgrade->gameObject().activeSelf());
  const BattlepassPremiumUpgradeParams params = controller->UpgradeParams();
  EXPECT_EQ(params.UpgradePrice, "pvppass_upgrade") << "no store price: the product id shows";
  // The start points and the boost percent come from the fake's 100 and 50.
  EXPECT_EQ(params.PassPlusExpBonus, 100);
  EXPECT_EQ(params.PassPlusExpBoostPercent, 50);
  EXPECT_EQ(params.Title, "") << "a missing title stays empty";
}

TEST_F(PvpPassTabTest, AFlowThatFailsStillFreesThePremiumButton) {
  pass->SetLevels(3);
  pass->failPurchase = true;
  Show();
  BattlepassPremiumSelectionSubview* selection = view->PremiumSelectionView();
  engine::LogCapture log;
  view->OnPremiumClicked.Raise();
  harness.RunFrames(2);
  // The regular pass goes through `Buy`, which throws "store down". The controller has to catch
  // that, log it with the message and clear the flag, or the button would stay blocked.
  selection->_regularPassBuyButton->Click();
  harness.RunFor(1);
  EXPECT_TRUE(log.ContainsPart("[PvpPassTabUIController] The pass purchase failed: store down")) << log.Dump();
  EXPECT_FALSE(controller->IsPurchaseInProgress());
  // The button opens the popup again.
  view->OnPremiumClicked.Raise();
  harness.RunFrames(2);
  EXPECT_TRUE(controller->IsPurchaseInProgress());
  EXPECT_TRUE(selection->gameObject().activeSelf());

  // A redraw without lines keeps what the view showed.
  pass->lines.clear();
  // The three cells drawn earlier must stay: empty lines mean that there is nothing to draw, not a
  // season without levels.
  controller->Redraw();
  harness.RunFrames(2);
  EXPECT_EQ(ShownStates(view->FreeCells()).size(), 3u);
}

}  // namespace pvp_pass_tab_tests
