#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tests/BoardWalkSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Chance.h"
#include "board/dialogue/DialogueWindow.h"
#include "board/events/GameEventScreen.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/MinigameRewardPopup.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/minigames/thimbles/ThimbleGameView3D.h"
#include "features/minigames/thimbles/ThimbleNoBidView3D.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"
#include "engine/ui/Text.h"
#include "features/minigames/IMiniGameChancesTooltipController.h"
#include "features/offers/IAdsController.h"
#include "features/tutorial/tooltips/TooltipView.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace thimbles_in_game_test {

using namespace Thimbles_MiniGame;

template <class T>
T* Find() {
  const auto found = engine::Object::FindObjectsOfType<T>(true);
  return found.empty() ? nullptr : found.front();
}

// Both tables are made from the one template, each carrying both views: the one shown is the game's.
template <class T>
T* FindShown() {
  for (T* view : engine::Object::FindObjectsOfType<T>(true))
    if (view->gameObject().activeInHierarchy()) return view;
  return nullptr;
}

bool InDialogue() { return DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue(); }

// The whole game over the shipped data: the thimbles games reached from a board tile and from the console,
// played by taps on their screens and clicks on the table's cups, as a player would.
class ThimblesInGameTest : public BootedGameRuns {
 protected:
  static void Execute(const std::string& line) {
    ASSERT_TRUE(ServiceLocator::Instance()->Get<engine::console::DebugConsole>()->Execute(line).ok) << line;
  }

  // A press and release of the mouse on a cup of the table, at its place on the table camera's screen.
  static void ClickCup(testing_support::Harness& h, ThimblesSceneView& view, std::int32_t cup) {
    const engine::Vector3 at = view._camera->WorldToScreenPoint(view._thimbleViews[static_cast<std::size_t>(cup)]->transform().position());
    engine::Input::QueueMouseButton(0, true, {at.x, at.y});
    h.RunFrames(1);
    engine::Input::QueueMouseButton(0, false, {at.x, at.y});
    h.RunFrames(2);
  }

  // The choose-a-cup text is up: the shuffle has ended and the cups wait for a click.
  static bool WaitsForACup() {
    ThimblesMainUiView* overlay = Find<ThimblesMainUiView>();
    return overlay && overlay->_textCanvasGroup->alpha >= 1 && overlay->_textCanvasGroup->interactable;
  }

  // The result popup once its buttons are up: "play again" while tickets are left, else the big close.
  static MinigameRewardPopup* ResultShown(testing_support::Harness& h) {
    MinigameRewardPopup* popup = nullptr;
    const bool shown = h.RunUntil(
        [&] {
          popup = Find<MinigameRewardPopup>();
          return popup && (popup->BigCloseButton->gameObject().activeInHierarchy() ||
                           popup->AgainButton->gameObject().activeInHierarchy());
        },
        60 * 20);
    EXPECT_TRUE(shown) << (popup ? "the popup shows no button" : "no popup");
    return shown ? popup : nullptr;
  }

  // Shuts the result popup with the close it shows, back to the board.
  static void CloseResult(testing_support::Harness& h) {
    MinigameRewardPopup* popup = ResultShown(h);
    ASSERT_TRUE(popup);
    if (popup->BigCloseButton->gameObject().activeInHierarchy())
      Tap(h, *popup->BigCloseButton);
    else
      Tap(h, *popup->CloseButton);
    ASSERT_TRUE(h.RunUntil([&] { return !popup->gameObject().activeSelf(); }, 60 * 3));
  }

  // No rewarded ad to watch, so the result offers no ticket for one.
  struct NoAds {
    NoAds() : ads(ServiceLocator::Instance()->Get<IAdsController>()) {
      if (ads) ads->SetAdsDisabled(true);
    }
    ~NoAds() {
      if (ads) ads->SetAdsDisabled(false);
    }
    std::shared_ptr<IAdsController> ads;
  };
};

