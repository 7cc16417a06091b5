/*
 * Gives read access to the saved PvP season model and changes it through small setters. Each
 * setter obtains the model from Write, stores the value and calls InvokeOnChange last, so the
 * signal goes out with the new value in place. Values are neither checked nor compared: setting an
 * equal value signals again.
 */
#include "features/liveops/pvp/PvpEventStorage.h"

#include <memory>

namespace {

// Copies first, so that a caller may hand in the stored list itself.
template <class T>
void ReplacePvpList(std::vector<T>& stored, const std::vector<T>& given) {
  std::vector<T> copy(given);
  stored.clear();
  stored.insert(stored.end(), copy.begin(), copy.end());
}

}  // namespace

// Without a model this returns one shared default object and creates nothing. A reference taken
// then does not follow a later Write, which makes a separate object, so read again after a change.
const PvpEventModel& PvpEventStorage::Read() const {
  static const PvpEventModel initial;
  return Model ? *Model : initial;
}

// Creates the model with its initial values on first use. It raises no signal itself; a new setter
// has to call InvokeOnChange after its change.
PvpEventModel& PvpEventStorage::Write() {
  if (!Model) Model = std::make_shared<PvpEventModel>();
  return *Model;
}

void PvpEventStorage::SetActiveEventId(const std::string& value) {
  Write().ActiveEventId = value;
  InvokeOnChange();
}

void PvpEventStorage::SetHasShownStartPopup(bool value) {
  Write().HasShownStartPopup = value;
  InvokeOnChange();
}

void PvpEventStorage::SetPointsTotal(std::int32_t value) {
  Write().PointsTotal = value;
  InvokeOnChange();
}

// Replaces the whole list, so references and iterators to the former elements are invalid
// afterwards.
void PvpEventStorage::SetOpponents(const std::vector<PvpOpponent>& opponents) {
  ReplacePvpList(Write().Opponents, opponents);
  InvokeOnChange();
}

void PvpEventStorage::SetBag(const std::vector<EPvpEnemyDifficulty>& bag) {
  ReplacePvpList(Write().OpponentsBag, bag);
  InvokeOnChange();
}

// Both fields are set before the single signal, so a listener never sees the new id with the
// former revenge flag.
void PvpEventStorage::SetPendingFight(const std::string& opponentId, bool isRevenge) {
  PvpEventModel& model = Write();
  model.PendingFightOpponentId = opponentId;
  model.PendingFightIsRevenge = isRevenge;
  InvokeOnChange();
}

void PvpEventStorage::SetLastFreeRefreshUtc(engine::DateTime value) {
  Write().LastFreeRefreshUtc = value;
  InvokeOnChange();
}

// Leaves the day's refresh count alone; that has its own setter and its own signal.
void PvpEventStorage::SetPaidRefreshDayUtc(engine::DateTime value) {
  Write().PaidRefreshDayUtc = value;
  InvokeOnChange();
}

void PvpEventStorage::SetPaidRefreshesToday(std::int32_t value) {
  Write().PaidRefreshesToday = value;
  InvokeOnChange();
}

// Any type other than PvpDefence gets the attack squad, not an error. Before the first write both
// squads are empty.
const std::vector<std::int32_t>& PvpEventStorage::GetSquad(EFightType fightType) const {
  return fightType == EFightType::PvpDefence ? Read().DefenceSquad : Read().AttackSquad;
}

// Picks the list by the same test as GetSquad; the two must agree, or a squad would be saved under
// one type and read under another.
void PvpEventStorage::SetSquad(EFightType fightType, const std::vector<std::int32_t>& dromakIds) {
  PvpEventModel& model = Write();
  ReplacePvpList(fightType == EFightType::PvpDefence ? model.DefenceSquad : model.AttackSquad, dromakIds);
  InvokeOnChange();
}

void PvpEventStorage::SetLastTicketClaimUtc(engine::DateTime value) {
  Write().LastTicketClaimUtc = value;
  InvokeOnChange();
}

void PvpEventStorage::SetLastOfflineOutcome(EPvpFightOutcome value) {
  Write().LastOfflineOutcome = value;
  InvokeOnChange();
}

void PvpEventStorage::SetScheduledAttacks(const std::vector<engine::DateTime>& timesUtc) {
  ReplacePvpList(Write().ScheduledAttacksUtc, timesUtc);
  InvokeOnChange();
}

// Takes the full history, not an addition: a caller adding one record passes the existing ones
// along. Nothing is sorted or trimmed here.
void PvpEventStorage::SetHistory(const std::vector<PvpAttackRecord>& records) {
  ReplacePvpList(Write().History, records);
  InvokeOnChange();
}

void PvpEventStorage::SetHasPassPlus(bool value) {
  Write().PassHasPlus = value;
  InvokeOnChange();
}

// Stores the total as given, not an increment.
void PvpEventStorage::SetInfiniteRewardsClaimed(std::int32_t value) {
  Write().PassInfiniteRewardsClaimed = value;
  InvokeOnChange();
}

void PvpEventStorage::SetLastPassEventId(const std::string& value) {
  Write().PassLastEventId = value;
  InvokeOnChange();
}
