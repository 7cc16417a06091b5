#pragma once

#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "goals/quests/EQuestState.h"
#include "goals/quests/QuestInfoData.h"
#include "goals/quests/QuestsModel.h"
#include "goals/trackers/EventTracker.h"

class Quest;

// Who hears a quest's trigger and goal reports: the quest manager.
class IQuestListener {
 public:
  virtual ~IQuestListener() = default;
  virtual void OnQuestTriggered(Quest& quest) = 0;
  virtual void OnQuestUpdated(Quest& quest) = 0;
};

// One live quest: its definition, its state and activation time, and its trigger and goal trackers. It
// rewrites its own save record after each change and reports to its listener. Main thread only.
class Quest {
 public:
  explicit Quest(IQuestListener* listener = nullptr) : _listener(listener) {}
  Quest(const Quest&) = delete;
  Quest& operator=(const Quest&) = delete;

  void Init(QuestInfoPtr _info);
  void Start();
  void Activate();
  // Trackers off and the state None, unsaved.
  void Deactivate();
  // Trackers off; the state stays.
  void ReleaseTrackers();
  void SaveQuestData() const;
  // Saves when the state changed, except a change to None.
  void SetState(EQuestState newState);
  void OnTriggerCallback(EventTracker& trigger);
  void OnGoalCallback(EventTracker& goal);
  void TryEvaluateTrigger();
  void LoadFromSaves(const QuestsModel::QuestData& data);
  std::string GetSerializedActivationTime() const;

  void SetGoalData(std::shared_ptr<EventTrackerData> data);
  void SetTriggerData(std::shared_ptr<EventTrackerData> data);
  std::shared_ptr<EventTrackerData> GetGoalEventData() const;
  std::shared_ptr<EventTrackerData> GetTriggerEventData() const;

  const QuestInfoPtr& info() const { return _info; }
  EQuestState state() const { return _state; }
  engine::DateTime activationTime() const { return _activationTime; }
  int Goal() const;
  float Progress() const;
  bool IsTargetMapReached() const;
  bool IsInitialized() const { return _isInitialized; }
  EventTracker* GoalEvent() const { return _goalEvent.get(); }
  EventTracker* TriggerEvent() const { return _triggerEvent.get(); }
  bool triggeredOrActive() const { return (static_cast<int>(_state) & 6) != 0; }
  bool activeOrCompleted() const { return (static_cast<int>(_state) & 12) != 0; }

 private:
  bool TutorialIsActive() const;

  IQuestListener* _listener;
  QuestInfoPtr _info;
  EQuestState _state = EQuestState::None;
  engine::DateTime _activationTime = engine::DateTime::MinValue();
  std::unique_ptr<EventTracker> _triggerEvent;
  std::unique_ptr<EventTracker> _goalEvent;
  bool _isInitialized = false;
};
