/*
 * Keeps the saved entries in two places: the model's list, which holds them in order, and
 * `_cache`, which finds them by id. Both share the same entry objects, so a change made through a
 * look-up is a change to the save. Each method that adds an entry must update both.
 * `InvokeOnChange` follows every edit, while `_onChanged` is raised only for states and replaced
 * models.
 */
#include "goals/achievements/AchievementsStorage.h"

#include <utility>

const std::vector<AchievementEntryPtr>& AchievementsStorage::AchievementsData() const {
  // Gives the returned reference something lasting to refer to when there is no model.
  static const std::vector<AchievementEntryPtr> none;
  return Model ? Model->AchievementsData : none;
}

AchievementEntryPtr AchievementsStorage::Find(const std::string& id) const {
  if (id.empty()) return nullptr;
  const auto found = _cache.find(id);
  return found == _cache.end() ? nullptr : found->second;
}

void AchievementsStorage::AddAchievementData(AchievementEntryPtr entry) {
  if (!entry) return;
  if (!Model) Model = std::make_shared<AchievementsModel>();
  Model->AchievementsData.push_back(entry);
  // An earlier entry of the same id stays in the list, but look-ups now reach this one.
  if (!entry->Id.empty()) _cache.insert_or_assign(entry->Id, entry);
  InvokeOnChange();
}

void AchievementsStorage::UpdateAchievementData(const std::string& id, std::shared_ptr<EventTrackerData> goalData) {
  if (const AchievementEntryPtr entry = Find(id)) {
    entry->GoalData = std::move(goalData);
  } else {
    if (!Model) Model = std::make_shared<AchievementsModel>();
    auto added = std::make_shared<AchievementEntry>();
    added->Id = id;
    added->State = EAchievementState::None;
    added->GoalData = std::move(goalData);
    Model->AchievementsData.push_back(added);
    if (!id.empty()) _cache.insert_or_assign(id, added);
  }
  InvokeOnChange();
}

EAchievementState AchievementsStorage::GetState(const std::string& id) const {
  const AchievementEntryPtr entry = Find(id);
  return entry ? entry->State : EAchievementState::None;
}

// The state is written before the event, so a handler that calls `GetState` gets the new value.
// Setting the same state again still raises it.
void AchievementsStorage::SetState(const std::string& id, EAchievementState state) {
  const AchievementEntryPtr entry = Find(id);
  if (!entry) return;
  entry->State = state;
  _onChanged.Raise(*entry);
  InvokeOnChange();
}

void AchievementsStorage::SetAchievementGoal(const std::string& id, std::shared_ptr<EventTrackerData> goalData) {
  const AchievementEntryPtr entry = Find(id);
  if (!entry) return;
  entry->GoalData = std::move(goalData);
  InvokeOnChange();
}

void AchievementsStorage::OnValidateData() {
  _cache.clear();
  if (!Model) return;
  // Null entries must go first, since the loop below and `OnModelChanged` dereference each one.
  std::erase(Model->AchievementsData, nullptr);
  for (const AchievementEntryPtr& entry : Model->AchievementsData)
    if (!entry->Id.empty()) _cache.insert_or_assign(entry->Id, entry);
}

void AchievementsStorage::OnModelChanged() {
  if (!Model) return;
  // Iterates over a copy, so a handler that adds an entry cannot invalidate the loop.
  const auto entries = Model->AchievementsData;
  for (const AchievementEntryPtr& entry : entries) _onChanged.Raise(*entry);
}

void AchievementsStorage::Dispose() {
  _onChanged.Clear();
  _cache.clear();
  AbstractPlayerDataStorage::Dispose();
}
