#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "economy/rewards/RewardDisplayLists.h"
#include "economy/visuals/EnemyProfileVisualData.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/raids/AfterFightState.h"
#include "features/raids/BeforeFightState.h"
#include "features/raids/FightState.h"
#include "features/raids/IBeforeFightScreenController.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IRaidActionButtonsController.h"
#include "features/raids/IRaidFightEndScreenController.h"
#include "features/raids/IRaidFightHudView.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/IRaidRewardProvider.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidTooltipController.h"
#include "features/raids/IStageScreenControllers.h"
#include "features/raids/tests/RaidTestSupport.h"
#include "fight/IFightAllyResultsController.h"
#include "fight/IFightUIController.h"
#include "tests/support/Harness.h"

namespace raid_test_support {

// What the stage's screens and views were asked, in order, across all of them.
using Calls = std::vector<std::string>;

// Compares whole strings, not prefixes: a log holding "fade.on.instant" does not have "fade.on".
inline bool Has(const Calls& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}
// Whole-string matches again. The result is signed, as std::count gives it, so compare it with a
// signed number to keep clear of sign-compare warnings.
inline long CountOf(const Calls& calls, const std::string& call) { return std::count(calls.begin(), calls.end(), call); }
// Position of the first such call; the size when there is none.
inline std::size_t IndexOf(const Calls& calls, const std::string& call) {
  // For a log of {"cards.activate", "screen.show"}, "screen.show" gives 1 and an absent call gives
  // 2. A check that A's index is below B's therefore also passes when A was logged and B never
  // was, so check B with Has as well.
  return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
}

// Switches as the run's machine does: the old state exits, the new one is stored, then entered. Types
// without a state are recorded and change nothing.
struct SteppingMachine final : IRaidStateMachine {
  // Asking for the state that is already current is not filtered out: the same object gets Exit
  // and then Enter again.
  void ChangeState(ERaidState state) override {
    // Recorded before the lookup, so requests that lead nowhere are seen in `asked` too. It also
    // keeps nested requests in order: one made inside Exit or Enter comes after the request that
    // caused it.
    asked.push_back(state);
    const auto found = states.find(state);
    // With no entry for the type, the current state is not exited and CurrentState keeps its old
    // answer.
    if (found == states.end()) return;
    // The old state leaves while CurrentState still names it. On the first switch there is nothing
    // to exit.
    if (current) current->Exit();
    // Both fields are set before Enter, because Enter may itself ask for another state. The nested
    // call must then find this state as the current one, so that it exits this one and not the
    // previous one a second time.
    current = found->second;
    currentType = state;
    current->Enter();
  }
  ERaidState CurrentState() const override { return currentType; }

