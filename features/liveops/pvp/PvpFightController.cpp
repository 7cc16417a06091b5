/*
 * Carries one paid PvP fight from the request to the return to the PvP screen. StartFight and
 * StartRevenge find the opponent and share Enter, which runs its checks, spends the ticket, saves
 * the pending fight and opens the scene. The fight's play event then reaches OnFightFinished,
 * which books the result, and the end of the transition reaches OnFightTransitionEnded, which
 * reopens the screen. The pending id marks a fight that is entered but not booked, both in memory
 * and in the save.
 */
#include "features/liveops/pvp/PvpFightController.h"

#include <utility>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Log.h"
#include "fight/FightData.h"

PvpFightController::PvpFightController(std::shared_ptr<IPvpAttackController> attacks,
                                       std::shared_ptr<IPvpHistoryController> history,
                                       std::shared_ptr<IPvpOpponentFactory> factory,
                                       std::shared_ptr<IPvpTicketsController> tickets,
                                       std::shared_ptr<IPvpPointsController> points,
                                       engine::di::Lazy<IPvpScreenUIController> screen,
                                       std::shared_ptr<IFightEndController> fightEnd,
                                       std::shared_ptr<IBlockingUiState> blockingUi,
                                       std::shared_ptr<IFightEntrance> fightEntrance,
                                       std::shared_ptr<IPvpAttackStorage> storage)
    : _attacks(std::move(attacks)),
      _history(std::move(history)),
      _factory(std::move(factory)),
      _tickets(std::move(tickets)),
      _points(std::move(points)),
      _screen(std::move(screen)),
      _fightEnd(std::move(fightEnd)),
      _blockingUi(std::move(blockingUi)),
      _fightEntrance(std::move(fightEntrance)),
      _storage(std::move(storage)) {}

PvpFightController::~PvpFightController() {
  if (_subscribed) MEvent::Unsubscribe<PlayEvent_Fight>(this);
}

bool PvpFightController::StartFight(const std::string& opponentId) {
  for (const PvpOpponent& opponent : _attacks->Opponents())
    if (opponent.Id == opponentId) {
      // A copy: the list may change while the fight is entered.
      const PvpOpponent chosen = opponent;
      return Enter(chosen, FightGoal, false);
    }
  engine::Log::Error("[PvpFightController] Opponent '" + opponentId + "' is not in the ATTACK list.");
  return false;
}

// Unlike StartFight, looks the opponent up in the history, so one that has left the attack list
// can still be fought. The dereference below relies on CanRevenge returning false for a null
// record.
bool PvpFightController::StartRevenge(const std::string& opponentId) {
  const PvpAttackRecord* record = _history->Find(opponentId);
  if (!_history->CanRevenge(record)) {
    engine::Log::Error("[PvpFightController] Revenge against opponent '" + opponentId + "' is not allowed.");
    return false;
  }
  const PvpOpponent opponent = record->Opponent;
  return Enter(opponent, RevengeGoal, true);
}

// Everything that can refuse the fight comes before or at TrySpend, so a false return means no
// ticket was taken here. After the ticket is spent there is no failing path left.
bool PvpFightController::Enter(const PvpOpponent& opponent, const std::string& goal, bool isRevenge) {
  std::optional<MobData> squad = _factory->BuildMobData(opponent);
  if (!squad) {
    engine::Log::Error("[PvpFightController] Failed to rebuild team for opponent '" + opponent.Id + "'.");
    return false;
  }
  // Asked before the ticket is spent: the game may not open a fight now.
  if (!_fightEntrance->CanEnterFight()) {
    engine::Log::Warning("[PvpFightController] No fight can be opened now; the fight against opponent '" +
                         opponent.Id + "' is refused and no ticket is spent.");
    return false;
  }
  if (!_tickets->TrySpend(goal)) return false;
  // Set before squad is moved into the fight data; PvpFightVisualProvider prefers enemyNameKey
  // over enemyName when it names the enemy.
  squad->enemyNameKey = opponent.NicknameKey;
  squad->enemyAvatarSkinId = opponent.AvatarSkinId;
  _pendingOpponentId = opponent.Id;
  _pendingOpponent = opponent;
  _pendingRevenge = isRevenge;
  // Saved before EnterFight, so a game that ends during the fight leaves a record for
  // RefundUnbookedFight to find.
  _storage->SetPendingFight(opponent.Id, isRevenge);
  FightData fight;
  fight.mobData = std::move(*squad);
  fight.MechanicName = EMechanicName::PvpEvent;
  _fightEntrance->EnterFight(std::move(fight));
  return true;
}

