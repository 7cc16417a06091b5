#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Granny.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ETileState.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "goals/quests/Quest.h"
#include "goals/quests/QuestManager.h"
#include "hud/GameUI.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"
#include "board/IHeroStorage.h"
#include "ui/IGangScreenController.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIScreenStack.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"
#include "ui/tutorial/ITutorialController.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "ui/tutorial/TutorialButtonFocusController.h"
#include "ui/tutorial/mask/InvertedMaskBlocks.h"
#include "ui/tutorial/mask/InvertedMaskView.h"

namespace tutorials_away_from_their_controls_in_game_test {

using testing_support::ModalPopupInput;

// A player who has passed the first tutorials, up to the kiosks, and none of the business, granny and gang
// ones: those are asked to start where their controls are not on screen (a kiosk bought, the granny's
// tutorial over, the gang's before the gang screen is opened).
class TutorialsAwayFromTheirControlsInGameTest : public BootedGameRuns {
 protected:
  static constexpr const char* kLater[] = {"BuyBusiness", "Granny", "UpDromak", "MergeMainDromak", "DromakClass",
                                           "DromakSkill"};

  // The first launch takes the later tutorials out of the passed fixture, so the next one makes their
  // triggers.
  std::unique_ptr<testing_support::Harness> BootBeforeTheLaterTutorials() {
    {
      auto first = Boot(start);
      const auto storage = Service<ITutorialStorage>();
      for (const char* id : kLater) storage->RemoveTutorialFromHistory(id);
      // The hero was chosen on the first day, and the gang's first member joined for its shards.
      Service<IHeroStorage>()->SetHeroCharacter(0);
      EXPECT_TRUE(Run("dromak_shards 1 1000") && Run("dromak_summon 1"));
      first->RunFrames(2);
      Quit(*first);
    }
    auto h = Boot(start);
    // With the hero chosen the consent asks once the board is up; the player agrees.
    bool agreed = false;
    EXPECT_TRUE(h->PumpRealTime(
        [&] {
          if (ModalPopupInput::Shown() && ModalPopupInput::Settled()) {
            ObservedButton* agree = ModalPopupInput::Button(ModalPopupInput::Which::Ok);
            if (!agree || !agree->gameObject().activeInHierarchy())
              agree = ModalPopupInput::Button(ModalPopupInput::Which::Confirm);
            if (agree && agree->gameObject().activeInHierarchy()) {
              Tap(*h, ScreenPointOf(*agree));
              agreed = true;
            }
          }
          h->RunFrames(1);
          return agreed && !ModalPopupInput::Shown();
        },
        60));
    // The kiosk-bought achievement's banner would keep the tile panel away: the run is about the tutorials.
    StopAchievementTrackers();
    return h;
  }

  // The first launch takes `tutorialId` out of the passed fixture, so the next one, returned with the
  // achievement banners stopped, makes its trigger again.
  std::unique_ptr<testing_support::Harness> BootWithout(const char* tutorialId) {
    {
      auto first = Boot(start);
      Service<ITutorialStorage>()->RemoveTutorialFromHistory(tutorialId);
      first->RunFrames(2);
      Quit(*first);
    }
    auto h = Boot(start);
    StopAchievementTrackers();
    return h;
  }

  static bool Run(const std::string& command) {
    return Service<engine::console::DebugConsole>()->Execute(command).ok;
  }
  static bool TutorialActive() { return Service<ITutorialController>()->TutorialIsActive(); }

  // Once a frame: how long the tutorial's cover has held the screen with nothing lit for the player to tap
  // (no awaited control, no dialogue); the longest such stretch is kept.
  void Watch() {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    const auto* mask = engine::Object::FindObjectOfType<InvertedMaskView>();
    const bool covered = mask && mask->gameObject().activeInHierarchy() && mask->_blocks &&
                         mask->_blocks->gameObject().activeInHierarchy();
    const DialogueWindow* dialogue = DialogueWindow::Current();
    const bool lit = !TutorialButtonFocusController::AwaitedPlace().empty() || (dialogue && dialogue->IsInDialogue());
    if (!covered || lit) {
      heldSince = -1;
      return;
    }
    if (heldSince < 0) heldSince = now;
    longestHeld = std::max(longestHeld, now - heldSince);
  }
  bool Pump(testing_support::Harness& h, const std::function<bool()>& until, double seconds = 60) {
    return h.PumpRealTime(
        [&] {
          Watch();
          return until();
        },
        seconds);
  }

