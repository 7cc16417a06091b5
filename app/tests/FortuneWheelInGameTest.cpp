#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/Enum.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/camera/Screen.h"
#include "engine/fs/File.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "economy/presentation/MinigameRewardPopup.h"
#include "engine/ui/Text.h"
#include "economy/currency/Economy.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/fortunewheel/IFortuneWheelStorage.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/MiniGamesHudUiView.h"
#include "features/minigames/fortunewheel/FortuneWheelRotation.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "features/offers/IAdsController.h"
#include "ui/IHudState.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace fortune_wheel_in_game_test {

// The shipped wheel's USD_S segment.
constexpr std::int32_t kUsdSegment = 2;

template <class T>
T* Find() {
  const auto found = engine::Object::FindObjectsOfType<T>(true);
  return found.empty() ? nullptr : found.front();
}

// Some active text of the scene reads `text`.
bool ShownText(const std::string& text) {
  for (engine::ui::Text* shown : engine::Object::FindObjectsOfType<engine::ui::Text>(false))
    if (shown->gameObject().activeInHierarchy() && shown->text() == text) return true;
  return false;
}

SlotWidgetView* Widget() {
  for (SlotWidgetView* view : engine::Object::FindObjectsOfType<SlotWidgetView>(true))
    if (view->gameObject().name().find("Minigames") != std::string::npos) return view;
  return nullptr;
}

// The whole game over the shipped data, played through the screen as a player would.
class FortuneWheelInGameTest : public BootedGameRuns {
 protected:
  // Press, a drag to the right in even steps one frame apart, and release.
  static void Swipe(testing_support::Harness& h, engine::Vector2 from, float dx, int steps) {
    engine::Input::QueueMouseButton(0, true, from);
    h.RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
      engine::Input::QueueMouseMove({from.x + dx * static_cast<float>(i) / static_cast<float>(steps), from.y});
      h.RunFrames(1);
    }
    engine::Input::QueueMouseButton(0, false, {from.x + dx, from.y});
    h.RunFrames(1);
  }
  // From the HUD's mini-games widget: a tap opens the menu, one on its wheel entry opens the wheel, and a tap a
  // line goes through the first open's dialogue; the wheel once its close button shows, else null.
  static NewFortuneWheelView* OpenWheelFromMenu(testing_support::Harness& h) {
    Tap(h, ScreenPointOf(*Widget()->ObservedButton()));
    if (!h.RunUntil([] { return Find<MiniGamesHudUiView>() && Find<MiniGamesHudUiView>()->IsMenuOpen(); }, 600))
      return nullptr;
    h.RunFor(0.5);
    engine::ui::Button* wheelEntry = nullptr;
    for (const MiniGameVariant& variant : Find<MiniGamesHudUiView>()->_mingameChoiceGroup)
      if (variant.MinigameType == EMinigameType::FortuneWheel) wheelEntry = variant.OpenButton.get();
    if (!wheelEntry) return nullptr;
    Tap(h, ScreenPointOf(*wheelEntry));
    const auto inDialogue = [] { return DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue(); };
    if (!h.RunUntil(inDialogue, 600)) return nullptr;
    for (int line = 0; line < 4 && inDialogue(); ++line) {
      const int step = DialogueWindow::Current()->CurrentStep();
      DialogueWindow::Current()->Skip();
      h.RunUntil([&] { return !inDialogue() || DialogueWindow::Current()->CurrentStep() != step; }, 60);
    }
    if (inDialogue()) return nullptr;
    const auto ready = [] {
      return Find<NewFortuneWheelView>() && Find<NewFortuneWheelView>()->CloseButton &&
             Find<NewFortuneWheelView>()->CloseButton->gameObject().activeInHierarchy();
    };
    return h.RunUntil(ready, 600) ? Find<NewFortuneWheelView>() : nullptr;
  }
};