// Fights of other types are ignored, and so is a second event for the same fight, because the
// pending id is reset once the first is booked. Any result other than Victory counts as a loss.
void PvpFightController::OnFightFinished(EFightType type, EFightResult result) {
  if (type != EFightType::Pvp || !_pendingOpponentId || !_pendingOpponent) return;
  const bool won = result == EFightResult::Victory;
  const EPvpFightOutcome outcome = won ? EPvpFightOutcome::PlayerWon : EPvpFightOutcome::PlayerLost;
  const std::string id = *_pendingOpponentId;
  const PvpOpponent opponent = *_pendingOpponent;
  // The history gets what AddReward returns, and 0 after a loss.
  const std::int32_t points = won ? _points->AddReward(opponent.RewardPoints) : 0;
  const bool wasRevenge = _pendingRevenge;
  if (wasRevenge) {
    _history->RecordRevenge(id, outcome, points);
  } else {
    _history->Record(opponent, outcome, points);
    // Only a normal attack replaces its opponent; a revenge leaves the attack list alone.
    _attacks->ReplaceOpponent(id);
  }
  // _pendingOpponent stays set, so PendingOpponent() still answers after booking and the end
  // animation can read the reward points from it.
  _pendingOpponentId.reset();
  _pendingRevenge = false;
  _storage->SetPendingFight("", false);
  _returnTab = wasRevenge ? EPvpScreenTab::History : EPvpScreenTab::Fight;
  _returnToScreen = true;
  // Held until OnFightTransitionEnded has opened the screen, which covers the gap between the
  // result and the return.
  _blockingUi->SetOpen(ReturnBlockingId, true);
}

void PvpFightController::OnFightTransitionEnded() {
  // Closed without a result (fled): the ticket stays spent and nothing is booked.
  if (_pendingOpponentId) {
    _pendingOpponentId.reset();
    _pendingRevenge = false;
    _storage->SetPendingFight("", false);
  }
  // True only after a booked result, so a fled fight ends here without opening the PvP screen.
  if (!_returnToScreen) return;
  _returnToScreen = false;
  _screen.Value()->Open(_returnTab);
  _blockingUi->SetOpen(ReturnBlockingId, false);
}

// Reads the revenge flag before the record is reset; read afterwards, a revenge would be refunded
// under FightGoal.
void PvpFightController::RefundUnbookedFight() {
  const std::string id = _storage->PendingFightOpponentId();
  if (id.empty()) return;
  const bool wasRevenge = _storage->PendingFightIsRevenge();
  engine::Log::Warning("[PvpFightController] The fight against opponent '" + id +
                       "' ended with the game before its result; its ticket is given back.");
  _storage->SetPendingFight("", false);
  _tickets->Refund(wasRevenge ? RevengeGoal : FightGoal);
}

// The refund must come first: any record found here is taken for one left by an earlier run, so a
// fight entered before this call would be refunded as well.
void PvpFightController::Initialize() {
  RefundUnbookedFight();
  MEvent::Subscribe<PlayEvent_Fight>(this, [this](const PlayEvent_Fight& e) { OnFightFinished(e.battleType, e.result); });
  _subscribed = true;
  _fightEnd->OnFightTransitionEnded().Subscribe(this, [this] { OnFightTransitionEnded(); });
}

// Also releases the blocking state, which would otherwise stay open if disposal falls between the
// result and the end of the transition.
void PvpFightController::Dispose() {
  if (_subscribed) MEvent::Unsubscribe<PlayEvent_Fight>(this);
  _subscribed = false;
  _fightEnd->OnFightTransitionEnded().UnsubscribeAll(this);
  _blockingUi->SetOpen(ReturnBlockingId, false);
}
