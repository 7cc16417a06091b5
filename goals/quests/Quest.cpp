/*
 * Takes one quest from its trigger to its goal. Init creates the two trackers and must come before
 * LoadFromSaves, which hands them their saved data. Start waits on the trigger or, for a quest
 * already past it, resumes the goal; a full trigger is reported to the listener, and Activate
 * begins the goal. Tracker reports then move the state between Active and Completed. The services
 * are looked up at each use, and a missing one skips its step.
 */
#include "goals/quests/Quest.h"

#include <string>
#include <utility>

#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "core/VezaUtils.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "goals/quests/IQuestBoard.h"
#include "goals/quests/IQuestsHud.h"
#include "goals/quests/IQuestsStorage.h"
#include "ui/tutorial/ITutorialController.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// The state as the save writes it: the JSON text of its number; a quoted member name reads as well.
std::optional<EQuestState> ReadState(const std::string& text) {
  std::string value = text;
  // The length is tested first, because front() and back() must not be called on an empty text.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return engine::Enum::TryParse<EQuestState>(value, false);
}

}  // namespace

void Quest::Init(QuestInfoPtr _infoIn) {
  _info = std::move(_infoIn);
  if (!_info) return;
  engine::Log::Info("[Quest] " + _info->Id() + " init");
  _triggerEvent = EventTracker::CreateEventTracker(_info->Trigger().type);
  _goalEvent = EventTracker::CreateEventTracker(_info->Goal().type);
  // The callbacks hold a bare this, which works because the quest owns both trackers and cannot be
  // copied.
  if (_triggerEvent) _triggerEvent->Init(_info->Trigger(), [this](EventTracker& t) { OnTriggerCallback(t); });
  if (_goalEvent) _goalEvent->Init(_info->Goal(), [this](EventTracker& g) { OnGoalCallback(g); });
  _isInitialized = true;
}

bool Quest::TutorialIsActive() const {
  const auto tutorial = LocatedService<ITutorialController>();
  return tutorial && tutorial->TutorialIsActive();
}

void Quest::Start() {
  // Only these two states still wait for the trigger; Triggered, Active and Completed go on to the
  // goal tracker below.
  if (_state == EQuestState::None || _state == EQuestState::Started) {
    SetState(EQuestState::Started);
    if (_triggerEvent) _triggerEvent->Activate(true);
    SaveQuestData();
    // Evaluated at once, so a trigger that is already met moves the quest on within this call.
    if (_triggerEvent) OnTriggerCallback(*_triggerEvent);
    return;
  }
  if (_goalEvent) _goalEvent->Activate(true);
  SaveQuestData();
  if (_listener) _listener->OnQuestUpdated(*this);
  if (_state == EQuestState::Completed || !_info) return;
  const auto districts = LocatedService<IDistrictsStorage>();
  if (_info->Goal().type == EEventTrackerType::WinBoss) {
    if (districts && !districts->ReadyToStartBossFight())
      if (const auto board = LocatedService<IQuestBoard>()) board->UnlockBossFight();
  } else if (_info->Goal().type == EEventTrackerType::ReachMap) {
    if (districts && !districts->ReadyEnterNewDistinct() && !IsTargetMapReached())
      if (const auto hud = LocatedService<IQuestsHud>()) hud->ShowNewDisctinctReady();
  }
}

void Quest::OnTriggerCallback(EventTracker& trigger) {
  // Reports during the tutorial are dropped without a save or a change of state;
  // TryEvaluateTrigger can ask again later.
  if (TutorialIsActive()) return;
  SaveQuestData();
  if (trigger.Progress() < 1.0f) return;
  // The tracker is off and the state is Triggered before the listener hears of it, so the listener
  // may act on the new state.
  trigger.Deactivate();
  SetState(EQuestState::Triggered);
  if (_listener) _listener->OnQuestTriggered(*this);
}

