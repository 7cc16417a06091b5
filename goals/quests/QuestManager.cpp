/*
 * Runs quests from trigger to claimed reward. Init waits for the board and its tiles, restores
 * saved quests, creates the rest from the definitions and applies start-up repairs. Quests then
 * call back through OnQuestTriggered and OnQuestUpdated, which can lead to CheckQuestCompletion; a
 * call there announces one finished quest or takes one Triggered quest from the queue. A claim
 * plays the end dialogue, then OnClaimRewards removes the quest, pays and checks again. The steps
 * share _quests, with _announced and _claiming marking quests by address against a second
 * announcement or payment.
 */
#include "goals/quests/QuestManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/MEvent.h"
#include "core/RoutineUtils.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Waits.h"
#include "goals/quests/IQuestBoard.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/IQuestDialogueDataProvider.h"
#include "goals/quests/IQuestsHud.h"
#include "goals/quests/IQuestsStorage.h"
#include "goals/quests/IQuestsUnlockController.h"
#include "ui/IHudState.h"
#include "ui/tutorial/ITutorialController.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The second "_"-separated part of an id read as a district number; none when it is no number.
std::optional<std::int32_t> DistrictOfId(const std::string& id) {
  // For "Q_9_15" the part between the two separators is "9"; "Q_9" gives the same, as the part
  // then runs to the end.
  const std::size_t first = id.find('_');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t second = id.find('_', first + 1);
  const std::string part = id.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  // Nine digits at most keep std::stoi inside the 32-bit range (up to 999,999,999), so it cannot
  // throw here.
  if (part.empty() || part.size() > 9 || !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  return std::stoi(part);
}

// Kept when its id names the district or none.
bool BelongsToDistrict(const QuestInfoData& info, std::int32_t district) {
  // A ReachMap goal passes before the id is looked at, so such a quest is kept whatever district
  // its id names.
  if (info.Goal().type == EEventTrackerType::ReachMap) return true;
  const auto named = DistrictOfId(info.Id());
  return !named || *named == district;
}

// Falls back to 0 when no districts service is registered.
std::int32_t CurrentDistrict() {
  const auto districts = LocatedService<IDistrictsStorage>();
  return districts ? districts->DistrictIndex() : 0;
}

// Ranks an id by its letters: "Q_9_15" gives "Q", whose place in questIdPriority is the result. An
// unlisted kind gives -1 and therefore comes before the listed ones in SortedQuests.
int KindPosition(const std::string& id) {
  std::string letters;
  for (const char c : id)
    if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
  const auto& kinds = QuestManager::questIdPriority;
  const auto found = std::find(kinds.begin(), kinds.end(), letters);
  return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}

// Joins the digits of an id into one number: "Q_9_15" gives 915 and "Q_14_14" gives 1414. Once the
// value reaches 100,000,000,000 further digits are ignored, which keeps it below 10^12 and far
// from overflow.
long long DigitsOf(const std::string& id) {
  long long value = 0;
  for (const char c : id)
    if (std::isdigit(static_cast<unsigned char>(c)) && value < 100'000'000'000LL) value = value * 10 + (c - '0');
  return value;
}

std::string StateText(EQuestState state) { return std::to_string(static_cast<int>(state)); }

}  // namespace

// Without a controller claims still run to the end, but OnClaimRewards skips the payment.
void QuestManager::Construct(engine::di::Optional<IRewardController> rewardController) {
  _rewardController = std::move(rewardController);
}

// These two services are looked up once and kept, so they have to be registered before Awake to be
// used; the board, HUD and district services are located when needed.
void QuestManager::Awake() {
  _questsStorage = LocatedService<IQuestsStorage>();
  _tutorialController = LocatedService<ITutorialController>();
  appVersion = engine::Application::Version();
}

QuestManager::~QuestManager() {
  // A quest kept alive by a pending dialogue must not report to a manager that is gone.
  for (const QuestPtr& quest : _quests) quest->ReleaseTrackers();
  // Repeats the clean-up of OnDestroy for a manager destroyed without it; the flag stops a second
  // unsubscribe.
  if (_subscribedToPassTutor) MEvent::Unsubscribe<PlayEvent_PassTutor>(this);
  if (_inst == this) _inst = nullptr;
}

void QuestManager::OnDestroy() {
  for (const QuestPtr& quest : _quests) quest->ReleaseTrackers();
  if (_subscribedToPassTutor) MEvent::Unsubscribe<PlayEvent_PassTutor>(this);
  _subscribedToPassTutor = false;
  OnQuestStatusChanged.Clear();
  if (_heroStopped)
    for (const auto token : _heroStoppedTokens) _heroStopped->Unsubscribe(token);
  // The event belongs to the HUD, so the stored pointer is followed only while the HUD object
  // still lives.
  if (_hudStateChanged && _hudObject)
    for (const auto token : _minigameEndedTokens) _hudStateChanged->Unsubscribe(token);
  _heroStoppedTokens.clear();
  _minigameEndedTokens.clear();
  // Another manager may have taken over the instance in the meantime and must keep it.
  if (_inst == this) _inst = nullptr;
}

// Publishes the instance before the first wait, so callers can reach the manager while its quests
// are still loading.
void QuestManager::Init() {
  _inst = this;
  OnInit().Forget();
}

engine::Task<> QuestManager::OnInit() {
  // Each run takes a new number. When Init is called again during a wait, the older run finds a
  // different number after it resumes and stops, so two runs do not fill the list together. The
  // manager may also have been destroyed meanwhile, hence the test of self after each co_await.
  const std::int32_t epoch = ++_initEpoch;
  const engine::Ref<QuestManager> self(this);
  // Looked up once: the board service has to be registered before Init, since the waits test this
  // same pointer.
  const auto board = LocatedService<IQuestBoard>();
  engine::Wait boardExists = engine::WaitUntil([board] { return board && board->BoardExists(); });
  co_await boardExists;
  if (!self || _initEpoch != epoch) co_return;
  // Measured from the moment the board exists, so a late board does not use up the time allowed
  // for its tiles.
  const double start = engine::Time::timeAsDouble();
  engine::Wait loadedOrLate = engine::WaitUntil(
      [board, start] { return board->IsMapLoaded() || engine::Time::timeAsDouble() - start >= TimeToInitMapTiles; });
  co_await loadedOrLate;
  if (!self || _initEpoch != epoch) co_return;
  if (!board->IsMapLoaded()) {
    // Recounting on a board without tiles would set completed kiosk quests back, so the run waits on.
    engine::Log::Warning("[QuestManager]: Timeout waiting for map to load. Waiting on.");
    engine::Wait loaded = engine::WaitUntil([board] { return board->IsMapLoaded(); });
    co_await loaded;
    if (!self || _initEpoch != epoch) co_return;
  }
  // Quests of an earlier run may be kept alive by a dialogue callback; their trackers are released
  // so that they stop reporting to this manager.
  for (const QuestPtr& quest : _quests) quest->ReleaseTrackers();
  _quests.clear();
  _announced.clear();
  _claiming.clear();
  // Saved quests go in first: the loop below skips ids already listed and would otherwise add a
  // fresh quest for a saved one.
  LoadQuestsFromSaves();
  const auto provider = LocatedService<IQuestDataProvider>();
  if (provider) {
    const std::int32_t district = CurrentDistrict();
    for (const QuestInfoPtr& info : provider->QuestInfos()) {
      const bool listed = std::any_of(_quests.begin(), _quests.end(),
                                      [&](const QuestPtr& q) { return q->info()->Id() == info->Id(); });
      // A definition becomes a new quest when it is not listed, not completed and belongs to the
      // district. In district 9, "Q_9_15" passes and "Q_14_14" does not, unless its goal is
      // ReachMap.
      if (listed || Contains(CompletedSet(), info->Id()) || !BelongsToDistrict(*info, district)) continue;
      auto quest = std::make_shared<Quest>(this);
      quest->Init(info);
      AddQuest(quest);
    }
  }
  // Works on a copy, because starting a quest can call back into the manager and change _quests.
  // Several loops below copy the list for the same reason.
  const auto started = _quests;
  for (const QuestPtr& quest : started) quest->Start();
  // Runs once the quests have been started, so that it judges their progress after they are set
  // up.
  ReconcileCompletedQuestsProgress();
  CheckQuestTriggers();
  // Init can run more than once, and a second subscription would handle the event twice.
  if (!_subscribedToPassTutor) {
    MEvent::Subscribe<PlayEvent_PassTutor>(this, [this](const PlayEvent_PassTutor& e) { OnPassTutor(e); });
    _subscribedToPassTutor = true;
  }
  // In each pair the first quest must be completed for the second to be started.
  StartVersionTransitionQuests("Q_9_15", "Q_9_13");
  StartVersionTransitionQuests("Q_14_14", "Q_14_15");
  StartVersionTransitionQuests("Q_19_15", "Q_19_16");
  StartVersionTransitionQuests("Q_22_14", "Q_22_16");
  AutoStartVersionTransitionQuests();
  Activate130VerBossQuest();
  UnlockLockedByQuestUsers();
  UnlockDistrictChangeQuestsUsers();
}

// Restores quests whose record still fits the current definitions. A record is skipped when its
// definition is gone, when its goal data has another type than the goal kind keeps, or when the
// quest is completed or of another district. After a type mismatch OnInit can create the quest
// afresh, since it is not in the list.
void QuestManager::LoadQuestsFromSaves() {
  if (!_questsStorage) return;
  const auto* records = _questsStorage->QuestsData();
  if (!records) return;
  const auto provider = LocatedService<IQuestDataProvider>();
  const std::int32_t district = CurrentDistrict();
  const auto completed = CompletedSet();
  // A copy of the list, so a change to the storage during loading cannot disturb the loop.
  const auto saved = *records;
  for (const auto& record : saved) {
    const QuestInfoPtr info = provider ? provider->GetQuestInfo(record->Id) : nullptr;
    if (!info) continue;
    const std::type_info* kept = EventTrackerTypeExtensions::GetTrackerDataType(info->Goal().type);
    if (!record->GoalData || !kept) continue;
    const EventTrackerData& goalData = *record->GoalData;
    if (typeid(goalData) != *kept) continue;
    if (Contains(completed, record->Id) || !BelongsToDistrict(*info, district)) continue;
    auto quest = std::make_shared<Quest>(this);
    quest->Init(info);
    quest->LoadFromSaves(*record);
    // Announced in the session that completed it.
    if (quest->state() == EQuestState::Completed) _announced.insert(quest.get());
    // Pushed directly: AddQuest would store a new record with the state Started.
    _quests.push_back(std::move(quest));
  }
  Redraw();
  CheckQuestCompletion(false);
}

// The record is written as Started whatever state the quest is in, so this call belongs before
// Start and Activate, which is where its callers place it.
void QuestManager::AddQuest(const QuestPtr& quest) {
  if (!quest || !quest->info()) return;
  if (_questsStorage) {
    auto record = std::make_shared<QuestsModel::QuestData>();
    record->Id = quest->info()->Id();
    record->SerializedState = StateText(EQuestState::Started);
    record->GoalData = quest->GetGoalEventData();
    record->TriggerData = quest->GetTriggerEventData();
    record->SerializedActivationTime = quest->GetSerializedActivationTime();
    _questsStorage->AddQuestData(std::move(record));
  }
  _quests.push_back(quest);
}

void QuestManager::RemoveQuest(const QuestPtr& quest) {
  if (!quest) return;
  std::erase(_quests, quest);
  // _announced holds raw addresses. An entry left behind could match a later quest allocated at
  // the same address and silence its completion.
  _announced.erase(quest.get());
  const std::string& id = quest->info()->Id();
  const auto record = _questsStorage ? _questsStorage->Get(id) : nullptr;
  if (!record) {
    engine::Log::Warning("Can't remove quest data: " + id);
    return;
  }
  _questsStorage->RemoveQuestData(record);
}

// Calls Start again on quests still waiting for their trigger. OnQuestComplete schedules this one
// frame later, since a completed quest may be what another one waits for.
void QuestManager::CheckQuestTriggers() {
  const auto completed = CompletedSet();
  const auto quests = _quests;
  for (const QuestPtr& quest : quests)
    if (quest->state() == EQuestState::Started && !Contains(completed, quest->info()->Id())) quest->Start();
}

// The "unlock" status goes out first, whether or not the quest may start now. A quest refused
// below stays Triggered, and that state is the queue: CheckQuestCompletion picks it up later.
void QuestManager::OnQuestTriggered(Quest& quest) {
  if (quest.state() != EQuestState::Triggered) return;
  ReportStatus("unlock", quest);
  engine::Log::Info("[QuestManager] quest: " + quest.info()->Id() +
                    " has been triggered! Is in dialogue: " + (isInDialogue ? "True" : "False"));
  if (Contains(CompletedSet(), quest.info()->Id())) return;
  if (!CanActivateQuest()) {
    engine::Log::Info("[QuestManager]: return check quest completion since quest can't be activated!");
    // The queue is looked at again when the hero next stops.
    AddHeroStoppedHandler();
    return;
  }
  if (ActiveOnlyQuestCount() >= MaxActiveQuests || isInDialogue) {
    engine::Log::Info("[QuestManager]: return check quest completion since active quests count >= 3 or is in dialogue!");
    return;
  }
  // Exactly one Triggered quest means that this one opens the queue, so a check is scheduled two
  // frames on. With more than one, nothing is scheduled here; CheckQuestCompletion takes them one
  // after another, called again through AfterQuestStartDialogue.
  if (CountInState(EQuestState::Triggered) == 1)
    RoutineExt::Wait_Frames(*this, [this] { CheckQuestCompletion(false); }, 2);
  QuestTriggered.Raise(quest);
  if (const auto info = quest.info()) QuestActivated.Raise(*info);
}

// Not a pure query: during a minigame it also subscribes a handler that retries when the minigame
// ends. A busy hero, a running tutorial, a minigame or an untaken fight on the hero's tile
// refuses; a missing board or HUD refuses nothing.
bool QuestManager::CanActivateQuest() {
  const auto board = LocatedService<IQuestBoard>();
  const auto hud = LocatedService<IHudState>();
  const bool inMinigames = hud && hud->HudExists() && hud->IsState(EGameUIState::Minigames);
  if ((board && board->IsHeroBusy()) || (_tutorialController && _tutorialController->TutorialIsActive())) {
    if (inMinigames) AddMinigameEndedHandler();
    return false;
  }
  if (inMinigames) {
    AddMinigameEndedHandler();
    return false;
  }
  return !(board && board->IsUntakenFight(board->HeroTile()));
}

// Adds one subscription per refused quest, and OnHeroStopped gives one back per handled stop. Two
// refused quests therefore leave two tokens, used up oldest first.
void QuestManager::AddHeroStoppedHandler() {
  const auto board = LocatedService<IQuestBoard>();
  if (!board) return;
  _heroStopped = &board->HeroStopped();
  const engine::Ref<QuestManager> self(this);
  _heroStoppedTokens.push_back(_heroStopped->Subscribe([self](MapTile* tile) {
    if (self) self->OnHeroStopped(tile);
  }));
}

void QuestManager::AddMinigameEndedHandler() {
  const auto hud = LocatedService<IHudState>();
  auto* changed = hud ? hud->StateChanged() : nullptr;
  if (!changed) return;
  // Tokens of another event, or of a HUD that is gone, mean nothing to the new event and are
  // dropped without unsubscribing.
  if (changed != _hudStateChanged || !_hudObject) _minigameEndedTokens.clear();
  _hudStateChanged = changed;
  _hudObject = engine::Ref<engine::Object>(hud->HudObject());
  const engine::Ref<QuestManager> self(this);
  _minigameEndedTokens.push_back(changed->Subscribe([self](EGameUIState state) {
    if (self) self->OnMinigameEnded(state);
  }));
}

void QuestManager::OnHeroStopped(MapTile* tile) {
  const auto board = LocatedService<IQuestBoard>();
  // The hero stopped on a fight: the subscription is kept, so the next stop tries again.
  if (board && board->IsUntakenFight(tile)) return;
  if (CountInState(EQuestState::Triggered) == 1)
    RoutineExt::Wait_Frames(*this, [this] { CheckQuestCompletion(false); }, 2);
  // OnMinigameEnded calls this method directly, so there may be no token to give back.
  if (_heroStopped && !_heroStoppedTokens.empty()) {
    _heroStopped->Unsubscribe(_heroStoppedTokens.front());
    _heroStoppedTokens.erase(_heroStoppedTokens.begin());
  }
}

void QuestManager::OnMinigameEnded(EGameUIState gameUIState) {
  // A change into the minigame state is not its end.
  if (gameUIState == EGameUIState::Minigames) return;
  const auto board = LocatedService<IQuestBoard>();
  // The end of a minigame is handled like a stop on the hero's current tile, including the test
  // for an untaken fight there.
  OnHeroStopped(board ? board->HeroTile() : nullptr);
  if (_hudStateChanged && _hudObject && !_minigameEndedTokens.empty()) {
    _hudStateChanged->Unsubscribe(_minigameEndedTokens.front());
    _minigameEndedTokens.erase(_minigameEndedTokens.begin());
  }
}

// Saves before anything else, so the progress is stored before the check below can complete the
// quest. The event goes out at every update, not just at the end: listeners have to read progress,
// where 1 or more means ready.
void QuestManager::OnQuestUpdated(Quest& quest) {
  if (_questsStorage) _questsStorage->SaveSerializedQuestData(quest);
  Redraw();
  PlayEvent_QuestReadyToComplete ready;
  ready.questID = quest.info()->Id();
  ready.progress = quest.Progress();
  MEvent::Trigger(ready);
  CheckQuestCompletion(false);
}

// Announces at most one finished quest and then returns, leaving others to later calls. If none is
// finished and a slot is free, it takes the first Triggered quest in SortedQuests order, activates
// it and plays its start dialogue. The dialogue's callback leads back here, so the queue drains
// until the slots are full or no quest is left; each round moves one quest out of Triggered, which
// ends the recursion.
void QuestManager::CheckQuestCompletion(bool shouldUnlockPossibleLockedQuests) {
  // Cleared even when the tutorial makes the method return early. Dialogue callbacks lead here,
  // which is how the flag set in ShowQuestDialogue is reset.
  isInDialogue = false;
  if (_tutorialController && _tutorialController->TutorialIsActive()) return;
  const auto active = _quests;
  for (const QuestPtr& quest : active) {
    // Two cases pass: a quest already Completed but not yet announced, and an Active one with
    // progress of at least 1.
    const bool unannounced = quest->state() == EQuestState::Completed && !_announced.count(quest.get());
    if (!unannounced && (quest->state() != EQuestState::Active || quest->Progress() < 1.0f)) continue;
    PlayEvent_QuestReadyToComplete ready;
    ready.questID = quest->info()->Id();
    ready.progress = quest->Progress();
    MEvent::Trigger(ready);
    OnQuestComplete(*quest);
    ReportStatus("complete", *quest);
    return;
  }
  if (ActiveOnlyQuestCount() <= MaxActiveQuests - 1 && CountInState(EQuestState::Triggered) > 0) {
    const auto completed = CompletedSet();
    QuestPtr next;
    for (const QuestPtr& quest : SortedQuests())
      if (quest->state() == EQuestState::Triggered && !Contains(completed, quest->info()->Id())) {
        next = quest;
        break;
      }
    if (!next) return;
    // Activated before the dialogue, so a check made meanwhile counts it against MaxActiveQuests
    // and does not pick it again.
    next->Activate();
    engine::Log::Info("QuestManager: quest: " + next->info()->Id() + " has been de-queued!");
    // Applies inside the start window opened by UnlockLockedByQuestUsers, and there just when the
    // caller asks for it.
    if (_isUnlockingOnStart && shouldUnlockPossibleLockedQuests) TryUnlockActivatedQuest(next->info()->Id());
    const engine::Ref<QuestManager> self(this);
    ShowQuestDialogue(*next->info(), true, [self, next] {
      if (self) self->AfterQuestStartDialogue(*next);
    });
  }
  Redraw();
}

void QuestManager::OnQuestComplete(Quest& quest) {
  const std::string& id = quest.info()->Id();
  // Marked before the state changes and the events go out, so that a check started by a listener
  // does not announce the quest a second time.
  _announced.insert(&quest);
  engine::Log::Info("[QuestManager]: quest " + id + " has been completed!");
  quest.SetState(EQuestState::Completed);
  engine::Log::Info("QuestManager: quest: " + id + " has been completed, yet to claim rewards!");
  Redraw();
  QuestCompleted.Raise(quest);
  RoutineExt::Wait_Frames(*this, [this] { CheckQuestTriggers(); }, 1);
}

// Orders by kind first, then by joined digits: "Q_9_13" (913) comes before "Q_9_15" (915) and
// "Q_14_14" (1414). The sort is stable, so ids with equal keys, such as "Q_1_23" and "Q_12_3" at
// 123, keep their list order.
std::vector<QuestManager::QuestPtr> QuestManager::SortedQuests() const {
  auto sorted = _quests;
  std::stable_sort(sorted.begin(), sorted.end(), [](const QuestPtr& a, const QuestPtr& b) {
    const int ka = KindPosition(a->info()->Id());
    const int kb = KindPosition(b->info()->Id());
    if (ka != kb) return ka < kb;
    return DigitsOf(a->info()->Id()) < DigitsOf(b->info()->Id());
  });
  return sorted;
}

// The callback also runs when there is nothing to show: at once, if the id is empty, no provider
// is registered or the dialogue is unknown. Callers put their next step in it and must expect it
// to run before this method returns.
void QuestManager::ShowQuestDialogue(const QuestInfoData& info, bool start, std::function<void()> callback) {
  const std::string& id = start ? info.DialogueStart() : info.DialogueEnd();
  const auto dialogues = LocatedService<IQuestDialogueDataProvider>();
  const auto dialogue = !id.empty() && dialogues ? dialogues->GetDialogueInfo(id) : nullptr;
  if (!dialogue) {
    if (callback) callback();
    return;
  }
  isInDialogue = true;
  DialogueWindowData data;
  data.info = dialogue;
  data.onFinished = std::move(callback);
  data.dialogueTable = "QuestDialogue/";
  data.enableBackground = true;
  OpenDialogue(std::move(data));
}

void QuestManager::OpenDialogue(DialogueWindowData data) {
  const auto hud = LocatedService<IQuestsHud>();
  if (!hud) {
    // Without a HUD the dialogue counts as finished, so the quest flow goes on.
    if (data.onFinished) data.onFinished();
    return;
  }
  // A dialogue open now plays to its end first, so no finish callback is lost.
  if (hud->IsDialogueOpen()) {
    _pendingDialogues.push_back(std::move(data));
    return;
  }
  const engine::Ref<QuestManager> self(this);
  auto finished = std::move(data.onFinished);
  // The caller's callback runs before the next pending dialogue is opened. It may open a dialogue
  // of its own; the pending one then waits for that to end.
  data.onFinished = [self, finished = std::move(finished)] {
    if (finished) finished();
    if (self) self->OpenNextPendingDialogue();
  };
  hud->OpenDialogue(std::move(data));
}

void QuestManager::OpenNextPendingDialogue() {
  const auto hud = LocatedService<IQuestsHud>();
  if (_pendingDialogues.empty() || (hud && hud->IsDialogueOpen())) return;
  // Taken off the queue before it is opened, so a nested call cannot open it twice.
  DialogueWindowData next = std::move(_pendingDialogues.front());
  _pendingDialogues.pop_front();
  // Set again, because the callback that just ran may have gone through CheckQuestCompletion,
  // which clears it.
  isInDialogue = true;
  OpenDialogue(std::move(next));
}

// The check comes first, so the next queued quest may already be active when the started event
// goes out.
void QuestManager::AfterQuestStartDialogue(Quest& quest) {
  CheckQuestCompletion(false);
  PlayEvent_QuestStarted started;
  started.questID = quest.info()->Id();
  MEvent::Trigger(started);
}

void QuestManager::CompleteQuest(std::string_view questId, bool showRewards, bool shouldUnlockPossibleLockedQuests) {
  for (const QuestPtr& quest : _quests)
    if (quest->info()->Id() == questId) {
      CompleteQuest(quest, showRewards, shouldUnlockPossibleLockedQuests);
      // Leaves the loop at once: the claim may have erased this entry from _quests, which
      // invalidates the iterator.
      return;
    }
  engine::Log::Error("[QuestManager]: Can't find quest with id: " + std::string(questId));
}

void QuestManager::CompleteQuest(const QuestPtr& quest, bool showRewards, bool shouldUnlockPossibleLockedQuests) {
  ClaimRewards(quest, showRewards, shouldUnlockPossibleLockedQuests);
  Redraw();
}

void QuestManager::ClaimRewards(const QuestPtr& quest, bool showRewards, bool shouldUnlockPossibleLockedQuests) {
  if (!quest || !quest->info()) {
    // Passed on just for the error line there.
    OnClaimRewards(quest, showRewards, shouldUnlockPossibleLockedQuests);
    return;
  }
  // Marked before the end dialogue: a second tap, a callback fired twice or a claim during the dialogue
  // would otherwise pay the rewards again.
  if (!_claiming.insert(quest.get()).second) {
    engine::Log::Warning("[QuestManager]: quest " + quest->info()->Id() + " is being claimed already; claim refused.");
    return;
  }
  const engine::Ref<QuestManager> self(this);
  // The lambda owns a copy of the pointer, so the quest survives the dialogue even if the list
  // drops it.
  ShowQuestDialogue(*quest->info(), false, [self, quest, showRewards, shouldUnlockPossibleLockedQuests] {
    if (self) self->OnClaimRewards(quest, showRewards, shouldUnlockPossibleLockedQuests);
  });
}

// The order matters: the quest leaves the list and the saves before the rewards are paid, the
// claim mark stays until the payment call is done, and the check comes last, when the freed slot
// can go to a Triggered quest.
void QuestManager::OnClaimRewards(const QuestPtr& quest, bool showRewards, bool shouldUnlockPossibleLockedQuests) {
  if (!quest || !quest->info()) {
    engine::Log::Error("[QuestManager]: Can't claim rewards because quest or quest info is null.");
    return;
  }
  // A quest completed before was announced then; it is announced once.
  if (!_announced.count(quest.get())) OnQuestComplete(*quest);
  RemoveQuest(quest);
  const std::string& id = quest->info()->Id();
  PlayEvent_QuestComplete complete;
  complete.questID = id;
  MEvent::Trigger(complete);
  const RewardContainerList rewards = quest->info()->Rewards().value_or(RewardContainerList{});
  // Never empty, so front() below is valid; the name used for an empty id starts with 'U' and
  // keeps the detail Quest.
  const std::string objectName = id.empty() ? std::string("UNKNOWN_QUEST") : id;
  EMechanicDetail detail = EMechanicDetail::Quest;
  switch (objectName.front()) {
    case 'A': detail = EMechanicDetail::Advanced; break;
    case 'B': detail = EMechanicDetail::Business; break;
    case 'Q': detail = EMechanicDetail::Main; break;
    case 'S': detail = EMechanicDetail::Side; break;
    default: break;
  }
  // One context per reward container, each naming this quest as the source.
  std::vector<CurrencyOpArgs> contexts;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    CurrencyOpArgs args;
    args.MechanicName = EMechanicName::Quest;
    args.MechanicDetail = detail;
    args.ObjectName = objectName;
    contexts.push_back(std::move(args));
  }
  // The flag is passed inverted: a claim with showRewards false hands over true.
  if (_rewardController) _rewardController->Claim(rewards, contexts, !showRewards);
  PlayEvent_ClaimReward claimed;
  claimed.sourceType = ERewardSourceType::Quest;
  MEvent::Trigger(claimed);
  quest->Deactivate();
  ReportStatus("collect", *quest);
  _claiming.erase(quest.get());
  _announced.erase(quest.get());
  CheckQuestCompletion(shouldUnlockPossibleLockedQuests);
}

