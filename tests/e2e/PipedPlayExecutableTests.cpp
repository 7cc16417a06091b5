#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExecutableRuns.h"

namespace piped_play_executable_tests {

using ::testing::HasSubstr;
using ::testing::Not;

using executable_runs::PipeInto;

#ifdef DROMAK_DEVELOPER_INSTALLERS
// A player's first minutes as a script: the hero chosen on the hero choice, the consent agreed, through the
// greeting's lines, the first tutorials skipped as a tester skips them (their cover holds every tap off
// the lit spot, and the script goes its own way), a chance event answered on its screen, the quest window
// opened from its entry on the board's HUD and closed, a fight tile answered on the fight's screens and the
// fight played to its end, the kiosks bought and a roll that the next tutorial's cover holds. Extra Skips after the
// greeting has ended answer their one line and the script goes on.
constexpr const char* kPlayerScript =
    "ui_press Confirm\\nui_press Agree\\nui_press Skip\\nui_press Skip\\nui_press Skip\\nui_press Skip\\n"
    "tutor_skip\\ntutor_skip\\ntutor_skip\\n"
    "map_goto C1_01\\nui_press NextButton\\n"
    "ui_press QuestDrawer\\nui_press CloseButton\\n"
    "map_goto F1_01\\nui_press not_a_button\\nui_press FightDromakCard\\nui_press StartButton\\n"
    "kiosks_unlock_all\\nui_press Roll\\n";

// The same script on a returning launch, whose tutorials are where the first one left them: nothing to skip.
constexpr const char* kReturningPlayerScript =
    "ui_press Confirm\\nui_press Agree\\nui_press Skip\\nui_press Skip\\nui_press Skip\\nui_press Skip\\n"
    "map_goto C1_01\\nui_press NextButton\\n"
    "ui_press QuestDrawer\\nui_press CloseButton\\n"
    "map_goto F1_01\\nui_press not_a_button\\nui_press FightDromakCard\\nui_press StartButton\\n"
    "kiosks_unlock_all\\nui_press Roll\\n";

// The script plays a fight out at its own pace: a run takes about half a minute, more on a loaded machine.
constexpr int kPlayerScriptCap = 100;

// The chance tile draws its event at random, and some events open no screen (a trip to jail runs the jail's
// own flow), so the script's answer would find only the HUD. A fixed seed draws one that opens its screen.
constexpr const char* kPlayerScriptSeed = "20261231";

executable_runs::Run PipePlayerScript(const std::string& folder, const char* script = kPlayerScript) {
  return executable_runs::RunDromak("--headless --data-dir " + folder + " --seed " + kPlayerScriptSeed, script, {},
                                    kPlayerScriptCap);
}

class PipedPlayExecutable : public executable_runs::ScratchFolderTest {
 protected:
  PipedPlayExecutable() : ScratchFolderTest("dromak_e2e_play_") {}