  // Pointers without ownership; whoever fills the map must keep the states alive as long as the
  // machine may switch.
  std::map<ERaidState, IRaidState*> states;
  IRaidState* current = nullptr;
  ERaidState currentType = ERaidState::None;
  // Every request in order, whether or not it led to a switch.
  std::vector<ERaidState> asked;
};

// A run state that is not a stage's: it only counts its entries.
struct IdleState final : IRaidState {
  explicit IdleState(ERaidState type) : type(type) {}
  ERaidState StateType() const override { return type; }
  void Enter() override { ++entered; }
  void Exit() override {}
  ERaidState type;
  // Goes up on each entry and is never reset, so a test that passes the state twice reads 2.
  int entered = 0;
};

// Stands in for the preparation screen. Nothing here raises the events; the test invokes them in
// place of the player's presses, while the calls from the state go to the log under the "screen."
// prefix.
struct FakeBeforeFightScreen final : IBeforeFightScreenController {
  explicit FakeBeforeFightScreen(Calls& calls) : calls(calls) {}
  engine::Event<>& OnPlayerExit() override { return exit; }
  engine::Event<>& OnPlayerFightEnter() override { return fight; }
  engine::Event<>& OnPlayerEdit() override { return edit; }
  engine::Event<>& OnVictorySet() override { return victory; }
  engine::Event<>& OnDefeatSet() override { return defeat; }
  void Show() override { calls.push_back("screen.show"); }
  void Hide() override { calls.push_back("screen.hide"); }
  void SetEditMode() override { calls.push_back("screen.edit"); }
  void SetQuickMode() override { calls.push_back("screen.quick"); }
  // A reference to the fixture's log, not a copy: the log must be built before this object and
  // outlive it.
  Calls& calls;
  engine::Event<> exit, fight, edit, victory, defeat;
};

// A perk choice the test answers with Pick or Close; offers are recorded.
struct ScriptedPerkChoice final : IPerksSelectionScreenController {
  explicit ScriptedPerkChoice(Calls& calls) : calls(calls) {}
  std::int32_t PerksCount() const override { return 3; }
  // Leaves no trace: offers are recorded when they come through WaitForSelection.
  void Show(const std::vector<PerkStack>&) override {}
  engine::Task<std::optional<PerkInfo>> WaitForSelection(const std::vector<PerkStack>& perks) override {
    calls.push_back("perk.offer");
    // Copied before the task is handed out, so while a choice is open `offers.back()` is the one
    // being answered.
    offers.push_back(perks);
    // A fresh source for each offer. A second offer made before the first is answered replaces it,
    // and Pick or Close then reach the newer one alone.
    pending = engine::TaskCompletionSource<std::optional<PerkInfo>>();
    return pending->Task();
  }
  void Hide() override {}
  // Picks the first perk of the open offer.
  void Pick() {
    // The order of the two tests matters: `pending` is set after an offer is stored, so once it
    // holds a value `offers.back()` exists. An open offer with no perks ends in the same test
    // failure, since there is no first perk to take.
    if (!pending || offers.back().empty()) {
      ADD_FAILURE() << "no perk choice is open";
      return;
    }
    const PerkStack& first = offers.back().front();
    PerkInfo info;
    // Type and rarity are all that is carried over from the stack; the other fields of the answer
    // keep their defaults.
    info.Type = first.Type;
    info.Rarity = first.Rarity;
    Answer(info);
  }
  // The empty answer means the choice ended without a perk.
  void Close() { Answer(std::nullopt); }
  void Answer(std::optional<PerkInfo> answer) {
    if (!pending) {
      ADD_FAILURE() << "no perk choice is open";
      return;
    }
    // The source is moved out and `pending` cleared before the result is set. If the waiting code
    // resumes inside TrySetResult and makes the next offer at once, that offer fills `pending`;
    // clearing it afterwards would throw the new offer away.
    auto source = std::move(*pending);
    pending.reset();
    source.TrySetResult(std::move(answer));
  }
  bool IsOpen() const { return pending.has_value(); }

