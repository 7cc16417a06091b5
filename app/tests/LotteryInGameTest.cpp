#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BoardWalkSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Chance.h"
#include "board/events/GameEventScreen.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/MinigameRewardPopup.h"
#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "features/minigames/IMiniGameChancesTooltipController.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/lottery/ErasableLayerView.h"
#include "features/minigames/lottery/ILotteryStorage.h"
#include "features/minigames/lottery/LotteryLocationView.h"
#include "features/minigames/lottery/LotteryUIView.h"
#include "features/minigames/lottery/LotteryWheelView.h"
#include "features/minigames/lottery/TicketViews.h"
#include "features/minigames/lottery/WheelRotationView.h"
#include "features/offers/IAdsController.h"
#include "features/tutorial/tooltips/TooltipView.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace lottery_in_game_test {

template <class T>
T* Find() {
  const auto found = engine::Object::FindObjectsOfType<T>(true);
  return found.empty() ? nullptr : found.front();
}

// The tooltip bubble, once loaded.
TooltipView* Bubble() {
  TooltipView* view = nullptr;
  const auto views = ServiceLocator::Instance()->Get<IViewProvider>();
  return views && views->TryGet(view) ? view : nullptr;
}

SlotWidgetView* Widget() {
  for (SlotWidgetView* view : engine::Object::FindObjectsOfType<SlotWidgetView>(true))
    if (view->gameObject().name().find("Minigames") != std::string::npos) return view;
  return nullptr;
}

// Every row at 0 but one, so the pull's draw is known.
ILotteryStorage::Weights OnlyRow(std::int32_t id) {
  ILotteryStorage::Weights weights;
  for (std::int32_t row = 1; row <= 12; ++row) weights[row] = row == id ? 100.0f : 0.0f;
  return weights;
}

// The whole game over the shipped data, the lottery played with the mouse as a player would.
class LotteryInGameTest : public BootedGameRuns {
 protected:
  static engine::Vector2 OnScreen(engine::Vector3 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // A press, a move through `path` one point a frame, and the release at its end.
  static void Stroke(testing_support::Harness& h, const std::vector<engine::Vector2>& path) {
    engine::Input::QueueMouseButton(0, true, path.front());
    h.RunFrames(1);
    for (const engine::Vector2& point : path) {
      engine::Input::QueueMouseMove(point);
      h.RunFrames(1);
    }
    engine::Input::QueueMouseButton(0, false, path.back());
    h.RunFrames(1);
  }

  static std::vector<engine::Vector2> Line(engine::Vector2 from, engine::Vector2 to, int steps) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    return points;
  }

  // Waits for the wheel to rest on a ticket and drags that ticket up until the wheel takes it.
  static void PullTheFrontTicket(testing_support::Harness& h, LotteryWheelView& wheel) {
    ASSERT_TRUE(h.RunUntil([&] { return !wheel._wheelRotationView->IsWheelMoving() && wheel.FocusedTicket(); }, 600));
    h.RunFrames(2);
    const engine::Vector2 at = OnScreen(wheel.FocusedTicket()->transform().position());
    Stroke(h, Line(at, {at.x, at.y + 200}, 12));
  }

  // Zig-zags over the middle of the cover until more than half of its counting area is uncovered, then lifts.
  static void Scratch(testing_support::Harness& h, const ErasableLayerView& layer) {
    const engine::Vector3 centre = layer.transform().position();
    std::vector<engine::Vector2> path;
    for (int row = 0; row < 7; ++row) {
      const float z = centre.z + 0.65f - 0.22f * static_cast<float>(row);
      const float from = row % 2 == 0 ? -0.6f : 0.6f;
      for (const engine::Vector2& point : Line(OnScreen({centre.x + from, 0, z}), OnScreen({centre.x - from, 0, z}), 12))
        path.push_back(point);
    }
    Stroke(h, path);
  }
};