  // The log's error lines.
  std::vector<std::string> ErrorLines() const {
    std::ifstream file(folder + "/logs/dromak.log");
    std::vector<std::string> errors;
    for (std::string line; std::getline(file, line);)
      if (line.find("[error]") != std::string::npos) errors.push_back(line);
    return errors;
  }
};

TEST_F(PipedPlayExecutable, APlayersScriptAnswersEveryWaitingScreenAndEndsByItselfAndTheNextLaunchRunsEveryCommand) {
  const auto run = PipePlayerScript(folder);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("End of standard input: the commands have run and the game has settled; quitting."))
      << run.output;
  EXPECT_THAT(run.output, HasSubstr("[UI] CharacterScreen waits for the player: "));
  EXPECT_THAT(run.output, HasSubstr("Pressed Confirm on CharacterScreen."));
  EXPECT_THAT(run.output, HasSubstr("[UI] GameEventScreen waits for the player: NextButton \"NEXT\""));
  EXPECT_THAT(run.output, HasSubstr("Pressed NextButton on GameEventScreen."));
  EXPECT_THAT(run.output, HasSubstr("[UI] FightUIView waits for the player: FightDromakCard"));
  EXPECT_THAT(run.output, HasSubstr("Pressed FightDromakCard on FightUIView."));
  EXPECT_THAT(run.output, HasSubstr("Pressed StartButton on FightUIView."));
  // A name that is not on the top screen answers one line with those that are, and the script goes on.
  EXPECT_THAT(run.output, HasSubstr("Error: No button 'not_a_button' on FightUIView; its buttons: "));
  EXPECT_THAT(run.output, HasSubstr("[MapCheats]: Buyed "));
  EXPECT_THAT(run.output, Not(HasSubstr("Hero dromak visual not found for id -1")));
  // The board's HUD is the view under every screen: its quest entry opens the quest window, whose close
  // button brings the HUD back, and its roll button rolls.
  EXPECT_THAT(run.output, HasSubstr("[UI] HUD waits for the player: RollButton \"ROLL\""));
  // The left column's widgets are named after what they open, not after their place in the column.
  EXPECT_THAT(run.output, HasSubstr(", CalendarBonusWidget, MinigamesWidget, PvpWidget, "));
  EXPECT_THAT(run.output, Not(HasSubstr("Base/Icon")));
  EXPECT_THAT(run.output, HasSubstr("Pressed QuestDrawer on HUD."));
  EXPECT_THAT(run.output, HasSubstr("[UI] QuestScreenView waits for the player: "));
  EXPECT_THAT(run.output, HasSubstr("Pressed CloseButton on QuestScreenView."));
  // The kiosks bought ask for the business tutorial, which waits for the hero on a neutral business with the
  // board free; the lap-events tutorial starts instead, whose cover holds the roll until its roll is lit.
  EXPECT_THAT(run.output, HasSubstr("branch=deferredByPlace reason=notOnNeutralBusiness id=BuyBusiness"));
  EXPECT_THAT(run.output, HasSubstr("Error: The tutorial waits for RollDice; ui_press RollButton is held."));
  EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());

  // The returning launch plays the script again: what it opens with (the screen it was left on, a popup that
  // opens by itself during a walk and halts it) is named, each command runs, and the end of the input quits.
  const auto later = PipePlayerScript(folder, kReturningPlayerScript);
  EXPECT_EQ(later.exitCode, 0) << later.output;
  EXPECT_THAT(later.output, HasSubstr("[UI] "));
  EXPECT_THAT(later.output, HasSubstr("[MapCheats]: All kiosks are bought already."));
  EXPECT_THAT(later.output,
              HasSubstr("End of standard input: the commands have run and the game has settled; quitting."));
  EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}

// The granny's dice fly for a while after her THROW, with the HUD free: a script opens a screen then (the
// piggy bank, closed before the dice land; the home with its first-visit hints, left after they land),
// declines the ad offer for her seeds and rolls. The roll must walk the hero on.
TEST_F(PipedPlayExecutable, AScreenOpenedWhileTheGrannysDiceFlyLeavesTheNextRollToThePlayer) {
  constexpr const char* kToTheGranny =
      "ui_press Confirm\\nui_press ButtonConfirm\\nui_press Skip\\nui_press Skip\\n"
      "tutor_skip\\ntutor_skip\\ntutor_skip\\nmap_goto -t Granny\\nui_press ThrowDiceButton\\n";
  const struct {
    const char* screen;
    const char* script;
    const char* opened;
  } cases[] = {
      {"the piggy bank", "ui_press PiggyBankWidget\\nui_press CloseButton\\nui_press CancelButton\\nui_press RollButton\\n",
       "Pressed PiggyBankWidget on HUD."},
      {"the home",
       "ui_press HomeButton\\nui_press TutorialButton\\nui_press TutorialButton\\nui_press CancelButton\\n"
       "ui_press BackButton\\nui_press RollButton\\n",
       "Pressed BackButton on HomeUI."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    const std::string game = folder + "/" + std::to_string(&c - cases);
    const auto run = executable_runs::RunDromak("--headless --data-dir " + game,
                                                std::string(kToTheGranny) + c.script, {}, kPlayerScriptCap);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(c.opened));
    EXPECT_THAT(run.output, HasSubstr("Pressed CancelButton on AdOfferRewardView."));
    EXPECT_THAT(run.output, HasSubstr("Pressed RollButton on HUD."));
    EXPECT_THAT(run.output, Not(HasSubstr("has not settled"))) << run.output;
  }
}