// Bypasses the queue, MaxActiveQuests, the district test and the completed set: an id with a
// definition is enough.
void QuestManager::ForceStartQuest(std::string_view id) {
  const auto provider = LocatedService<IQuestDataProvider>();
  const QuestInfoPtr info = provider ? provider->GetQuestInfo(id) : nullptr;
  if (!info) {
    engine::Log::Error("Can't find quest info for id: " + std::string(id));
    return;
  }
  auto quest = std::make_shared<Quest>(this);
  quest->Init(info);
  AddQuest(quest);
  quest->Start();
  quest->Activate();
  const engine::Ref<QuestManager> self(this);
  ShowQuestDialogue(*info, true, [self, quest] {
    if (self) self->AfterQuestStartDialogue(*quest);
  });
  Redraw();
}

QuestManager::QuestPtr QuestManager::FirstReachMapQuest(std::int32_t district) const {
  for (const QuestPtr& quest : _quests) {
    const auto& goal = quest->info()->Goal();
    if (goal.type == EEventTrackerType::ReachMap && goal.value == district) return quest;
  }
  return nullptr;
}

// Without a value the goal's kind alone decides.
std::optional<std::string> QuestManager::FirstQuestIdWithGoal(EEventTrackerType type,
                                                              std::optional<std::int32_t> value) const {
  for (const QuestPtr& quest : _quests) {
    const auto& goal = quest->info()->Goal();
    if (goal.type == type && (!value || goal.value == *value)) return quest->info()->Id();
  }
  return std::nullopt;
}