// The board's lottery tile opens the lottery for free: the wheel turns under a swipe and snaps to a ticket,
// the ticket pulled up goes to the scratching spot, the pull draws and settles the game, and scratching
// past half reveals the prize, which the result popup shows. Its play-again plays a loss the same way, with
// the lose text under the cover; each game spends one ticket, and the pulls leave their weights in the save.
TEST_F(LotteryInGameTest, TheLotteryTilePlaysAWinAndPlayAgainALossEachForOneTicket) {
  engine::LogCapture log;
  auto h = Boot(start);
  // No rewarded ad, so a prize is not offered for one and the result shows at once.
  RewardedAdsOff adsOff;
  ASSERT_TRUE(h->RunUntil([] { return Widget() && Widget()->gameObject().activeInHierarchy(); }, 600)) << log.Dump();
  h->RunFor(1);
  const auto tickets = ServiceLocator::Instance()->Get<IMinigameTicketsController>();
  const auto hub = ServiceLocator::Instance()->Get<IMinigameHubController>();
  const auto storage = ServiceLocator::Instance()->Get<ILotteryStorage>();
  ASSERT_TRUE(tickets && hub && storage);
  ASSERT_EQ(tickets->GetTickets(), 1);
  const auto ads = ServiceLocator::Instance()->Get<IAdsController>();
  ads->SetAdsDisabled(true);
  struct AdsAllowedAgain {
    std::shared_ptr<IAdsController> ads;
    ~AdsAllowedAgain() { ads->SetAdsDisabled(false); }
  } allowedAgain{ads};
  std::vector<MinigameEndedEventData> ended;
  auto endedSubscription = hub->Ended().Subscribe([&](const MinigameEndedEventData& record) { ended.push_back(record); });

  // Only the RUB_S row can come up.
  storage->SetRollResult(-1, start, OnlyRow(2));
  const std::int64_t rubBefore = Economy::Get(EItemType::RUB).amount;
  MapTile_Chance* tile = board_walk_steps::FirstChanceTile();
  ASSERT_TRUE(tile);
  tile->ChangeToMinigame(EMinigameType::Lottery);
  ASSERT_TRUE(board_walk_steps::WalkTo(*h, tile->tileID)) << log.Dump();

  ASSERT_TRUE(h->RunUntil([] { return Find<LotteryWheelView>() && Find<LotteryWheelView>()->gameObject().activeInHierarchy(); },
                          600))
      << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Lottery not found")) << log.Dump();
  h->RunFor(1.2);
  LotteryWheelView& wheel = *Find<LotteryWheelView>();
  LotteryLocationView& location = *Find<LotteryLocationView>();
  ASSERT_EQ(engine::Camera::main(), location._camera.get()) << "the lottery's camera shows its location";
  EXPECT_EQ(hub->CurrentMinigame(), EMinigameType::Lottery);
  EXPECT_EQ(tickets->GetTickets(), 2) << "the tile's game comes with its ticket";
  LotteryUIView& overlay = *Find<LotteryUIView>();
  EXPECT_TRUE(overlay.gameObject().activeInHierarchy());
  // The shipped rows' first losing row weighs 40 of 168.
  EXPECT_EQ(overlay.GetChancesData(), (std::pair<std::string, std::string>{"76%", "24%"}));
  // The chances button shows those odds in the lottery's chances tooltip.
  ASSERT_TRUE(overlay.ChancesButton() && overlay.ChancesButton()->gameObject().activeInHierarchy());
  // The first press shows the tooltip: its spot is the open screen's button, with no error line.
  const std::size_t errors = log.Count(engine::LogType::Error);
  Tap(*h, *overlay.ChancesButton());
  h->RunFrames(3);
  EXPECT_EQ(log.Count(engine::LogType::Error), errors) << log.Dump();
  TooltipView* bubble = Bubble();
  ASSERT_TRUE(bubble && bubble->gameObject().activeSelf()) << log.Dump();
  EXPECT_EQ(bubble->_text->text(), "Chance to win: 76%\nChance to lose: 24%");
  ServiceLocator::Instance()->Get<IMiniGameChancesTooltipController>()->Hide();
  ASSERT_TRUE(h->RunUntil([&] { return !bubble->gameObject().activeSelf(); }, 120));

  // A swipe turns the wheel; it coasts and snaps onto a ticket, which stands lit in front.
  const engine::Vector2 middle = OnScreen(wheel.transform().position());
  Stroke(*h, Line({middle.x - 150, middle.y}, {middle.x + 150, middle.y}, 10));
  // It coasts for several seconds before it snaps.
  ASSERT_TRUE(h->RunUntil([&] { return wheel._wheelRotationView->Focused(); }, 60 * 25));
  EXPECT_NE(wheel._wheelRotationView->transform().localEulerAngles().y, 0.0f);
  EXPECT_NE(wheel.FocusedTicketNumber(), 0) << "the swipe brought another ticket to the front";

  PullTheFrontTicket(*h, wheel);
  EXPECT_TRUE(wheel.SelectionConfirming());
  EXPECT_FALSE(overlay.gameObject().activeSelf()) << "the pull hides the overlay";
  ErasableTicketView* ticket = Find<ErasableTicketView>();
  ASSERT_TRUE(ticket);
  ASSERT_TRUE(h->RunUntil([&] { return ticket->gameObject().activeInHierarchy(); }, 600)) << log.Dump();
  EXPECT_EQ(tickets->GetTickets(), 1) << "settled at the pull";
  EXPECT_EQ(storage->LastResultTicketId(), 2);
  EXPECT_TRUE(ended.empty());
  h->RunFor(0.6);
  Scratch(*h, *ticket->_scratchLayer);
  EXPECT_GE(ticket->_scratchLayer->ErasedPercent, 50) << log.Dump();
  ASSERT_TRUE(h->RunUntil([&] { return !ended.empty(); }, 600)) << log.Dump();
  EXPECT_EQ(ended.front().EndOption(), EMinigameEndOption::Win);
  ASSERT_TRUE(ended.front().Reward());
  EXPECT_EQ(ended.front().Reward()->Id, "RUB_S");
  EXPECT_GT(Economy::Get(EItemType::RUB).amount, rubBefore);

  // The result popup offers the next game for the remaining ticket.
  ASSERT_TRUE(h->RunUntil([] { return Find<MinigameRewardPopup>() && Find<MinigameRewardPopup>()->AgainButton &&
                                      Find<MinigameRewardPopup>()->AgainButton->gameObject().activeInHierarchy(); },
                          60 * 8))
      << log.Dump();
  storage->SetRollResult(-1, start, OnlyRow(1));
  Tap(*h, *Find<MinigameRewardPopup>()->AgainButton);
  ASSERT_TRUE(h->RunUntil([&] { return wheel.gameObject().activeInHierarchy() && !wheel.SelectionConfirming(); }, 600))
      << log.Dump();
  h->RunFor(1.2);
  PullTheFrontTicket(*h, wheel);
  ASSERT_TRUE(h->RunUntil([&] { return ticket->gameObject().activeInHierarchy(); }, 600)) << log.Dump();
  EXPECT_EQ(tickets->GetTickets(), 0) << "a loss spends its ticket too";
  EXPECT_TRUE(ticket->_uncountableReward->gameObject().activeSelf());
  EXPECT_FALSE(ticket->_uncountableReward->_text->text.empty()) << "the lose text is under the cover";
  h->RunFor(0.6);
  Scratch(*h, *ticket->_scratchLayer);
  ASSERT_TRUE(h->RunUntil([&] { return ended.size() == 2; }, 600)) << log.Dump();
  EXPECT_EQ(ended.back().EndOption(), EMinigameEndOption::Lose);
  EXPECT_FALSE(ended.back().Reward());
  ASSERT_TRUE(h->RunUntil([] { return Find<MinigameRewardPopup>() && Find<MinigameRewardPopup>()->BigCloseButton &&
                                      Find<MinigameRewardPopup>()->BigCloseButton->gameObject().activeInHierarchy(); },
                          60 * 8))
      << log.Dump();
  Tap(*h, *Find<MinigameRewardPopup>()->BigCloseButton);
  ASSERT_TRUE(h->RunUntil([&] { return !hub->CurrentMinigame(); }, 60 * 5)) << log.Dump();
  EXPECT_FALSE(location.gameObject().activeSelf());

  h->RunFor(3);
  Quit(*h);
  const engine::Json save = ReadSave("LotteryStorageModel");
  EXPECT_EQ(save["Version"], "1.41.0");
  EXPECT_EQ(save["LastResultTicketId"], 1) << engine::json::Write(save);
  // The drawn losing row is back at its base weight; the others grew by their increments from 0.
  EXPECT_EQ(save["CurrentWeightsByTicketId"]["1"], 40) << engine::json::Write(save);
  EXPECT_EQ(save["CurrentWeightsByTicketId"]["2"], 1) << engine::json::Write(save);
  EXPECT_EQ(save["CurrentWeightsByTicketId"]["12"], 5) << engine::json::Write(save);
  EXPECT_EQ(save["CurrentWeightsByTicketId"].size(), 12u);
  EXPECT_EQ(engine::json::Write(save["LastRollUtc"]).find("0001-01-01"), std::string::npos) << engine::json::Write(save);
  const engine::Json economy = ReadSave("EconomyModel");
  EXPECT_EQ(economy["Currencies"]["dict"]["MinigameHubTickets"]["amount"], 0) << engine::json::Write(economy);
}

}  // namespace lottery_in_game_test