  Calls& calls;
  std::vector<std::vector<PerkStack>> offers;
  std::optional<engine::TaskCompletionSource<std::optional<PerkInfo>>> pending;
};

// Counts the swap tooltip alone and ignores the other tooltips. The count stands outside the
// shared log, so its order against other calls cannot be read.
struct CountedTooltips final : IRaidTooltipController {
  void ShowHudButtonTooltip() override {}
  void ShowDifficultyLevelTooltip() override {}
  void ShowNewDifficultyLevelTooltip(std::int32_t) override {}
  void ShowLockedDifficultyTooltip(std::int32_t) override {}
  void SetHealButtonTooltipVisible(bool) override {}
  void ShowDromaksSwapTooltip() override { ++swaps; }
  int swaps = 0;
};

struct RecordedButtons final : IRaidActionButtonsController {
  explicit RecordedButtons(Calls& calls) : calls(calls) {}
  void Activate() override { calls.push_back("buttons.activate"); }
  void Deactivate() override { calls.push_back("buttons.deactivate"); }
  void UpdateAllButtons() override { calls.push_back("buttons.update"); }
  Calls& calls;
};

// Invoking `clicked` or `revive` with a unit's id plays the part of a tap on its card; activation
// and deactivation are logged under "cards.".
struct RecordedCardViews final : IDromakCardsViewController {
  explicit RecordedCardViews(Calls& calls) : calls(calls) {}
  engine::Event<std::int32_t>& OnCardClicked() override { return clicked; }
  engine::Event<std::int32_t>& OnReviveButtonClicked() override { return revive; }
  void Activate() override { calls.push_back("cards.activate"); }
  void Deactivate() override { calls.push_back("cards.deactivate"); }
  Calls& calls;
  engine::Event<std::int32_t> clicked, revive;
};

struct RecordedLocation final : IRaidLocationController {
  explicit RecordedLocation(Calls& calls) : calls(calls) {}
  engine::Task<> InitializeAsync(std::string) override { return engine::CompletedTask(); }
  void SetRaidLocationManager(RaidLocationManager*) override {}
  void UpdateFocusPoint(engine::Vector3) override {}
  // Reports that there is no next position, and still writes the output so the caller never reads
  // an unset vector.
  bool TryGetNextSpawnPosition(engine::Vector3, engine::Vector3& spawn) override {
    spawn = {};
    return false;
  }
  engine::Vector3 GetNextSpawnPositionOffset(engine::Vector3 start) override { return start; }
  // The two flags give four entries: (true, false) logs "fade.on", (false, true) logs
  // "fade.off.instant". Expectations must name the exact form.
  void SetBackgroundFade(bool dark, bool instantly) override {
    calls.push_back(std::string(dark ? "fade.on" : "fade.off") + (instantly ? ".instant" : ""));
  }
  void ReleaseLoadedTiles() override {}
  Calls& calls;
};

// Ready from the start, so that tests not concerned with loading need no set-up. Changing `ready`
// raises nothing by itself: to play a late load, set it to false, later to true, and then invoke
// `changed`.
struct SwitchedFightUI final : IFightUIController {
  bool IsReady() const override { return ready; }
  engine::Event<>& OnReadyChanged() override { return changed; }
  void Show() override {}
  void Hide() override {}
  void Teardown() override {}
  bool ready = true;
  engine::Event<> changed;
};

// Skin preloads that finish at once, or when the test ends them; the cards asked for are recorded.
struct ScriptedSkins final : IDromakVisualProvider {
  // This lookup and the others below answer with finished tasks holding null or a default value;
  // the fighter preload is the one call that can be scripted.
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { return engine::Task<CommonRef>::FromResult(nullptr); }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    return engine::Task<CommonRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    return engine::Task<DromakVisualRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t) override {
    return engine::Task<DromakVisualRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string&) override {
    return engine::Task<DromakVisualRef>::FromResult(nullptr);
  }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override {
    return engine::Task<DromakVisualRef>::FromResult(nullptr);
  }
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t) override { return engine::Task<DromakSORef>::FromResult(nullptr); }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string&) override {
    return engine::Task<DromakSORef>::FromResult(nullptr);
  }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { return engine::Task<DromakSORef>::FromResult(nullptr); }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { return engine::Task<SpriteRef>::FromResult(nullptr); }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override {
    return engine::Task<EnemyProfileVisual>::FromResult(EnemyProfileVisual{});
  }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override {
    return engine::Task<SpriteRef>::FromResult(nullptr);
  }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>> cards) override {
    std::vector<std::int32_t> ids;
    // Each card is dereferenced, so the list must hold no null pointers.
    for (const auto& card : cards) ids.push_back(card->ID);
    // Stored before the outcome is chosen, so failed and held preloads are recorded as well.
    preloads.push_back(ids);
    // The error travels inside the task and is not thrown from the call, so the caller meets it
    // when it looks at the task. This is tested first and wins when `hold` is set too.
    if (failAtOnce) return engine::Task<>::FromException(std::runtime_error("skin bundle missing"));
    if (!hold) return engine::CompletedTask();
    // Kept for the test to complete or fail. A further preload while holding replaces it, so
    // finish the earlier one first if its waiter matters.
    held = engine::TaskCompletionSource<void>();
    return held->Task();
  }

  bool hold = false;
  bool failAtOnce = false;
  std::optional<engine::TaskCompletionSource<void>> held;
  std::vector<std::vector<std::int32_t>> preloads;
};

// Logs openings and closings but has no real screens behind it: GetScreen gives null and
// HasOpenScreens stays false even after ShowScreen.
struct RecordedScreens final : IRaidScreenController {
  explicit RecordedScreens(Calls& calls) : calls(calls) {}
  engine::Event<ERaidScreenType>& OnScreenClosed() override { return closed; }
  bool IsReady() const override { return true; }
  bool HasOpenScreens() const override { return false; }
  EndRaidFightScreen* EndFightScreen() const override { return nullptr; }
  engine::Transform* RaidUiRoot() const override { return nullptr; }
  // Finished already and not logged, so a caller that waits for the close goes straight on.
  engine::Task<> ShowScreenAndWaitClose(ERaidScreenType) override { return engine::CompletedTask(); }
  void ShowScreen(ERaidScreenType type) override { calls.push_back("open." + engine::Enum::ToString(type)); }
  void CloseScreen(ERaidScreenType type) override { calls.push_back("close." + engine::Enum::ToString(type)); }
  UIScreen* GetScreen(ERaidScreenType) const override { return nullptr; }
  void ResetScreens() override {}
  Calls& calls;
  engine::Event<ERaidScreenType> closed;
};