// Drops quests of other maps, sparing MapId "G" and the given id. Candidates are collected first
// because RemoveQuest erases from _quests.
void QuestManager::WipeQuestsByMapId(std::int32_t id) {
  const std::string mapId = std::to_string(id);
  std::vector<QuestPtr> others;
  for (const QuestPtr& quest : _quests)
    if (quest->info()->MapId() != "G" && quest->info()->MapId() != mapId) others.push_back(quest);
  const std::int32_t district = CurrentDistrict();
  for (const QuestPtr& quest : others) {
    const auto& goal = quest->info()->Goal();
    // The goal is the district the player is in now, so the quest is kept and can still be
    // completed and claimed.
    if (goal.type == EEventTrackerType::ReachMap && goal.value == district) continue;
    engine::Log::Info("QuestManager: Wiping quest: " + quest->info()->Id() +
                      " with state: " + engine::Enum::ToString(quest->state()));
    quest->Deactivate();
    RemoveQuest(quest);
  }
  Redraw();
}

void QuestManager::WipeQuests() {
  std::vector<QuestPtr> others;
  // Started quests still wait for their trigger and are kept.
  for (const QuestPtr& quest : _quests)
    if (quest->state() != EQuestState::Started) others.push_back(quest);
  const std::int32_t district = CurrentDistrict();
  for (const QuestPtr& quest : others) {
    const auto& goal = quest->info()->Goal();
    if (goal.type == EEventTrackerType::ReachMap && goal.value == district) continue;
    engine::Log::Info("QuestManager: Wiping quest: " + quest->info()->Id() +
                      " with state: " + engine::Enum::ToString(quest->state()));
    quest->Deactivate();
    RemoveQuest(quest);
  }
  Redraw();
}

