/*
 * Plays dice rolls through the real state machine and its move, jail and granny states on a small
 * ring, with the animator, jail and granny services faked. A roll has two halves: RequestRoll
 * starts the throw and leaves a callback in FakeAnimator, and Land later calls it with the chosen
 * dice, so a test can look at the state in between. Stopping on a jail or granny tile switches the
 * machine's context, and resolving the roll switches it back to Move. Where a result arrives
 * through a task, the test runs a frame before checking it. A last group builds the machine or the
 * states by hand, without a board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/DiceRollStateMachine.h"
#include "board/GrannyRollState.h"
#include "board/IDiceRollAnimator.h"
#include "board/IJailController.h"
#include "board/JailRollState.h"
#include "board/MapTile_Granny.h"
#include "board/MapTile_Jail.h"
#include "board/MoveRollState.h"
#include "board/granny/IGrannyController.h"
#include "board/tests/DiceWorld.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "core/playevents/PlayEvent.h"
#include "ui/MButton.h"
#include "hud/GameUI.h"
#include "hud/UI.h"

namespace dice_roll_tests {

using board_testing::AcceptingNotEnoughPopup;
using dice_testing::DiceWorldTest;

// Lands the dice when the test says so.
class FakeAnimator final : public IDiceRollAnimator {
 public:
  void SetSimulator(DiceSimulator*) override {}
  void Play(bool sidesAreRandom, std::function<void(std::int32_t, std::int32_t)> onComplete) override {
    ++throws;
    // Latches: one throw with fixed sides leaves this false for the rest of the test.
    random = random && sidesAreRandom;
    pending = std::move(onComplete);
  }
  void Land(std::int32_t a, std::int32_t b) {
    ASSERT_TRUE(pending) << "no throw in the air";
    // The callback is taken out and pending cleared before the call, so a throw started from
    // inside the callback keeps its own pending entry.
    auto complete = std::move(pending);
    pending = nullptr;
    complete(a, b);
  }
  int throws = 0;
  bool random = true;
  std::function<void(std::int32_t, std::int32_t)> pending;
};

class FakeJail final : public IJailController {
 public:
  bool IsPlayerInJailWithoutEscape() override { return false; }
  void OnDoubleDiceRelease(std::int32_t attempts) override { escapes.push_back(attempts); }
  Currency ReleaseByPay() override {
    // Counted before the throw, so a failing payment still shows as an attempt.
    ++payments;
    if (failPayment) throw std::runtime_error("the payment broke");
    return paid;
  }
  std::vector<int> escapes;
  int payments = 0;
  bool failPayment = false;
  Currency paid{EItemType::RUB, 40};
};

class FakeGranny final : public IGrannyController {
 public:
  engine::Task<> OnRollDice(std::int32_t a, std::int32_t b) override {
    rolls.emplace_back(a, b);
    // The body is a coroutine, so this exception goes to the task's promise. The roll is already
    // recorded by then, and the gate is not reached.
    if (fail) throw std::runtime_error("no seeds today");
    // Holds the grant open until the test completes the gate, which makes the time between landing
    // and the end of the grant observable.
    engine::Task<> wait = gate.Task();
    co_await wait;
  }
  std::vector<std::pair<int, int>> rolls;
  bool fail = false;
  engine::TaskCompletionSource<> gate;
};

// The play events of the dice, in order.
struct DiceEvents {
  DiceEvents() {
    MEvent::Subscribe<PlayEvent_RollDice>(
        this, [this](const PlayEvent_RollDice& e) { log.push_back(Text("RollDice", e.dieA, e.dieB)); });
    MEvent::Subscribe<PlayEvent_ThrowDouble>(this, [this](const PlayEvent_ThrowDouble& e) {
      log.push_back("ThrowDouble " + std::to_string(e.value));
    });
    MEvent::Subscribe<PlayEvent_DiceRolled>(this, [this](const PlayEvent_DiceRolled& e) {
      log.push_back(Text("DiceRolled", e.diceA, e.diceB) + " " + engine::Enum::ToString(e.context));
    });
  }
  static std::string Text(const char* kind, int a, int b) {
    return std::string(kind) + " " + std::to_string(a) + "," + std::to_string(b);
  }
  std::vector<std::string> log;
};

// Positions matter: Jail() and Granny() cast tiles 2 and 3 without a check, and the walks count on
// a length of twelve.
const std::vector<std::string> kRing = {"X1",    "E1_01", "J1_01", "G1_01", "E1_02", "E1_03",
                                        "E1_04", "E1_05", "E1_06", "E1_07", "E1_08", "E1_09"};

class DiceRollTest : public DiceWorldTest {
 protected:
  DiceRollTest() {
    // The fakes bound here are members with initializers, so they exist before the constructor
    // body runs. The three states share one interface, and each serves its own context.
    Build(kRing, [this](engine::di::Container& c) {
      c.Bind<IDiceRollAnimator>().FromInstance(animator);
      c.Bind<IJailController>().FromInstance(jail);
      c.Bind<IGrannyController>().FromInstance(granny);
      c.Bind<IDiceRollState>().To<MoveRollState>().AsSingle();
      c.Bind<IDiceRollState>().To<JailRollState>().AsSingle();
      c.Bind<IDiceRollState>().To<GrannyRollState>().AsSingle();
      c.BindInterfacesTo<DiceRollStateMachine>().AsSingle();
    });
    energy = container.Resolve<IEnergyController>();
    energy->SetEnergy(5, nullptr);
  }

  MapTile_Jail& Jail() { return static_cast<MapTile_Jail&>(Tile(2)); }
  MapTile_Granny& Granny() { return static_cast<MapTile_Granny&>(Tile(3)); }
  void WalkEnds() {
    ASSERT_TRUE(harness.RunUntil([&] { return hero->state == EHeroState::None; }, 600));
  }
  // Puts the hero in jail as a stop there does.
  void Jailed() {
    hero->SetTile(&Jail());
    ASSERT_EQ(machine->CurrentContext(), EDiceRollContext::Jail);
  }

  std::shared_ptr<FakeAnimator> animator = std::make_shared<FakeAnimator>();
  std::shared_ptr<FakeJail> jail = std::make_shared<FakeJail>();
  std::shared_ptr<FakeGranny> granny = std::make_shared<FakeGranny>();
  std::shared_ptr<IEnergyController> energy;
  DiceEvents events;
};

// Energy and the counters change at the request, before the dice land. The walk waits for Land: 1
// + 3 takes the hero from tile 0 to tile 4.
TEST_F(DiceRollTest, AMoveRollSpendsOneEnergyCountsTheRollAndWalksTheSumOnceTheDiceLand) {
  energy->SetEnergy(1, nullptr);
  stats->SetStat(EPlayerStatInt::TotalDiceRolls, 7);
  machine->RequestRoll();
  EXPECT_EQ(hero->state, EHeroState::ThrowingDice);
  EXPECT_EQ(energy->Energy(), 0);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::TotalDiceRolls), 8);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::DicesSpendLastSession), 1);
  EXPECT_EQ(animator->throws, 1);
  EXPECT_TRUE(animator->random);
  machine->RequestRoll();
  EXPECT_EQ(animator->throws, 1) << "a request during the throw is refused";

  animator->Land(1, 3);
  EXPECT_EQ(hero->state, EHeroState::Moving);
  EXPECT_FALSE(hero->hasRolledDouble);
  WalkEnds();
  EXPECT_EQ(hero->CurrentTile(), &Tile(4));
  EXPECT_EQ(events.log, (std::vector<std::string>{"RollDice 1,3", "DiceRolled 1,3 Move"}));
}

TEST_F(DiceRollTest, ADoubleMarksTheMoveAndIsPublishedBetweenTheRollAndTheDiceRolled) {
  machine->RequestRoll();
  animator->Land(6, 6);
  EXPECT_TRUE(hero->hasRolledDouble);
  EXPECT_EQ(events.log, (std::vector<std::string>{"RollDice 6,6", "ThrowDouble 1", "DiceRolled 6,6 Move"}));
  WalkEnds();
  // The flag is set when the dice land and is gone again once the walk has ended, so it marks this
  // move only.
  EXPECT_EQ(hero->CurrentTile(), &Tile(0)) << "twelve steps round a ring of twelve";
  EXPECT_FALSE(hero->hasRolledDouble);
}

TEST_F(DiceRollTest, WithoutEnergyOnlyTheOfferIsAsked) {
  energy->SetEnergy(0, nullptr);
  auto offers = std::make_shared<AcceptingNotEnoughPopup>();
  auto& ui = engine::GameObject::Create("UI").AddComponent<UI>();
  UI::inst = &ui;
  // Only the not-enough popup is supplied; the test looks at nothing else of the UI.
  ui.Init(nullptr, nullptr, offers, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
          nullptr, nullptr, nullptr);
  machine->RequestRoll();
  EXPECT_EQ(offers->asked, std::vector<std::string>{"Energy 1 dice"});
  EXPECT_EQ(hero->state, EHeroState::None);
  EXPECT_EQ(animator->throws, 0);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::TotalDiceRolls), 0);
  EXPECT_EQ(energy->Energy(), 0);
}

TEST_F(DiceRollTest, AMoveRollIsRefusedOffTheBoardOrWhileTheHeroIsBusy) {
  for (EHeroState busy : {EHeroState::ViewingCard, EHeroState::Moving, EHeroState::ThrowingDice}) {
    hero->state = busy;
    machine->RequestRoll();
  }
  // Back to idle, so that the game mode alone is the reason for the next refusal.
  hero->state = EHeroState::None;
  Game::gameMode = GameMode::Fight;
  machine->RequestRoll();
  EXPECT_EQ(animator->throws, 0);
  EXPECT_EQ(energy->Energy(), 5);
}

TEST_F(DiceRollTest, TwoFailedJailTriesCountDownAndTheThirdPaysWhatWasTaken) {
  Jailed();
  EXPECT_EQ(Jail().DiceRolls(), 3) << "a fresh visit gets every try";
  // The state after each failed try. The count goes 3, 2, 1 and then stays at 1: the last failure
  // pays and escapes instead of counting down to 0.
  const struct {
    int left;
    bool escaped;
    EDiceRollContext context;
  } after[] = {{2, false, EDiceRollContext::Jail},
               {1, false, EDiceRollContext::Jail},
               {1, true, EDiceRollContext::Move}};
  for (const auto& expected : after) {
    machine->RequestRoll();
    EXPECT_EQ(hero->state, EHeroState::ThrowingDice);
    animator->Land(2, 5);
    harness.RunFrames(1);
    EXPECT_EQ(Jail().DiceRolls(), expected.left);
    EXPECT_EQ(Jail().HasEscaped(), expected.escaped);
    EXPECT_EQ(machine->CurrentContext(), expected.context);
    EXPECT_EQ(hero->state, EHeroState::None) << "the hero rolls back after every try";
  }
  EXPECT_EQ(jail->payments, 1);
  EXPECT_TRUE(jail->escapes.empty());
  EXPECT_EQ(energy->Energy(), 5) << "jail rolls are free";
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::TotalDiceRolls), 0);
  EXPECT_EQ(hero->CurrentTile(), &Jail());
  EXPECT_EQ(events.log,
            (std::vector<std::string>{"DiceRolled 2,5 Jail", "DiceRolled 2,5 Jail", "DiceRolled 2,5 Jail"}));
}

// Unlike a paid release, the double uses up its own try: a double on try 1 leaves 2, on try 3 it
// leaves 0. The attempt number passed to the jail is k itself, counted from one.
TEST_F(DiceRollTest, ADoubleOnTryKEscapesWithAttemptKAndTheTileKeepsItsTriesUntilLeft) {
  for (int k : {1, 2, 3}) {
    // The passes share one tile, so leaving it and returning to Move stages a new visit with all
    // three tries; otherwise the next pass would start from an escaped tile.
    Jail().OnLeave();
    machine->SwitchTo(EDiceRollContext::Move, nullptr);
    Jailed();
    // The failed tries are resolved inside Land, so the next request can follow without running a
    // frame.
    for (int fail = 1; fail < k; ++fail) {
      machine->RequestRoll();
      animator->Land(1, 2);
    }
    machine->RequestRoll();
    animator->Land(4, 4);
    EXPECT_TRUE(Jail().HasEscaped());
    EXPECT_EQ(Jail().DiceRolls(), 3 - k);
    EXPECT_EQ(machine->CurrentContext(), EDiceRollContext::Move);
    EXPECT_EQ(hero->state, EHeroState::None);
    // The list is not cleared between passes: after pass k it holds k entries, one escape per
    // visit.
    ASSERT_EQ(jail->escapes.size(), static_cast<std::size_t>(k));
    EXPECT_EQ(jail->escapes.back(), k);
  }
  EXPECT_EQ(jail->payments, 0);
  EXPECT_TRUE(std::none_of(events.log.begin(), events.log.end(), [](const std::string& e) {
    return e.rfind("RollDice", 0) == 0;
  })) << "a jail double feeds no move-roll event";
}

// Loading the board puts the hero on the stored tile 2, the jail, which must enter the jail
// context without refilling the tries. With 1 left, the first failed roll already pays.
TEST_F(DiceRollTest, AJailVisitSavedWithOneTryLeftPaysOnTheNextFailedRollAfterARestart) {
  Jail().SetDiceRolls(1);
  container.Resolve<IDistrictsStorage>()->SetHeroTile(0, 2);
  board->LoadMapTiles(0);
  EXPECT_EQ(machine->CurrentContext(), EDiceRollContext::Jail);
  EXPECT_EQ(Jail().DiceRolls(), 1);
  machine->RequestRoll();
  animator->Land(3, 5);
  harness.RunFrames(1);
  EXPECT_EQ(jail->payments, 1);
  EXPECT_EQ(machine->CurrentContext(), EDiceRollContext::Move);
}

TEST_F(DiceRollTest, AFailingJailResolutionIsLoggedAndStillFreesTheDiceAndTheHero) {
  Jailed();
  // Leaves only the last try, so that this one failed roll goes straight to the payment that
  // throws.
  Jail().SetDiceRolls(1);
  jail->failPayment = true;
  engine::LogCapture log;
  machine->RequestRoll();
  animator->Land(1, 2);
  harness.RunFrames(1);
  EXPECT_TRUE(log.ContainsPart("[JailRollState] The roll (1, 2) could not be resolved: "));
  EXPECT_EQ(machine->CurrentContext(), EDiceRollContext::Move);
  EXPECT_EQ(hero->state, EHeroState::None);
  machine->RequestRoll();
  // 5 becomes 4: the failed jail roll cost nothing, and this press went through the move state,
  // which does spend energy.
  EXPECT_EQ(energy->Energy(), 4) << "the next press is a move roll again";
}

TEST_F(DiceRollTest, AGrannyRollGrantsOnceThenTheNextPressIsAMoveRoll) {
  hero->SetTile(&Granny());
  ASSERT_EQ(machine->CurrentContext(), EDiceRollContext::Granny);
  machine->RequestRoll();
  animator->Land(2, 5);
  // The tile is marked as rolled on landing, before the grant is finished, while the context and
  // the hero are held until the gate opens.
  EXPECT_TRUE(Granny().HasRolled());
  EXPECT_EQ(granny->rolls, (std::vector<std::pair<int, int>>{{2, 5}}));
  EXPECT_EQ(machine->CurrentContext(), EDiceRollContext::Granny) << "the grant is still showing";
  EXPECT_EQ(hero->state, EHeroState::ThrowingDice);
  granny->gate.TrySetResult();
  // One frame lets the code waiting on the grant continue and hand the dice back to the move
  // state.
  harness.RunFrames(1);
  EXPECT_EQ(machine->CurrentContext(), EDiceRollContext::Move);
  EXPECT_EQ(hero->state, EHeroState::None);
  EXPECT_EQ(events.log, (std::vector<std::string>{"DiceRolled 2,5 Granny"}));

  // Repeats the stop on the same visit: as the tile has already been rolled on, it must not switch
  // the context to Granny again.
  Granny().OnStopBy(false);
  EXPECT_EQ(machine->CurrentContext(), EDiceRollContext::Move) << "one granny roll per visit";
  machine->RequestRoll();
  EXPECT_EQ(energy->Energy(), 4);
}

TEST_F(DiceRollTest, AFailingGrannyGrantIsLoggedAndStillFreesTheDiceAndTheHero) {
  hero->SetTile(&Granny());
  // The fake throws before it waits on its gate, so this roll ends without the test completing
  // anything.
  granny->fail = true;
  engine::LogCapture log;
  machine->RequestRoll();
  animator->Land(3, 3);
  harness.RunFrames(1);
  EXPECT_TRUE(log.ContainsPart("[GrannyRollState] The roll (3, 3) could not be resolved: "));
  EXPECT_EQ(machine->CurrentContext(), EDiceRollContext::Move);
  EXPECT_EQ(hero->state, EHeroState::None);
}

// Records what the machine calls, in one journal.
class RecordingState final : public IDiceRollState, public IRollViewReceiver {
 public:
  RecordingState(EDiceRollContext context, std::string name, std::vector<std::string>& journal)
      : context_(context), name_(std::move(name)), journal_(journal) {}
  EDiceRollContext Context() const override { return context_; }
  void Enter() override { journal_.push_back(name_ + ".Enter"); }
  void HandleRoll() override { journal_.push_back(name_ + ".HandleRoll"); }
  void Exit() override { journal_.push_back(name_ + ".Exit"); }
  void SetView(IDiceRollView* view) override {
    // The view is cast across to the tile type; a null view casts to null and is written as none.
    journal_.push_back(name_ + (dynamic_cast<MapTile*>(view) ? ".SetView(tile)" : ".SetView(none)"));
  }

 private:
  EDiceRollContext context_;
  std::string name_;
  // A reference shared by the states of one test, so the journal must outlive them; the test
  // declares it first.
  std::vector<std::string>& journal_;
};

// Two states claim Jail and the later one wins, so oldJail never appears in the journal. The first
// roll reaches move with no Enter before it.
TEST(DiceRollStateMachineTest, StartsInMoveUnenteredAndSwitchesExitFirstKeepingARunningStatesView) {
  std::vector<std::string> journal;
  auto move = std::make_shared<RecordingState>(EDiceRollContext::Move, "move", journal);
  auto oldJail = std::make_shared<RecordingState>(EDiceRollContext::Jail, "oldJail", journal);
  auto jail = std::make_shared<RecordingState>(EDiceRollContext::Jail, "jail", journal);
  DiceRollStateMachine machine({move, oldJail, jail});
  EXPECT_EQ(machine.CurrentContext(), EDiceRollContext::Move);
  machine.RequestRoll();
  MapTile_Jail first, second;
  machine.SwitchTo(EDiceRollContext::Jail, &first);
  // Switching to the context already running writes nothing: no Exit, no Enter, and the second
  // tile is not handed over.
  machine.SwitchTo(EDiceRollContext::Jail, &second);
  machine.RequestRoll();
  machine.SwitchTo(EDiceRollContext::Move, nullptr);
  // No state was given for Granny, so the move state is left and nothing is entered; the journal
  // ends with move.Exit.
  machine.SwitchTo(EDiceRollContext::Granny, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"move.HandleRoll", "move.Exit", "jail.SetView(tile)",
                                               "jail.Enter", "jail.HandleRoll", "jail.Exit",
                                               "move.SetView(none)", "move.Enter", "move.Exit"}));
}

// Both buttons are locked on entering the granny context. One is then hidden, and the return to
// Move unlocks only the one still shown.
TEST_F(DiceRollTest, TheGrannyLocksTheTesterMoveButtonsUntilTheMoveRollGivesBackTheShownOnes) {
  auto& hud = engine::GameObject::CreateUI("HUD").AddComponent<GameUI>();
  auto& byOne = engine::GameObject::CreateUI("MoveByOne").AddComponent<MButton_Click>();
  auto& byTwo = engine::GameObject::CreateUI("MoveByTwo").AddComponent<MButton_Click>();
  hud.moveByOneButton = &byOne;
  hud.moveByTwoButton = &byTwo;
  // Confirms that the lookup finds this HUD; without it the button checks below would say nothing
  // about the states.
  ASSERT_EQ(GameUI::inst(), &hud);

  hero->SetTile(&Granny());
  ASSERT_EQ(machine->CurrentContext(), EDiceRollContext::Granny);
  EXPECT_FALSE(byOne.interactable);
  EXPECT_FALSE(byTwo.interactable);
  // A hidden button (a player's build) stays as it is.
  byTwo.gameObject().SetActive(false);
  machine->RequestRoll();
  animator->Land(1, 3);
  granny->gate.TrySetResult();
  harness.RunFrames(1);
  ASSERT_EQ(machine->CurrentContext(), EDiceRollContext::Move);
  EXPECT_TRUE(byOne.interactable);
  EXPECT_FALSE(byTwo.interactable);
}

TEST(DiceRollStateMachineTest, TheJailAndGrannyStatesKeepOnlyAViewOfTheirKind) {
  // The states need a way to reach the machine, but this test only sets views, so a lazy that
  // yields null is enough.
  auto none =
      engine::di::Lazy<IDiceRollStateMachine>([] { return std::shared_ptr<IDiceRollStateMachine>(); });
  auto jail =
      std::make_shared<JailRollState>(std::make_shared<FakeAnimator>(), std::make_shared<FakeJail>(), none);
  auto granny = std::make_shared<GrannyRollState>(std::make_shared<FakeAnimator>(),
                                                  std::make_shared<FakeGranny>(), none);
  MapTile_Jail jailTile;
  MapTile_Granny grannyTile;
  jail->SetView(&jailTile);
  EXPECT_EQ(jail->View(), &jailTile);
  // A tile of the wrong kind clears the view instead of leaving the earlier one in place, so a
  // state cannot go on to resolve a roll against a tile from an older visit.
  jail->SetView(&grannyTile);
  EXPECT_EQ(jail->View(), nullptr);
  granny->SetView(&grannyTile);
  EXPECT_EQ(granny->View(), &grannyTile);
  granny->SetView(&jailTile);
  EXPECT_EQ(granny->View(), nullptr);
}

}  // namespace dice_roll_tests
