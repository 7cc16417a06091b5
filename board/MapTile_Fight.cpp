/*
 * Starts a gang's attack on the first stop of a visit. OnStopBy generates the gang, stores its
 * power and enters the fight. HasFought, once set, blocks further stops until OnLeave clears it.
 */
#include "board/MapTile_Fight.h"

#include "board/DromakCheats.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "fight/FightData.h"
#include "fight/IFightStorage.h"
#include "fight/IMobGenerationService.h"

bool MapTile_Fight::HasFought() const {
  return TileDataOf<FightTileData>()->HasFought;
}

void MapTile_Fight::SetHasFought(bool value) {
  auto record = TileDataOf<FightTileData>();
  record->HasFought = value;
  StoreTileData(std::move(record));
}

void MapTile_Fight::OnStopBy(bool) {
  if (HasFought()) return;
  auto* locator = ServiceLocator::Instance();
  const auto generator = locator ? locator->Get<IMobGenerationService>() : nullptr;
  // Without a generation service the gang is a default MobData, and the stop still goes on.
  mobData = generator ? generator->GenerateForAttack() : ::MobData{};
  // A developer's spawn overrides for this tile go into the gang before its power is stored.
  DromakCheats::ApplySpawnOverrides(&mobData, TileNumber);
  if (const auto fights = locator ? locator->Get<IFightStorage>() : nullptr)
    fights->SetNextMobPower(mobData.power());
  MapTile::OnStopBy(false);
  if (!Game::inst) return;
  FightData fight;
  // Copied, so the tile keeps the gang after the fight data is moved into EnterFight.
  fight.mobData = mobData;
  fight.MechanicName = EMechanicName::Attack;
  fight.tilePosition = position;
  Game::inst->EnterFight(true, std::move(fight));
}

void MapTile_Fight::OnLeave() {
  SetHasFought(false);
  IsPlayerOnTileNow = false;
  ShowTileUI(false);
}