void QuestManager::OnPassTutor(const PlayEvent_PassTutor&) {
  // The tutorial's state is tested again when the two frames have passed, before anything is done.
  RoutineExt::Wait_Frames(*this, [this] { ReevaluateQuestsAfterTutorial(); }, 2);
}

// The trigger callback is called by hand for waiting quests, so that conditions met during the
// tutorial are not missed.
void QuestManager::ReevaluateQuestsAfterTutorial() {
  if (_tutorialController && _tutorialController->TutorialIsActive()) return;
  const auto quests = _quests;
  for (const QuestPtr& quest : quests)
    if (quest->state() == EQuestState::Started && quest->TriggerEvent()) quest->OnTriggerCallback(*quest->TriggerEvent());
  CheckQuestCompletion(false);
}

// Recounts the kiosk goals of Active and Completed quests; quests in other states or without a
// goal tracker are passed over.
void QuestManager::RefreshKiosksQuestsGoals() {
  const auto quests = _quests;
  for (const QuestPtr& quest : quests) {
    if (!quest->activeOrCompleted() || !quest->GoalEvent()) continue;
    const EEventTrackerType kind = quest->info()->Goal().type;
    if (kind == EEventTrackerType::GetKiosk || kind == EEventTrackerType::ClaimKiosk ||
        kind == EEventTrackerType::GetVovurido)
      quest->GoalEvent()->CallOldProgressCheck();
  }
  Redraw();
}