// The first entry's ticket plays the wheel from the mini-games menu: it flies in over the board, a weak
// swipe snaps back, a strong one spins it onto its drawn segment, the ticket is spent, the prize granted
// and the weights saved; the prize shows in the result popup, whose big close goes back to the board.
TEST_F(FortuneWheelInGameTest, TheMenuOpensTheWheelAndASwipeSpinsItOntoAPrize) {
  engine::LogCapture log;
  auto h = Boot(start);
  // No rewarded ad, so a prize is not offered for one and the result shows at once.
  RewardedAdsOff adsOff;
  auto tickets = ServiceLocator::Instance()->Get<IMinigameTicketsController>();
  ASSERT_TRUE(h->RunUntil([] { return Widget() && Widget()->gameObject().activeInHierarchy(); }, 600)) << log.Dump();
  h->RunFor(1);
  ASSERT_EQ(tickets->GetTickets(), 1);
  // Only the USD segment has weight, so the draw is known.
  IFortuneWheelStorage::Weights weights;
  for (std::int32_t i = 0; i < 12; ++i) weights[i] = i == kUsdSegment ? 100.0f : 0.0f;
  ServiceLocator::Instance()->Get<IFortuneWheelStorage>()->SetSpinResult(-1, start, weights);
  const std::int32_t usdBefore = Economy::Get(EItemType::USD).amount;
  std::vector<MinigameEndedEventData> ended;
  auto endedSubscription = ServiceLocator::Instance()->Get<IMinigameHubController>()->Ended().Subscribe(
      [&](const MinigameEndedEventData& record) { ended.push_back(record); });

  NewFortuneWheelView* view = OpenWheelFromMenu(*h);
  ASSERT_TRUE(view) << log.Dump();
  FortuneWheelRotation* wheel = view->RotationView();
  ASSERT_TRUE(Game::inst && Game::inst->gameObject().activeInHierarchy()) << "the board stays behind the wheel";
  EXPECT_EQ(wheel->State(), EFortuneWheelState::Waiting);
  const engine::Vector2 middle = ScreenPointOf(*wheel);

  // A tap is no swipe: the wheel stays and the hint is there.
  Tap(*h, middle);
  h->RunFor(0.2);
  EXPECT_EQ(wheel->State(), EFortuneWheelState::Waiting);
  EXPECT_TRUE(view->_tooltip->activeSelf());

  // No rewarded ad to watch, so the result offers no ticket for one.
  const auto ads = ServiceLocator::Instance()->Get<IAdsController>();
  ASSERT_TRUE(ads);
  ads->SetAdsDisabled(true);
  struct AdsAllowedAgain {
    std::shared_ptr<IAdsController> ads;
    ~AdsAllowedAgain() { ads->SetAdsDisabled(false); }
  } allowedAgain{ads};

  Swipe(*h, middle, 240, 4);
  EXPECT_EQ(wheel->State(), EFortuneWheelState::Stopped);
  EXPECT_FALSE(view->_tooltip->activeSelf());
  EXPECT_FALSE(view->CloseButton->gameObject().activeSelf());
  ASSERT_TRUE(wheel->CurrentSpin());
  const std::int32_t segment = wheel->CurrentSpin()->segment;
  EXPECT_EQ(segment, kUsdSegment);
  // The spin runs its five seconds at most, then the wheel goes.
  ASSERT_TRUE(h->RunUntil([&] { return !view->gameObject().activeSelf(); }, 60 * 8));
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(tickets->GetTickets(), 0);
  const float width = 360.0f / 12;
  float off = wheel->Angle() - width * static_cast<float>(segment);
  off = std::fmod(off + 720.0f, 360.0f);
  EXPECT_TRUE(off <= 0.47f * width || off >= 360 - 0.23f * width) << wheel->Angle() << " for " << segment;

  // The banner, then the prize in the result popup; out of tickets and without an ad there is only the big
  // close, which takes the player back to the board.
  ASSERT_EQ(ended.size(), 1u);
  ASSERT_TRUE(ended.front().Reward());
  EXPECT_EQ(ended.front().Reward()->Id, "USD_S");
  const std::int32_t won = Economy::Get(EItemType::USD).amount - usdBefore;
  EXPECT_GE(won, 5);
  EXPECT_LE(won, 10);
  ASSERT_TRUE(h->RunUntil([] { return ShownText("Prize!"); }, 60 * 5)) << log.Dump();
  MinigameRewardPopup* popup = Find<MinigameRewardPopup>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(h->RunUntil([&] { return popup->BigCloseButton->gameObject().activeInHierarchy(); }, 60 * 3));
  EXPECT_FALSE(popup->AgainButton->gameObject().activeSelf());
  EXPECT_EQ(popup->BigCloseButton->_text->text(), "CLOSE");
  Tap(*h, ScreenPointOf(*popup->BigCloseButton));
  ASSERT_TRUE(h->RunUntil([&] { return !popup->gameObject().activeSelf(); }, 60 * 3));
  EXPECT_FALSE(ServiceLocator::Instance()->Get<IMinigameHubController>()->CurrentMinigame());

  h->RunFor(3);
  Quit(*h);
  const engine::Json save = ReadSave("FortuneWheelStorageModel");
  EXPECT_EQ(save["LastResultSegment"], kUsdSegment) << engine::json::Write(save);
  // The winner is back at its base weight, the others grew by their increments.
  EXPECT_EQ(save["CurrentWeightsBySegment"][std::to_string(kUsdSegment)], 14) << engine::json::Write(save);
  EXPECT_EQ(save["CurrentWeightsBySegment"]["0"], 0.5) << engine::json::Write(save);
  EXPECT_EQ(save["CurrentWeightsBySegment"].size(), 12u) << engine::json::Write(save);
  EXPECT_EQ(save["Version"], "1.41.0");
}

