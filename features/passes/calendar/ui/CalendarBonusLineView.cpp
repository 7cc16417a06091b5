/*
 * Drives one row of calendar cells: Initialize binds them to reward models and sets _boundCells,
 * and the state methods walk just those cells. SetUnlocked or SetLocked writes a state to each
 * bound cell and UpdateRewards then overwrites the claimed ones, so it has to come second.
 */
#include "features/passes/calendar/ui/CalendarBonusLineView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "features/passes/calendar/ui/CalendarBonusRewardView.h"

using calendar::ERewardState;

void CalendarBonusLineView::Initialize(ClaimHandle claimHandle, const std::vector<CalendarBonusRewardModel>& models) {
  // Initialize can run again; dropping the old subscriptions first keeps one click from being
  // forwarded twice.
  _claims.Clear();
  const std::size_t cells = _calendarBonusRewardViews.size();
  // With 7 cells and 5 models this is 5: cells 0 to 4 become days 1 to 5, and cells 5 and 6 are
  // hidden. Surplus models are ignored without a log entry.
  _boundCells = std::min(cells, models.size());
  if (models.size() < cells)
    engine::Log::Error(fmt::format("[CalendarBonusLineView] Line {0} has {1} cells but {2} rewards; the surplus cells "
                                   "are hidden.",
                                   lineNumber, cells, models.size()));
  for (std::size_t i = 0; i < cells; ++i) {
    CalendarBonusRewardView* cell = _calendarBonusRewardViews[i].get();
    if (!cell) continue;
    if (i >= _boundCells) {
      cell->gameObject().SetActive(false);
      continue;
    }
    cell->gameObject().SetActive(true);
    cell->Initialize(lineNumber, static_cast<std::int32_t>(i) + 1, models[i]);
    if (claimHandle)
      _claims.Add(cell->OnClaimButtonClicked().Subscribe(
          [claimHandle](const std::pair<std::int32_t, std::int32_t>& position) { claimHandle(position); }));
  }
}

void CalendarBonusLineView::SetUnlocked(std::int32_t reachedLevel) {
  for (std::size_t i = 0; i < _boundCells; ++i)
    if (CalendarBonusRewardView* cell = _calendarBonusRewardViews[i].get())
      cell->SetRewardState(cell->LevelNumber() <= reachedLevel ? ERewardState::ReadyToClaim : ERewardState::NotReached);
}

void CalendarBonusLineView::SetLocked(std::int32_t reachedLevel) {
  for (std::size_t i = 0; i < _boundCells; ++i)
    if (CalendarBonusRewardView* cell = _calendarBonusRewardViews[i].get())
      cell->SetRewardState(cell->LevelNumber() <= reachedLevel ? ERewardState::Locked
                                                              : ERewardState::LockedAndNotReached);
}

// Sets the claimed state but does not take it back: a reward that is not claimed leaves its cell
// as SetUnlocked or SetLocked painted it.
void CalendarBonusLineView::UpdateRewards(const std::vector<BattlePassRewardModel>& rewards) {
  const std::size_t count = std::min(rewards.size(), _boundCells);
  for (std::size_t i = 0; i < count; ++i)
    if (rewards[i]._isClaimed)
      if (CalendarBonusRewardView* cell = _calendarBonusRewardViews[i].get()) cell->SetRewardState(ERewardState::Claimed);
}

void CalendarBonusLineView::OnDestroy() { _claims.Dispose(); }
