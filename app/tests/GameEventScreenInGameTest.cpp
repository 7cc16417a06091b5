/*
 * Boots the game twice to follow one event screen from the hero's move onto a chance tile to the
 * tap that closes it. Both runs use event 101 and take the same path: start the move, poll until
 * the view provider yields an open screen, press the good panel's button, then look for the screen
 * to be gone. The first run compares what the player sees and the state of HUD and hero, while the
 * second watches the content group behind the screen being loaded and released. The log capture
 * starts before the boot, so its checks cover the whole run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/tests/BoardWalkSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Chance.h"
#include "board/events/GameEventScreen.h"
#include "board/events/IGameEventScreenController.h"
#include "content/IRemoteAssetsManager.h"
#include "content/LoadingSpinnerView.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "hud/GameUI.h"

namespace game_event_screen_in_game_test {

using GameEventScreenInGameTest = BootedGameRuns;

using board_walk_steps::MoveOntoChanceEvent;

// The event screen once the view provider holds it and it is open; null until then.
GameEventScreen* OpenScreen() { return board_walk_steps::OpenEventScreen(); }

// Fixing the event number lets the text be compared word for word; the picture may be either of
// the row's two, so both names pass.
TEST_F(GameEventScreenInGameTest, AStopOnAChanceTileAnnouncesItsEventOnTheGoodPanelAndItsButtonClosesIt) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map && GameEventManager::inst());
  HeroBehaviour& hero = *Game::inst->hero;
  // The found wallet: a good event whose row names two pictures.
  MapTile_Chance* chance = MoveOntoChanceEvent(101);
  ASSERT_TRUE(chance) << "the first district has a chance tile";
  GameEventScreen* screen = nullptr;
  // The predicate stores the screen as it tests it, so a successful wait leaves the pointer set
  // for the checks below.
  ASSERT_TRUE(h->RunUntil([&] { return (screen = OpenScreen()) != nullptr; }, 60 * 60)) << log.Dump();
  h->RunFrames(10);
  EXPECT_EQ(hero.CurrentTile(), chance);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "GameEventManager: New event: 101"));
  EXPECT_TRUE(screen->_goodPanel->activeSelf());
  EXPECT_FALSE(screen->_badPanel->activeSelf());
  EXPECT_EQ(screen->_goodContentText->text(), "You found a wallet full of roubles on the pavement!");
  EXPECT_FALSE(screen->_goodValuesText->text().empty());
  // Fatal on failure, unlike most checks around it, because the next statement goes through the
  // image's sprite.
  ASSERT_TRUE(screen->_contentImage->gameObject().activeSelf()) << log.Dump();
  const std::string picture = screen->_contentImage->sprite()->name();
  EXPECT_TRUE(picture == "event_money" || picture == "event_wallet") << picture;
  EXPECT_EQ(GameUI::inst()->state, GameUI::EGameUIState::Tile);
  EXPECT_EQ(hero.state, EHeroState::ViewingCard);
  EXPECT_FALSE(GameUI::inst()->AreAllWindowsClosed());

  engine::ui::PointerEventData tap;
  // The click handler is called directly with default event data, so this step does not test
  // whether the button can be reached at its screen point.
  screen->_goodButton->OnPointerClick(tap);
  h->RunFrames(2);
  EXPECT_EQ(OpenScreen(), nullptr);
  EXPECT_EQ(GameUI::inst()->state, GameUI::EGameUIState::Vovurido);
  EXPECT_NE(hero.state, EHeroState::ViewingCard);
  EXPECT_TRUE(GameUI::inst()->AreAllWindowsClosed());
  EXPECT_FALSE(log.ContainsPart("[GameEventScreen]"));
  EXPECT_FALSE(log.ContainsPart("Failed to load asset 'game_event"));
  Quit(*h);
}

// The event screen's content is loaded on demand under the input lock, without a spinner when it is on the
// device and in before half a second; once the screen closes, its content is given back 20 s later.
TEST_F(GameEventScreenInGameTest, TheScreensContentLoadsUnderTheInputLockAndIsGivenBackTwentySecondsAfterItCloses) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map && GameEventManager::inst());
  const auto assets = ServiceLocator::Instance()->Get<IRemoteAssetsManager>();
  ASSERT_TRUE(assets);
  // A precondition for the rest: were the group already in memory, arriving on the tile would show
  // nothing about loading on demand.
  EXPECT_FALSE(assets->IsGroupLoaded({"feature_event"})) << "the boot does not load it";
  const auto* overlay = engine::Object::FindObjectOfType<LoadingSpinnerView>(true);
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(MoveOntoChanceEvent(101));
  bool locked = false;
  bool spinner = false;
  GameEventScreen* screen = nullptr;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        // Both flags are latched across polls, since the lock is released again by the time the
        // screen is open. A lock seen in a single poll keeps locked true, although the overlay's
        // own flag is false afterwards.
        locked = locked || overlay->IsInputLockedFlag();
        spinner = spinner || overlay->IsVisibleFlag();
        return (screen = OpenScreen()) != nullptr;
      },
      60 * 60))
      << log.Dump();
  EXPECT_TRUE(locked) << "input is locked while the content loads";
  EXPECT_FALSE(spinner) << "content on the device is in before the spinner's half second";
  EXPECT_FALSE(overlay->IsInputLockedFlag());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[DemandLoader] Waiting on unloaded resource(s): [feature_event] — force-loading, overlay "
                           "locked until ready."))
      << log.Dump();
  EXPECT_TRUE(assets->IsGroupLoaded({"feature_event"}));

  engine::ui::PointerEventData tap;
  screen->_goodButton->OnPointerClick(tap);
  h->RunFrames(2);
  ASSERT_EQ(OpenScreen(), nullptr);
  EXPECT_TRUE(log.Contains("[FeatureUnload] 'feature_event' scheduled: teardown in 20s")) << log.Dump();
  // The wait stops at about 19 s of the 20 s delay, where the group must still be loaded; the
  // further 1.5 s reach about 20.5 s, just past the teardown.
  h->RunFor(19);
  EXPECT_FALSE(log.Contains("[FeatureUnload] 'feature_event' teardown NOW"));
  EXPECT_TRUE(assets->IsGroupLoaded({"feature_event"}));
  h->RunFor(1.5);
  EXPECT_TRUE(log.Contains("[FeatureUnload] 'feature_event' teardown NOW")) << log.Dump();
  EXPECT_FALSE(assets->IsGroupLoaded({"feature_event"}));
  Quit(*h);
}

}  // namespace game_event_screen_in_game_test
