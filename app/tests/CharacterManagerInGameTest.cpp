#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/DefenceManager.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/events/GameEventScreen.h"
#include "characters/DromakManager.h"
#include "characters/IDromaksStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "hud/GameUI.h"

namespace character_manager_in_game_test {

using CharacterManagerInGameTest = BootedGameRuns;

// The sum of eDPS of the five most powerful owned cards, counted here from the roster itself.
std::int32_t FiveStrongestEDPS(const IDromaksStorage& roster) {
  std::vector<const DromakCard*> cards;
  for (const DromakCard& card : roster.DromakCards()) cards.push_back(&card);
  std::stable_sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->power() > b->power(); });
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < cards.size() && i < 5; ++i) sum += cards[i]->eDPS();
  return sum;
}

// The booted game's HUD power readout shows the squad's eDPS from the character manager on the game root,
// and follows the roster when a card joins.
TEST_F(CharacterManagerInGameTest, TheHudPowerShowsTheFiveStrongestCardsEDPSAndFollowsTheRoster) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(DromakManager::inst) << log.Dump();
  EXPECT_EQ(DromakManager::inst->HeroDromakSOs().size(), 3u);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->powerText);
  const auto roster = ServiceLocator::Instance()->Get<IDromaksStorage>();
  ASSERT_TRUE(roster && !roster->DromakCards().empty());
  h->RunFor(0.5);
  const std::int32_t before = FiveStrongestEDPS(*roster);
  EXPECT_GT(before, 0);
  EXPECT_EQ(hud->powerText->text(), MFormat::SplitThousands(before, true));

  // A strong card joins the roster: the readout redraws at once.
  DromakCard card = roster->DromakCards().front();
  card.ID = 1;
  card.level = 20;
  roster->AddOrReplaceCard(card);
  const std::int32_t after = FiveStrongestEDPS(*roster);
  ASSERT_NE(after, before);
  EXPECT_EQ(hud->powerText->text(), MFormat::SplitThousands(after, true));
  Quit(*h);
}

// With the balance rows read, the defence logs its next attack lap at start; lapping the ring with the
// console until then, the gangs take acquired kiosks on that lap and the district's tile save keeps them.
TEST_F(CharacterManagerInGameTest, GangsTakeAcquiredKiosksOnTheLoggedAttackLap) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map && DefenceManager::inst) << log.Dump();
    std::smatch logged;
    const std::string dump = log.Dump();
    const std::regex line("Next attack at lap (\\d+)");
    ASSERT_TRUE(std::regex_search(dump, logged, line)) << dump;
    const std::int32_t attackLap = std::stoi(logged[1]);
    EXPECT_GE(attackLap, 1);

    auto* locator = ServiceLocator::Instance();
    const auto console = locator->Get<engine::console::DebugConsole>();
    const auto stats = locator->Get<IPlayerStatsStorage>();
    ASSERT_TRUE(console && stats);
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    ASSERT_FALSE(DefenceManager::inst->IsAnyCapturedKiosk());

    MapBehaviour& board = *Game::inst->map;
    HeroBehaviour& hero = *Game::inst->hero;
    // A lap may open a board event's screen, which holds the walk until its button is tapped.
    const auto eventScreen = [views = locator->Get<IViewProvider>()]() -> GameEventScreen* {
      GameEventScreen* screen = nullptr;
      return views && views->TryGet(screen) && screen->rootIsActive() ? screen : nullptr;
    };
    const auto walkTo = [&](const MapTile& tile) {
      ASSERT_TRUE(console->Execute("map_goto " + tile.tileID).ok);
      ASSERT_TRUE(h->RunUntil([&] { return hero.state == EHeroState::None || eventScreen(); }, 60 * 60));
      if (GameEventScreen* screen = eventScreen()) {
        engine::ui::PointerEventData tap;
        (screen->_goodPanel->activeSelf() ? screen->_goodButton : screen->_badButton)->OnPointerClick(tap);
        ASSERT_TRUE(h->RunUntil([&] { return hero.state == EHeroState::None && !eventScreen(); }, 60 * 60));
      }
    };
    // Half the ring, then past home onto the first tile: one lap each.
    for (int lap = 0; lap < 8 && !DefenceManager::inst->IsAnyCapturedKiosk(); ++lap) {
      const std::int32_t before = stats->GetStat(EPlayerStatInt::TotalLaps);
      walkTo(*board.tiles[board.tiles.size() / 2]);
      walkTo(*board.tiles[1]);
      ASSERT_EQ(stats->GetStat(EPlayerStatInt::TotalLaps), before + 1);
      EXPECT_EQ(DefenceManager::inst->IsAnyCapturedKiosk(), before + 1 >= attackLap) << "lap " << before + 1;
    }
    ASSERT_TRUE(DefenceManager::inst->IsAnyCapturedKiosk()) << log.Dump();
    EXPECT_EQ(stats->GetStat(EPlayerStatInt::TotalLaps), attackLap);
    Quit(*h);
  }
  ASSERT_TRUE(engine::fs::FileExists(SaveFile("DistrictCurrentTileDataModel")));
  const engine::Json saved = ReadSave("DistrictCurrentTileDataModel");
  const std::string text = saved.dump();
  EXPECT_NE(text.find("\"Captured\""), std::string::npos) << text;
}

}  // namespace character_manager_in_game_test