// In the window, the mouse's swipe comes as the window's events: the press, the drag and the release may all
// arrive before one frame (a quick flick, a scripted drag), and the wheel still spins for it.
TEST_F(FortuneWheelInGameTest, AMouseSwipeInTheWindowSpinsTheWheel) {
  engine::LogCapture log;
  auto h = Boot(start);
  RewardedAdsOff adsOff;
  ASSERT_TRUE(h->RunUntil([] { return Widget() && Widget()->gameObject().activeInHierarchy(); }, 600)) << log.Dump();
  h->RunFor(1);
  NewFortuneWheelView* view = OpenWheelFromMenu(*h);
  ASSERT_TRUE(view) << log.Dump();
  FortuneWheelRotation* wheel = view->RotationView();
  ASSERT_EQ(wheel->State(), EFortuneWheelState::Waiting);

  // The game plays in an SDL window on the offscreen driver from here on, at the screen's size.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::SdlBackend::Options options;
  options.width = engine::Screen::width();
  options.height = engine::Screen::height();
  std::string error;
  const std::shared_ptr<engine::SdlBackend> window = engine::SdlBackend::Create(h->player(), options, &error);
  if (!window) {
    unsetenv("SDL_VIDEODRIVER");
    GTEST_SKIP() << "no offscreen window: " << error;
  }
  h->player().SetBackend(window);
  h->RunFrames(3);

  // A swipe to the right across the wheel's lower half, pushed whole before the next frame as a mouse
  // driver delivers a quick drag: the window's rows count down from its top.
  const engine::Vector2 middle = ScreenPointOf(*wheel);
  const int y = options.height - static_cast<int>(middle.y) + 120;
  const int x0 = static_cast<int>(middle.x) - 150;
  const auto push = [](std::uint32_t type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      event.motion.state = SDL_BUTTON_LMASK;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = x;
      event.button.y = y;
    }
    SDL_PushEvent(&event);
  };
  push(SDL_MOUSEMOTION, x0, y);
  push(SDL_MOUSEBUTTONDOWN, x0, y);
  for (int step = 1; step <= 3; ++step) push(SDL_MOUSEMOTION, x0 + 100 * step, y);
  push(SDL_MOUSEBUTTONUP, x0 + 300, y);
  h->RunFrames(4);
  EXPECT_TRUE(wheel->SpinInProgress()) << "the wheel is " << engine::Enum::ToString(wheel->State()) << "\n"
                                       << log.Dump();
  ASSERT_TRUE(h->RunUntil([] { return !Find<NewFortuneWheelView>()->gameObject().activeSelf(); }, 60 * 8));

  h->player().SetBackend(nullptr);
  unsetenv("SDL_VIDEODRIVER");
  Quit(*h);
}

}  // namespace fortune_wheel_in_game_test