void QuestManager::TryUnlockActivatedQuest(const std::string& questId) {
  if (const auto unlocker = LocatedService<IQuestsUnlockController>()) unlocker->TryUnlockSingleQuest(questId);
}

// Includes Triggered quests, which are still queued, besides the Active ones.
std::vector<QuestManager::QuestPtr> QuestManager::ActiveQuests() const {
  std::vector<QuestPtr> found;
  for (const QuestPtr& quest : _quests)
    if (quest->triggeredOrActive()) found.push_back(quest);
  return found;
}

std::vector<QuestManager::QuestPtr> QuestManager::ActiveOrCompletedQuests() const {
  std::vector<QuestPtr> found;
  for (const QuestPtr& quest : _quests)
    if (quest->activeOrCompleted()) found.push_back(quest);
  return found;
}

// Counts Completed quests too, until they are claimed. The limit MaxActiveQuests is tested with
// ActiveOnlyQuestCount instead.
int QuestManager::ActiveQuestCount() const { return static_cast<int>(ActiveOrCompletedQuests().size()); }
int QuestManager::ActiveOnlyQuestCount() const { return CountInState(EQuestState::Active); }

int QuestManager::CountInState(EQuestState state) const {
  return static_cast<int>(std::count_if(_quests.begin(), _quests.end(), [state](const QuestPtr& q) { return q->state() == state; }));
}