struct RecordedFightHud final : IRaidFightHudView {
  explicit RecordedFightHud(Calls& calls) : calls(calls) {}
  void UpdatePlayerData() override { calls.push_back("hud.player"); }
  void SetUpSpeedButtons() override { calls.push_back("hud.speeds"); }
  void SetDromakSelected(std::int32_t id, bool selected) override {
    // Marking unit 2 as selected logs "hud.mark.2.on", and clearing it logs "hud.mark.2.off".
    calls.push_back("hud.mark." + std::to_string(id) + (selected ? ".on" : ".off"));
  }
  Calls& calls;
};

struct RecordedFightScreen final : IFightScreenController {
  explicit RecordedFightScreen(Calls& calls) : calls(calls) {}
  void Show() override {
    // Throws before logging, so a failed opening leaves no "fight.show" entry.
    if (fail) throw std::runtime_error("fight overlay missing");
    calls.push_back("fight.show");
  }
  void Hide() override { calls.push_back("fight.hide"); }
  Calls& calls;
  bool fail = false;
};

// Holds whatever was set last: the test fills it in place of a fight, and a later SetDifferences
// replaces the whole list instead of adding to it.
struct FixedAllyResults final : IFightAllyResultsController {
  const std::vector<AllyAfterFightDifference>& Differences() const override { return differences; }
  void SetDifferences(const std::vector<AllyAfterFightDifference>& value) override { differences = value; }
  std::vector<AllyAfterFightDifference> differences;
};

struct RecordedCompletion final : ICompleteRaidScreenController {
  explicit RecordedCompletion(Calls& calls) : calls(calls) {}
  // The returned task is already complete, so the caller continues as if the player had closed the
  // screen at once.
  engine::Task<> ShowAndWaitClose() override {
    calls.push_back("complete.show");
    return engine::CompletedTask();
  }
  void Show() override {}
  void Hide() override {}
  Calls& calls;
};

// The end-of-fight screen: closes at once, or when the test ends it with Close; `leave` is the player's
// choice of the lost stage's exit.
struct HeldFightEnd final : IRaidFightEndScreenController {
  explicit HeldFightEnd(Calls& calls) : calls(calls) {}
  engine::Task<bool> Show(std::optional<RewardNodeList> value) override {
    calls.push_back("end.show");
    // An absent reward list is kept as an empty optional, so a test can tell "no rewards passed"
    // from "an empty list passed".
    rewards.push_back(std::move(value));
    // Without `hold`, `leave` is read here, so set it before the state shows the screen. With
    // `hold` it is read in Close and may still change while the screen is up.
    if (!hold) return engine::Task<bool>::FromResult(leave);
    held = engine::TaskCompletionSource<bool>();
    return held->Task();
  }
  // Needs an open Show made with `hold` on, since the source is taken without a check. As with the
  // perk choice, it is cleared before the result is set, so that a Show made by the resumed code
  // keeps its own source.
  void Close() {
    auto source = std::move(*held);
    held.reset();
    source.TrySetResult(leave);
  }
  Calls& calls;
  bool hold = false;
  bool leave = false;
  std::optional<engine::TaskCompletionSource<bool>> held;
  std::vector<std::optional<RewardNodeList>> rewards;
};

