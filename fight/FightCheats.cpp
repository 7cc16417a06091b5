#include "fight/FightCheats.h"

#include "fight/FightManager.h"

void FightCheats::WinFight() { FinishFight(true); }

void FightCheats::DefeatFight() { FinishFight(false); }

void FightCheats::FinishFight(bool victory) {
  FightManager* manager = FightManager::inst.get();
  if (!manager || !manager->hasInitFighters || manager->hasFinished) return;
  manager->hasFinished = true;
  manager->fightData.result = victory ? EFightResult::Victory : EFightResult::Defeat;
  manager->FinalizeFight();
}