// Finds the shared pointer that owns a quest known by reference; null once it has left the list.
QuestManager::QuestPtr QuestManager::Find(const Quest& quest) const {
  for (const QuestPtr& q : _quests)
    if (q.get() == &quest) return q;
  return nullptr;
}

// Without the service the list is empty, so no quest counts as completed.
std::vector<std::string> QuestManager::CompletedSet() const {
  const auto records = LocatedService<IDistrictsCompletedDataController>();
  return records ? records->GetCompletedQuestsSum() : std::vector<std::string>{};
}

void QuestManager::Redraw() {
  if (const auto hud = LocatedService<IQuestsHud>()) hud->DrawQuests();
}

void QuestManager::ReportStatus(const std::string& status, const Quest& quest) {
  // LocalizedText keeps Simple; another kind must share its name with an EMechanicDetail value, or
  // Error is sent. This is worked out before the subscriber test, so a mismatch is logged even
  // with nobody listening.
  EMechanicDetail detail = EMechanicDetail::Simple;
  const EQuestShortDescType kind = quest.info()->QuestShortDescType();
  if (kind != EQuestShortDescType::LocalizedText) {
    const std::string name = engine::Enum::ToString(kind);
    if (const auto parsed = engine::Enum::TryParse<EMechanicDetail>(name, false)) {
      detail = *parsed;
    } else {
      engine::Log::Info("[Economy] Failed to parse MechanicDetail from '" + name + "'");
      detail = EMechanicDetail::Error;
    }
  }
  if (OnQuestStatusChanged.SubscriberCount() == 0) return;
  Analytics::Data::QuestsAreaDetails details;
  details.Status = status;
  details.MechanicDetail = detail;
  details.ObjectName = quest.info()->Id();
  OnQuestStatusChanged.Raise(details);
}

