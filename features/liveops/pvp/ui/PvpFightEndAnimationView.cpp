/*
 * Copies one fight result onto whichever widgets are wired and keeps the record for later reading;
 * the reward object is switched on or off with each draw.
 */
#include "features/liveops/pvp/ui/PvpFightEndAnimationView.h"

#include "engine/scene/GameObject.h"

void PvpFightEndAnimationView::Draw(const PvpFightEndAnimationData& data) {
  _drawn = data;
  if (playerPortrait) playerPortrait->SetSprite(data.PlayerPortrait);
  if (enemyPortrait) enemyPortrait->SetSprite(data.EnemyPortrait);
  if (winnerPortrait) winnerPortrait->SetSprite(data.WinnerPortrait);
  if (winnerName) winnerName->SetText(data.WinnerName);
  if (rewardText) {
    rewardText->SetText(data.RewardText);
    rewardText->gameObject().SetActive(!data.RewardText.empty());
  }
}
