/*
 * Builds raid runs for tests out of real raid classes and small fakes at their edges. RaidRun
 * fills RaidTables with JSON texts, loads the data providers from it, and connects the save,
 * decks, health and fight driver to the fakes. The fakes keep what they are told in public fields,
 * and tests act on the run by raising their events or by calling Finish. The pieces are held by
 * shared pointers, so a test and the controllers see the same state.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>
#include <memory>
#include <string>
#include <utility>

#include "engine/fs/File.h"
#include "engine/di/Deps.h"
#include "features/raids/DromakInteractionController.h"
#include "features/raids/EnemyDeckController.h"
#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IRaidFightHudView.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/IReviveScreenController.h"
#include "features/raids/PerksController.h"
#include "features/raids/PerksDataProvider.h"
#include "features/raids/PlayerDeckController.h"
#include "features/raids/RaidBuffsDataProvider.h"
#include "features/raids/RaidController.h"
#include "features/raids/RaidDifficultiesDataProvider.h"
#include "features/raids/RaidFightManager.h"
#include "features/raids/RaidLevelsDataProvider.h"
#include "features/raids/RaidMainDataProvider.h"
#include "features/raids/RaidPlayerHealthController.h"
#include "features/raids/RaidStorage.h"
#include "tests/support/DromaksStorageStub.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidFightSurface.h"
#include "fight/IAllySelectionController.h"
#include "fight/IMobGenerationService.h"
#include "platform/AnalyticsDetails.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace raid_test_support {

// Raid tables from payload texts; a table without a text is absent.
class RaidTables final : public OneTableConfigs {
 public:
  // The base gets no table and an empty text because both reads are overridden below and use the
  // payloads map instead.
  RaidTables() : OneTableConfigs(std::nullopt, std::string()) {}
  // Replaces an earlier text for the same table and returns the object, so calls can be chained. A
  // provider sees a new text only when it reads the table again.
  RaidTables& With(ERemoteConfigs table, std::string payload) {
    payloads[table] = std::move(payload);
    return *this;
  }
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override {
    // The map's operator[] adds an empty text for a table not set before, so a table never given
    // and one given "" are the same: both answer null.
    const std::string& payload = payloads[config];
    // Parses the text again for each call, so callers do not share one parsed object.
    return payload.empty() ? nullptr : type.Parse(payload);
  }
  // An absent table gives an empty text here, where GetData gives null.
  std::string GetRawConfig(ERemoteConfigs config) override { return payloads[config]; }
  std::map<ERemoteConfigs, std::string> payloads;
};

// Takes the table name without folder or extension: "RaidMain" reads config/RaidMain.json under
// the shipped data folder.
inline std::string Shipped(const std::string& table) {
  return engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/" + table + ".json");
}

// Every raid table as shipped.
inline std::shared_ptr<RaidTables> ShippedRaidTables() {
  auto tables = std::make_shared<RaidTables>();
  // The names passed to Shipped are file names and must match the files, while the enum decides
  // which provider finds the text.
  tables->With(ERemoteConfigs::RaidMain, Shipped("RaidMain"))
      .With(ERemoteConfigs::RaidEvents, Shipped("RaidEvents"))
      .With(ERemoteConfigs::RaidDifficulties, Shipped("RaidDifficulties"))
      .With(ERemoteConfigs::RaidLevels, Shipped("RaidLevels"))
      .With(ERemoteConfigs::RaidBuffs, Shipped("RaidBuffs"));
  return tables;
}

// A squad selection that keeps ids in order and raises its deselect event for every removal.
class FakeSelection final : public IAllySelectionController {
 public:
  const std::vector<std::int32_t>& SelectedIds() const override { return ids; }
  // Selecting and deselecting do not touch the slots; they stay empty unless a test fills the
  // field itself.
  const std::vector<std::optional<std::int32_t>>& SlotAssignment() const override { return slots; }
  // A fixed number that TrySelect does not enforce, so a test can select a sixth id.
  std::int32_t TeamSize() const override { return 5; }
  bool CanSelect(std::int32_t id) const override { return !Has(id); }
  // Refuses an id that is already in the list, which keeps the ids unique, and raises no event on
  // success.
  bool TrySelect(std::int32_t id) override {
    if (Has(id)) return false;
    ids.push_back(id);
    return true;
  }
  bool TryDeselect(std::int32_t id) override {
    if (!Has(id)) return false;
    // The id leaves the list before the event is raised, so a handler that reads SelectedIds no
    // longer finds it. The find cannot miss, as Has was checked first.
    ids.erase(std::find(ids.begin(), ids.end(), id));
    deselected.Raise(id);
    return true;
  }
  bool MoveToSlot(std::int32_t, std::int32_t) override { return false; }
  bool TryGetSlotIndex(std::int32_t, std::int32_t&) const override { return false; }
  // Takes the new list as it is, duplicates included, ignores the second argument and raises no
  // deselect event for ids that drop out.
  void Reset(const std::vector<std::int32_t>& initial, std::int32_t) override { ids = initial; }
  engine::Event<std::int32_t>& OnSelected() override { return selected; }
  engine::Event<std::int32_t>& OnDeselected() override { return deselected; }
  engine::Event<>& OnSelectionChanged() override { return changed; }
  bool Has(std::int32_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

  std::vector<std::int32_t> ids;
  std::vector<std::optional<std::int32_t>> slots;
  engine::Event<std::int32_t> selected, deselected;
  engine::Event<> changed;
};

// Raid gangs of one card per preset, recorded with the power asked for; other fights get empty gangs.
class FakeGangs final : public IMobGenerationService {
 public:
  MobData GenerateForAttack() override { return {}; }
  MobData GenerateForDefence() override { return {}; }
  MobData GenerateForBossfight(const std::vector<std::string>&) override { return {}; }
  MobData GenerateForBossfightFromInfo(const MobInfo&) override { return {}; }
  MobData GenerateForClaim(const std::vector<std::string>&, std::string_view) override { return {}; }
  MobData GenerateForRaid(const std::vector<std::string>& presets, std::int32_t power) override {
    // Recorded before the cards are made, so the id formula below sees a count of at least 1.
    calls.push_back({presets, power});
    MobData gang;
    // One card for each preset; an empty preset list gives a raid gang without cards, and the call
    // is still recorded.
    for (std::size_t i = 0; i < presets.size(); ++i) {
      DromakCard card;
      // The first call yields 1010, 1011 and so on, the second starts at 1020. Ids stay distinct
      // between calls for gangs of up to ten cards, and clear of the roster ids 1 to 7 used by
      // RaidRun.
      card.ID = 1000 + static_cast<std::int32_t>(calls.size() * 10 + i);
      card.isEnemy = true;
      gang.mobsters.push_back(card);
    }
    gang.type = EFightType::Raid;
    return gang;
  }
  std::optional<MobData> GenerateForPvp(std::int32_t) override { return std::nullopt; }
  std::optional<MobData> GenerateForPvpFromInfo(const MobInfo&) override { return std::nullopt; }

  std::vector<std::pair<std::vector<std::string>, std::int32_t>> calls;
};

// A fight manager that records what the driver asks of it; a test ends its fight with Finish.
class FakeFightSurface final : public IRaidFightSurface, public IRaidFightSurfaceProvider {
 public:
  // The same object is both the provider and the surface; setting present to false lets a test act
  // out a scene without a fight.
  IRaidFightSurface* Current() override { return present ? this : nullptr; }
  engine::Event<const FightData&, const Analytics::Data::FightDetails&>& OnFightEnding() override { return ending; }
  // Hands out a pointer to the fake's own data, so changes made through it show in the data field.
  FightData* CurrentFightData() override { return hasData ? &data : nullptr; }
  bool HasInitFighters() const override { return initFighters; }
  bool HasFinished() const override { return finished; }
  engine::Vector2 FightAreaMin() const override { return {-1, -2}; }
  engine::Vector2 FightAreaMax() const override { return {3, 4}; }
  void SetSkipDefaultEndHandler(bool value) override { skip = value; }
  engine::Ref<engine::Transform> Transform() const override { return {}; }
  engine::Ref<engine::Transform> CameraParent() const override { return {}; }
  engine::Vector3 WorldPosition() const override { return position; }
  void SetWorldPosition(engine::Vector3 value) override { position = value; }
  void SetCameraParentLocalPosition(engine::Vector3 value) override { cameraParent = value; }
  // Goes from the starting 9 to 4.5, so a test can see whether the reset took place.
  void ResetCameraSizeToMinimum() override { cameraSize = minCameraSize; }
  void SetPerks(const std::map<EPerkType, float>& value) override { perks = value; }
  // Marks the fighters as placed and the fight as not finished, which lets one surface serve
  // several stages in a row. The skip flag and the perks keep their values.
  void Init(const FightData& value) override {
    ++inits;
    data = value;
    hasData = true;
    initFighters = true;
    finished = false;
  }
  // Stores the data without counting an init or marking fighters as placed, so tests can tell this
  // path from Init.
  void KeepFightData(const FightData& value) override {
    data = value;
    hasData = true;
  }
  engine::Task<> StartFight() override {
    ++starts;
    co_return;
  }
  void EndFight() override { ++ends; }
  // Drops the skip flag and the perks, but keeps the fight data and the placed and finished flags.
  void Clear() override {
    ++clears;
    skip = false;
    perks.clear();
  }
  void CreateEnemies(const std::vector<DromakCard>& cards) override { enemies = cards; }
  std::map<const DromakCard*, engine::Transform*> GetSlotsPositions() override { return {}; }
  void ShowAllHpBars() override { ++hpShown; }
  void HideAllHpBars() override { ++hpHidden; }
  // Without an entry in allyStats there are no stats, so a test must add one for each ally it
  // wants reported.
  std::optional<RaidFighterStats> AllyFighterStats(std::int32_t dromakId) const override {
    const auto it = allyStats.find(dromakId);
    return it == allyStats.end() ? std::nullopt : std::optional<RaidFighterStats>(it->second);
  }
  // The fight simulation decides `result` and announces its end.
  void Finish(EFightResult result) {
    // Result and flags are set before the event is raised, so a handler that asks HasFinished or
    // CurrentFightData already sees the ended fight. The skip flag is dropped too, and a later
    // fight must set it again.
    data.result = result;
    finished = true;
    skip = false;
    ending.Raise(data, Analytics::Data::FightDetails{});
  }

  bool present = true;
  bool hasData = true;
  bool initFighters = false;
  bool finished = false;
  bool skip = false;
  FightData data;
  // The positions start away from zero, so a move to the origin shows as a change.
  engine::Vector3 position{5, 5, 5};
  engine::Vector3 cameraParent{1, 1, 1};
  float cameraSize = 9;
  float minCameraSize = 4.5f;
  std::map<EPerkType, float> perks;
  std::vector<DromakCard> enemies;
  // The placed allies' fighters by character.
  std::map<std::int32_t, RaidFighterStats> allyStats;
  int inits = 0, starts = 0, ends = 0, clears = 0, hpShown = 0, hpHidden = 0;
  engine::Event<const FightData&, const Analytics::Data::FightDetails&> ending;
};

// The raid "r" of three stages, difficulties 1 and 2 (enemy power 1.25 and 1.1, rewards 2 and 0.5).
inline constexpr const char* kThreeStages =
    R"([{"RaidID":"r","RaidFight":1,"MobsterIDs":"a, b","BasePower":1000,"Rewards":"RUB_S"},)"
    R"({"RaidID":"r","RaidFight":2,"MobsterIDs":"c","BasePower":999,"Rewards":"RUB_S"},)"
    R"({"RaidID":"r","RaidFight":3,"MobsterIDs":"","BasePower":500,"Rewards":"RUB_S"}])";

// Counts the state changes asked of the run.
struct RecordedStates final : IRaidStateMachine {
  // Keeps repeated requests too, so a test can check the count and the order of changes and not
  // just the last state.
  void ChangeState(ERaidState state) override { states.push_back(state); }
  // The latest request counts as the current state at once; before the first one it is None.
  ERaidState CurrentState() const override { return states.empty() ? ERaidState::None : states.back(); }
  std::vector<ERaidState> states;
};

// Revive offers asked for.
struct RecordedRevives final : IReviveScreenController {
  engine::Event<std::int32_t>& OnRevivePurchased() override { return purchased; }
  // The callback is dropped and not called. A test that wants a purchase raises the purchased
  // event itself.
  void Show(std::int32_t id, std::function<void()>) override { shown.push_back(id); }
  void Hide() override { ++hidden; }
  engine::Event<std::int32_t> purchased;
  std::vector<std::int32_t> shown;
  int hidden = 0;
};

// Card taps raised by the test.
struct TappedCards final : IDromakCardsViewController {
  engine::Event<std::int32_t>& OnCardClicked() override { return clicked; }
  engine::Event<std::int32_t>& OnReviveButtonClicked() override { return revive; }
  void Activate() override {}
  void Deactivate() override {}
  engine::Event<std::int32_t> clicked;
  engine::Event<std::int32_t> revive;
};

// The fight HUD's squad strip: the last mark it was told for each unit, and how often its squad side was redrawn.
struct MarkedFightHud final : IRaidFightHudView {
  void UpdatePlayerData() override { ++redraws; }
  void SetUpSpeedButtons() override {}
  // A later mark replaces the earlier one, and a unit that was never marked has no entry, which
  // differs from one marked false.
  void SetDromakSelected(std::int32_t id, bool selected) override { marks[id] = selected; }
  std::map<std::int32_t, bool> marks;
  int redraws = 0;
};

// The run's services over the real raid save and tables, a fake fight manager, squad selection and gang maker.
struct RaidRun {
  // The members below are already built when this body runs, but the tables are still empty; the
  // texts must go in before the InitializeConfig calls read them. A custom levels text needs the
  // raid id "r", as the save is set to that raid.
  explicit RaidRun(const std::string& levels = kThreeStages) {
    tables->With(ERemoteConfigs::RaidLevels, levels)
        .With(ERemoteConfigs::RaidDifficulties,
              R"([{"RaidDifficult":1,"EnemyPowerCoef":1.25,"RewardsCoef":2},)"
              R"({"RaidDifficult":2,"EnemyPowerCoef":1.1,"RewardsCoef":0.5}])")
        .With(ERemoteConfigs::RaidMain, R"([{"Name":"AdvHealPercent","Value":"0.5"},{"Name":"BuffMaxStuck","Value":3}])")
        .With(ERemoteConfigs::RaidBuffs, Shipped("RaidBuffs"));
    levelsData->InitializeConfig();
    difficulties->InitializeConfig();
    main->InitializeConfig();
    buffs->InitializeConfig();
    // Comes after main and buffs, the two providers it was built from, so that they are loaded by
    // then.
    perksData->InitializeConfig();
    // Puts the save in the middle of a run: raid "r", first stage, first session. No test step is
    // needed to begin one.
    storage->SetRaidId(std::string("r"));
    storage->SetCurrentStage(1);
    storage->SetSessionsOnCurrentStage(1);
    // Seven cards are two more than the fake's team size of 5, and each level equals its id, so a
    // level tells which card it came from.
    for (const std::int32_t id : {1, 2, 3, 4, 5, 6, 7}) {
      DromakCard card;
      card.ID = id;
      card.level = id;
      roster->cards.push_back(card);
    }
  }

  // Members are built in the order they are declared, and each one takes pointers declared above
  // it. Moving tables below levelsData, for example, would hand over a pointer that is not yet
  // constructed.
  std::shared_ptr<RaidTables> tables = std::make_shared<RaidTables>();
  std::shared_ptr<RaidStorage> storage = std::make_shared<RaidStorage>();
  std::shared_ptr<RaidLevelsDataProvider> levelsData = std::make_shared<RaidLevelsDataProvider>(tables);
  std::shared_ptr<RaidDifficultiesDataProvider> difficulties = std::make_shared<RaidDifficultiesDataProvider>(tables);
  std::shared_ptr<RaidMainDataProvider> main = std::make_shared<RaidMainDataProvider>(tables);
  std::shared_ptr<RaidBuffsDataProvider> buffs = std::make_shared<RaidBuffsDataProvider>(tables);
  std::shared_ptr<PerksDataProvider> perksData = std::make_shared<PerksDataProvider>(main, buffs);
  std::shared_ptr<PerksController> perks = std::make_shared<PerksController>(perksData, storage, buffs);
  std::shared_ptr<testing_support::DromaksStorageStub> roster = std::make_shared<testing_support::DromaksStorageStub>();
  std::shared_ptr<FakeSelection> selection = std::make_shared<FakeSelection>();
  std::shared_ptr<FakeGangs> gangs = std::make_shared<FakeGangs>();
  // Passed to the driver as its surface provider, so the driver's calls land in the fields of this
  // fake.
  std::shared_ptr<FakeFightSurface> surface = std::make_shared<FakeFightSurface>();
  std::shared_ptr<RecordedStates> states = std::make_shared<RecordedStates>();
  std::shared_ptr<RecordedRevives> revives = std::make_shared<RecordedRevives>();
  std::shared_ptr<TappedCards> cards = std::make_shared<TappedCards>();
  std::shared_ptr<MarkedFightHud> fightHud = std::make_shared<MarkedFightHud>();
  std::shared_ptr<PlayerDeckController> deck = std::make_shared<PlayerDeckController>(storage, roster);
  std::shared_ptr<EnemyDeckController> enemies =
      std::make_shared<EnemyDeckController>(storage, levelsData, difficulties, gangs);
  std::shared_ptr<RaidFightManager> driver = std::make_shared<RaidFightManager>(perks, storage, selection, surface);
  std::shared_ptr<RaidPlayerHealthController> health =
      std::make_shared<RaidPlayerHealthController>(storage, main, deck);
  std::shared_ptr<DromakInteractionController> taps =
      std::make_shared<DromakInteractionController>(driver, deck, health, revives, cards, selection, fightHud);
  // The lazy state machine captures this and reads the states member when it is resolved. The
  // RaidRun must therefore stay in place and outlive its use; a copied run would still hold a
  // controller tied to the first one.
  std::shared_ptr<RaidController> raid = std::make_shared<RaidController>(
      storage, levelsData, difficulties,
      engine::di::Lazy<IRaidStateMachine>([this] { return std::static_pointer_cast<IRaidStateMachine>(states); }),
      driver, enemies, deck);

  // Starts from the saved entry, or from a default one if the id has none, and writes it back with
  // the new health, so the other saved fields are kept. The value is stored as given, without a
  // range check here.
  void SetHealth(std::int32_t id, float health) {
    auto info = storage->GetDromakInfo(id).value_or(RaidDromakInfo{});
    info.Health = health;
    storage->SetDromakInfo(id, info);
  }
};

}  // namespace raid_test_support
