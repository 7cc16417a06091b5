/*
 * Keeps the list of saved quest records and tells others when it changes. Adding or removing a
 * record first edits the list, then sends the record to _onChanged, then calls InvokeOnChange.
 * Clearing the list or saving a quest's progress calls InvokeOnChange alone.
 */
#include "goals/quests/QuestsStorage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "goals/quests/Quest.h"

QuestsModel& QuestsStorage::Edit() {
  if (!Model) Model = std::make_shared<QuestsModel>();
  return *Model;
}

IQuestsStorage::QuestDataPtr QuestsStorage::Get(std::string_view id) const {
  if (!Model) return nullptr;
  for (const QuestDataPtr& record : Model->QuestsData)
    if (record && record->Id == id) return record;
  return nullptr;
}

void QuestsStorage::AddQuestData(QuestDataPtr quest) {
  if (!quest) return;
  auto& list = Edit().QuestsData;
  // This is a shared pointer of its own, so the record survives the erase below. The replacement
  // goes to the end of the list, not to the old place.
  if (const QuestDataPtr old = Get(quest->Id)) {
    engine::Log::Warning("[QuestsStorage] AddQuestData: Quest " + quest->Id + " already exists in storage with state " +
                         old->SerializedState + ", removing old and adding new with state " + quest->SerializedState);
    std::erase(list, old);
  }
  list.push_back(quest);
  _onChanged.OnNext(quest);
  InvokeOnChange();
}

void QuestsStorage::RemoveQuestData(const QuestDataPtr& quest) {
  if (!quest || !Model) return;
  auto& list = Model->QuestsData;
  // Matches the pointer, not the id: another record with the same id is not removed.
  const auto found = std::find(list.begin(), list.end(), quest);
  if (found == list.end()) return;
  list.erase(found);
  _onChanged.OnNext(quest);
  InvokeOnChange();
}

void QuestsStorage::Clear() {
  Edit().QuestsData = {};
  InvokeOnChange();
}

void QuestsStorage::SaveSerializedQuestData(const Quest& quest) {
  if (!quest.info()) return;
  const QuestDataPtr record = Get(quest.info()->Id());
  // Only updates: a quest without a stored record is not added here.
  if (!record) return;
  record->SerializedState = std::to_string(static_cast<int>(quest.state()));
  record->GoalData = quest.GetGoalEventData();
  record->TriggerData = quest.GetTriggerEventData();
  record->SerializedActivationTime = quest.GetSerializedActivationTime();
  InvokeOnChange();
}

void QuestsStorage::OnValidateData() {
  if (Model) std::erase(Model->QuestsData, nullptr);
}

void QuestsStorage::OnModelChanged() {
  if (!Model) return;
  // Loops over a copy, since a subscriber that adds or removes a quest would change the list and
  // invalidate the iterators.
  const auto records = Model->QuestsData;
  for (const QuestDataPtr& record : records) _onChanged.OnNext(record);
}

void QuestsStorage::Dispose() {
  _onChanged.OnCompleted();
  _onChanged.Dispose();
  AbstractPlayerDataStorage::Dispose();
}