  // Waits for the step's control to be lit, then taps the middle of it as a player.
  void TapLit(testing_support::Harness& h, const engine::LogCapture& log, const std::string& step, EPlaceHolder place,
              const std::string& placeId = {}) {
    const std::string focus = "id=" + step + " target=" + engine::Enum::ToString(place) + " placeId=" + placeId +
                              " found=True";
    ASSERT_TRUE(Pump(h, [&] {
      TapThroughDialogues(h);
      return log.ContainsPart(focus) &&
             TutorialButtonFocusController::AwaitedPlace().find(engine::Enum::ToString(place)) == 0;
    })) << step << "\n"
        << log.Dump();
    h.RunFor(0.5);
    const auto target = Service<IPlaceHolderDataFacade>()->GetTutorialFocusTarget(place, placeId);
    ASSERT_TRUE(target && target->PlaceRect) << step;
    const engine::RectTransform& rect = *target->PlaceRect;
    const engine::Vector2 centre = rect.rect().center();
    Tap(h, engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, rect.TransformPoint({centre.x, centre.y, 0})));
  }

  // Walks the hero to the first tile that `pick` takes, ahead of it on the ring.
  template <class Tile>
  Tile* WalkTo(testing_support::Harness& h, const std::function<bool(const Tile&)>& pick) {
    MapBehaviour& map = *Game::inst->map;
    HeroBehaviour& hero = *Game::inst->hero;
    const auto ring = static_cast<std::int32_t>(map.tiles.size());
    const std::int32_t from = hero.CurrentTile()->TileNumber;
    for (std::int32_t steps = 1; steps < ring; ++steps) {
      auto* tile = dynamic_cast<Tile*>(map.tiles[static_cast<std::size_t>((from + steps) % ring)]);
      if (!tile || !pick(*tile)) continue;
      Game::inst->MoveBy(steps);
      EXPECT_TRUE(Pump(h, [&] { return hero.state == EHeroState::None && hero.CurrentTile() == tile; }));
      return tile;
    }
    return nullptr;
  }

  double heldSince = -1;
  double longestHeld = 0;
};

