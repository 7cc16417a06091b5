#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IHeroStorage.h"
#include "board/MapTile.h"
#include "board/dialogue/DialogueWindow.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/input/Input.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/characterselection/CharacterScreen.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/ICharacterScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "ui/tutorial/TutorialButtonFocusController.h"
#include "ui/tutorial/mask/InvertedMaskBlocks.h"
#include "ui/tutorial/mask/InvertedMaskRectView.h"
#include "ui/tutorial/mask/InvertedMaskView.h"

namespace new_player_first_tutorials_in_game_test {

using testing_support::ModalPopupInput;

// A new player's first launch at 540x960, played only by taps at screen points: the hero carousel, the
// consent popup, the dialogues and every spot the tutorial lights.
class NewPlayerFirstTutorialsInGameTest : public BootedGameRuns {
 protected:
  NewPlayerFirstTutorialsInGameTest() { startFromTutorialFixture = false; }
  void SetUp() override { engine::Screen::SetSize(540, 960); }
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

  static CharacterSelection::CharacterScreen* HeroCarousel() {
    CharacterSelection::CharacterScreen* screen = nullptr;
    const auto views = Service<IViewProvider>();
    if (views) views->TryGet(screen);
    return screen;
  }
  static InvertedMaskView* Cover() {
    auto* focus = dynamic_cast<TutorialButtonFocusController*>(Service<ITutorialInputAreaController>().get());
    return focus ? focus->MaskView() : nullptr;
  }
  // Whether the tutorial's cover darkens the screen now: its blocks' shade or its highlight's overlay.
  static bool CoverDark() {
    InvertedMaskView* cover = Cover();
    if (!cover || !cover->gameObject().activeInHierarchy()) return false;
    const auto drawn = [](const engine::Component* part, float alpha) {
      return part && part->gameObject().activeInHierarchy() && alpha > 0;
    };
    const InvertedMaskBlocks* blocks = cover->_blocks.get();
    const bool blocksDark = blocks && drawn(blocks, blocks->_shade ? blocks->_shade->alpha : 1.0f);
    const InvertedMaskRectView* highlight = cover->_rectView.get();
    const bool highlightDark = highlight && highlight->_canvasGroup && highlight->_overlayImage &&
                               drawn(highlight->_overlayImage.get(), highlight->_canvasGroup->alpha);
    return blocksDark || highlightDark;
  }
  // The screen point at the middle of the spot the tutorial waits on, once its hole is open.
  static std::optional<engine::Vector2> LitSpot() {
    const std::string& awaited = TutorialButtonFocusController::AwaitedPlace();
    if (awaited.empty()) return std::nullopt;
    const auto slash = awaited.find('/');
    EPlaceHolder place{};
    if (!engine::Enum::TryParse(awaited.substr(0, slash), place)) return std::nullopt;
    const std::optional<std::string> id =
        slash == std::string::npos ? std::nullopt : std::optional<std::string>(awaited.substr(slash + 1));
    const auto target = Service<IPlaceHolderDataFacade>()->GetTutorialFocusTarget(place, id);
    if (!target || !target->PlaceRect) return std::nullopt;
    const engine::RectTransform& rect = *target->PlaceRect;
    const engine::Vector2 centre = rect.rect().center();
    return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr,
                                                                rect.TransformPoint({centre.x, centre.y, 0}));
  }
};

