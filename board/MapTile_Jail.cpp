#include "board/MapTile_Jail.h"

#include "board/IDiceRollStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/task/Task.h"
#include "platform/MSound.h"

const int MapTile_Jail::LockStateHash = engine::Animator::StringToHash(MapTile_Jail::LockState);
const int MapTile_Jail::UnlockStateHash = engine::Animator::StringToHash(MapTile_Jail::UnlockState);

void MapTile_Jail::OnStopBy(bool) {
  if (HasEscaped()) return;
  if (diceRollStateMachine) diceRollStateMachine->SwitchTo(EDiceRollContext::Jail, this);
  MapTile::OnStopBy(false);
}

void MapTile_Jail::OnLeave() {
  SetDiceRolls(maxDiceRolls);
  SetHasEscaped(false);
  IsPlayerOnTileNow = false;
  ShowTileUI(false);
}

std::int32_t MapTile_Jail::DiceRolls() const {
  return TileDataOf<JailTileData>()->DiceRolls;
}

void MapTile_Jail::SetDiceRolls(std::int32_t value) {
  auto record = TileDataOf<JailTileData>();
  record->DiceRolls = value;
  StoreTileData(std::move(record));
}

bool MapTile_Jail::HasEscaped() const {
  return TileDataOf<JailTileData>()->HasEscaped;
}

void MapTile_Jail::SetHasEscaped(bool value) {
  auto record = TileDataOf<JailTileData>();
  record->HasEscaped = value;
  StoreTileData(std::move(record));
}

// Least form until the HUD's jail panel and the hero's character land: the cage and the sounds show the
// visit; there is no panel to show and no character to lock.
void MapTile_Jail::PlayLockVisualsAndPanel() {
  PlayCage(LockStateHash);
  PlaySound(jailedSound);
}

void MapTile_Jail::PlayEscape() {
  PlaySound(escapeSound);
  PlayCage(UnlockStateHash);
}

void MapTile_Jail::PlayFail(std::int32_t, std::int32_t) {
  PlaySound(failedSound);
}

void MapTile_Jail::SetPanelAttempts(std::int32_t, std::int32_t) {}

engine::Task<> MapTile_Jail::PlayPayAndUnlock(Currency) {
  PlaySound(failedSound);
  PlayCage(UnlockStateHash);
  co_return;
}

void MapTile_Jail::PlayCage(int stateHash) {
  if (cageAnimator) cageAnimator->Play(stateHash);
}

void MapTile_Jail::PlaySound(const std::string& name) {
  if (!name.empty()) MSound::Play(name);
}