void Quest::Activate() {
  if (!_info) return;
  engine::Log::Info("[Quest] Activate: " + _info->Id());
  // Read before the state changes below. A repeated call on an active quest therefore keeps its
  // first activation time.
  const bool wasActive = _state == EQuestState::Active;
  if (_goalEvent) _goalEvent->Activate(!wasActive);
  if (!wasActive) {
    _activationTime = TimeManager::UtcNow();
    SaveQuestData();
  }
  if (_info->Goal().type == EEventTrackerType::WinBoss) {
    if (const auto districts = LocatedService<IDistrictsStorage>()) districts->SetReadyToStartBossFight(true);
    if (const auto board = LocatedService<IQuestBoard>()) board->UnlockBossFight();
  } else if (_info->Goal().type == EEventTrackerType::ReachMap && !IsTargetMapReached()) {
    if (const auto hud = LocatedService<IQuestsHud>()) hud->ShowNewDisctinctReady();
  }
  // A goal already met at activation goes straight to Completed and is reported; otherwise the
  // quest becomes Active without a report.
  if (Progress() >= 1.0f) {
    SetState(EQuestState::Completed);
    // SetState saves nothing when the state stays the same, so the record is written here in
    // either case.
    SaveQuestData();
    if (_listener) _listener->OnQuestUpdated(*this);
  } else {
    SetState(EQuestState::Active);
    SaveQuestData();
  }
}

void Quest::OnGoalCallback(EventTracker& goal) {
  if (TutorialIsActive()) return;
  // The state follows each report: 1.0 gives Completed and 0.6 gives Active, even after Completed.
  // The listener is told also when the state did not change.
  SetState(goal.Progress() >= 1.0f ? EQuestState::Completed : EQuestState::Active);
  if (_listener) _listener->OnQuestUpdated(*this);
}

void Quest::Deactivate() {
  ReleaseTrackers();
  SetState(EQuestState::None);
}

void Quest::ReleaseTrackers() {
  if (_triggerEvent) _triggerEvent->Deactivate();
  if (_goalEvent) _goalEvent->Deactivate();
}

void Quest::SaveQuestData() const {
  if (const auto storage = LocatedService<IQuestsStorage>()) storage->SaveSerializedQuestData(*this);
}

void Quest::SetState(EQuestState newState) {
  if (_state == newState) return;
  _state = newState;
  // None is not written, so the record of a deactivated quest keeps the state it last saved.
  if (newState != EQuestState::None) SaveQuestData();
}

void Quest::TryEvaluateTrigger() {
  // Limited to Started, so a quest past its trigger is not triggered a second time.
  if (_state == EQuestState::Started && _triggerEvent) OnTriggerCallback(*_triggerEvent);
}

void Quest::LoadFromSaves(const QuestsModel::QuestData& data) {
  SetGoalData(data.GoalData);
  SetTriggerData(data.TriggerData);
  // Set directly, since SetState would save the record before its activation time is read. An
  // unreadable state leaves the current one.
  if (const auto state = ReadState(data.SerializedState)) _state = *state;
  _activationTime = TimeManager::UtcNow();
  if (!data.SerializedActivationTime.empty()) {
    engine::DateTime parsed;
    // A text no culture reads leaves the minimum date: the loading time is not kept for it.
    VezaUtils::TryParseDateTime(data.SerializedActivationTime, parsed, true);
    _activationTime = parsed;
  }
  SaveQuestData();
}

std::string Quest::GetSerializedActivationTime() const {
  // The invariant culture keeps the saved text the same whatever language the device uses.
  return _activationTime.ToString("u", engine::CultureInfo::Invariant());
}

void Quest::SetGoalData(std::shared_ptr<EventTrackerData> data) {
  // Without a tracker the data is dropped.
  if (_goalEvent) _goalEvent->SetData(std::move(data));
}
void Quest::SetTriggerData(std::shared_ptr<EventTrackerData> data) {
  if (_triggerEvent) _triggerEvent->SetData(std::move(data));
}
std::shared_ptr<EventTrackerData> Quest::GetGoalEventData() const { return _goalEvent ? _goalEvent->GetData() : nullptr; }
std::shared_ptr<EventTrackerData> Quest::GetTriggerEventData() const {
  return _triggerEvent ? _triggerEvent->GetData() : nullptr;
}

int Quest::Goal() const { return _goalEvent ? _goalEvent->Goal() : 0; }
// A quest without a goal tracker reads as 0, so Activate does not complete it.
float Quest::Progress() const { return _goalEvent ? _goalEvent->Progress() : 0.0f; }

bool Quest::IsTargetMapReached() const {
  const auto districts = LocatedService<IDistrictsStorage>();
  // The goal's value is a district index: for 3, district 2 has not reached it, while 3 and 4
  // have.
  return _info && districts && districts->DistrictIndex() >= _info->Goal().value;
}
