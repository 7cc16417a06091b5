#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceValues.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/task/Cancellation.h"
#include "features/raids/tests/RaidStageStatesTestSupport.h"

namespace raid_stage_states_tests {

using namespace raid_test_support;

AllyAfterFightDifference Ally(std::int32_t id, float healthPercent) {
  AllyAfterFightDifference ally;
  ally.DromakId = id;
  ally.HealthPercent = healthPercent;
  return ally;
}

std::int32_t StacksHeld(const StageStates& s) {
  std::int32_t stacks = 0;
  for (const PerkStack& stack : s.run.perks->GetActivePerks()) stacks += stack.StackCount;
  return stacks;
}

// The screen opens in quick mode only when the squad comes from a won stage; the swap hint is shown on the
// first quick entry of the saved raid and never again, and never in edit mode.
TEST(BeforeFightStateTest, QuickModeFollowsOnlyAWinAndTheSwapHintShowsOncePerSave) {
  struct Case {
    const char* name;
    std::optional<EFightResult> previous;  // none: no fight held yet
    int entries;
    bool hintSaved;
    const char* mode;
    int hints;
  };
  const Case cases[] = {
      {"first entry of the run", std::nullopt, 1, false, "screen.edit", 0},
      {"after a lost stage", EFightResult::Defeat, 1, false, "screen.edit", 0},
      {"fight prepared, not fought", EFightResult::None, 2, false, "screen.edit", 0},
      {"after a won stage", EFightResult::Victory, 1, false, "screen.quick", 1},
      {"after two won stages", EFightResult::Victory, 2, false, "screen.quick", 1},
      {"hint already saved", EFightResult::Victory, 1, true, "screen.quick", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageStates s;
    s.run.storage->SetIsSwapTooltipShown(c.hintSaved);
    for (int entry = 0; entry < c.entries; ++entry) {
      s.run.surface->hasData = c.previous.has_value();
      s.run.surface->data.result = c.previous.value_or(EFightResult::None);
      s.calls.clear();
      s.EnterBeforeFight();
      EXPECT_TRUE(Has(s.calls, c.mode)) << "entry " << entry;
      EXPECT_EQ(CountOf(s.calls, "screen.edit") + CountOf(s.calls, "screen.quick"), 1);
    }
    EXPECT_EQ(s.tooltips->swaps, c.hints);
    EXPECT_EQ(s.run.storage->IsSwapTooltipShown(), c.hintSaved || c.hints > 0);
  }
}

// Revives, health changes and perk changes of one frame prepare the fight once, at the frame's end; a later
// frame's change prepares it again, and none does once the state is left.
TEST(BeforeFightStateTest, ChangesOfOneFramePrepareTheFightOnce) {
  StageStates s;
  s.EnterBeforeFight();
  ASSERT_EQ(s.run.surface->inits, 1) << "the stage's own preparation";

  s.run.health->SetDromakHealth(1, 0.5f);
  s.run.health->ReviveDromak(3);
  s.run.perks->AddPerk(EPerkType::BuffAttackCritChance, EPerkRarity::Common, 1);
  EXPECT_EQ(s.run.surface->inits, 1) << "deferred to the end of the frame";
  s.h.RunFrames(1);
  EXPECT_EQ(s.run.surface->inits, 2);
  EXPECT_EQ(CountOf(s.calls, "hud.player"), 2) << "the fight HUD's squad side follows each preparation";
  EXPECT_EQ(s.run.surface->data.InitialHealthFactors[1], 0.5f) << "the new health is in the new fight";

  s.run.health->SetDromakHealth(2, 0.25f);
  s.h.RunFrames(1);
  EXPECT_EQ(s.run.surface->inits, 3);

  s.machine->ChangeState(ERaidState::Exit);
  s.run.health->SetDromakHealth(2, 0.75f);
  s.run.perks->AddPerk(EPerkType::BuffAttackCritChance, EPerkRarity::Common, 1);
  s.h.RunFrames(2);
  EXPECT_EQ(s.run.surface->inits, 3);
}

// The screen's exit leaves the raid, tearing the stage's views down; edit switches the layout; nothing is shown
// before the fight HUD is ready.
TEST(BeforeFightStateTest, TheScreenWaitsForTheFightHudAndItsExitLeavesTheRaid) {
  StageStates s;
  s.fightUI->ready = false;
  s.EnterBeforeFight();
  s.h.RunFrames(3);
  EXPECT_FALSE(Has(s.calls, "screen.show"));
  s.fightUI->ready = true;
  s.h.RunFrames(1);
  ASSERT_TRUE(Has(s.calls, "screen.show"));

  s.calls.clear();
  s.screen->edit.Raise();
  EXPECT_EQ(s.calls, (Calls{"screen.edit"}));
  s.screen->exit.Raise();
  EXPECT_EQ(s.Current(), ERaidState::Exit);
  EXPECT_EQ(s.leaving.entered, 1);
  EXPECT_TRUE(Has(s.calls, "screen.hide"));
  EXPECT_TRUE(Has(s.calls, "cards.deactivate"));
  EXPECT_TRUE(Has(s.calls, "buttons.deactivate"));
  EXPECT_EQ(s.run.raid->AttemptsOnCurrentStage(), 0);
  s.screen->fight.Raise();
  EXPECT_EQ(s.Current(), ERaidState::Exit) << "the screen's buttons are let go with the state";
}

// A lost battle: one attempt, the squad's health as the fight left it, the end-of-fight screen without
// rewards, the fighters removed and the stage again in edit mode.
TEST(FightStateTest, ALostBattleRecordsTheHealthAndReturnsToTheStage) {
  StageStates s;
  s.EnterBeforeFight();
  s.calls.clear();
  s.screen->fight.Raise();
  ASSERT_EQ(s.Current(), ERaidState::Fight);
  EXPECT_EQ(s.run.raid->AttemptsOnCurrentStage(), 1);
  EXPECT_EQ(s.run.surface->starts, 1);
  EXPECT_TRUE(s.run.storage->IsBattleInProgress());
  EXPECT_TRUE(Has(s.calls, "fight.show"));
  EXPECT_TRUE(Has(s.calls, "hud.speeds"));
  EXPECT_TRUE(Has(s.calls, "fade.off"));
  EXPECT_LT(IndexOf(s.calls, "screen.hide"), IndexOf(s.calls, "fight.show"));

  // Until the battle ends the save holds the attempt and the health from before it, which is what an app
  // restart in the middle of the fight keeps.
  s.results->differences = {Ally(1, 0.25f), Ally(2, 0.0f)};
  s.h.RunFrames(2);
  EXPECT_FLOAT_EQ(s.run.health->GetDromakHealth(1), 1.0f);
  EXPECT_EQ(s.run.storage->AttemptsOnCurrentStage(), 1);
  const int clearsBefore = s.run.surface->clears;
  s.FinishBattle(EFightResult::Defeat);
  EXPECT_FLOAT_EQ(s.run.health->GetDromakHealth(1), 0.25f);
  EXPECT_FLOAT_EQ(s.run.health->GetDromakHealth(2), 0.0f);
  EXPECT_FALSE(s.run.storage->IsBattleInProgress());
  ASSERT_EQ(s.fightEnd->rewards.size(), 1u);
  EXPECT_FALSE(s.fightEnd->rewards[0].has_value());
  EXPECT_TRUE(s.grants->grants.empty());
  EXPECT_GT(s.run.surface->clears, clearsBefore);
  EXPECT_EQ(s.Asked(), (std::vector<ERaidState>{ERaidState::BeforeFight, ERaidState::Fight, ERaidState::AfterFight,
                                                 ERaidState::BeforeFight}));
  EXPECT_EQ(s.Current(), ERaidState::BeforeFight);
  EXPECT_EQ(s.run.raid->CurrentStage(), 1);
  EXPECT_EQ(CountOf(s.calls, "screen.edit"), 1);
  EXPECT_TRUE(Has(s.calls, "fight.hide"));
}

// A lost battle left by the end screen's exit: the fighters are removed and the raid goes to its exit, not
// back to the stage.
TEST(FightStateTest, ALostBattleLeftFromItsEndScreenExitsTheRaid) {
  StageStates s;
  s.EnterBeforeFight();
  s.fightEnd->leave = true;
  s.screen->fight.Raise();
  ASSERT_EQ(s.Current(), ERaidState::Fight);
  const int clearsBefore = s.run.surface->clears;
  s.FinishBattle(EFightResult::Defeat);
  EXPECT_GT(s.run.surface->clears, clearsBefore);
  EXPECT_EQ(s.Asked(), (std::vector<ERaidState>{ERaidState::BeforeFight, ERaidState::Fight, ERaidState::AfterFight,
                                                 ERaidState::Exit}));
  EXPECT_EQ(s.run.raid->CurrentStage(), 1);
}

// The testers' victory and defeat buttons fight no battle and change no health; the victory wins, rewards and
// advances the stage, the defeat counts as a lost attempt.
TEST(FightStateTest, ForcedResultsFightNoBattleAndChangeNoHealth) {
  struct Case {
    const char* name;
    bool victory;
    std::int32_t stage, attempts;
    std::size_t grants;
    ERaidState next;
  };
  for (const Case& c : {Case{"victory button", true, 2, 0, 1, ERaidState::MovingToNextPoint},
                        Case{"defeat button", false, 1, 1, 0, ERaidState::BeforeFight}}) {
    SCOPED_TRACE(c.name);
    StageStates s;
    s.run.SetHealth(1, 0.8f);
    s.rewards->byStage[1] = {Rub(100)};
    s.EnterBeforeFight();
    s.calls.clear();
    (c.victory ? s.screen->victory : s.screen->defeat).Raise();
    ASSERT_EQ(s.Current(), ERaidState::Fight);
    EXPECT_EQ(s.run.surface->starts, 0);
    EXPECT_EQ(s.run.surface->ends, 1);
    EXPECT_FALSE(Has(s.calls, "fight.show"));

    s.results->differences = {Ally(1, 0.1f), Ally(2, 0.0f)};
    // The manager reports the end of the fight with the result the button set.
    s.FinishBattle(s.run.surface->data.result);
    EXPECT_EQ(s.choice->IsOpen(), c.victory) << "a won stage with stages left offers a perk";
    if (s.choice->IsOpen()) s.choice->Pick();
    EXPECT_FLOAT_EQ(s.run.health->GetDromakHealth(1), 0.8f);
    EXPECT_FLOAT_EQ(s.run.health->GetDromakHealth(2), 1.0f);
    EXPECT_EQ(s.run.raid->CurrentStage(), c.stage);
    EXPECT_EQ(s.run.raid->AttemptsOnCurrentStage(), c.attempts);
    EXPECT_EQ(s.grants->grants.size(), c.grants);
    EXPECT_EQ(s.Current(), c.next);
  }
}

// A stage whose battle cannot start (no enemies) is answered with a defeat at once: the stage counts as lost,
// the attempt stays, and the ally results, still those of an earlier fight, change no health.
TEST(FightStateTest, ABattleThatCannotStartLosesTheStageAndKeepsTheHealth) {
  StageStates s;
  s.run.storage->SetCurrentStage(3);  // its level row lists no enemies
  s.run.SetHealth(1, 0.6f);
  s.results->differences = {Ally(1, 0.0f), Ally(2, 0.0f)};
  s.EnterBeforeFight();
  s.calls.clear();
  engine::LogCapture log;
  s.screen->fight.Raise();

  EXPECT_EQ(s.Current(), ERaidState::BeforeFight);
  EXPECT_EQ(s.Asked(), (std::vector<ERaidState>{ERaidState::BeforeFight, ERaidState::Fight, ERaidState::AfterFight,
                                                 ERaidState::BeforeFight}));
  EXPECT_FLOAT_EQ(s.run.health->GetDromakHealth(1), 0.6f);
  EXPECT_FLOAT_EQ(s.run.health->GetDromakHealth(2), 1.0f);
  EXPECT_EQ(s.run.raid->AttemptsOnCurrentStage(), 1);
  EXPECT_EQ(s.run.raid->CurrentStage(), 3);
  EXPECT_FALSE(Has(s.calls, "hud.speeds"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[FightState] The battle did not start; the squad's health is kept"))
      << log.Dump();
  s.h.RunFrames(2);
  EXPECT_EQ(s.Current(), ERaidState::BeforeFight);
}

// A battle's end runs the after-fight state's synchronous part (grant and advance) before the health is recorded.
TEST(FightStateTest, TheHealthIsRecordedAfterTheStageIsSettled) {
  StageStates s;
  s.rewards->byStage[1] = {Rub(100)};
  s.EnterBeforeFight();
  s.screen->fight.Raise();
  std::optional<std::int32_t> stageSeen;
  std::optional<std::size_t> grantsSeen;
  bool endScreenSeen = false;
  s.run.health->OnDromakHealthChanged().Subscribe([&](std::int32_t, float, float) {
    if (stageSeen) return;
    stageSeen = s.run.raid->CurrentStage();
    grantsSeen = s.grants->grants.size();
    endScreenSeen = Has(s.calls, "end.show");
  });
  s.results->differences = {Ally(1, 0.5f)};
  s.FinishBattle(EFightResult::Victory);
  ASSERT_TRUE(stageSeen);
  EXPECT_EQ(*stageSeen, 2);
  EXPECT_EQ(*grantsSeen, 1u);
  EXPECT_TRUE(endScreenSeen);
  EXPECT_FLOAT_EQ(s.run.health->GetDromakHealth(1), 0.5f);
}

// How a stage is settled, by stage of three and result: the perk offered only while stages remain after the
// advance, the completion screen and the exit after the last.
TEST(AfterFightStateTest, TheOutcomeDecidesRewardsPerkCompletionAndTheNextState) {
  struct Case {
    const char* name;
    std::int32_t stage;
    EFightResult result;
    bool perk, completion;
    ERaidState next;
    std::int32_t stageAfter;
    ERaidStatus status;
  };
  const Case cases[] = {
      {"first stage won", 1, EFightResult::Victory, true, false, ERaidState::MovingToNextPoint, 2,
       ERaidStatus::InProgress},
      {"next-to-last won", 2, EFightResult::Victory, false, false, ERaidState::MovingToNextPoint, 3,
       ERaidStatus::InProgress},
      {"last won", 3, EFightResult::Victory, false, true, ERaidState::Exit, 3, ERaidStatus::Completed},
      {"first stage lost", 1, EFightResult::Defeat, false, false, ERaidState::BeforeFight, 1,
       ERaidStatus::InProgress},
      {"last lost", 3, EFightResult::Defeat, false, false, ERaidState::BeforeFight, 3, ERaidStatus::InProgress},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageStates s;
    s.run.storage->SetCurrentStage(c.stage);
    s.rewards->byStage[c.stage] = {Rub(10 * c.stage)};
    s.run.surface->data.result = c.result;
    const int clearsBefore = s.run.surface->clears;
    s.machine->ChangeState(ERaidState::AfterFight);

    const bool won = c.result == EFightResult::Victory;
    EXPECT_EQ(s.choice->IsOpen(), c.perk);
    if (c.perk) {
      EXPECT_EQ(s.run.storage->PerksUnclaimedCount(), 1) << "owed while the choice is open";
      EXPECT_EQ(s.Current(), ERaidState::AfterFight);
      s.choice->Pick();
      EXPECT_EQ(StacksHeld(s), 1);
    }
    EXPECT_EQ(s.run.storage->PerksUnclaimedCount(), 0);
    EXPECT_EQ(s.grants->grants.size(), won ? 1u : 0u);
    EXPECT_EQ(s.rewards->asked, won ? std::vector<std::int32_t>{c.stage} : std::vector<std::int32_t>{});
    EXPECT_EQ(Has(s.calls, "complete.show"), c.completion);
    if (c.completion) {
      EXPECT_LT(IndexOf(s.calls, "end.show"), IndexOf(s.calls, "complete.show"));
    }
    EXPECT_EQ(s.run.surface->clears > clearsBefore, !won) << "a lost stage's fighters are removed";
    EXPECT_EQ(s.Current(), c.next);
    EXPECT_EQ(s.run.raid->CurrentStage(), c.stageAfter);
    EXPECT_EQ(s.run.raid->Status(), c.status);
  }
}

// The end-of-fight screen torn down under the flow (the game quits over it) cancels its wait: the stage stays
// settled as it was before the screen showed, nothing is logged as a failure and no other state is entered.
TEST(AfterFightStateTest, AScreenTornDownUnderTheFlowLeavesTheSettledStageAsItIs) {
  StageStates s;
  s.rewards->byStage[1] = {Rub(10)};
  s.run.surface->data.result = EFightResult::Victory;
  s.fightEnd->hold = true;
  engine::LogCapture log;
  s.machine->ChangeState(ERaidState::AfterFight);
  ASSERT_TRUE(s.fightEnd->held);
  engine::CancellationTokenSource teardown;
  teardown.Cancel();
  s.fightEnd->held->TrySetCanceled(teardown.Token());
  s.h.RunFrames(2);
  EXPECT_FALSE(log.ContainsPart("could not be settled")) << log.Dump();
  EXPECT_EQ(s.Asked(), (std::vector<ERaidState>{ERaidState::AfterFight}));
  EXPECT_EQ(s.run.raid->CurrentStage(), 2);
  EXPECT_EQ(s.grants->grants.size(), 1u);
}

// Stage rewards are granted silently for the stage just fought, one context each: mechanic Raid (37), detail
// RaidStage (104), the raid id and difficulty, counters not redrawn. Without containers nothing is granted and
// the end-of-fight screen gets an empty list.
TEST(AfterFightStateTest, StageRewardsAreGrantedSilentlyInTheRaidStageContext) {
  EXPECT_EQ(static_cast<int>(EMechanicName::Raid), 37);
  EXPECT_EQ(static_cast<int>(EMechanicDetail::RaidStage), 104);
  for (const bool withRewards : {true, false}) {
    SCOPED_TRACE(withRewards ? "two containers" : "no containers");
    StageStates s;
    s.run.raid->SetDifficulty(2);
    s.run.storage->SetCurrentStage(2);
    if (withRewards) s.rewards->byStage[2] = {Rub(10), Rub(20)};
    s.run.surface->data.result = EFightResult::Victory;
    s.machine->ChangeState(ERaidState::AfterFight);

    EXPECT_EQ(s.rewards->asked, std::vector<std::int32_t>{2});
    ASSERT_EQ(s.fightEnd->rewards.size(), 1u);
    ASSERT_TRUE(s.fightEnd->rewards[0].has_value()) << "a won stage shows a list, empty or not";
    EXPECT_EQ(s.fightEnd->rewards[0]->empty(), !withRewards);
    if (!withRewards) {
      EXPECT_TRUE(s.grants->grants.empty());
      continue;
    }
    ASSERT_EQ(s.grants->grants.size(), 1u);
    const RecordedGrants::Grant& grant = s.grants->grants[0];
    EXPECT_TRUE(grant.silent);
    EXPECT_EQ(grant.rewards, s.rewards->byStage[2]);
    ASSERT_EQ(grant.contexts.size(), 2u);
    for (const CurrencyOpArgs& context : grant.contexts) {
      EXPECT_EQ(context.MechanicName, EMechanicName::Raid);
      EXPECT_EQ(context.MechanicDetail, EMechanicDetail::RaidStage);
      EXPECT_EQ(context.ObjectName, std::optional<std::string>("r"));
      EXPECT_EQ(context.ObjectLevel, 2);
      EXPECT_FALSE(context.draw);
    }
  }
}

// A perk choice left without a pick stays owed; the next stage preparation offers it before the side buttons
// are refreshed, as it does after a restart that cut the choice off. A choice closed there stays owed too.
// With the QA trace on, a won first stage writes its (here empty) rewards, the next stage, then the perks it
// offers and the one chosen with the choices still owed (the squad's lines are another test's); the trace's
// calls exist only in a build with the switch.
TEST(AfterFightStateTest, WithTheTraceOnTheOfferedAndChosenPerkAndTheNextStageAreWritten) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  StageStates s;
  s.run.storage->SetCurrentStage(1);
  s.run.surface->data.result = EFightResult::Victory;
  s.machine->ChangeState(ERaidState::AfterFight);
  ASSERT_TRUE(s.choice->IsOpen());
  const std::vector<PerkStack> offered = s.choice->offers.back();
  s.choice->Pick();
  std::vector<std::string> details;
  for (const std::string& line : log.Lines())
    if ((line.rfind("[QA] raid t=", 0) == 0 && line.find(" what=squad ") == std::string::npos) ||
        line.find(" key=raid:stage ") != std::string::npos)
      details.push_back(line.substr(line.find(' ', line.find(" t=") + 1) + 1));
  QaTrace::Testing::Reset();
  std::string perks;
  for (const PerkStack& perk : offered)
    perks += (perks.empty() ? "" : ",") + engine::Enum::ToString(perk.Type) + ":" + engine::Enum::ToString(perk.Rarity);
  const std::string chosen =
      engine::Enum::ToString(offered.front().Type) + ":" + engine::Enum::ToString(offered.front().Rarity);
  EXPECT_EQ(details, (std::vector<std::string>{"what=reward stage=1 items=-", "key=raid:stage to=2 src=next",
                                               "what=perk_offer source=stage unclaimed=1 perks=" + perks,
                                               "what=perk_choose source=stage perk=" + chosen + " unclaimed=0"}))
      << log.Dump();
}

// With the QA trace on, the squad's health is written as the raid enters, after a fought battle (at the stage
// the win moved to, after the stage's granted rewards), after a revive and after a heal; the trace's calls
// exist only in a build with the switch.
TEST(FightStateTest, WithTheTraceOnTheSquadIsWrittenWhereItsHealthChangesAndTheStageRewardsWhenGranted) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  StageStates s;
  s.rewards->byStage[1] = {Rub(100), Rub(20)};
  s.EnterBeforeFight();
  s.screen->fight.Raise();
  s.results->differences = {Ally(1, 0.5f), Ally(2, 0.0f)};
  s.FinishBattle(EFightResult::Victory);
  s.run.health->ReviveDromak(2);
  s.run.health->HealAllDromaks();
  const float healed = s.run.health->GetDromakHealth(1);
  std::vector<std::string> details;
  for (const std::string& line : log.Lines())
    if (line.rfind("[QA] raid t=", 0) == 0 && line.find(" what=perk_") == std::string::npos)
      details.push_back(line.substr(line.find(' ', line.find(" t=") + 1) + 1));
  QaTrace::Testing::Reset();
  ASSERT_GT(healed, 0.5f) << "the heal has to change the fixture's health";
  const std::string untouched = ",3:1,4:1,5:1,6:1,7:1";
  EXPECT_EQ(details, (std::vector<std::string>{
                         "what=squad src=enter stage=1 hp=1:1,2:1" + untouched + " dead=0",
                         "what=reward stage=1 items=RUB:100,RUB:20",
                         "what=squad src=fight stage=2 hp=1:0.5,2:0" + untouched + " dead=1",
                         "what=squad src=revive stage=2 hp=1:0.5,2:1" + untouched + " dead=0",
                         "what=squad src=heal stage=2 hp=1:" + QaTraceValues::Num(healed) + ",2:1" + untouched +
                             " dead=0",
                     }))
      << log.Dump();
}

TEST(AfterFightStateTest, AnOwedPerkIsOfferedFirstAtTheNextStagePreparation) {
  StageStates s;
  s.run.surface->data.result = EFightResult::Victory;
  s.machine->ChangeState(ERaidState::AfterFight);
  ASSERT_TRUE(s.choice->IsOpen());
  {
    engine::LogCapture log;
    s.choice->Close();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AfterFightState: No perks selected!")) << log.Dump();
  }
  EXPECT_EQ(s.run.storage->PerksUnclaimedCount(), 1);
  EXPECT_EQ(s.Current(), ERaidState::MovingToNextPoint);

  // The app restarts with two choices owed.
  s.run.storage->SetPerksUnclaimedCount(2);
  s.calls.clear();
  s.run.surface->hasData = false;
  s.EnterBeforeFight();
  ASSERT_TRUE(s.choice->IsOpen());
  EXPECT_LT(IndexOf(s.calls, "buttons.activate"), IndexOf(s.calls, "perk.offer"));
  EXPECT_FALSE(Has(s.calls, "buttons.update")) << "the buttons wait for the owed choices";
  s.choice->Pick();
  EXPECT_EQ(s.run.storage->PerksUnclaimedCount(), 1);
  s.h.RunFrames(2);
  ASSERT_TRUE(s.choice->IsOpen()) << "the second owed choice";
  EXPECT_EQ(s.choice->offers.size(), 3u);
  s.choice->Pick();
  s.h.RunFrames(2);
  EXPECT_EQ(s.run.storage->PerksUnclaimedCount(), 0);
  EXPECT_EQ(StacksHeld(s), 2);
  EXPECT_EQ(CountOf(s.calls, "buttons.update"), 1);
  EXPECT_EQ(CountOf(s.calls, "perk.offer"), 2);

  s.run.storage->SetPerksUnclaimedCount(1);
  s.calls.clear();
  s.EnterBeforeFight();
  engine::LogCapture log;
  s.choice->Close();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[BeforeFightState] No unclaimed perk selected!")) << log.Dump();
  EXPECT_EQ(s.run.storage->PerksUnclaimedCount(), 1);
  EXPECT_TRUE(Has(s.calls, "buttons.update"));
}

// The stage's skins are preloaded for the deck and the stage's gang; a preload that does not end at once shows
// the loading screen until it ends, also when it fails.
TEST(BeforeFightStateTest, ASlowSkinPreloadShowsTheLoadingScreenUntilItEnds) {
  struct Case {
    const char* name;
    bool hold;
    std::optional<bool> succeed;  // how a held preload ends
    bool loading;
    bool shown;
  };
  for (const Case& c : {Case{"ready at once", false, std::nullopt, false, true},
                        Case{"slow", true, true, true, true}, Case{"slow and failing", true, false, true, false}}) {
    SCOPED_TRACE(c.name);
    StageStates s;
    s.skins->hold = c.hold;
    engine::LogCapture log;
    s.EnterBeforeFight();
    ASSERT_EQ(s.skins->preloads.size(), 1u);
    EXPECT_EQ(s.skins->preloads[0], (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 1010, 1011}));
    EXPECT_EQ(Has(s.calls, "open.Loading"), c.loading);
    if (c.succeed) {
      EXPECT_FALSE(Has(s.calls, "screen.show"));
      if (*c.succeed)
        s.skins->held->TrySetResult();
      else
        s.skins->held->TrySetException(std::runtime_error("skin bundle missing"));
      s.h.RunFrames(1);
    }
    EXPECT_EQ(Has(s.calls, "close.Loading"), c.loading);
    EXPECT_EQ(Has(s.calls, "screen.show"), c.shown);
    EXPECT_EQ(s.Current(), c.shown ? ERaidState::BeforeFight : ERaidState::Exit);
  }
}

// A stage state whose step fails inside a collaborator logs the failure and ends the run in Exit, so the board
// comes back.
TEST(StageStatesTest, AFailingCollaboratorEndsTheRunInExit) {
  struct Case {
    const char* name;
    std::function<void(StageStates&)> setUp;
    ERaidState entered;
    const char* logged;
  };
  const Case cases[] = {
      {"skins fail at once", [](StageStates& s) { s.skins->failAtOnce = true; }, ERaidState::BeforeFight,
       "[BeforeFightState] The stage could not be prepared: skin bundle missing"},
      {"the reward grant fails",
       [](StageStates& s) {
         s.rewards->byStage[1] = {Rub(5)};
         s.grants->fail = true;
         s.run.surface->data.result = EFightResult::Victory;
       },
       ERaidState::AfterFight, "[AfterFightState] The stage could not be settled: reward table unreadable"},
      {"the fight overlay fails", [](StageStates& s) { s.fightScreen->fail = true; }, ERaidState::Fight,
       "[FightState] The fight could not start: fight overlay missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageStates s;
    c.setUp(s);
    engine::LogCapture log;
    s.machine->ChangeState(c.entered);
    s.h.RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged)) << log.Dump();
    EXPECT_EQ(s.Asked(), (std::vector<ERaidState>{c.entered, ERaidState::Exit}));
    EXPECT_EQ(s.leaving.entered, 1);
  }
}

}  // namespace raid_stage_states_tests