// --- Start-up repairs

QuestManager::QuestPtr QuestManager::FirstQuest(const std::function<bool(const Quest&)>& predicate) const {
  for (const QuestPtr& quest : _quests)
    if (quest->info() && predicate(*quest)) return quest;
  return nullptr;
}

// A Completed quest can turn out to be below its goal, for instance at progress 0.5. It then goes
// back to Active and is saved in that state.
void QuestManager::ReconcileCompletedQuestsProgress() {
  const auto quests = _quests;
  for (const QuestPtr& quest : quests) {
    if (quest->state() != EQuestState::Completed) continue;
    const float progress = quest->Progress();
    if (progress >= 1.0f) continue;
    engine::Log::Warning(fmt::format("[{0}]: quest {1} is {2} ", "QuestManager", quest->info()->Id(),
                                     engine::Enum::ToString(EQuestState::Completed)) +
                         fmt::format("with progress {0}, returning it to {1}", progress,
                                     engine::Enum::ToString(EQuestState::Active)));
    quest->SetState(EQuestState::Active);
    // Its completion is announced again once the goal is met again.
    _announced.erase(quest.get());
    if (_questsStorage) _questsStorage->SaveSerializedQuestData(*quest);
  }
}

// Starts startQuestId when endQuestId is completed and startQuestId is neither completed nor past
// Started. With "Q_9_15" and "Q_9_13", a player who completed the first gets the second activated
// without waiting for its trigger.
void QuestManager::StartVersionTransitionQuests(const std::string& endQuestId, const std::string& startQuestId) {
  const auto completed = CompletedSet();
  if (!Contains(completed, endQuestId) || Contains(completed, startQuestId)) return;
  const QuestPtr quest = FirstQuest([&](const Quest& q) { return q.info()->Id() == startQuestId; });
  if (!quest || quest->state() != EQuestState::Started) return;
  quest->Activate();
  // Asks for the current instance when the dialogue ends, so the check goes to the manager running
  // then.
  ShowQuestDialogue(*quest->info(), true, [] {
    if (QuestManager* manager = inst()) manager->CheckQuestCompletion(false);
  });
  Redraw();
}

// Looks for the quest that leads on from this district: in district 9, one with a trigger, MapId
// "9" and the goal ReachMap 10. If the quest named by its trigger item is in the list read for -1,
// StartVersionTransitionQuests may activate it.
void QuestManager::AutoStartVersionTransitionQuests() {
  const auto records = LocatedService<IDistrictsCompletedDataController>();
  if (!records) return;
  const std::vector<std::string> legacy = records->GetCompletedQuests(-1);
  if (legacy.empty()) return;
  const std::int32_t district = CurrentDistrict();
  const std::string mapId = std::to_string(district);
  const QuestPtr transition = FirstQuest([&](const Quest& q) {
    const QuestInfoData& info = *q.info();
    return info.Trigger().type != EEventTrackerType::None && info.Goal().type == EEventTrackerType::ReachMap &&
           info.MapId() == mapId && info.Goal().value == district + 1;
  });
  if (!transition) return;
  engine::Log::Info(fmt::format("[{0}]: Found a quest that transitions from region {1} to {2}", "QuestManager", district,
                                district + 1));
  const std::string& item = transition->info()->Trigger().item;
  if (!Contains(legacy, item)) return;
  engine::Log::Info("[QuestManager]: Completed quest " + item + " found. Transition to the next region is now possible.");
  StartVersionTransitionQuests(item, transition->info()->Id());
}