// Reward containers per stage; the stages asked for are recorded.
struct StageContainers final : IRaidRewardProvider {
  using List = std::shared_ptr<const ItemCommonVisualList>;
  engine::Task<List> GetFullRaidRewardsAsync(std::int32_t) override { return engine::Task<List>::FromResult(nullptr); }
  engine::Task<List> GetFullRaidRewardsAsync() override { return engine::Task<List>::FromResult(nullptr); }
  engine::Task<List> GetStageRewardsAsync(std::int32_t, std::int32_t) override {
    return engine::Task<List>::FromResult(nullptr);
  }
  engine::Task<List> GetStageRewardsAsync(std::int32_t) override { return engine::Task<List>::FromResult(nullptr); }
  std::vector<std::shared_ptr<const RewardContainer>> GetStageRewardContainers(std::int32_t stage) override {
    asked.push_back(stage);
    // A stage the test did not fill gives an empty list; the lookup also adds that empty entry to
    // the map.
    return byStage[stage];
  }
  std::map<std::int32_t, RewardContainerList> byStage;
  std::vector<std::int32_t> asked;
};

// A currency reward with a fixed amount: Rub(50) has the id "RUB_50" and both count limits at 50,
// which leaves no range to draw from.
inline RewardContainerPtr Rub(std::int32_t amount) {
  auto reward = std::make_shared<RewardContainer>();
  reward->Id = "RUB_" + std::to_string(amount);
  reward->ItemType = EItemType::RUB;
  reward->CountMin = reward->CountMax = amount;
  return reward;
}

// Grants of container lists, recorded with their contexts; each grant answers one node per container.
struct RecordedGrants final : IRewardController {
  struct Grant {
    RewardContainerList rewards;
    std::vector<CurrencyOpArgs> contexts;
    bool silent = false;
  };
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  // Claims of a single container, and those by id further down, return nothing and are not
  // recorded. `grants` shows claims of container lists alone.
  RewardNodePtr Claim(const RewardContainerPtr&, const CurrencyOpArgs&, const std::vector<CurrencyOpArgs>*,
                      bool) override {
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList& rewards, const std::vector<CurrencyOpArgs>& contexts,
                       bool silent) override {
    // Throws before recording, so a failed claim adds nothing to `grants`.
    if (fail) throw std::runtime_error("reward table unreadable");
    grants.push_back({rewards, contexts, silent});
    RewardNodeList nodes;
    // Nodes follow the order of the containers: three containers give three nodes, the first made
    // from the first container.
    for (const auto& reward : rewards) nodes.push_back(std::make_shared<RewardNode>(reward));
    return nodes;
  }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  bool fail = false;
  std::vector<Grant> grants;
  // Exposed for subscribers, but no claim here raises it.
  engine::Event<const RewardContainerPtr&> received;
};

// The three stage states of one run over the raid's real save, controller, fight driver, health, perks and
// decks; the screens, views and the run's other states are recorded. Units 1 and 2 are the squad.
struct StageStates {
  // The members, the three states included, are already built when this body runs. The order
  // inside counts: the harness boots first, tables are filled before the configs read them, and
  // the deck is created before units are selected from it.
  StageStates() {
    h.Boot();
    // The shipped main values, so that perks can be drawn by their rarity weights.
    run.tables->With(ERemoteConfigs::RaidMain, Shipped("RaidMain"));
    // Reads the table set just above; calling it earlier would miss those values.
    run.main->InitializeConfig();
    run.perksData->InitializeConfig();
    run.storage->SetRaidStatus(ERaidStatus::InProgress);
    run.raid->SetDifficulty(1);
    // What the raid system controller does on the last stage's win.
    run.raid->OnCompleted().Subscribe([this] { run.storage->SetRaidStatus(ERaidStatus::Completed); });
    // Units 1 and 2 are selected on top of a freshly created deck, so each test starts with a
    // squad of two.
    run.deck->CreateDeck();
    run.deck->SelectDromak(1);
    run.deck->SelectDromak(2);
    run.driver->Initialize();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    // Each state is filed under its own StateType, so two states reporting the same type would
    // leave just the later one reachable.
    for (IRaidState* state : {static_cast<IRaidState*>(before.get()), static_cast<IRaidState*>(fight.get()),
                              static_cast<IRaidState*>(after.get()), static_cast<IRaidState*>(&initialize),
                              static_cast<IRaidState*>(&moving), static_cast<IRaidState*>(&leaving)})
      machine->states[state->StateType()] = state;
  }
  // The states are disposed while the run, the machine and the fakes they were given still exist.
  // The machine's current state is not exited first, so no closing calls from Exit should be
  // expected here.
  ~StageStates() {
    before->Dispose();
    fight->Dispose();
    after->Dispose();
  }