// A thimbles tile of the board opens the bid table: the intro dialogue plays once, the player takes the
// roubles card and the small stake (5 %), follows the shuffle and clicks the cup with the ball; the payout
// shows in the counter and the hub pays the stake once more. The second run skips the dialogue, and a miss
// takes as much as a hit would have paid.
TEST_F(ThimblesInGameTest, ABoardTileOpensTheBidTableAndAHitPaysTheStakeAgain) {
  engine::LogCapture log;
  std::int32_t rubAfterHit = 0;
  {
    auto h = Boot(start);
    NoAds noAds;
    Economy::Add(CurrencyContainer::Currency(Currency(EItemType::RUB, 2000 - Economy::Get(EItemType::RUB).amount)));
    ASSERT_EQ(Economy::Get(EItemType::RUB).amount, 2000);
    std::vector<MinigameEndedEventData> ended;
    auto subscription = ServiceLocator::Instance()->Get<IMinigameHubController>()->Ended().Subscribe(
        [&](const MinigameEndedEventData& record) { ended.push_back(record); });

    MapTile_Chance* tile = board_walk_steps::FirstChanceTile();
    ASSERT_TRUE(tile);
    tile->ChangeToMinigame(EMinigameType::ThimblesBid);
    ASSERT_TRUE(board_walk_steps::WalkTo(*h, tile->tileID)) << log.Dump();
    ASSERT_TRUE(h->RunUntil(InDialogue, 60 * 10)) << log.Dump();
    TapThroughDialogues(*h);

    ThimbleBidGameChoiseView* choice = nullptr;
    ASSERT_TRUE(h->RunUntil(
        [&] {
          choice = Find<ThimbleBidGameChoiseView>();
          return choice && choice->rootIsActive() && choice->BidTypeRoot()->Group()->interactable &&
                 !choice->BidTypeRoot()->_availableBids.empty();
        },
        60 * 10))
        << log.Dump();
    h->RunFor(0.4);
    BidTypeSlider& slider = *choice->BidTypeRoot();
    ASSERT_EQ(slider._availableBids.front()->BidType, Enums::EBidType::RUB);
    Tap(*h, *slider._availableBids.front()->Button);

    ASSERT_TRUE(h->RunUntil([&] { return choice->_bidSizeRoot->gameObject().activeInHierarchy() && choice->_bidSizeRoot->interactable; },
                            60 * 3));
    h->RunFor(0.4);
    // 5 %, 10 % and 20 % of 2,000.
    EXPECT_EQ(choice->_bidSizeButtons[0].Text->text(), "100");
    EXPECT_EQ(choice->_bidSizeButtons[1].Text->text(), "200");
    EXPECT_EQ(choice->_bidSizeButtons[2].Text->text(), "400");
    Tap(*h, *choice->_bidSizeButtons[0].Button);

    ASSERT_TRUE(h->RunUntil(WaitsForACup, 60 * 20)) << log.Dump();
    ThimbleGameView3D* table = FindShown<ThimbleGameView3D>();
    ASSERT_TRUE(table && table->gameObject().activeInHierarchy());
    EXPECT_EQ(table->_ballUnderThimble, table->_winningThimble);
    EXPECT_FLOAT_EQ(table->_camera->orthographicSize, 3.1f);
    EXPECT_TRUE(ended.empty());
    ClickCup(*h, *table, table->_winningThimble);
    ASSERT_TRUE(h->RunUntil([&] { return !ended.empty(); }, 60 * 10)) << log.Dump();
    ASSERT_TRUE(ended.front().Reward());
    EXPECT_EQ(ended.front().EndOption(), EMinigameEndOption::Win);
    EXPECT_EQ(ended.front().Reward()->ItemType, EItemType::RUB);
    EXPECT_EQ(ended.front().Reward()->CountMax, 100);
    EXPECT_EQ(ended.front().details().MinigameType, "ThimblesBid");
    EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 2100);
    EXPECT_EQ(choice->CounterOf(Enums::EBidType::RUB)->_count->text(), "200") << "the payout, stake included";

    // A ticket is left: "play again" sets the table anew, with no dialogue; the exit leaves unplayed.
    MinigameRewardPopup* popup = ResultShown(*h);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->AgainButton->gameObject().activeInHierarchy());
    const std::int32_t ticketsLeft = Economy::Get(EItemType::MinigameHubTickets).amount;
    Tap(*h, *popup->AgainButton);
    ASSERT_TRUE(h->RunUntil([&] { return choice->rootIsActive() && choice->BidTypeRoot()->Group()->interactable; }, 60 * 10))
        << log.Dump();
    EXPECT_FALSE(InDialogue());
    ThimblesMainUiView* overlay = Find<ThimblesMainUiView>();
    ASSERT_TRUE(h->RunUntil([&] { return overlay->_exitButtonCanvasGroup->interactable; }, 60 * 3));
    Tap(*h, *overlay->_exitButton);
    ASSERT_TRUE(h->RunUntil([&] { return !ServiceLocator::Instance()->Get<IMinigameHubController>()->CurrentMinigame(); }, 60 * 5));
    EXPECT_FALSE(choice->rootIsActive());
    EXPECT_FALSE(table->gameObject().activeSelf());
    EXPECT_EQ(Economy::Get(EItemType::MinigameHubTickets).amount, ticketsLeft) << "an attempt left unplayed spends none";
    EXPECT_EQ(ended.size(), 1u);
    rubAfterHit = Economy::Get(EItemType::RUB).amount;
    h->RunFor(2);
    Quit(*h);
  }
  EXPECT_EQ(ReadSave("ThimblesGameStorageModel")["HasThimblesOpened"], true);
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::RUB), rubAfterHit);

  auto h = Boot(start.AddHours(1));
  NoAds noAds;
  std::vector<MinigameEndedEventData> ended;
  auto subscription = ServiceLocator::Instance()->Get<IMinigameHubController>()->Ended().Subscribe(
      [&](const MinigameEndedEventData& record) { ended.push_back(record); });
  Execute("minigame_open ThimblesBid");
  ThimbleBidGameChoiseView* choice = nullptr;
  bool dialogue = false;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        dialogue = dialogue || InDialogue();
        choice = Find<ThimbleBidGameChoiseView>();
        return choice && choice->rootIsActive() && choice->BidTypeRoot()->Group()->interactable;
      },
      60 * 10))
      << log.Dump();
  EXPECT_FALSE(dialogue) << "the intro plays once";
  h->RunFor(0.4);
  // The chances button shows the bid game's fixed odds in the thimbles' chances tooltip.
  ASSERT_TRUE(choice->ChancesButton() && choice->ChancesButton()->gameObject().activeInHierarchy());
  // The first press shows the tooltip: its spot is the open screen's button, with no error line.
  const std::size_t errors = log.Count(engine::LogType::Error);
  Tap(*h, *choice->ChancesButton());
  h->RunFrames(3);
  EXPECT_EQ(log.Count(engine::LogType::Error), errors) << log.Dump();
  TooltipView* bubble = nullptr;
  ASSERT_TRUE(ServiceLocator::Instance()->Get<IViewProvider>()->TryGet(bubble) && bubble->gameObject().activeSelf())
      << log.Dump();
  EXPECT_EQ(bubble->_text->text(), "Chance to win: 33%\nChance to lose: 67%");
  ServiceLocator::Instance()->Get<IMiniGameChancesTooltipController>()->Hide();
  ASSERT_TRUE(h->RunUntil([&] { return !bubble->gameObject().activeSelf(); }, 120));
  Tap(*h, *choice->BidTypeRoot()->_availableBids.front()->Button);
  ASSERT_TRUE(h->RunUntil([&] { return choice->_bidSizeRoot->interactable; }, 60 * 3));
  h->RunFor(0.4);
  // The large stake: 20 % of the balance at three times, so a miss takes twice the stake.
  Tap(*h, *choice->_bidSizeButtons[2].Button);
  ASSERT_TRUE(h->RunUntil(WaitsForACup, 60 * 30)) << log.Dump();
  ThimbleGameView3D* table = FindShown<ThimbleGameView3D>();
  const std::int32_t stake = static_cast<std::int32_t>(0.2f * static_cast<float>(rubAfterHit));
  ClickCup(*h, *table, (table->_winningThimble + 1) % 3);
  ASSERT_TRUE(h->RunUntil([&] { return !ended.empty(); }, 60 * 10)) << log.Dump();
  EXPECT_EQ(ended.front().EndOption(), EMinigameEndOption::Lose);
  EXPECT_EQ(ended.front().Reward()->CountMax, -2 * stake);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, rubAfterHit - 2 * stake);
  CloseResult(*h);
  Quit(*h);
}

