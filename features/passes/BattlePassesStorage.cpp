/*
 * Keeps the saved passes and applies the claim, unlock and progress rules to them. Calls find
 * their pass by id with a linear search, and writes check pass, line and level before touching the
 * model. A write that goes through ends in NotifyChanged, which reports the change and asks for a
 * cloud save. Reads on an unknown pass return a neutral answer without a warning, while most
 * writes log one.
 */
#include "features/passes/BattlePassesStorage.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/Log.h"

namespace {

bool IsLocked(const std::vector<std::int32_t>& linesToLock, std::int32_t line) {
  return std::find(linesToLock.begin(), linesToLock.end(), line) != linesToLock.end();
}

// Takes the signed indexes callers pass in; a negative one is refused before the cast to size_t.
bool IsInside(std::int32_t index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

// The pointer leads into the live model: later writes show through it, and a SetBattlePass that
// adds a pass can move the vector and leave it dangling. Copy what has to outlast a write.
const BattlePassSavingModel* BattlePassesStorage::GetBattlePassSavingModel(const std::string& id) const {
  if (!Model) return nullptr;
  for (const BattlePassSavingModel& pass : Model->BattlePassModels)
    if (pass.Id == id) return &pass;
  return nullptr;
}

// Shares the const lookup so that reads and writes agree on which pass an id means.
BattlePassSavingModel* BattlePassesStorage::Find(const std::string& id) {
  return const_cast<BattlePassSavingModel*>(GetBattlePassSavingModel(id));
}

BattlePassRewardSavingModel* BattlePassesStorage::FindCell(const char* operation, const std::string& id,
                                                           std::int32_t level, std::int32_t line) {
  BattlePassSavingModel* pass = Find(id);
  if (!pass) {
    engine::Log::Warning(fmt::format("[BattlePassesStorage] {0}: no saved pass '{1}'.", operation, id));
    return nullptr;
  }
  // The order matters: Lines[line] is read for the level check only once line is known to be in
  // range.
  if (!IsInside(line, pass->Lines.size()) || !IsInside(level, pass->Lines[line].Rewards.size())) {
    engine::Log::Warning(
        fmt::format("[BattlePassesStorage] {0}: pass '{1}' has no reward {2} on line {3}.", operation, id, level, line));
    return nullptr;
  }
  return &pass->Lines[line].Rewards[level];
}

// Call this after the model holds its final values, since it announces the change and requests the
// save.
void BattlePassesStorage::NotifyChanged() {
  InvokeOnChange(*this);
  _onSaveTriggered.Raise(EMetaSavePriority::Normal);
}

std::int32_t BattlePassesStorage::GetProgress(const std::string& id) const {
  const BattlePassSavingModel* pass = GetBattlePassSavingModel(id);
  return pass ? pass->Progress : 0;
}

// An entry without lines counts as not set up, which lets SetupBattlePass fill it.
bool BattlePassesStorage::TryValidateBattlePass(const std::string& id) const {
  const BattlePassSavingModel* pass = GetBattlePassSavingModel(id);
  return pass && !pass->Lines.empty();
}

void BattlePassesStorage::SetProgress(const std::string& id, std::int32_t progress) {
  BattlePassSavingModel* pass = Find(id);
  if (!pass) {
    engine::Log::Warning(fmt::format("[BattlePassesStorage] SetProgress: no saved pass '{0}'.", id));
    return;
  }
  pass->Progress = progress;
  NotifyChanged();
}

void BattlePassesStorage::UnlockLine(const std::string& id, std::int32_t line) {
  BattlePassSavingModel* pass = Find(id);
  if (!pass || !IsInside(line, pass->Lines.size())) {
    engine::Log::Warning(fmt::format("[BattlePassesStorage] UnlockLine: pass '{0}' has no line {1}.", id, line));
    return;
  }
  pass->Lines[line].IsUnlocked = true;
  NotifyChanged();
}

bool BattlePassesStorage::IsLineUnlocked(const std::string& id, std::int32_t line) const {
  const BattlePassSavingModel* pass = GetBattlePassSavingModel(id);
  if (!pass || !IsInside(line, pass->Lines.size())) return false;
  return pass->Lines[line].IsUnlocked;
}

// False covers a missing cell, a locked line, an earlier claim and too little progress; reward is
// then empty. It can also be empty on success, for a cell without a reward.
bool BattlePassesStorage::TryClaimReward(const std::string& id, std::int32_t level, std::int32_t line,
                                         std::string& reward) {
  reward.clear();
  BattlePassRewardSavingModel* cell = FindCell("TryClaimReward", id, level, line);
  if (!cell) return false;
  // Cannot be null here, as FindCell has just found the same pass.
  const BattlePassSavingModel& pass = *Find(id);
  // Reaching the requirement exactly is enough: with 20 required, progress 19 is refused and 20 is
  // accepted.
  if (!pass.Lines[line].IsUnlocked || cell->IsClaimed || pass.Progress < cell->RequiredProgress) return false;
  cell->IsClaimed = true;
  reward = cell->Id;
  NotifyChanged();
  return true;
}

void BattlePassesStorage::UnclaimReward(const std::string& id, std::int32_t level, std::int32_t line) {
  BattlePassRewardSavingModel* cell = FindCell("UnclaimReward", id, level, line);
  // A cell that is not claimed is left alone, so undoing the same claim twice saves once.
  if (!cell || !cell->IsClaimed) return;
  cell->IsClaimed = false;
  NotifyChanged();
}

void BattlePassesStorage::SetBattlePass(const std::string& id, std::int32_t startingProgress,
                                        std::vector<BattlePassLineSavingModel> lines,
                                        const std::vector<std::int32_t>& linesToLock) {
  // An empty list would wipe the lines of an existing pass, so the call ends before any change or
  // save.
  if (lines.empty()) return;
  if (!Model) Model = std::make_shared<BattlePassesModel>();
  BattlePassSavingModel* pass = Find(id);
  if (!pass) {
    Model->BattlePassModels.push_back(BattlePassSavingModel{id, 0, {}});
    // Taken after push_back, which may move the vector's elements; the pass keeps this pointer
    // only for the rest of the call.
    pass = &Model->BattlePassModels.back();
  }
  pass->Lines = std::move(lines);
  pass->Progress = startingProgress;
  // The flag is only ever set here, not cleared: a line named in linesToLock keeps the flag it
  // came with.
  for (std::size_t i = 0; i < pass->Lines.size(); ++i)
    if (!IsLocked(linesToLock, static_cast<std::int32_t>(i))) pass->Lines[i].IsUnlocked = true;
  NotifyChanged();
}

bool BattlePassesStorage::IsAllUnlockedRewadsClaimed(const std::string& id) const {
  const BattlePassSavingModel* pass = GetBattlePassSavingModel(id);
  // An unknown pass has nothing left to claim, hence true.
  if (!pass) return true;
  for (const BattlePassLineSavingModel& line : pass->Lines) {
    if (!line.IsUnlocked) continue;
    // Cells without a reward id and cells not yet reached do not count. At progress 15, an
    // unclaimed reward at 10 gives false, while one at 20 does not matter.
    for (const BattlePassRewardSavingModel& reward : line.Rewards)
      if (!reward.Id.empty() && !reward.IsClaimed && pass->Progress >= reward.RequiredProgress) return false;
  }
  return true;
}

// Builds separate copies, so views can hold the result across later writes but must ask again to
// see them. An unknown pass gives an empty list.
std::vector<BattlePassLineModel> BattlePassesStorage::GetLinesToShow(const std::string& id) const {
  std::vector<BattlePassLineModel> lines;
  const BattlePassSavingModel* pass = GetBattlePassSavingModel(id);
  if (!pass) return lines;
  lines.reserve(pass->Lines.size());
  for (const BattlePassLineSavingModel& saved : pass->Lines) {
    BattlePassLineModel line;
    line._isUnlocked = saved.IsUnlocked;
    for (std::size_t i = 0; i < saved.Rewards.size(); ++i) {
      const BattlePassRewardSavingModel& reward = saved.Rewards[i];
      // Positions arrive in order, so each one goes at the end of the map.
      line._rewards.emplace_hint(line._rewards.end(), static_cast<std::int32_t>(i),
                                 BattlePassRewardModel{reward.Id, reward.RequiredProgress, reward.IsClaimed});
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void BattlePassesStorage::Dispose() {
  // Subscribers are dropped before the base class disposes, so a save request raised from here on
  // reaches none of them.
  _onSaveTriggered.Clear();
  AbstractPlayerDataStorage::Dispose();
}
