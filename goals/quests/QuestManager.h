#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/dialogue/DialogueWindowData.h"
#include "core/playevents/PlayEvent.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "goals/quests/IQuestManager.h"
#include "goals/quests/Quest.h"
#include "platform/AnalyticsDetails.h"
#include "ui/EGameUIState.h"

class IQuestsStorage;
class ITutorialController;

// Runs the quest line of the player's district: builds the live quests from the save and the table at every
// start run, lets at most three be Active while the others wait in sort order, shows their start and end
// dialogues, and pays a claimed quest once. A component of the game scene; other features reach it
// through `inst`.
class QuestManager final : public engine::Component, public IQuestManager, public IQuestListener {
 public:
  using QuestPtr = std::shared_ptr<Quest>;

  static constexpr float TimeForAutounlockAtStart = 5.0f;
  static constexpr double TimeToInitMapTiles = 30.0;
  static constexpr int MaxActiveQuests = 3;
  static inline const std::vector<std::string> questIdPriority = {"Q", "SQ", "BQ", "AQ"};

  // The manager of the last Init; never cleared while it lives.
  static QuestManager* inst() { return _inst; }

  // A scene torn down without its destroy hooks still leaves no dangling manager behind.
  ~QuestManager() override;

  engine::Event<Quest&> QuestTriggered;
  // Raised with QuestTriggered, with the quest's definition.
  engine::Event<const QuestInfoData&> QuestActivated;
  engine::Event<const QuestInfoData&>* QuestActivatedEvent() override { return &QuestActivated; }
  engine::Event<Quest&> QuestCompleted;
  engine::Event<const Analytics::Data::QuestsAreaDetails&> OnQuestStatusChanged;

  // Without a reward controller a claim grants nothing; a scene without one still starts.
  void Construct(engine::di::Optional<IRewardController> rewardController);
  using InjectMethod = engine::di::Method<&QuestManager::Construct>;

  void Init() override;
  engine::Task<> OnInit();
  void LoadQuestsFromSaves();
  void AddQuest(const QuestPtr& quest);
  void RemoveQuest(const QuestPtr& quest);
  void CheckQuestTriggers();
  void OnQuestTriggered(Quest& quest) override;
  bool CanActivateQuest();
  void CheckQuestCompletion(bool shouldUnlockPossibleLockedQuests = false);
  void OnQuestUpdated(Quest& quest) override;
  void OnQuestComplete(Quest& quest);
  std::vector<QuestPtr> SortedQuests() const;
  void ShowQuestDialogue(const QuestInfoData& info, bool start, std::function<void()> callback);
  void AfterQuestStartDialogue(Quest& quest);
  void CompleteQuest(std::string_view questId, bool showRewards, bool shouldUnlockPossibleLockedQuests);
  void CompleteQuest(const QuestPtr& quest, bool showRewards, bool shouldUnlockPossibleLockedQuests);
  void ClaimRewards(const QuestPtr& quest, bool showRewards, bool shouldUnlockPossibleLockedQuests);
  void OnClaimRewards(const QuestPtr& quest, bool showRewards, bool shouldUnlockPossibleLockedQuests);
  void ForceStartQuest(std::string_view id);
  void WipeQuestsByMapId(std::int32_t id) override;
  void WipeQuests();
  void OnHeroStopped(MapTile* tile) override;
  void OnMinigameEnded(EGameUIState gameUIState);
  void OnPassTutor(const PlayEvent_PassTutor& e);
  void ReevaluateQuestsAfterTutorial();
  void RefreshKiosksQuestsGoals() override;
  QuestPtr FirstReachMapQuest(std::int32_t district) const override;
  std::optional<std::string> FirstQuestIdWithGoal(EEventTrackerType type,
                                                  std::optional<std::int32_t> value) const override;
  void TryUnlockActivatedQuest(const std::string& questId);

  const std::vector<QuestPtr>& Quests() const { return _quests; }
  std::vector<QuestPtr> ActiveQuests() const;
  std::vector<QuestPtr> ActiveOrCompletedQuests() const;
  int ActiveQuestCount() const;
  int ActiveOnlyQuestCount() const;
  bool IsInDialogue() const { return isInDialogue; }
  // The start-up window in which a quest activated from the queue is checked for a goal out of reach.
  bool IsUnlockingOnStart() const { return _isUnlockingOnStart; }
  // The application's version text, read at Awake; the boss repair runs in one version only.
  std::string appVersion;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The start-up repairs of older saves and changed quest lines, run in this order at the end of each start
  // run: completed quests whose goal fell back are active again, the district transitions that lost their
  // trigger start, the boss quest of the one version that lost it starts, active quests whose board goal can
  // no longer be met are claimed, and a boss quest left beside the way out of the district is claimed.
  void ReconcileCompletedQuestsProgress();
  void StartVersionTransitionQuests(const std::string& endQuestId, const std::string& startQuestId);
  void AutoStartVersionTransitionQuests();
  void Activate130VerBossQuest();
  void UnlockLockedByQuestUsers();
  void UnlockDistrictChangeQuestsUsers();
  QuestPtr FirstQuest(const std::function<bool(const Quest&)>& predicate) const;
  static engine::Task<> CloseUnlockWindowLater(engine::Ref<QuestManager> self, std::int32_t window);

  QuestPtr Find(const Quest& quest) const;
  std::vector<std::string> CompletedSet() const;
  int CountInState(EQuestState state) const;
  void Redraw();
  void ReportStatus(const std::string& status, const Quest& quest);
  void OpenDialogue(DialogueWindowData data);
  void OpenNextPendingDialogue();
  void AddHeroStoppedHandler();
  void AddMinigameEndedHandler();

  static inline QuestManager* _inst = nullptr;

  std::shared_ptr<IQuestsStorage> _questsStorage;
  std::shared_ptr<ITutorialController> _tutorialController;
  std::shared_ptr<IRewardController> _rewardController;
  bool isInDialogue = false;
  bool _isUnlockingOnStart = false;
  // Counts the start-up windows opened; only the latest one's timer closes the window.
  std::int32_t _unlockWindow = 0;
  std::vector<QuestPtr> _quests;
  std::int32_t _initEpoch = 0;
  bool _subscribedToPassTutor = false;
  // The quests whose claim has begun: a second claim of one of them is refused, so it pays once.
  std::set<const Quest*> _claiming;
  // The quests whose completion was announced (logged, QuestCompleted raised, triggers rechecked): a goal
  // met by a tracker report completes the quest before any check sees it Active, so the check announces
  // it, and the claim announces only one that never was.
  std::set<const Quest*> _announced;
  // Dialogues asked for while one was open; each opens once the one before it has finished.
  std::deque<DialogueWindowData> _pendingDialogues;
  // The retry handlers and the events they were added to, so that they leave with the manager even when
  // the services that gave the events are gone by then.
  std::vector<engine::SubscriptionToken> _heroStoppedTokens;
  engine::Event<MapTile*>* _heroStopped = nullptr;
  std::vector<engine::SubscriptionToken> _minigameEndedTokens;
  engine::Event<EGameUIState>* _hudStateChanged = nullptr;
  engine::Ref<engine::Object> _hudObject;
};