// "minigame_open ThimblesNoBid" lays three prizes of the table under the cups, shuffles them and the clicked
// cup's prize is granted; the intro dialogue plays the first time.
TEST_F(ThimblesInGameTest, TheFreeTableGrantsThePrizeUnderTheClickedCup) {
  engine::LogCapture log;
  auto h = Boot(start);
  NoAds noAds;
  std::vector<MinigameEndedEventData> ended;
  auto subscription = ServiceLocator::Instance()->Get<IMinigameHubController>()->Ended().Subscribe(
      [&](const MinigameEndedEventData& record) { ended.push_back(record); });
  const std::int32_t rub = Economy::Get(EItemType::RUB).amount;
  const std::int32_t usd = Economy::Get(EItemType::USD).amount;
  const std::int32_t seeds = Economy::Get(EItemType::Seeds).amount;
  Execute("minigame_open ThimblesNoBid");
  ASSERT_TRUE(h->RunUntil(InDialogue, 60 * 10)) << log.Dump();
  TapThroughDialogues(*h);
  ASSERT_TRUE(h->RunUntil(WaitsForACup, 60 * 20)) << log.Dump();
  ThimbleNoBidView3D* table = FindShown<ThimbleNoBidView3D>();
  ASSERT_TRUE(table && table->gameObject().activeInHierarchy());
  ASSERT_EQ(table->_noBidPositions.size(), 3u);
  ClickCup(*h, *table, 1);
  ASSERT_TRUE(h->RunUntil([&] { return !ended.empty(); }, 60 * 10)) << log.Dump();
  ASSERT_TRUE(ended.front().Reward());
  EXPECT_EQ(ended.front().EndOption(), EMinigameEndOption::AlwaysWin);
  const std::vector<std::string> prizes = {"RUB_M", "USD_S", "Seeds_M"};
  EXPECT_EQ(ended.front().Reward()->Id, prizes[static_cast<std::size_t>(table->_noBidPositions[1])]);
  EXPECT_EQ(engine::Animator::StringToHash(fmt::format("win_2_{0}", table->_noBidPositions[1])),
            table->_animator->GetCurrentAnimatorStateInfo(0).shortNameHash);
  const bool paid = Economy::Get(EItemType::RUB).amount > rub || Economy::Get(EItemType::USD).amount > usd ||
                    Economy::Get(EItemType::Seeds).amount > seeds;
  EXPECT_TRUE(paid) << "the prize is granted";
  CloseResult(*h);
  Quit(*h);
}

}  // namespace thimbles_in_game_test
