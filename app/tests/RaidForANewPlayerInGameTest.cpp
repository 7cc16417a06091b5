#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/RaidBoardRuns.h"
#include "board/Game.h"
#include "characters/DromakCard.h"
#include "characters/IDromaksStorage.h"
#include "core/ObjectRegistry.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "fight/FightManager.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/ModalPopupInput.h"
#include "tests/support/SourceTree.h"

namespace raid_for_a_new_player_in_game_test {

namespace fs = std::filesystem;

// The hero's card: every player has it from the first launch.
constexpr std::int32_t kHeroCard = -1;

class RaidForANewPlayerInGameTest : public RaidBoardRuns {
 protected:
  static fs::path Fixture() {
    return fs::path(testing_support::ShippedDataFolder()).parent_path() /
           "tests/fixtures/raid-unlock-save/data";
  }
  static const DromakCard* Hero() {
    const auto roster = Service<IDromaksStorage>();
    return roster ? roster->GetDromakCard(kHeroCard) : nullptr;
  }
};

// Writes tests/fixtures/raid-unlock-save by play: a new player chooses the hero, agrees to the consent and
// fights on the board, each fight played out, until the raid's button shows; the player's saves are then
// copied. Run by tests/fixtures/raid-unlock-save/write-save.
TEST_F(RaidForANewPlayerInGameTest, DISABLED_WriteTheSaveOfAPlayerWhoReachesTheRaidByPlay) {
  const char* out = std::getenv("RAID_UNLOCK_SAVE_OUT");
  ASSERT_TRUE(out) << "RAID_UNLOCK_SAVE_OUT names the folder to write";
  engine::LogCapture log;
  LaunchOnceWithAHeroChosen();
  auto h = Boot(start);
  ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
  h->RunFor(1);
  int fights = 0;
  for (; fights < 200 && !(RaidButton() && RaidButton()->gameObject().activeInHierarchy()); ++fights) {
    const bool fought = board_fights_by_play::PlayABoardFight(*h, log, fights == 0);
    if (HasFailure()) return;
    if (!fought) std::printf("fight %d: no gang on the fight tiles this lap\n", fights + 1);
    const DromakCard* hero = Hero();
    std::printf("fight %d: hero level %d, experience %d, power %d\n", fights + 1, hero ? hero->level : 0,
                hero ? hero->experience : 0, hero ? hero->power() : 0);
  }
  ASSERT_TRUE(RaidButton() && RaidButton()->gameObject().activeInHierarchy()) << "the raid never opened";
  Quit(*h);
  StartupBlackBox::WaitUntilStored();
  const fs::path target(out);
  fs::remove_all(target);
  fs::create_directories(target);
  for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
    const fs::path relative = fs::relative(entry.path(), data.Path());
    const std::string name = entry.path().filename().string();
    // The player's saves and settings only: no logs, journal, start-up trail or snapshots of the tables,
    // which the game makes anew from the shipped tables.
    if (name.find(".log") != std::string::npos || name == "analytics.jsonl" || name.rfind("lock", 0) == 0 ||
        name.rfind("startup_blackbox", 0) == 0 ||
        (name.rfind("v1_", 0) == 0 && entry.path().extension() == ".bin"))
      continue;
    if (entry.is_directory())
      fs::create_directories(target / relative);
    else if (entry.is_regular_file())
      fs::copy_file(entry.path(), target / relative, fs::copy_options::overwrite_existing);
  }
  std::printf("wrote %s after %d fights\n", target.c_str(), fights);
}

// A player who came to the raid by play (the fixture: the hero chosen, the consent given, the board's fights
// fought until the raid opened) takes it with what play gave: the hero alone, picked by a tap, wins the first
// stage in a fight played out to its end, and the stage's start names the squad's power and the stage's.
TEST_F(RaidForANewPlayerInGameTest, APlayerWhoReachedTheRaidByPlayWinsItsFirstStage) {
  ASSERT_TRUE(fs::exists(Fixture() / "PlayerData"))
      << "write it with tests/fixtures/raid-unlock-save/write-save";
  fs::copy(Fixture(), data.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  engine::LogCapture log;
  auto h = Boot(start.AddHours(2));
  ASSERT_TRUE(h->RunUntil([] { return RaidButton() && RaidButton()->gameObject().activeInHierarchy(); }, 600))
      << "the save's player has the raid open\n"
      << log.Dump();
  const auto roster = Service<IDromaksStorage>();
  ASSERT_EQ(roster->DromakCards().size(), 1u) << "play gave no card beside the hero's";
  const DromakCard* hero = Hero();
  ASSERT_TRUE(hero);
  EXPECT_GE(hero->level, kRaidUnlockHeroLevel);

  ASSERT_TRUE(EnterRaid(*h)) << log.Dump();
  RaidBeforeFightScreen& before = *BeforeFight();
  EXPECT_EQ(PickSquad(*h, before), std::vector<std::int32_t>{kHeroCard});
  Tap(*h, *before.startFightButton);
  EndRaidFightScreen* end = WaitForFightEnd(*h);
  ASSERT_TRUE(end) << log.Dump();
  EXPECT_TRUE(Shows(end->claimButton.get())) << "the hero wins the first stage\n" << log.Dump();
  const std::string readout =
      "[RaidFightManager] Stage 1 starts: squad power " + std::to_string(hero->power()) + ", stage power ";
  EXPECT_TRUE(log.ContainsPart(readout)) << log.Dump();
  Quit(*h);
}

}  // namespace raid_for_a_new_player_in_game_test