// Each tutorial asked to start away from its control waits, with the game free to play, until the player is
// where its control shows, then lights it: the business tutorial on a neutral business, the granny's at her
// window, the gang's in the gang screen. None of their steps fails, the cover never holds the screen for more
// than a moment with nothing lit, the granny's last step ends as her window closes, and the balances bar is
// back on the board after her prize.
TEST_F(TutorialsAwayFromTheirControlsInGameTest, EachWaitsWithTheGameFreeUntilItsControlShowsAndPlaysThrough) {
  engine::LogCapture log;
  auto h = BootBeforeTheLaterTutorials();
  RewardedAdsOff adsOff;
  ASSERT_TRUE(Run("currency_add Rub 150000"));
  ASSERT_TRUE(Run("currency_add Usd 5000"));

  // Two kiosks bought: the business tutorial is asked for, with the hero on a kiosk. It waits, no cover.
  ASSERT_TRUE(Run("kiosks_unlock_all"));
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("branch=deferredByPlace reason=notOnNeutralBusiness id=BuyBusiness"); }, 20))
      << log.Dump();
  h->RunFor(3);
  EXPECT_FALSE(TutorialActive());
  EXPECT_FALSE(log.ContainsPart("START tutorial=BuyBusiness")) << log.Dump();

  // The hero stops on a neutral business: the tutorial starts and lights the tile panel, then the buy button.
  auto* business = WalkTo<MapTile_Business>(*h, [](const MapTile_Business& tile) {
    return tile.State() == ETileState::Neutral;
  });
  ASSERT_TRUE(business) << "the first district has a business nobody holds";
  TapLit(*h, log, "BuyBusiness_1", EPlaceHolder::OpenTile);
  TapLit(*h, log, "BuyBusiness_2", EPlaceHolder::BuyBusiness);
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("[TutorialController] Tutorial completed: BuyBusiness"); }))
      << log.Dump();
  EXPECT_EQ(business->State(), ETileState::Acquired);

  // The granny's tutorial waits for her window, again with the board free.
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("branch=deferredByPlace reason=grannyWindowClosed id=Granny"); }, 20))
      << log.Dump();
  auto* granny = WalkTo<MapTile_Granny>(*h, [](const MapTile_Granny&) { return true; });
  ASSERT_TRUE(granny);
  TapLit(*h, log, "Granny_2", EPlaceHolder::GrannyDice);
  // Her window closes with the throw: the last step is done by it, and the tutorial ends without a failure.
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("[TutorialController] Tutorial completed: Granny"); }, 30))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("id=Granny_3 target=CloseGranny reason=target-already-satisfied") ||
              log.ContainsPart("START tutorial=Granny index=3/3"))
      << log.Dump();
  // Her prize shows and goes: the balances bar is on the board again.
  ASSERT_TRUE(Pump(*h, [&] { return GameUI::inst()->state == EGameUIState::Vovurido && !TutorialActive(); }, 30));
  h->RunFor(4);
  // Her prize's popup closes by itself; nothing is left open over the bar.
  ASSERT_TRUE(Pump(*h, [] {
    bool open = false;
    if (auto* stack = UIScreenStack::Find()) stack->ForEachOpenView([&open](engine::GameObject&) { open = true; });
    return !open;
  }, 30));
  h->RunFor(1);
  ASSERT_TRUE(OverlayUI::Current());
  ASSERT_FALSE(OverlayUI::Current()->currencyViews.empty());
  for (const CurrencyView& slot : OverlayUI::Current()->currencyViews)
    EXPECT_TRUE(slot.text && slot.text->gameObject().activeInHierarchy())
        << engine::Enum::ToString(slot.type) << ": the balances bar is back on the board";

  // The gang's tutorial waits for the gang screen; the player's GANG opens it, and the hero's card is lit.
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("branch=deferredByPlace reason=gangScreenClosed id=UpDromak"); }, 20))
      << log.Dump();
  h->RunFor(3);
  EXPECT_FALSE(TutorialActive());
  // The player opens GANG and closes it again before tapping the lit card: the tutorial waits for the gang
  // screen again, with the board free, and lights the card when GANG opens it once more.
  Tap(*h, *GameUI::inst()->gangButton);
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("START tutorial=UpDromak index=1/3"); }, 20)) << log.Dump();
  h->RunFor(0.5);
  ASSERT_TRUE(UIScreenStack::Find() && UIScreenStack::Find()->GoBack()) << "the back key closes the gang screen";
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("The player left the start place of UpDromak"); }, 10))
      << log.Dump();
  h->RunFor(3);
  EXPECT_FALSE(TutorialActive());
  EXPECT_FALSE(log.ContainsPart("Step failed")) << log.Dump();
  // What the first opening lit is left behind: the card is tapped once the second one lights it.
  log.Clear();
  Tap(*h, *GameUI::inst()->gangButton);
  // The gang screen comes in over a moment of real time before the card's spot is cut in the cover.
  Pump(*h, [] { return false; }, 2);
  TapLit(*h, log, "UpDromak_1", EPlaceHolder::OpenMainDromak, "1");
  TapLit(*h, log, "UpDromak_2", EPlaceHolder::UpgradeMainDromak);
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("[TutorialController] Tutorial completed: UpDromak"); }))
      << log.Dump();
  // The merge tutorial follows in the gang screen, which is still open.
  TapLit(*h, log, "MergeMainDromak_1", EPlaceHolder::OpenMainDromak, "1");
  TapLit(*h, log, "MergeMainDromak_2", EPlaceHolder::MergeMainDromak);
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("[TutorialController] Tutorial completed: MergeMainDromak"); }))
      << log.Dump();
  h->RunFor(3);

  EXPECT_FALSE(log.ContainsPart("Step failed")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Focus target unavailable")) << log.Dump();
  EXPECT_LT(longestHeld, 2.0) << "the cover held the screen with nothing lit";
  Quit(*h);
}