// A new player's way to the daily raid as a script: the hero choice and the greeting, the first tutorials
// skipped as a tester skips them (the script goes its own way, off the lit roll button), a pack of bucks bought
// through the store and a pack of seeds for them in the shop (the two packs' reward windows, one Claim each),
// the hero's card raised four levels in the gang screen's character window, which opens the raid; then the
// raid's launch screen, the hero picked for stage 1, the stage fought to its end, its reward claimed and a
// perk chosen, and from stage 2's preparation the exit to the board, whose launch screen is closed.
constexpr const char* kRaidScript =
    "ui_press Confirm\nui_press Agree\nui_press Skip\nui_press Skip\nui_press Skip\nui_press Skip\n"
    "tutor_skip\ntutor_skip\ntutor_skip\n"
    "ui_press StoreButton\nui_press BuyButton/StorePriceButton\nui_press BuyButton/PurchaseButton#6\n"
    "ui_press ButtonOk\nui_press ClaimButton\nui_press ClaimButton\nui_press CloseButton\n"
    "ui_press GangButton\nui_press Cards/DromakCard_Shards\n"
    "ui_press UpgradeButton\nui_press UpgradeButton\nui_press UpgradeButton\nui_press UpgradeButton\n"
    "ui_press CloseButton\nui_press CloseButton\n"
    "ui_press RaidButton\nui_press StartButton\nui_press CardDrawer\nui_press StartFightButton\n"
    "ui_press ContinueButton\nui_press ClaimButton\nui_press Panel/RaidPerkCard\n"
    "ui_press QuickExitButton\nui_press CloseButton\n";

// About half a minute; the stage's fight plays at its own pace, slower on a loaded machine.
constexpr int kRaidScriptCap = 110;

// A suite of its own: each suite runs as one test entry under one time limit, and the board script takes most of it.
class PipedRaidExecutable : public PipedPlayExecutable {};

TEST_F(PipedRaidExecutable, AScriptRaisesTheHeroToTheRaidPlaysItsFirstStageToTheEndAndLeavesForTheBoard) {
  const auto run = PipeInto(folder, kRaidScript, kRaidScriptCap);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::string& out = run.output;
  // The raid opens by the hero's level: the board's HUD offers it only once the card is raised.
  const auto raised = out.find("Pressed UpgradeButton on ");
  ASSERT_NE(raised, std::string::npos) << out;
  EXPECT_EQ(out.substr(0, raised).find("RaidButton \"RAID\""), std::string::npos) << out;
  EXPECT_THAT(out, HasSubstr("Pressed RaidButton on HUD.")) << out;
  EXPECT_THAT(out, HasSubstr("Pressed StartButton on LaunchScreen."));
  EXPECT_THAT(out, HasSubstr("Pressed StartFightButton on BeforeFightScreen."));
  EXPECT_THAT(out, HasSubstr("[RaidFightManager] Stage 1 starts: squad power "));
  // The stage's end is a screen a script answers: its continue, then the won stage's claim.
  EXPECT_THAT(out, HasSubstr("[UI] EndRaidFightScreen waits for the player: ContinueButton"));
  EXPECT_THAT(out, HasSubstr("Pressed ContinueButton on EndRaidFightScreen."));
  EXPECT_THAT(out, HasSubstr("Pressed ClaimButton on EndRaidFightScreen."));
  EXPECT_THAT(out, HasSubstr(" Raid/RaidStage/raid_"));
  EXPECT_THAT(out, HasSubstr("Pressed RaidPerkCard on RaidPerksSelectionScreen."));
  // Stage 2's preparation leaves the raid: the board comes back under the raid's launch screen, and once it is
  // closed the board's HUD waits for the player again.
  const auto left = out.find("Pressed QuickExitButton on BeforeFightScreen.");
  ASSERT_NE(left, std::string::npos) << out;
  const auto closed = out.find("Pressed CloseButton on LaunchScreen.", left);
  ASSERT_NE(closed, std::string::npos) << out;
  EXPECT_NE(out.find("[UI] HUD waits for the player: RollButton", closed), std::string::npos) << out;
  EXPECT_THAT(out, HasSubstr("End of standard input: the commands have run and the game has settled; quitting."));
  EXPECT_THAT(ErrorLines(), ::testing::IsEmpty());
}
#endif

}  // namespace piped_play_executable_tests