  // Enters the stage preparation and runs a frame.
  void EnterBeforeFight() {
    machine->ChangeState(ERaidState::BeforeFight);
    h.RunFrames(1);
  }
  // The stage's battle ends with `result`, as the fight manager announces it.
  void FinishBattle(EFightResult result) { run.surface->Finish(result); }
  // A copy: take it again after further steps, as an earlier result does not grow.
  std::vector<ERaidState> Asked() const { return machine->asked; }
  ERaidState Current() const { return machine->CurrentState(); }

  // Declaration order is part of the set-up. Members are built from top to bottom and destroyed in
  // reverse, so the harness, run and log must stand above the fakes, and the fakes above the
  // states that receive them.
  testing_support::Harness h;
  RaidRun run;
  Calls calls;
  std::shared_ptr<SteppingMachine> machine = std::make_shared<SteppingMachine>();
  // Resolves to the machine on demand. The lambda captures `this`, so the fixture must stay where
  // it was built; a copied or moved one would still point to the old object. States may share
  // ownership of the machine without a cycle, because it holds them by plain pointer.
  engine::di::Lazy<IRaidStateMachine> lazyMachine{
      [this] { return std::static_pointer_cast<IRaidStateMachine>(machine); }};
  std::shared_ptr<FakeBeforeFightScreen> screen = std::make_shared<FakeBeforeFightScreen>(calls);
  std::shared_ptr<ScriptedPerkChoice> choice = std::make_shared<ScriptedPerkChoice>(calls);
  std::shared_ptr<CountedTooltips> tooltips = std::make_shared<CountedTooltips>();
  std::shared_ptr<RecordedButtons> buttons = std::make_shared<RecordedButtons>(calls);
  std::shared_ptr<RecordedCardViews> cardViews = std::make_shared<RecordedCardViews>(calls);
  std::shared_ptr<RecordedLocation> location = std::make_shared<RecordedLocation>(calls);
  std::shared_ptr<SwitchedFightUI> fightUI = std::make_shared<SwitchedFightUI>();
  std::shared_ptr<ScriptedSkins> skins = std::make_shared<ScriptedSkins>();
  std::shared_ptr<RecordedScreens> screens = std::make_shared<RecordedScreens>(calls);
  std::shared_ptr<RecordedFightHud> hud = std::make_shared<RecordedFightHud>(calls);
  std::shared_ptr<RecordedFightScreen> fightScreen = std::make_shared<RecordedFightScreen>(calls);
  std::shared_ptr<FixedAllyResults> results = std::make_shared<FixedAllyResults>();
  std::shared_ptr<RecordedCompletion> completion = std::make_shared<RecordedCompletion>(calls);
  std::shared_ptr<HeldFightEnd> fightEnd = std::make_shared<HeldFightEnd>(calls);
  std::shared_ptr<StageContainers> rewards = std::make_shared<StageContainers>();
  std::shared_ptr<RecordedGrants> grants = std::make_shared<RecordedGrants>();
  // Placeholders for the run's other steps: they give the machine somewhere to go, so a test can
  // check that a stage state handed over control without running the real step.
  IdleState initialize{ERaidState::Initialize};
  IdleState moving{ERaidState::MovingToNextPoint};
  IdleState leaving{ERaidState::Exit};

  std::shared_ptr<BeforeFightState> before = std::make_shared<BeforeFightState>(
      lazyMachine, run.storage, screen, run.driver, run.taps, run.perks, choice, tooltips, buttons, cardViews,
      run.health, location, run.raid, fightUI, run.enemies, run.deck, skins, screens, hud);
  std::shared_ptr<FightState> fight =
      std::make_shared<FightState>(lazyMachine, run.driver, fightScreen, run.health, location, results, hud,
                                   run.storage);
  // Receives the recorded grants through a lazy reference, and the scripted perk choice that the
  // before-fight state uses too, so `offers` collects the offers of both states in one list.
  std::shared_ptr<AfterFightState> after = std::make_shared<AfterFightState>(
      lazyMachine, run.raid, run.driver, run.perks, choice, completion, run.storage, fightEnd, rewards,
      engine::di::Lazy<IRewardController>([this] { return std::static_pointer_cast<IRewardController>(grants); }),
      std::make_shared<RewardDisplayLists>());
};

}  // namespace raid_test_support