// The quest tutorial opens a done quest's entry and collects its reward: asked for before that quest is done,
// it waits with the game free and starts, lit on the entry, once the quest is done.
TEST_F(TutorialsAwayFromTheirControlsInGameTest, TheQuestTutorialWaitsForItsQuestToBeDoneAndLightsItsEntry) {
  engine::LogCapture log;
  auto h = BootWithout("OpenQuest");
  const auto questState = [] {
    for (const auto& quest : QuestManager::inst()->Quests())
      if (quest && quest->info() && quest->info()->Id() == "Q_0_01") return quest->state();
    return EQuestState::None;
  };
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("id=OpenQuest"); }, 30)) << log.Dump();
  ASSERT_NE(questState(), EQuestState::Completed) << "the fixture's first quest is still to do";
  EXPECT_TRUE(log.ContainsPart("branch=deferredByPlace reason=questRewardNotListed id=OpenQuest")) << log.Dump();
  h->RunFor(3);
  EXPECT_FALSE(TutorialActive());
  EXPECT_FALSE(log.ContainsPart("START tutorial=OpenQuest")) << log.Dump();

  ASSERT_TRUE(Run("kiosks_unlock_all"));
  ASSERT_TRUE(Pump(*h, [&] { return questState() == EQuestState::Completed; }, 20)) << log.Dump();
  TapLit(*h, log, "OpenQuest_1", EPlaceHolder::OpenQuest, "Q_0_01");
  TapLit(*h, log, "OpenQuest_2", EPlaceHolder::CollectQuestReward);
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("[TutorialController] Tutorial completed: OpenQuest"); }))
      << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Step failed")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Focus target unavailable")) << log.Dump();
  EXPECT_LT(longestHeld, 2.0) << "the cover held the screen with nothing lit";
  Quit(*h);
}

// The goods tutorial's roll step comes with the player out of energy, where a tap on ROLL throws nothing and
// offers energy instead: the step waits with the game free (no cover, nothing lit, the HUD's buttons take
// taps, ROLL's tap gives the offer), and lights ROLL once the player has energy; its tap throws the dice
// the step waits for.
TEST_F(TutorialsAwayFromTheirControlsInGameTest, TheRollStepWaitsOutOfEnergyWithTheGameFreeAndLightsRollOnceThereIsSome) {
  engine::LogCapture log;
  auto h = BootWithout("GoodsSell");
  RewardedAdsOff adsOff;
  const auto energy = Service<IEnergyController>();
  ASSERT_TRUE(Run("currency_add Energy " + std::to_string(-energy->Energy())));
  ASSERT_EQ(energy->Energy(), 0);
  // The fourth kiosk bought starts the goods tutorial, whose second step waits for ROLL.
  ASSERT_TRUE(Run("kiosks_unlock_all"));
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("START tutorial=GoodsSell index=2/3"); }, 20)) << log.Dump();
  Pump(*h, [] { return false; }, 3);
  EXPECT_TRUE(TutorialButtonFocusController::AwaitedPlace().empty()) << "nothing lit without energy";
  const auto board = UIScreenStack::Find()->TopView();
  ASSERT_TRUE(board && board->lowest);
  EXPECT_FALSE(board->heldFor) << UIScreenStack::ButtonList(*board);
  const UIScreenStack::ViewButton* shop = UIScreenStack::FindButton(*board, "StoreButton");
  ASSERT_TRUE(shop);
  EXPECT_FALSE(shop->off) << "the shop takes a tap";
  ASSERT_TRUE(TapControl(*h, *GameUI::inst()->rollButton)) << "ROLL takes the player's tap";
  Pump(*h, [] { return false; }, 1);
  EXPECT_EQ(Game::inst->hero->state, EHeroState::None) << "no dice thrown without energy";
  if (auto* stack = UIScreenStack::Find(); stack && !stack->TopView()->lowest) stack->GoBack();
  // The player gets energy (a purchase, say): ROLL is lit, and its tap throws the dice.
  ASSERT_TRUE(Run("currency_add Energy 5"));
  TapLit(*h, log, "GoodsSell_2", EPlaceHolder::RollDice);
  // The step's own throw and walk then play under the cover.
  const double heldBeforeTheRoll = longestHeld;
  ASSERT_TRUE(Pump(*h, [&] { return log.ContainsPart("END tutorial=GoodsSell id=GoodsSell_2 result=ok"); }, 30))
      << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Step failed")) << log.Dump();
  EXPECT_LT(heldBeforeTheRoll, 2.0) << "the cover held the screen with nothing lit";
  Quit(*h);
}

}  // namespace tutorials_away_from_their_controls_in_game_test
