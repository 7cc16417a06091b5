#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/IRewardPopupController.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "features/passes/dromakpass/DromakPassScreenController.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/IDromakPassScreenController.h"
#include "features/passes/dromakpass/ui/DromakPassLineView.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "hud/GameUI.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/ObservedButton.h"
#include "ui/modal/BattlepassPremiumSelectionSubview.h"

namespace dromak_pass_screen_in_game_test {

// The whole game over the shipped pass tables, played through the HUD's PASS button and the pass screen
// on the virtual clock.
class DromakPassScreenInGameTest : public BootedGameRuns {
 protected:
  static DromakPassScreenController* Presenter() {
    auto screen = ServiceLocator::Instance()->Get<IDromakPassScreenController>();
    return dynamic_cast<DromakPassScreenController*>(screen.get());
  }
  static std::shared_ptr<IDromakPassController> Pass() {
    return ServiceLocator::Instance()->Get<IDromakPassController>();
  }
  // Taps PASS at its screen point once the button shows and the screen is ready; the screen once it has
  // slid up, or null when a step did not come.
  static DromakPassScreenView* OpenByTap(testing_support::Harness& h) {
    GameUI* hud = GameUI::inst();
    if (!hud || !hud->dromakPassButton || !Presenter()) return nullptr;
    if (!h.RunUntil([&] { return hud->dromakPassButton->gameObject().activeInHierarchy(); }, 600)) return nullptr;
    if (!h.PumpRealTime([] { return Presenter()->IsReady(); }, 60)) return nullptr;
    Tap(h, *hud->dromakPassButton);
    DromakPassScreenView* screen = Presenter()->ScreenView();
    if (!screen || !h.RunUntil([&] { return screen->IsOpen(); }, 100)) return nullptr;
    h.RunFor(DromakPassScreenView::SlideSeconds + 0.7);
    return screen;
  }
  // The Dromak pass's entry of the saved passes; null in the Json when there is none.
  engine::Json SavedPass() const {
    const engine::Json passes = ReadSave("BattlePassesModel");
    for (const engine::Json& entry : passes["BattlePassModels"])
      if (entry["Id"] == "DromakPassController") return entry;
    return engine::Json();
  }
};

TEST_F(DromakPassScreenInGameTest,
       ThePassButtonSlidesTheScreenUpAClaimAndABoughtLevelAreSavedAndEscapeGivesTheBoardBack) {
  engine::LogCapture log;
  std::int32_t boughtProgress = 0;
  {
    auto h = Boot(start);
    // The baked season is on and the pass unlocked from the start: the button shows and takes taps.
    DromakPassScreenView* screen = OpenByTap(*h);
    ASSERT_TRUE(screen) << log.Dump();
    GameUI* hud = GameUI::inst();
    EXPECT_TRUE(hud->dromakPassButton->interactable());
    EXPECT_FALSE(hud->dromakPassNotification->activeSelf());  // nothing waits yet
    EXPECT_EQ(hud->state, EGameUIState::Paused);
    EXPECT_EQ(screen->CurrentMode(), EDromakPassMode::BattlePass);
    DromakPassPanelView& panel = *screen->Panel();
    ASSERT_EQ(panel.LineViews().size(), 2u);
    // Every level of both lines holds a reward, drawn with its icon: no cell is an empty square.
    for (const auto& line : panel.LineViews())
      for (const auto& cell : line->RewardViews())
        EXPECT_TRUE(cell && cell->_rewardImage && cell->_rewardImage->sprite())
            << "level " << (cell ? cell->LevelNumber() : -1);
    DromakPassRewardView* first = panel.LineViews()[0]->RewardViews().at(0).get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->RewardState(), DromakPass::ERewardState::NotReached);

    // The first level's points come in through the economy: its free reward waits, and the button is badged.
    Economy::Add(CurrencyContainer::BPexp(150));
    h->RunFrames(2);
    EXPECT_EQ(Pass()->CurrentLevel(), 1);
    EXPECT_EQ(first->RewardState(), DromakPass::ERewardState::ReadyToClaim);
    EXPECT_TRUE(hud->dromakPassNotification->activeSelf());
    EXPECT_EQ(panel.LineViews()[1]->RewardViews().at(0)->RewardState(), DromakPass::ERewardState::Locked);

    h->RunFor(1);
    ASSERT_TRUE(first->_claimButton->gameObject().activeInHierarchy());
    Tap(*h, *first->_claimButton);
    EXPECT_EQ(first->RewardState(), DromakPass::ERewardState::Claimed);
    EXPECT_FALSE(Pass()->CanClaimReward());
    // The claimed reward shows in the reward window, which closes by itself.
    const auto popup = h->AppContainer()->Resolve<IRewardPopupController>();
    ASSERT_TRUE(h->RunUntil([&] { return popup->IsShowInProgress(); }, 60)) << log.Dump();
    ASSERT_TRUE(h->RunUntil([&] { return popup->HasCompletedShowCycle() && !popup->IsShowInProgress(); }, 10 * 60))
        << log.Dump();
    EXPECT_FALSE(popup->IsPopupOpened());

    // The next level is bought for dollars once the confirmation is answered.
    std::int32_t cost = 0;
    ASSERT_TRUE(Pass()->TryGetBuyLevelCost(cost));
    ASSERT_GT(cost, 0);
    Economy::Add(CurrencyContainer::USD(cost));
    const std::int32_t usdBefore = Economy::Get(EItemType::USD).amount;
    h->RunFrames(2);
    ASSERT_TRUE(panel._buyLevelButton && panel._buyLevelButton->interactable());
    Tap(*h, *panel._buyLevelButton);
    testing_support::ModalPopupInput input(*h);
    ASSERT_TRUE(input.Tap(testing_support::ModalPopupInput::Which::Confirm) ||
                input.Tap(testing_support::ModalPopupInput::Which::Ok))
        << log.Dump();
    ASSERT_TRUE(h->RunUntil([] { return Pass()->CurrentLevel() == 2; }, 300)) << log.Dump();
    EXPECT_EQ(Economy::Get(EItemType::USD).amount, usdBefore - cost);
    boughtProgress = Pass()->Progress();
    h->RunFor(2);

    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    h->RunFrames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    h->RunFrames(1);
    EXPECT_EQ(hud->state, EGameUIState::Vovurido);
    h->RunFor(DromakPassScreenView::SlideSeconds + 0.2);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json pass = SavedPass();
  ASSERT_TRUE(pass.is_object()) << engine::json::Write(ReadSave("BattlePassesModel"));
  EXPECT_EQ(pass["Progress"], boughtProgress);
  EXPECT_EQ(pass["Lines"][0]["Rewards"][0]["IsClaimed"], true);
  EXPECT_EQ(pass["Lines"][1]["Rewards"][0]["IsClaimed"], false);
}

TEST_F(DromakPassScreenInGameTest, ThePremiumButtonSellsPassPlusThroughTheLocalStoreAndTheScreenTurnsPremium) {
  engine::LogCapture log;
  std::int32_t progress = 0;
  {
    auto h = Boot(start);
    DromakPassScreenView* screen = OpenByTap(*h);
    ASSERT_TRUE(screen) << log.Dump();
    ASSERT_FALSE(Pass()->HasPremiumPass());
    ASSERT_TRUE(screen->PremiumButton() && screen->PremiumButton()->gameObject().activeInHierarchy());

    // The premium button offers both passes on the selection panel; pass plus is bought in the local store.
    Tap(*h, *screen->PremiumButton());
    BattlepassPremiumSelectionSubview* selection = nullptr;
    ASSERT_TRUE(h->RunUntil(
        [&] {
          selection = engine::Object::FindObjectOfType<BattlepassPremiumSelectionSubview>(false);
          return selection && selection->_passPlusBuyButton;
        },
        300))
        << log.Dump();
    h->RunFor(selection->_animationDuration + 0.2);
    const std::int32_t before = Pass()->Progress();
    Tap(*h, *selection->_passPlusBuyButton);
    ASSERT_TRUE(h->PumpRealTime([] { return Pass()->HasPremiumPass(); }, 20)) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("confirmed local-transaction-")) << "the store hears of the grant";
    // Pass plus brings its own experience on top.
    ASSERT_TRUE(h->RunUntil([&] { return Pass()->Progress() == before + Pass()->GetPassPlusExpBonus(); }, 300))
        << log.Dump();
    progress = Pass()->Progress();
    EXPECT_FALSE(screen->PremiumButton()->gameObject().activeInHierarchy()) << "nothing is left to sell";
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json pass = SavedPass();
  ASSERT_TRUE(pass.is_object()) << engine::json::Write(ReadSave("BattlePassesModel"));
  EXPECT_EQ(pass["Progress"], progress);
  EXPECT_EQ(pass["Lines"][1]["IsUnlocked"], true);
  EXPECT_EQ(ReadSave("DromakPassSavingModel")["HasPassPlus"], true);
}

}  // namespace dromak_pass_screen_in_game_test
