/*
 * Hands the reward to the board; without one, nothing happens.
 */
#include "fight/FightRestartAdRewardBehavor.h"

#include "fight/IFightBoard.h"

void FightRestartAdRewardBehavor::TakeReward() {
  if (_board) _board->ReopenHeroTile();
}
