/*
 * Tests the raid state machine and the states that enter a raid, walk to the next stage and leave
 * it. The machine tests use stub states that write down when they are entered and exited. The run
 * tests build a RunStates fixture, in which the real states work on fakes that append to one
 * shared journal, so the order of calls across different collaborators can be compared as a single
 * list. A test sets up the fakes, switches the state through the machine, advances the harness
 * clock where the state waits, and then checks the journal, the current state and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Enum.h"
#include "engine/IDisposable.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "features/raids/ExitState.h"
#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IDromakInteractionController.h"
#include "features/raids/IEnemyDeckController.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidGameRoot.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/IRaidLaunchScreenController.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidSquadWalk.h"
#include "features/raids/InitializeState.h"
#include "features/raids/RaidStateMachine.h"
#include "features/raids/RunningState.h"
#include "fight/FightData.h"
#include "fight/IFightUnloadController.h"
#include "startup/foundation/IScenesController.h"
#include "tests/support/Harness.h"

namespace raid_run_states_tests {

using Journal = std::vector<std::string>;

// Whole numbers print without a fraction, which is why the journals below read "(10,0,0)".
std::string At(engine::Vector3 v) { return fmt::format("({},{},{})", v.x, v.y, v.z); }

// A state that writes its entries and exits; `onEnter` runs inside Enter.
struct StubState final : IRaidState {
  // Keeps a pointer to the journal, so the journal has to outlive the stub.
  StubState(ERaidState type, Journal& journal) : type(type), journal(&journal) {}
  ERaidState StateType() const override { return type; }
  void Enter() override {
    // Written before onEnter runs, so a state change made inside the callback appears after this
    // entry in the journal.
    journal->push_back("enter " + engine::Enum::ToString(type));
    if (onEnter) onEnter();
  }
  void Exit() override { journal->push_back("exit " + engine::Enum::ToString(type)); }
  ERaidState type;
  Journal* journal;
  // Empty unless a test sets it; an empty one is skipped.
  std::function<void()> onEnter;
};

// Takes the states by value and moves them into the list type that the machine's constructor
// expects, keeping their order.
engine::di::List<IRaidState> ListOf(std::vector<std::shared_ptr<IRaidState>> states) {
  engine::di::List<IRaidState> list;
  for (auto& state : states) list.push_back(std::move(state));
  return list;
}

// --- The machine ---

TEST(RaidStateMachineTest, SwitchingToTheCurrentStateExitsAndEntersItAgain) {
  Journal journal;
  RaidStateMachine machine(ListOf({std::make_shared<StubState>(ERaidState::Initialize, journal),
                                   std::make_shared<StubState>(ERaidState::Exit, journal)}));
  // Before the first change there is no state to leave, so the journal starts with an enter and
  // has no exit ahead of it.
  EXPECT_EQ(machine.CurrentState(), ERaidState::None);
  machine.ChangeState(ERaidState::Initialize);
  machine.ChangeState(ERaidState::Initialize);
  machine.ChangeState(ERaidState::Exit);
  // The second change to Initialize gives an exit and an enter of its own, so a state can be
  // restarted by asking for it again.
  EXPECT_EQ(journal, (Journal{"enter Initialize", "exit Initialize", "enter Initialize", "exit Initialize",
                              "enter Exit"}));
  EXPECT_EQ(machine.CurrentState(), ERaidState::Exit);
  EXPECT_EQ(machine.GetState(ERaidState::Exit)->StateType(), ERaidState::Exit);
  // A type that was not registered gives null, so callers of GetState have to check the result.
  EXPECT_EQ(machine.GetState(ERaidState::Fight), nullptr);
}

// None and a type without a state are logged by name; the current state is neither exited nor replaced.
TEST(RaidStateMachineTest, AMissingStateIsLoggedByNameAndChangesNothing) {
  // None is the machine's starting value and Fight is an ordinary type that was not registered;
  // both have to take the same path.
  for (const ERaidState missing : {ERaidState::None, ERaidState::Fight}) {
    SCOPED_TRACE(engine::Enum::ToString(missing));
    Journal journal;
    RaidStateMachine machine(ListOf({std::make_shared<StubState>(ERaidState::Initialize, journal)}));
    machine.ChangeState(ERaidState::Initialize);
    // Capturing starts after the valid change, so the log holds what the failing one wrote.
    engine::LogCapture log;
    machine.ChangeState(missing);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[RaidStateMachine] State " + engine::Enum::ToString(missing) + " not found!"))
        << log.Dump();
    // There is no "exit Initialize", so the machine looks the new state up before it leaves the
    // old one. In the other order a failed change would leave it between states.
    EXPECT_EQ(journal, (Journal{"enter Initialize"}));
    EXPECT_EQ(machine.CurrentState(), ERaidState::Initialize);
  }
}

// The new state is current before it enters, so a change it asks for at once wins.
TEST(RaidStateMachineTest, AChangeAskedInsideEnterEndsInTheInnermostState) {
  Journal journal;
  auto initialize = std::make_shared<StubState>(ERaidState::Initialize, journal);
  auto before = std::make_shared<StubState>(ERaidState::BeforeFight, journal);
  RaidStateMachine machine(ListOf({initialize, before}));
  // Set after the machine exists, because the callback captures it by reference and changes its
  // state from inside Enter.
  initialize->onEnter = [&] {
    EXPECT_EQ(machine.CurrentState(), ERaidState::Initialize);
    machine.ChangeState(ERaidState::BeforeFight);
  };
  // The outer change is still inside Enter when the inner one runs. If the machine stored the
  // current state after Enter returned, it would overwrite BeforeFight with Initialize.
  machine.ChangeState(ERaidState::Initialize);
  EXPECT_EQ(machine.CurrentState(), ERaidState::BeforeFight);
  EXPECT_EQ(journal, (Journal{"enter Initialize", "exit Initialize", "enter BeforeFight"}));
}

// The two Exit states are not neighbours in the list, so comparing adjacent entries would not find
// the duplicate. Construction throws instead of letting one of them win.
TEST(RaidStateMachineTest, TwoStatesOfOneTypeRefuseConstruction) {
  Journal journal;
  EXPECT_THROW(RaidStateMachine(ListOf({std::make_shared<StubState>(ERaidState::Exit, journal),
                                        std::make_shared<StubState>(ERaidState::Initialize, journal),
                                        std::make_shared<StubState>(ERaidState::Exit, journal)})),
               std::invalid_argument);
}

// --- Collaborators of the run states, writing to one journal ---

struct Scenes final : IScenesController {
  bool IsFightSceneActive() const override { return false; }
  bool IsRaidSceneActive() const override { return false; }
  bool IsSceneLoaded(const std::string&) const override { return true; }
  void SetFightSceneActive() override {}
  void SetFightSceneInactive() override {}
  engine::Task<> PreloadFightSceneAsync() override { co_return; }
  // Finishes without suspending, so a state that awaits it goes on within the same call. The other
  // task methods of the fakes behave the same way.
  engine::Task<> SetRaidSceneActive() override {
    journal->push_back("raid scene active");
    co_return;
  }
  void SetRaidSceneInactive() override { journal->push_back("raid scene inactive"); }
  engine::Task<> LoadGameScene() override { co_return; }
  engine::Task<> LoadSceneAdditiveAsync(std::string, std::function<void()>) override { co_return; }
  engine::Task<> UnLoadSceneAsync(std::string, std::function<void()>) override { co_return; }
  // Not owned. The RunStates constructor sets this pointer in each fake that has one, and it has
  // to be set before the first call that writes to the journal.
  Journal* journal;
};

// A raid in its second stage of three. Its location id is what the entry passes on, seen in the
// journal as "location loc_docks".
struct Raid final : IRaidController {
  engine::Event<>& OnStarted() override { return started; }
  engine::Event<>& OnCompleted() override { return completed; }
  ERaidStatus Status() const override { return ERaidStatus::InProgress; }
  void PrepareFightData() override {}
  std::string RaidId() const override { return "r"; }
  std::string LocationId() const override { return "loc_docks"; }
  std::int32_t Difficulty() const override { return 1; }
  float RewardMultiplier() const override { return 1; }
  std::int32_t CurrentStage() const override { return 2; }
  std::int32_t TotalStages() const override { return 3; }
  std::int32_t AttemptsOnCurrentStage() const override { return 0; }
  std::int32_t SessionsOnCurrentStage() const override { return 1; }
  void StartRaid() override {}
  void SetDifficulty(std::int32_t) override {}
  bool HasMoreStages() const override { return true; }
  void NextStage() override {}
  void IncrementAttemptsOnCurrentStage() override {}
  engine::Event<> started, completed;
};

// Records which screens are shown and closed. It holds no screen objects, so its getters return
// null.
struct Screens final : IRaidScreenController {
  engine::Event<ERaidScreenType>& OnScreenClosed() override { return closed; }
  bool IsReady() const override { return true; }
  bool HasOpenScreens() const override { return false; }
  EndRaidFightScreen* EndFightScreen() const override { return nullptr; }
  engine::Transform* RaidUiRoot() const override { return nullptr; }
  engine::Task<> ShowScreenAndWaitClose(ERaidScreenType) override { co_return; }
  void ShowScreen(ERaidScreenType type) override { journal->push_back("show " + engine::Enum::ToString(type)); }
  void CloseScreen(ERaidScreenType type) override { journal->push_back("close " + engine::Enum::ToString(type)); }
  UIScreen* GetScreen(ERaidScreenType) const override { return nullptr; }
  void ResetScreens() override {}
  engine::Event<ERaidScreenType> closed;
  Journal* journal;
};

// Also disposable, so the journal shows at which point of the exit the street is torn down.
struct Location final : IRaidLocationController, engine::IDisposable {
  engine::Task<> InitializeAsync(std::string id) override {
    journal->push_back("location " + id);
    // Thrown after the journal entry, so a test can find the failed load and look at what follows
    // it. The failure reaches whoever awaits the task.
    if (failLoad) throw std::runtime_error("tile asset missing");
    co_return;
  }
  void SetRaidLocationManager(RaidLocationManager*) override {}
  void UpdateFocusPoint(engine::Vector3 at) override { journal->push_back("focus " + At(at)); }
  // With no next point set, the position is written as zero and the result is false, so the result
  // and not the position tells whether there is a spawn ahead.
  bool TryGetNextSpawnPosition(engine::Vector3 from, engine::Vector3& spawn) override {
    journal->push_back("next spawn from " + At(from));
    spawn = next.value_or(engine::Vector3{});
    return next.has_value();
  }
  // The shift of 3 marks who used it: with the root at (10,0,0) the walk asks for the next spawn
  // from (13,0,0), while the entry asks from (10,0,0).
  engine::Vector3 GetNextSpawnPositionOffset(engine::Vector3 from) override { return from + engine::Vector3{3, 0, 0}; }
  // Writes both flags as words, so fade(false, true) becomes "fade off instantly".
  void SetBackgroundFade(bool dark, bool instantly) override {
    journal->push_back(fmt::format("fade {} {}", dark ? "on" : "off", instantly ? "instantly" : "animated"));
  }
  void ReleaseLoadedTiles() override {}
  void Dispose() override { journal->push_back("dispose location"); }
  std::optional<engine::Vector3> next;
  bool failLoad = false;
  Journal* journal;
};

// The raid's fight driver over a root object and squad slots the test places.
struct Fight final : IRaidFightManager, engine::IDisposable {
  engine::Event<>& OnBattleStarted() override { return started; }
  engine::Event<EFightResult>& OnBattleFinished() override { return finished; }
  FightData* GetFightData() override { return nullptr; }
  bool IsBattleActive() const override { return false; }
  engine::Ref<engine::Transform> FightManagerTransform() const override { return root; }
  // The map is keyed by the address of a card, not its id, so a test has to use the address that
  // the walker returns from Card.
  std::map<const DromakCard*, engine::Transform*> AlliesStartPositions() override { return slots; }
  engine::Ref<engine::Transform> CameraParent() const override { return {}; }
  engine::Vector2 FightAreaMin() const override { return {}; }
  engine::Vector2 FightAreaMax() const override { return {}; }
  // The number of cards goes into the journal before the optional failure, so a spawn that throws
  // still leaves its entry.
  engine::Task<> GenerateEnemy(const std::vector<DromakCard>& cards) override {
    journal->push_back(fmt::format("spawn {} enemies", cards.size()));
    if (failSpawn) throw std::runtime_error("no enemy template");
    co_return;
  }
  void Initialize() override { journal->push_back("fight initialize"); }
  void InitFight(const FightData&) override {}
  void AddAlly(const DromakCard&) override {}
  void RemoveAlly(const DromakCard&) override {}
  void EndFight() override {}
  void StartBattle() override {}
  void HideAllHpBars() override { journal->push_back("hide health bars"); }
  void RemoveCorpses() override { journal->push_back("remove corpses"); }
  std::optional<RaidFighterStats> GetAllyFighterStats(std::int32_t) const override { return std::nullopt; }
  void Dispose() override { journal->push_back("dispose fight"); }
  engine::Ref<engine::Transform> root;
  std::map<const DromakCard*, engine::Transform*> slots;
  bool failSpawn = false;
  engine::Event<> started;
  engine::Event<EFightResult> finished;
  Journal* journal;
};

// A deck with no cards, which shows when it is created and disposed of.
struct Deck final : IPlayerDeckController, engine::IDisposable {
  void CreateDeck() override { journal->push_back("deck"); }
  std::vector<DromakCard> GetSelectedCards() const override { return {}; }
  std::vector<DromakCard> GetAllAvailableCards() const override { return {}; }
  bool TryGetDromakCard(std::int32_t, DromakCard&) const override { return false; }
  void SelectDromak(std::int32_t) override {}
  void DeselectDromak(std::int32_t) override {}
  bool IsDromakSelected(std::int32_t) const override { return false; }
  std::int32_t GetSelectedCount() const override { return 0; }
  void Dispose() override { journal->push_back("dispose deck"); }
  Journal* journal;
};

// Gives out the gang that the test sets, or none. Creating it writes "gang" while reading it does
// not, so the journal shows when the next stage's gang was made.
struct Enemies final : IEnemyDeckController, engine::IDisposable {
  std::optional<MobData> CreateMobDataForCurrentStage() override {
    journal->push_back("gang");
    return gang;
  }
  std::optional<MobData> GetMobDataForCurrentStage() const override { return gang; }
  void Dispose() override { journal->push_back("dispose enemies"); }
  std::optional<MobData> gang;
  Journal* journal;
};

// Answers with null visuals; the skin preload is the one call that goes into the journal, because
// the entry has a fixed place for it.
struct Visuals final : IDromakVisualProvider {
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { co_return nullptr; }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    co_return nullptr;
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    co_return nullptr;
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t) override { co_return nullptr; }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string&) override { co_return nullptr; }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override { co_return nullptr; }
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t) override { co_return nullptr; }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string&) override { co_return nullptr; }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { co_return nullptr; }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { co_return nullptr; }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override {
    // The body has no coroutine keyword, so this is a plain function: it throws at the call itself
    // and not when a task is awaited.
    throw std::logic_error("not used");
  }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override { co_return nullptr; }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { co_return; }
  engine::Task<> PreloadNeededSkinsAsync() override {
    journal->push_back("skins");
    co_return;
  }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override { co_return; }
  Journal* journal;
};

struct Unload final : IFightUnloadController {
  void CancelScheduledUnload() override { journal->push_back("cancel fight unload"); }
  Journal* journal;
};

// Records the switches between board and raid. With hasRaidFightManager false, the request for the
// raid's fight manager is still written down but refused, which makes the entry give up.
struct Root final : IRaidGameRoot {
  void SetMainSceneEnabled(bool value) override { journal->push_back(value ? "board shown" : "board hidden"); }
  bool UseRaidFightManager() override {
    journal->push_back("use raid fight manager");
    return hasRaidFightManager;
  }
  void RestoreBoardFightManager() override { journal->push_back("board fight manager back"); }
  void SetRaidGameMode() override { journal->push_back("raid mode"); }
  bool hasRaidFightManager = true;
  Journal* journal;
};

// A HUD that is present and ready and records the states it is set to. State reports none,
// whatever was set before.
struct Hud final : IRaidHud {
  bool HudExists() const override { return true; }
  bool IsGameReady() const override { return true; }
  RaidButtonView* GetRaidButtonView() const override { return nullptr; }
  std::optional<EGameUIState> State() const override { return std::nullopt; }
  void SetState(EGameUIState state) override { journal->push_back("hud " + engine::Enum::ToString(state)); }
  bool CanOpenRaid() const override { return true; }
  Journal* journal;
};

// Its disposal is the one call recorded, since selection plays no part in these tests.
struct Interaction final : IDromakInteractionController, engine::IDisposable {
  engine::Event<std::int32_t, bool>& OnDromakSelectionChanged() override { return changed; }
  void Activate() override {}
  void Deactivate() override {}
  void Refresh() override {}
  void Dispose() override { journal->push_back("dispose interaction"); }
  engine::Event<std::int32_t, bool> changed;
  Journal* journal;
};

// Like the interaction fake, it is here to show its place in the teardown order.
struct Cards final : IDromakCardsViewController, engine::IDisposable {
  engine::Event<std::int32_t>& OnCardClicked() override { return clicked; }
  engine::Event<std::int32_t>& OnReviveButtonClicked() override { return revive; }
  void Activate() override {}
  void Deactivate() override {}
  void Dispose() override { journal->push_back("dispose cards"); }
  engine::Event<std::int32_t> clicked, revive;
  Journal* journal;
};

// Reports success at once. Its entry is expected last in the exit's journal, after the board is
// back.
struct Launch final : IRaidLaunchScreenController {
  engine::Event<std::int32_t>& OnDifficultySelected() override { return selected; }
  engine::Task<bool> TryShow() override {
    journal->push_back("launch screen");
    co_return true;
  }
  engine::Event<std::int32_t> selected;
  Journal* journal;
};

// A fighter that steps straight onto root + its current position when moved.
struct Walker final : IRaidWalker {
  std::int32_t DromakId() const override { return card.ID; }
  const DromakCard* Card() const override { return &card; }
  bool HasModel() const override { return model; }
  engine::Vector3 WorldPosition() const override { return world; }
  void SetWorldPosition(engine::Vector3 value) override { world = value; }
  engine::Vector2 CurrentPosition() const override { return current; }
  void SetCurrentPosition(engine::Vector2 value) override { current = value; }
  // Not zero, so the expected rotation shows that the offset was added: a walker facing +x, at 90,
  // ends up at 180.
  float RotationOffset() const override { return 90; }
  void SetCurrentRotation(float degrees) override { rotation = degrees; }
  void SetMovingState() override { modelCalls.push_back("moving"); }
  void SetModelState(std::int32_t state) override { modelCalls.push_back(fmt::format("state {}", state)); }
  void SetModelMoveSpeed(float speed) override { modelCalls.push_back(fmt::format("speed {}", speed)); }
  void SetModelInteger(std::string_view name, std::int32_t value) override {
    modelCalls.push_back(fmt::format("{} {}", name, value));
  }
  // The second component of the flat position becomes world z. With the root at (20,0,0), a
  // position of (-1,1) lands on (19,0,1). A walker without a root moves around the world origin.
  void MoveInWorldSpace() override {
    ++moves;
    const engine::Vector3 origin = root ? root->position() : engine::Vector3{};
    world = origin + engine::Vector3{current.x, 0, current.y};
  }
  DromakCard card;
  bool model = true;
  engine::Vector3 world;
  engine::Vector2 current;
  // Stays empty until the first turn, which tells "never turned" apart from "turned to 0".
  std::optional<float> rotation;
  // The model calls in order, with their values, so repeated or missing calls show up in one
  // comparison.
  std::vector<std::string> modelCalls;
  // Counts the passes, to tell a walk in steps from a single jump onto the slot.
  int moves = 0;
  engine::Ref<engine::Transform> root;
};

// Holds the walkers as plain pointers to objects owned by the test. Each camera adjustment stores
// the limit in force at that moment, so a test can see the raised value after it has been put
// back.
struct SquadWalk final : IRaidSquadWalk {
  std::vector<IRaidWalker*> GetAllyFighters() override { return walkers; }
  float MaxCameraSize() const override { return maxCameraSize; }
  void SetMaxCameraSize(float size) override { maxCameraSize = size; }
  void AdjustCamera() override { sizesWhileWalking.push_back(maxCameraSize); }
  std::vector<IRaidWalker*> walkers;
  float maxCameraSize = 8.5f;
  std::vector<float> sizesWhileWalking;
};

// The three run states of a raid over the fakes, with stub stage states, in one machine.
struct RunStates {
  RunStates() : harness(0.05) {
    harness.Boot();
    // The pointers are set here, before the machine exists, so no state can run against a fake
    // that has no journal.
    scenes->journal = &journal;
    screens->journal = &journal;
    location->journal = &journal;
    fight->journal = &journal;
    deck->journal = &journal;
    enemies->journal = &journal;
    visuals->journal = &journal;
    unload->journal = &journal;
    root->journal = &journal;
    hud->journal = &journal;
    interaction->journal = &journal;
    cards->journal = &journal;
    launch->journal = &journal;
    fight->root = engine::Ref<engine::Transform>(&engine::GameObject::Create("FightRoot").transform());
    // The starting point for the positions in the tests: "focus (10,0,0)" and, with the location's
    // shift of 3, "next spawn from (13,0,0)".
    fight->root->SetPosition({10, 0, 0});
    // Built last, from states that already exist. BeforeFight is a stub, so a run that gets there
    // stops and leaves a single "enter BeforeFight". No state for the fight itself is registered.
    machine = std::make_shared<RaidStateMachine>(
        ListOf({initialize, running, std::make_shared<StubState>(ERaidState::BeforeFight, journal), exit}));
  }

  // The machine needs the states and the states need the machine. The lambda breaks the circle by
  // reading the member when it is called, not when the states are constructed. It captures this,
  // so the fixture must stay at its address.
  engine::di::Lazy<IRaidStateMachine> Lazy() {
    return engine::di::Lazy<IRaidStateMachine>([this] { return std::static_pointer_cast<IRaidStateMachine>(machine); });
  }
  // The journal from `from` on.
  Journal Since(std::size_t from) const { return Journal(journal.begin() + static_cast<std::ptrdiff_t>(from), journal.end()); }

  testing_support::Harness harness;
  Journal journal;
  std::shared_ptr<Scenes> scenes = std::make_shared<Scenes>();
  std::shared_ptr<Raid> raid = std::make_shared<Raid>();
  std::shared_ptr<Screens> screens = std::make_shared<Screens>();
  std::shared_ptr<Location> location = std::make_shared<Location>();
  std::shared_ptr<Fight> fight = std::make_shared<Fight>();
  std::shared_ptr<Deck> deck = std::make_shared<Deck>();
  std::shared_ptr<Enemies> enemies = std::make_shared<Enemies>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<Unload> unload = std::make_shared<Unload>();
  std::shared_ptr<Root> root = std::make_shared<Root>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Interaction> interaction = std::make_shared<Interaction>();
  std::shared_ptr<Cards> cards = std::make_shared<Cards>();
  std::shared_ptr<Launch> launch = std::make_shared<Launch>();
  std::shared_ptr<SquadWalk> walk = std::make_shared<SquadWalk>();
  // Still null while the states below are initialized; the constructor body fills it in.
  std::shared_ptr<RaidStateMachine> machine;
  // Members are initialized in the order they are declared, so the states have to stay below the
  // fakes they are given. Moved above them, they would copy pointers that are not yet constructed.
  std::shared_ptr<InitializeState> initialize = std::make_shared<InitializeState>(
      Lazy(), scenes, raid, screens, location, fight, deck, visuals, unload, root, hud);
  std::shared_ptr<RunningState> running = std::make_shared<RunningState>(Lazy(), location, fight, enemies, walk);
  std::shared_ptr<ExitState> exit = std::make_shared<ExitState>(Lazy(), scenes, location, launch, deck, enemies, fight,
                                                                interaction, cards, root, hud);
};

// --- Entering a raid ---

// The entry's steps in order, the 0.5 s of game time before the stage preparation, and the loading screen
// closed with the raid mode on when it begins.
TEST(InitializeStateTest, EntersTheRaidStepByStepThenPreparesTheStage) {
  RunStates run;
  // Four units ahead of the root, so the second focus entry, (14,0,0), differs from the first,
  // (10,0,0).
  run.location->next = engine::Vector3{14, 0, 0};
  run.machine->ChangeState(ERaidState::Initialize);
  // Short of the 0.5 s wait: the steps of the entry are done, but the stage preparation has not
  // started.
  run.harness.RunFor(0.4);
  EXPECT_EQ(run.machine->CurrentState(), ERaidState::Initialize);
  // The fight manager is secured before the launch screen closes, and the loading screen is up
  // before the street loads. The focus goes to the root first and then to the next spawn, once
  // that is known.
  EXPECT_EQ(run.journal, (Journal{"cancel fight unload", "board hidden", "raid scene active", "use raid fight manager",
                                  "fight initialize", "close LaunchScreen", "show Loading", "hud None",
                                  "location loc_docks", "skins", "deck", "focus (10,0,0)", "next spawn from (10,0,0)",
                                  "focus (14,0,0)"}));
  // Now 0.6 s in total, which is past the wait.
  run.harness.RunFor(0.2);
  // The first 14 entries were compared above, so this looks at what the wait was holding back.
  EXPECT_EQ(run.Since(14), (Journal{"close Loading", "raid mode", "enter BeforeFight"}));
  EXPECT_EQ(run.machine->CurrentState(), ERaidState::BeforeFight);
}

// A raid scene without a fight manager ends the entry in Exit at once, with its error; nothing of the street is
// built and the launch screen is not touched before the exit asks it to open again.
TEST(InitializeStateTest, WithoutARaidFightManagerTheEntryEndsInExit) {
  RunStates run;
  run.root->hasRaidFightManager = false;
  engine::LogCapture log;
  run.machine->ChangeState(ERaidState::Initialize);
  // Runs well past the entry's wait, so a stage preparation that was merely delayed would show up
  // as well.
  run.harness.RunFor(1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[InitializeState] Cannot enter raid: raid scene/FightManager "
                                                   "unavailable (offline?). Aborting to safe state."))
      << log.Dump();
  EXPECT_EQ(run.machine->CurrentState(), ERaidState::Exit);
  const Journal& j = run.journal;
  // The entry stops right after the refused request, so the steps that follow it in the normal
  // journal are missing.
  EXPECT_EQ(std::count(j.begin(), j.end(), "fight initialize"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "location loc_docks"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "close LaunchScreen"), 0);
  // The entry had already hidden the board, so the exit has to show it again, and once is enough.
  EXPECT_EQ(std::count(j.begin(), j.end(), "board shown"), 1);
}

// A street that fails to load is logged and ends in Exit with the loading screen closed, so the board comes
// back unobstructed; the stage preparation is never entered.
TEST(InitializeStateTest, AFailingLocationLoadEndsInExitWithTheLoadingScreenClosed) {
  RunStates run;
  run.location->failLoad = true;
  engine::LogCapture log;
  run.machine->ChangeState(ERaidState::Initialize);
  run.harness.RunFor(1);
  // Compared in part, because the text of the exception follows this prefix.
  EXPECT_TRUE(log.ContainsPart("[InitializeState] Cannot enter raid: ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("tile asset missing")) << log.Dump();
  EXPECT_EQ(run.machine->CurrentState(), ERaidState::Exit);
  const Journal& j = run.journal;
  const auto loaded = std::find(j.begin(), j.end(), "location loc_docks");
  // Fatal, because the lines below read the two entries after the one found here.
  ASSERT_NE(loaded, j.end());
  // The loading screen is closed by the failed entry itself, before the exit's first step.
  EXPECT_EQ(*(loaded + 1), "close Loading");
  EXPECT_EQ(*(loaded + 2), "dispose deck") << "the exit follows";
  EXPECT_EQ(std::count(j.begin(), j.end(), "enter BeforeFight"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "raid mode"), 0);
}

// --- Leaving a raid ---

TEST(ExitStateTest, TearsTheRunDownThenGivesTheBoardBackAndReopensTheLaunchScreen) {
  RunStates run;
  // Entered directly from the machine's initial state, so the exit does not rely on a completed
  // entry.
  run.machine->ChangeState(ERaidState::Exit);
  // Compared without running the clock, since the fakes finish at once. The raid's own parts are
  // disposed of first, with the fade removed before the location goes, then the board returns, and
  // the launch screen opens over a restored board.
  EXPECT_EQ(run.journal,
            (Journal{"dispose deck", "dispose enemies", "dispose fight", "fade off instantly", "dispose location",
                     "dispose interaction", "dispose cards", "raid scene inactive", "board fight manager back",
                     "board shown", "hud Vovurido", "launch screen"}));
}

// --- The walk to the next stage ---

TEST(RunningStateTest, WalkTimeGrowsWithTheFarthestDistance) {
  struct Case {
    float distance, estimate, duration;
  };
  // The numbers fit a walk at 7 units a second that slows to 1.4 over the last 2 units. Those 2
  // units at the average of 4.2 take 0.4762 s, and the 3 units before them take 0.4286 s, which
  // gives 0.9048 s for 5. The duration adds a fixed 0.2 s.
  for (const Case c : {Case{0, 0, 0.2f}, Case{2, 0.4762f, 0.6762f}, Case{5, 0.9048f, 1.1048f}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_NEAR(RunningState::EstimateWalkTime(c.distance), c.estimate, 1e-4f);
    EXPECT_NEAR(RunningState::EstimateWalkTime(c.distance) + 0.2f, c.duration, 1e-4f);
  }
}

// Full speed from 2 units away, slower closer in down to a floor, and a snap onto the goal within 0.02; a
// step never overshoots.
TEST(RunningStateTest, WalkersSlowDownNearTheirGoalAndSnapOntoIt) {
  struct Speed {
    float distance, speed;
  };
  // Inside 2 units the speed falls with the distance: 1 unit gives half of 7, or 3.5. At 0.1 that
  // rule would give 0.35, so the floor of 1.4 applies.
  for (const Speed c : {Speed{1, 3.5f}, Speed{0.1f, 1.4f}, Speed{0.01f, 1.4f}, Speed{2, 7}, Speed{6, 7}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_NEAR(RunningState::WalkSpeed(c.distance), c.speed, 1e-5f);
  }
  struct Step {
    float distance, deltaTime, after;
  };
  // From 1 unit, 0.1 s at 3.5 covers 0.35 and leaves 0.65; from 3 units, 0.7 is covered at full
  // speed. At 0.015 and 0.019 the snap works even with no time passed. From 0.03 a whole second
  // would cover 1.4, so the step is cut at the goal. At 0.021, just outside the snap, the walker
  // moves by 0.0014.
  for (const Step c : {Step{1, 0.1f, 0.65f}, Step{3, 0.1f, 2.3f}, Step{0.015f, 0.0f, 0}, Step{0.019f, 0.0f, 0},
                       Step{0.03f, 1, 0}, Step{0.021f, 0.001f, 0.021f - 0.0014f}}) {
    SCOPED_TRACE(testing::Message() << c.distance << " in " << c.deltaTime);
    const engine::Vector2 goal{4, -1};
    // The start is offset along y alone, so any change in x would mean the step left the straight
    // line to the goal.
    const engine::Vector2 after = RunningState::StepToward(goal + engine::Vector2{0, c.distance}, goal, c.deltaTime);
    EXPECT_NEAR(after.x, goal.x, 1e-6f);
    EXPECT_NEAR(after.y - goal.y, c.after, 1e-5f);
  }
}

// One modelled walker 2 units from its slot sets the walk's length; a model-less one farther away still walks
// and ends on its slot but neither counts nor is turned or animated. The camera's limit is raised by 1.3
// for the walk and restored after it; the stage's enemies spawn at the new place before the walk.
TEST(RunningStateTest, TheSquadWalksToItsSlotsAtTheNextSpawn) {
  RunStates run;
  run.location->next = engine::Vector3{20, 0, 0};
  MobData gang;
  // Two mobsters, which the journal later shows as "spawn 2 enemies".
  gang.mobsters.resize(2);
  run.enemies->gang = gang;
  auto& slotA = engine::GameObject::Create("SlotA").transform();
  auto& slotB = engine::GameObject::Create("SlotB").transform();
  // The slots are placed around the new root position: (19,0,1) is the root at (20,0,0) plus
  // (-1,1), the flat position the walker should end with.
  slotA.SetPosition({19, 0, 1});
  slotB.SetPosition({19, 0, -1});
  Walker modelled, bare;
  modelled.card.ID = 1;
  bare.card.ID = 2;
  bare.model = false;
  // Two units from slot A, while the walker without a model stands five units from slot B.
  // Counting the farther one would make the walk last 1.1048 s instead of 0.6762 s.
  modelled.world = {17, 0, 1};
  bare.world = {14, 0, -1};
  for (Walker* w : {&modelled, &bare}) {
    // The walkers share the fight's root, so a position relative to it turns into the right world
    // position once the root has moved.
    w->root = run.fight->root;
    run.walk->walkers.push_back(w);
  }
  run.fight->slots = {{&modelled.card, &slotA}, {&bare.card, &slotB}};

  run.machine->ChangeState(ERaidState::MovingToNextPoint);
  // Checked before the clock runs. The root jumps ahead while the fighters hold their world
  // positions, so their offset from the root becomes the distance to walk.
  EXPECT_EQ(run.fight->root->position(), (engine::Vector3{20, 0, 0})) << "the root moves at once";
  EXPECT_EQ(modelled.world, (engine::Vector3{17, 0, 1})) << "the fighters stay where they stand";
  run.harness.RunFor(0.9);
  // The gang is created before the wait, but at 0.9 s its enemies have not been spawned. The
  // search point is the old root at 10 plus the location's shift of 3.
  EXPECT_EQ(run.journal, (Journal{"hide health bars", "next spawn from (13,0,0)", "gang"}));
  run.harness.RunFor(0.2);
  EXPECT_EQ(run.Since(3), (Journal{"spawn 2 enemies"})) << "a second after the move";
  // 2.6 s in total, enough for the one-second wait and the walk of 0.6762 s.
  run.harness.RunFor(1.5);
  ASSERT_EQ(run.machine->CurrentState(), ERaidState::BeforeFight);
  EXPECT_NEAR(run.running->MovementDuration(), 0.6762f, 1e-4f) << "only the modelled walker counts";
  // The focus moves to the new place and the corpses are removed before the stage preparation
  // begins.
  EXPECT_EQ(run.Since(4), (Journal{"focus (20,0,0)", "remove corpses", "enter BeforeFight"}));

  for (Walker* w : {&modelled, &bare}) {
    SCOPED_TRACE(w->card.ID);
    // More than one pass means the walkers moved in steps and did not jump to their slots.
    EXPECT_GT(w->moves, 1);
  }
  // Compared exactly and not within a tolerance, because a walker is placed on its goal at the
  // end.
  EXPECT_EQ(modelled.world, slotA.position());
  EXPECT_EQ(bare.world, slotB.position());
  EXPECT_EQ(modelled.current, (engine::Vector2{-1, 1}));
  EXPECT_EQ(bare.current, (engine::Vector2{-1, -1}));
  ASSERT_TRUE(modelled.rotation.has_value());
  EXPECT_NEAR(*modelled.rotation, 90 + 90, 1e-3f) << "facing +x, plus the offset";
  // The whole list is compared, so "moving" must have been set once for the walk and not again on
  // each pass.
  EXPECT_EQ(modelled.modelCalls, (std::vector<std::string>{"moving", "state 0", "speed 0", "idle_index 1"}));
  EXPECT_FALSE(bare.rotation.has_value());
  EXPECT_TRUE(bare.modelCalls.empty());

  // Checked first because the loop below would pass without testing anything if the camera had
  // never been adjusted.
  ASSERT_FALSE(run.walk->sizesWhileWalking.empty());
  // 8.5 raised by 1.3 is 11.05, and it has to hold for each adjustment, not just the first.
  for (const float size : run.walk->sizesWhileWalking) EXPECT_FLOAT_EQ(size, 8.5f * 1.3f);
  EXPECT_FLOAT_EQ(run.walk->maxCameraSize, 8.5f);
}

// Walkers already on their slots: one pass still runs over the 0.2 s, and everyone ends on the slots.
TEST(RunningStateTest, AWalkFromTheSlotsStillRunsOnePassAndPlacesEveryone) {
  RunStates run;
  run.location->next = engine::Vector3{20, 0, 0};
  auto& slot = engine::GameObject::Create("Slot").transform();
  slot.SetPosition({19, 0, 0});
  Walker w;
  w.card.ID = 1;
  // Exactly on the slot, so the estimate is 0 and the duration is the fixed 0.2 s alone.
  w.world = {19, 0, 0};
  w.root = run.fight->root;
  run.walk->walkers.push_back(&w);
  run.fight->slots = {{&w.card, &slot}};
  run.machine->ChangeState(ERaidState::MovingToNextPoint);
  run.harness.RunFor(2);
  EXPECT_EQ(run.machine->CurrentState(), ERaidState::BeforeFight);
  EXPECT_FLOAT_EQ(run.running->MovementDuration(), 0.2f);
  // The walker is still moved once, since its position relative to the new root has to be set even
  // though its world position does not change.
  EXPECT_GE(w.moves, 1);
  EXPECT_EQ(w.world, slot.position());
  EXPECT_FALSE(w.rotation.has_value()) << "no turn for a walker on its slot";
}

// No spawn ahead: the error, then the stage preparation without a walk, an enemy spawn or a focus move.
TEST(RunningStateTest, NoNextSpawnGoesStraightToTheStagePreparation) {
  RunStates run;
  engine::LogCapture log;
  // No next spawn is set, so the run goes through within this call and needs no clock.
  run.machine->ChangeState(ERaidState::MovingToNextPoint);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RunningState] Failed to get next spawn position!")) << log.Dump();
  EXPECT_EQ(run.machine->CurrentState(), ERaidState::BeforeFight);
  // There is no "gang" entry, so the next stage's enemies are not created before a place for them
  // is known. The corpses are still removed on this path.
  EXPECT_EQ(run.journal,
            (Journal{"hide health bars", "next spawn from (13,0,0)", "remove corpses", "enter BeforeFight"}));
  EXPECT_EQ(run.fight->root->position(), (engine::Vector3{10, 0, 0}));
}

// No walker: the walk ends with its warning and leaves the camera alone.
TEST(RunningStateTest, WithoutWalkersTheWalkEndsAtOnceAndLeavesTheCamera) {
  RunStates empty;
  engine::LogCapture log;
  empty.location->next = engine::Vector3{20, 0, 0};
  empty.machine->ChangeState(ERaidState::MovingToNextPoint);
  // The walkers are looked for after the one-second wait, so the clock has to run past it.
  empty.harness.RunFor(1.5);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[RunningState] No ally fighters found!")) << log.Dump();
  EXPECT_EQ(empty.machine->CurrentState(), ERaidState::BeforeFight);
  // The camera was not adjusted at all, which the unchanged limit alone would not prove, as it is
  // also restored after a normal walk.
  EXPECT_TRUE(empty.walk->sizesWhileWalking.empty());
  EXPECT_FLOAT_EQ(empty.walk->maxCameraSize, 8.5f);
}

// An enemy spawn that throws is logged and ends the run in Exit; the camera limit is not left raised.
TEST(RunningStateTest, AFailingSpawnEndsTheRunInExit) {
  RunStates run;
  run.location->next = engine::Vector3{20, 0, 0};
  // A gang without mobsters still counts as a gang, so the spawn is requested and can fail.
  run.enemies->gang = MobData{};
  run.fight->failSpawn = true;
  engine::LogCapture log;
  run.machine->ChangeState(ERaidState::MovingToNextPoint);
  run.harness.RunFor(1.5);
  // The prefix comes from the state and the rest from the exception, so the two parts are looked
  // for separately.
  EXPECT_TRUE(log.ContainsPart("[RunningState] Cannot reach the next stage: ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("no enemy template")) << log.Dump();
  // The run ends in Exit rather than BeforeFight, so a stage whose enemies could not be spawned is
  // not prepared.
  EXPECT_EQ(run.machine->CurrentState(), ERaidState::Exit);
  EXPECT_FLOAT_EQ(run.walk->maxCameraSize, 8.5f);
}

}  // namespace raid_run_states_tests
