#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/RaidBoardRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "features/raids/ERaidStatus.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidButtonView.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "fight/FightManager.h"
#include "hud/GameUI.h"
#include "startup/foundation/IScenesController.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/MButton.h"
#include "ui/UIScreen.h"

namespace raid_run_in_game_test {

class RaidRunInGameTest : public RaidBoardRuns {
 protected:
  // The saved raid's status and stage.
  std::pair<std::int64_t, std::int64_t> SavedRaid() const {
    if (!engine::fs::FileExists(SaveFile("RaidModel"))) return {-1, -1};
    const engine::Json save = ReadSave("RaidModel");
    const engine::Json& status = save.at("RaidStatus");
    const std::int64_t code = status.is_number()
                                  ? status.get<std::int64_t>()
                                  : static_cast<std::int64_t>(engine::Enum::Parse<ERaidStatus>(status.get<std::string>()));
    return {code, save.at("CurrentStage").get<std::int64_t>()};
  }
};

// From the launch screen's start the board goes away behind the loading screen, the raid scene comes up with
// its fight manager in the game root's hands and the game in raid mode, and the run reaches the stage
// preparation with the loading screen closed. Leaving from there gives the board, its own fight manager and
// the launch screen back, and the saved raid stays in progress at its stage.
TEST_F(RaidRunInGameTest, StartEntersTheRaidSceneAndLeavingGivesTheBoardBack) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  ASSERT_TRUE(TapRaidButtonToLaunchScreen(*h)) << log.Dump();

  const auto machine = Service<IRaidStateMachine>();
  const auto scenes = Service<IScenesController>();
  ASSERT_TRUE(machine && scenes && Game::inst);
  const std::shared_ptr<IFightTicker> boardFightManager = Game::inst->fightManager;
  FightManager* boardInstance = FightManager::inst.get();
  RaidLaunchScreen* launch = LaunchScreen();
  ASSERT_TRUE(launch);
  Tap(*h, *launch->startButton);
  EXPECT_EQ(machine->CurrentState(), ERaidState::Initialize);

  // Without its stage states the run stops where it asks for the stage preparation.
  const auto prepared = [&] {
    return machine->CurrentState() == ERaidState::BeforeFight ||
           log.Contains(engine::LogType::Error, "[RaidStateMachine] State BeforeFight not found!");
  };
  ASSERT_TRUE(h->RunUntil(prepared, 1200)) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[InitializeState] Cannot enter raid")) << log.Dump();
  EXPECT_FALSE(Open(ERaidScreenType::Loading));
  EXPECT_FALSE(Open(ERaidScreenType::LaunchScreen));
  EXPECT_TRUE(scenes->IsRaidSceneActive());
  EXPECT_EQ(Game::gameMode, GameMode::Raid);
  ASSERT_TRUE(Game::inst->fightManager);
  EXPECT_NE(Game::inst->fightManager, boardFightManager) << "the raid scene's manager ticks the raid";
  FightManager* raidManager = FightManager::inst.get();
  EXPECT_EQ(static_cast<IFightTicker*>(raidManager), Game::inst->fightManager.get());
  // The save is written off the main thread: wait for it in real time.
  EXPECT_TRUE(h->PumpRealTime(
      [&] { return SavedRaid().first == static_cast<std::int64_t>(ERaidStatus::InProgress); }, 20));
  const auto saved = SavedRaid();
  EXPECT_EQ(saved.first, static_cast<std::int64_t>(ERaidStatus::InProgress));

  auto* before = dynamic_cast<RaidBeforeFightScreen*>(Screen(ERaidScreenType::BeforeFightScreen));
  if (machine->CurrentState() == ERaidState::BeforeFight && before && before->exitButton &&
      before->exitButton->gameObject().activeInHierarchy()) {
    Tap(*h, *before->exitButton);
  } else {
    machine->ChangeState(ERaidState::Exit);
  }
  ASSERT_TRUE(h->RunUntil([] { return Open(ERaidScreenType::LaunchScreen); }, 600)) << log.Dump();
  EXPECT_EQ(machine->CurrentState(), ERaidState::Exit);
  EXPECT_FALSE(scenes->IsRaidSceneActive());
  EXPECT_EQ(Game::gameMode, GameMode::Vovurido);
  EXPECT_EQ(Game::inst->fightManager, boardFightManager) << "the board's fight manager is back";
  // The board's fight scene may have loaded its own manager since; the raid's is no longer the one in use.
  EXPECT_NE(FightManager::inst.get(), raidManager);
  if (boardInstance && boardInstance != raidManager) {
    EXPECT_EQ(FightManager::inst.get(), boardInstance);
  }
  h->RunFor(1);
  EXPECT_EQ(SavedRaid(), saved) << "still in progress at the same stage";
  Quit(*h);
}

}  // namespace raid_run_in_game_test