void QuestManager::Activate130VerBossQuest() {
  // Exact text match, so the step is skipped for any other version string.
  if (appVersion != "1.30.0") return;
  const std::int32_t district = CurrentDistrict();
  const auto onDistrict = [&](const Quest& q, EEventTrackerType kind) {
    if (q.info()->Goal().type != kind) return false;
    const std::string& mapId = q.info()->MapId();
    std::int32_t parsed = 0;
    const char* end = mapId.data() + mapId.size();
    const auto [ptr, ec] = std::from_chars(mapId.data(), end, parsed);
    // The whole MapId must be a number: "9" fits district 9, while "G" or "9a" fits none.
    return !mapId.empty() && ec == std::errc() && ptr == end && parsed == district;
  };
  const QuestPtr boss = FirstQuest([&](const Quest& q) { return onDistrict(q, EEventTrackerType::WinBoss); });
  const QuestPtr transition = FirstQuest([&](const Quest& q) { return onDistrict(q, EEventTrackerType::ReachMap); });
  const auto districts = LocatedService<IDistrictsStorage>();
  QuestPtr chosen;
  if (districts && districts->ReadyToStartBossFight()) {
    if (!boss) {
      engine::Log::Warning("[QuestManager] Can't start boss fight at current distinct! WinBoss quest not found!");
      return;
    }
    if (!transition) {
      engine::Log::Warning("[QuestManager] Can't find reach map quest at current distinct!");
      return;
    }
    boss->Activate();
    // The transition quest is removed and rebuilt from its definition, so it goes back to waiting
    // for its trigger, whose item is now the boss quest.
    transition->Deactivate();
    RemoveQuest(transition);
    // The definition is shared: every later quest made from it waits for the boss quest too.
    const QuestInfoPtr definition = transition->info();
    definition->Trigger().item = boss->info()->Id();
    auto waiting = std::make_shared<Quest>(this);
    waiting->Init(definition);
    AddQuest(waiting);
    waiting->Start();
    chosen = boss;
  } else {
    // No boss fight is ready: the transition quest is activated directly if the new district can
    // be entered, otherwise nothing changes.
    if (!districts || !districts->ReadyEnterNewDistinct()) return;
    if (!transition) {
      engine::Log::Warning("[QuestManager] Can't find reach map quest at current distinct!");
      return;
    }
    transition->Activate();
    chosen = transition;
  }
  const engine::Ref<QuestManager> self(this);
  ShowQuestDialogue(*chosen->info(), true, [self] {
    if (self) self->CheckQuestCompletion(false);
  });
  Redraw();
}

// Opens the start window in which CheckQuestCompletion may unlock newly activated quests, hands
// the unlocker a callback and starts the timer that closes the window.
void QuestManager::UnlockLockedByQuestUsers() {
  _isUnlockingOnStart = true;
  const std::int32_t window = ++_unlockWindow;
  if (const auto unlocker = LocatedService<IQuestsUnlockController>()) {
    const engine::Ref<QuestManager> self(this);
    // The ids are gathered when the unlocker asks, not now, so they reflect the quests active at
    // that time.
    unlocker->UnlockLockedQuests([self, unlocker] {
      std::vector<std::string> ids;
      if (!self) return ids;
      for (const QuestPtr& quest : self->_quests)
        if (quest->state() == EQuestState::Active && unlocker->IsQuestCouldBeLocked(quest->info()->Id()))
          ids.push_back(quest->info()->Id());
      return ids;
    });
  }
  CloseUnlockWindowLater(engine::Ref<QuestManager>(this), window).Forget();
}

engine::Task<> QuestManager::CloseUnlockWindowLater(engine::Ref<QuestManager> self, std::int32_t window) {
  // Real time, so a paused or slowed game does not stretch the window.
  engine::Wait wait = engine::Delay(TimeForAutounlockAtStart, engine::TimeKind::Realtime);
  co_await wait;
  // A later start run opened its own window; its own timer closes it.
  if (self && self->_unlockWindow == window) self->_isUnlockingOnStart = false;
}

// When a ReachMap and a WinBoss quest are both Triggered or Active, the boss quest is completed
// with its rewards not shown, after the ready flag for the boss fight has been cleared. One of the
// two alone changes nothing.
void QuestManager::UnlockDistrictChangeQuestsUsers() {
  std::vector<QuestPtr> running;
  for (const QuestPtr& quest : _quests)
    if (quest->triggeredOrActive() && quest->info()) running.push_back(quest);
  if (running.empty()) return;
  const auto ofKind = [&](EEventTrackerType kind) -> QuestPtr {
    for (const QuestPtr& quest : running)
      if (quest->info()->Goal().type == kind) return quest;
    return nullptr;
  };
  if (!ofKind(EEventTrackerType::ReachMap)) return;
  const QuestPtr boss = ofKind(EEventTrackerType::WinBoss);
  if (!boss) return;
  engine::Log::Info("[QuestManager]: Found both ReachMap and WinBoss active. Completing WinBoss quest " +
                    boss->info()->Id() + ".");
  if (const auto districts = LocatedService<IDistrictsStorage>()) districts->SetReadyToStartBossFight(false);
  CompleteQuest(boss, false, false);
}