// From the first frame to the end of the goods tutorial the player only taps what the screen offers: the
// cover is never held dark for more than 2 s without a lit spot, the chance tile's taxi takes the hero to
// the warehouse, and nothing logs an error.
TEST_F(NewPlayerFirstTutorialsInGameTest, ANewPlayerTapsThroughTheFirstTutorialsAndTheTaxiTakesTheHeroToTheWarehouse) {
  engine::LogCapture log;
  auto h = Boot(start, false, true);
  StopAchievementTrackers();
  const auto choice = Service<ICharacterScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return choice->IsOpen(); }, 30)) << log.Dump();
  h->RunFor(1.0);
  CharacterSelection::CharacterScreen* carousel = HeroCarousel();
  ASSERT_TRUE(carousel && carousel->confirmButton);
  Tap(*h, *carousel->confirmButton);
  ASSERT_TRUE(h->RunUntil([&] { return !choice->IsOpen(); }, 120)) << log.Dump();
  EXPECT_NE(Service<IHeroStorage>()->HeroCharacter(), -1) << "the confirmed hero is stored";

  // Every frame of the run is watched: how long the cover stays dark with no spot lit, and the hero's tile
  // once the goods tutorial starts after the taxi.
  double darkSince = -1, longestDark = 0;
  std::string darkStep, longestDarkStep;
  std::optional<std::string> tileAfterTaxi;
  const auto frame = [&] {
    h->RunFrames(1);
    const double now = h->clock().MonotonicTicks() / static_cast<double>(engine::TicksPerSecond);
    const bool dark = CoverDark() && TutorialButtonFocusController::AwaitedPlace().empty();
    if (!dark) {
      darkSince = -1;
    } else if (darkSince < 0) {
      darkSince = now;
      darkStep = Service<ITutorialStorage>()->GetCurrentStepId().value_or("");
    } else if (now - darkSince > longestDark) {
      longestDark = now - darkSince;
      longestDarkStep = darkStep;
    }
    if (!tileAfterTaxi && log.ContainsPart("START tutorial=BuyGoods index=1/4") && Game::inst->hero &&
        Game::inst->hero->CurrentTile())
      tileAfterTaxi = Game::inst->hero->CurrentTile()->tileID;
  };
  const auto tap = [&](engine::Vector2 at) {
    engine::Input::QueueMouseButton(0, true, at);
    frame();
    engine::Input::QueueMouseButton(0, false, at);
    frame();
    frame();
  };
  bool consentAnswered = false;
  const bool done = h->PumpRealTime(
      [&] {
        if (log.ContainsPart("[TutorialController] Tutorial completed: BuyGoods")) return true;
        if (ModalPopupInput::Shown()) {
          // The consent popup comes over the greeting; the player agrees once it has come to rest.
          ObservedButton* agree = ModalPopupInput::Button(ModalPopupInput::Which::Ok);
          if (!agree || !agree->gameObject().activeInHierarchy())
            agree = ModalPopupInput::Button(ModalPopupInput::Which::Confirm);
          if (ModalPopupInput::Settled() && agree && agree->gameObject().activeInHierarchy()) {
            tap(ScreenPointOf(*agree));
            consentAnswered = true;
          }
        } else if (DialogueWindow* dialogue = DialogueWindow::Current();
                   dialogue && dialogue->IsInDialogue() && dialogue->_skipButton &&
                   dialogue->_skipButton->gameObject().activeInHierarchy()) {
          tap(ScreenPointOf(*dialogue->_skipButton));
        } else if (LitSpot()) {
          // The player looks at the lit spot a moment before tapping it.
          for (int i = 0; i < 120; ++i) frame();
          if (const auto spot = LitSpot()) tap(*spot);
        }
        frame();
        return false;
      },
      240);
  ASSERT_TRUE(done) << log.Dump();
  EXPECT_TRUE(consentAnswered);
  EXPECT_TRUE(log.ContainsPart("GameEventManager: New event: 112")) << log.Dump();
  ASSERT_TRUE(tileAfterTaxi);
  EXPECT_EQ(MapTile::GetTileType(*tileAfterTaxi), ETileType::Store) << "the taxi took the hero to the warehouse";
  EXPECT_LE(longestDark, 2.0) << "the cover was dark with nothing lit at " << longestDarkStep;
  EXPECT_FALSE(log.ContainsPart("[TutorialController] Step failed")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("исчезла, пока шаг ждал клик")) << "each lit button took its tap\n" << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  Quit(*h);
}

}  // namespace new_player_first_tutorials_in_game_test
