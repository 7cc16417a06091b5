/*
 * Answers questions about past PvP fights straight from the stored list and sends changes down one
 * path: copy the list, edit the copy, trim it, store it, then raise the change event. The copy
 * matters because Records hands out a const reference to the stored list. Fight results come in
 * through Record and Append, where a newer record replaces the opponent's earlier one, while a
 * revenge result is written into the record that is already there.
 */
#include "features/liveops/pvp/PvpHistoryController.h"

#include <algorithm>
#include <utility>

#include "core/TimeManager.h"
#include "engine/Log.h"

PvpHistoryController::PvpHistoryController(std::shared_ptr<IPvpEventParamsProvider> params,
                                           std::shared_ptr<IPvpHistoryStorage> storage)
    : _params(std::move(params)), _storage(std::move(storage)) {}

std::int32_t PvpHistoryController::NewCount() const {
  std::int32_t count = 0;
  for (const PvpAttackRecord& record : Records())
    if (record.IsOfflineAttack && record.IsNew) ++count;
  return count;
}

// The pointer aims into the list that Records refers to, so don't hold it across a call that
// changes the history.
const PvpAttackRecord* PvpHistoryController::Find(const std::string& opponentId) const {
  for (const PvpAttackRecord& record : Records())
    if (record.Opponent.Id == opponentId) return &record;
  return nullptr;
}

// Accepts null, so the result of Find can be passed straight in. A lost offline attack skips the
// own-attack switch, and once RevengeUsed is set only AllowRepeatRevenge lets the record through
// again.
bool PvpHistoryController::CanRevenge(const PvpAttackRecord* record) const {
  if (!record || record->Outcome != EPvpFightOutcome::PlayerLost || !_params->HasData()) return false;
  const PvpRunParams& run = *_params->Run();
  if (!record->IsOfflineAttack && !run.AllowRevengeAgainstOwnAttackLoss) return false;
  return !record->RevengeUsed || run.AllowRepeatRevenge;
}

std::vector<PvpAttackRecord> PvpHistoryController::Trim(std::vector<PvpAttackRecord> records) const {
  if (!_params->HasData()) return records;
  const engine::DateTime now = TimeManager::UtcNow();
  const std::int32_t days = _params->OfflineAttacks()->MaxStorageDays;
  // An age limit reaching past the first representable date keeps every record; a negative one past the last
  // keeps none.
  const double spanDays = static_cast<double>(days);
  if (spanDays < (now - engine::DateTime::MinValue()).TotalDays()) {
    if (-spanDays < (engine::DateTime::MaxValue() - now).TotalDays()) {
      // With 7 days, a record stamped exactly 7 days ago is dropped, since only later times pass.
      // The range checks come first because AddDays could otherwise leave the range of DateTime.
      const engine::DateTime oldest = now.AddDays(-spanDays);
      std::erase_if(records, [&oldest](const PvpAttackRecord& record) { return !(record.TimeUtc > oldest); });
    } else {
      records.clear();
    }
  }
  // The sort has to precede the cap, so that the cut takes the oldest records. Records with equal
  // times keep their order.
  std::stable_sort(records.begin(), records.end(),
                   [](const PvpAttackRecord& a, const PvpAttackRecord& b) { return a.TimeUtc > b.TimeUtc; });
  const std::int32_t cap = _params->Run()->HistoryMaxRecords;
  if (cap <= 0)
    records.clear();
  else if (records.size() > static_cast<std::size_t>(cap))
    records.resize(static_cast<std::size_t>(cap));
  return records;
}

void PvpHistoryController::Publish(std::vector<PvpAttackRecord> records) {
  _storage->SetHistory(Trim(std::move(records)));
  _onHistoryChanged.Raise();
}

void PvpHistoryController::Append(const std::vector<PvpAttackRecord>& records) {
  if (records.empty()) return;
  std::vector<PvpAttackRecord> working(Records());
  for (const PvpAttackRecord& incoming : records) {
    // The search runs over the growing list, so a later entry for the same opponent within one
    // batch also replaces the earlier one.
    const auto same = std::find_if(working.begin(), working.end(), [&incoming](const PvpAttackRecord& record) {
      return record.Opponent.Id == incoming.Opponent.Id;
    });
    if (same != working.end()) working.erase(same);
    working.push_back(incoming);
  }
  Publish(std::move(working));
}

void PvpHistoryController::Record(const PvpOpponent& opponent, EPvpFightOutcome outcome, std::int32_t pointsEarned) {
  PvpAttackRecord record;
  record.Opponent = opponent;
  record.TimeUtc = TimeManager::UtcNow();
  record.Outcome = outcome;
  record.PointsEarned = pointsEarned;
  Append({record});
}

void PvpHistoryController::RecordRevenge(const std::string& opponentId, EPvpFightOutcome outcome,
                                         std::int32_t pointsEarned) {
  std::vector<PvpAttackRecord> working(Records());
  const auto found = std::find_if(working.begin(), working.end(),
                                  [&opponentId](const PvpAttackRecord& record) { return record.Opponent.Id == opponentId; });
  if (found == working.end()) {
    engine::Log::Error("[PvpHistoryController] Record for opponent '" + opponentId + "' is gone, revenge result lost.");
    return;
  }
  // The fresh time moves the record up in the sort and restarts its age limit.
  found->TimeUtc = TimeManager::UtcNow();
  found->Outcome = outcome;
  found->PointsEarned = pointsEarned;
  found->IsNew = false;
  found->RevengeUsed = true;
  Publish(std::move(working));
}

void PvpHistoryController::MarkSeen() {
  std::vector<PvpAttackRecord> working(Records());
  bool changed = false;
  for (PvpAttackRecord& record : working)
    if (record.IsNew) {
      record.IsNew = false;
      changed = true;
    }
  // A repeated call finds nothing new, so it neither writes nor raises the event.
  if (changed) Publish(std::move(working));
}

void PvpHistoryController::Clear() { Publish({}); }
