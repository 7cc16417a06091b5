/*
 * Supplies the surroundings a quest test needs: a container full of fakes, the real save and
 * dialogue storage, and a builder for table rows. A test constructs QuestWorld, turns rows into
 * definitions with SetRows, changes the public fields of the fakes to set the scene, and reads
 * back what they recorded. The container and the test share the same instances, so a field changed
 * in a test is seen at once by the code that resolved the interface. The service locator is
 * created after the bindings and dropped when the world ends.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Container.h"
#include "goals/quests/IQuestBoard.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/IQuestsHud.h"
#include "goals/quests/QuestDataProvider.h"
#include "goals/quests/QuestDialogueDataProvider.h"
#include "goals/quests/QuestsStorage.h"
#include "goals/tests/TrackerWorld.h"
#include "ui/IHudState.h"
#include "ui/tutorial/ITutorialController.h"

// Small fakes of what the quests read and call: the reward catalogue and granting, the tutorial, the board
// and its hero, the HUD with its dialogue window, the quest table as rows; with the real quest save and
// dialogue provider, bound behind the service locator.
namespace quest_world {

// A catalogue of the ids it is given; every other id is logged by no one and left out.
class FakeLootboxes final : public ILootboxDataProvider {
 public:
  // Only ids listed here exist. Rows that name rewards need them added before SetRows, which
  // passes this catalogue to the table builder.
  std::vector<std::string> ids;
  bool ready = true;
  // Each lookup by list is kept as it was asked, including ids that were not found.
  std::vector<std::vector<std::string>> asked;

  bool IsDataReady() const override { return ready; }
  bool HasItem(const std::string& id) const override { return Has(id); }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string& id) const override { return Has(id) ? Make(id) : nullptr; }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  RewardContainerList WithId(const std::vector<std::string>& wanted) const override {
    // The interface makes this lookup const, so the cast is what lets it be recorded. It holds as
    // long as no FakeLootboxes object is itself declared const.
    const_cast<FakeLootboxes*>(this)->asked.push_back(wanted);
    RewardContainerList found;
    // Results follow the order of the request. Unknown ids are skipped, so the result can be
    // shorter than the request, and a repeated id gives two containers.
    for (const auto& id : wanted)
      if (Has(id)) found.push_back(Make(id));
    return found;
  }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }

 private:
  bool Has(const std::string& id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
  // Each call makes a new container with only its id filled in, so compare rewards by Id and not
  // by pointer.
  static RewardContainerPtr Make(const std::string& id) {
    auto reward = std::make_shared<RewardContainer>();
    reward->Id = id;
    return reward;
  }
};

// Records each list claim: the reward ids, the contexts and whether it was silent.
class FakeRewards final : public IRewardController {
 public:
  struct Claimed {
    std::vector<std::string> ids;
    std::vector<CurrencyOpArgs> contexts;
    bool silent = false;
  };
  std::vector<Claimed> claims;
  // No claim raises this event; a test that needs it raises it itself.
  engine::Event<const RewardContainerPtr&> received;

  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  // Single claims, and the claim by ids further down, return without leaving a trace in claims. A
  // test that expects an entry must go through the list of containers.
  RewardNodePtr Claim(const RewardContainerPtr&, const CurrencyOpArgs&, const std::vector<CurrencyOpArgs>*,
                      bool) override {
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList& rewards, const std::vector<CurrencyOpArgs>& contexts,
                       bool silent) override {
    Claimed claimed{{}, contexts, silent};
    // A null reward is noted as an empty id, so the positions still match the list that was
    // passed.
    for (const auto& reward : rewards) claimed.ids.push_back(reward ? reward->Id : "");
    claims.push_back(std::move(claimed));
    // The caller gets no reward nodes back, even though the claim was recorded.
    return {};
  }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
};

class FakeTutorial final : public ITutorialController {
 public:
  bool active = false;
  bool TutorialIsActive() override { return active; }
};

class FakeQuestBoard final : public IQuestBoard {
 public:
  bool exists = true;
  bool loaded = true;
  bool heroBusy = false;
  // A plain pointer that the board does not own: the test must keep the tile alive while it is set
  // here.
  MapTile* heroTile = nullptr;
  // The tiles that stand for fight tiles whose fight was not taken.
  std::vector<const MapTile*> untakenFights;
  engine::Event<MapTile*> stopped;
  int bossUnlocks = 0;

  bool BoardExists() const override { return exists; }
  bool IsMapLoaded() const override { return loaded; }
  bool IsHeroBusy() const override { return heroBusy; }
  MapTile* HeroTile() const override { return heroTile; }
  bool IsUntakenFight(const MapTile* tile) const override {
    // Tiles are compared by address, and null is never an untaken fight.
    return tile && std::find(untakenFights.begin(), untakenFights.end(), tile) != untakenFights.end();
  }
  engine::Event<MapTile*>& HeroStopped() override { return stopped; }
  void UnlockBossFight() override { ++bossUnlocks; }
  // The board's tiles by type and state, as the quest unlockers count them.
  std::map<std::pair<ETileType, ETileState>, std::vector<QuestBoardTile>> tiles;
  // A type and state that were never set give an empty list. The list is returned as a copy, so
  // changing the map later does not affect a caller that already has it.
  std::vector<QuestBoardTile> Tiles(ETileType type, ETileState state) const override {
    const auto found = tiles.find({type, state});
    return found == tiles.end() ? std::vector<QuestBoardTile>{} : found->second;
  }
};

// A dialogue window that stays open until the test finishes it.
class FakeQuestsHud final : public IQuestsHud {
 public:
  int redraws = 0;
  int districtAnnouncements = 0;
  // Entries stay after their dialogue is finished, so this is the full history in opening order
  // and not a list of what is open now.
  std::vector<DialogueWindowData> opened;
  bool open = false;

  bool HudExists() const override { return true; }
  void DrawQuests() override { ++redraws; }
  void ShowNewDisctinctReady() override { ++districtAnnouncements; }
  bool IsDialogueOpen() const override { return open; }
  // Nothing stops a second dialogue from opening over the first; both are recorded, and Finish
  // then runs the later one.
  void OpenDialogue(DialogueWindowData data) override {
    opened.push_back(std::move(data));
    open = true;
  }
  void OpenQuestWindow(const Quest&) override {}
  // Closes the open dialogue and runs its finish.
  void Finish() {
    // Cleared before the callback runs, so a callback that opens the next dialogue finds the
    // window closed, and its open flag is not overwritten afterwards.
    open = false;
    // The function is copied out because it may open another dialogue, which grows opened and can
    // move its elements. At least one dialogue must have been opened before, since back() needs an
    // element.
    auto done = opened.back().onFinished;
    if (done) done();
  }
  std::vector<std::string> OpenedIds() const {
    std::vector<std::string> ids;
    // A dialogue without info is listed as an empty id, so the number of entries still equals the
    // number of openings.
    for (const auto& data : opened) ids.push_back(data.info ? data.info->dialogueID : "");
    return ids;
  }
};

// The HUD's state as the test sets it; each change is raised.
class FakeHudState final : public IHudState {
 public:
  EGameUIState state = EGameUIState::Vovurido;
  engine::Event<EGameUIState> changed;
  engine::Object* hudObject = nullptr;

  // The state is stored before the event is raised, so a listener that asks IsState sees the new
  // one. Setting the same state again raises the event too; writing to the field directly raises
  // nothing.
  void Set(EGameUIState next) {
    state = next;
    changed.Raise(next);
  }
  bool IsGameReady() const override { return true; }
  bool HudExists() const override { return true; }
  bool IsState(EGameUIState s) const override { return state == s; }
  engine::Event<EGameUIState>* StateChanged() override { return &changed; }
  engine::Object* HudObject() const override { return hudObject; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
};

// The quest definitions as given.
class ListedQuests final : public IQuestDataProvider {
 public:
  std::vector<QuestInfoPtr> infos;
  // Returns the first match, or null when the id is unknown. The list must hold no null entries,
  // because each one is read without a check.
  QuestInfoPtr GetQuestInfo(std::string_view id) const override {
    for (const auto& info : infos)
      if (info->Id() == id) return info;
    return nullptr;
  }
  const std::vector<QuestInfoPtr>& QuestInfos() const override { return infos; }
};

// One quest row of the table: id, trigger kind, item and value, goal kind, item and value.
inline QuestDataRaw Row(std::string id, std::string trigger, std::string triggerItem, int triggerValue, std::string goal,
                        std::string goalItem, int goalValue) {
  QuestDataRaw row;
  row.Id = std::move(id);
  const auto first = row.Id.find('_');
  const auto second = row.Id.find('_', first + 1);
  // The map id is the part between the first two underscores: "Q_0_05" has them at 1 and 3 and
  // gives "0", "Q_12_05" has them at 1 and 4 and gives "12". With a single underscore, as in
  // "Q_7", the length becomes huge and substr stops at the end, giving "7". An id without an
  // underscore gets "G". The text is read from row.Id because id has been moved from.
  row.MapId = first == std::string::npos ? "G" : row.Id.substr(first + 1, second - first - 1);
  row.Trigger = std::move(trigger);
  row.TriggerItem = std::move(triggerItem);
  row.TriggerValue = triggerValue;
  row.Goal = std::move(goal);
  row.GoalItem = std::move(goalItem);
  row.GoalValue = goalValue;
  // The same valid title kind for each row; a test about titles has to set its own.
  row.QuestDescShort = "QDS_GetKiosk";
  return row;
}

class QuestWorld {
 public:
  QuestWorld() {
    // These events are reached through static calls and outlive a single test, so they are cleared
    // before this world is set up and again when it ends.
    MEvent::ClearAll();
    Bind<IGameBoard>(trackers.board);
    Bind<IDistrictsTileDataController>(trackers.tileRecords);
    Bind<IDistrictsEconomyController>(trackers.economyRecords);
    Bind<IDistrictsBattleDataController>(trackers.battleRecords);
    Bind<IDistrictsCompletedDataController>(trackers.completedRecords);
    Bind<IDistrictsGoodsDataController>(trackers.goodsRecords);
    Bind<IDistrictsDromakDataController>(trackers.cardRecords);
    Bind<IDistrictsStorage>(trackers.districts);
    Bind<IHeroController>(trackers.hero);
    Bind<IAuthorityController>(trackers.authority);
    Bind<IHomeInteriorStorage>(trackers.homeSave);
    Bind<IDromaksController>(trackers.roster);
    // The one binding without an instance from this class: the container creates a single
    // EconomyStorage itself and serves it under its interfaces.
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    Bind<ILootboxDataProvider>(lootboxes);
    Bind<IRewardController>(rewards);
    Bind<ITutorialController>(tutorial);
    Bind<IQuestBoard>(board);
    Bind<IQuestsHud>(hud);
    Bind<IHudState>(hudState);
    Bind<IQuestDataProvider>(quests);
    Bind<IQuestDialogueDataProvider>(dialogues);
    Bind<IQuestsStorage>(storage);
    // Created last, when the bindings are complete. Code that goes through the locator can be run
    // only from here on.
    locator = std::make_unique<ServiceLocator>(container);
  }
  ~QuestWorld() {
    // Events are cleared while the locator still exists, and the locator goes before the members
    // below it are destroyed.
    MEvent::ClearAll();
    locator.reset();
  }

  // The definitions of these rows, as the quest table builds them.
  void SetRows(const std::vector<QuestDataRaw>& rows) { quests->infos = QuestDataProvider::Build(rows, *lootboxes); }
  // Ids recorded as claimed in the district.
  std::vector<std::string>& Completed(int district = 0) { return trackers.completedRecords->districts[district]; }

  // Declared first, so it is built before the container and destroyed after it; the first group of
  // bindings hands out its objects.
  tracker_world::TrackerWorld trackers;
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<FakeLootboxes> lootboxes = std::make_shared<FakeLootboxes>();
  std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  std::shared_ptr<FakeQuestBoard> board = std::make_shared<FakeQuestBoard>();
  std::shared_ptr<FakeQuestsHud> hud = std::make_shared<FakeQuestsHud>();
  std::shared_ptr<FakeHudState> hudState = std::make_shared<FakeHudState>();
  std::shared_ptr<ListedQuests> quests = std::make_shared<ListedQuests>();
  std::shared_ptr<QuestDialogueDataProvider> dialogues = std::make_shared<QuestDialogueDataProvider>(nullptr);
  // The real storage and not a fake, so tests that read a record see what the quest code wrote. It
  // starts without records, and each quest that is to be saved needs one added.
  std::shared_ptr<QuestsStorage> storage = std::make_shared<QuestsStorage>();

 private:
  template <class I, class T>
  void Bind(const std::shared_ptr<T>& instance) {
    // The cast makes the pointer one of the interface type that is bound, while ownership stays
    // shared with the member above. T must derive from I.
    container.Bind<I>().FromInstance(std::static_pointer_cast<I>(instance));
  }
};

}  // namespace quest_world
