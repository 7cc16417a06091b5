/*
 * Carries a jail visit between the tile's record and its visuals. A stop passes the dice to the
 * jail roll with this tile as the view, unless the record says the hero has escaped, and leaving
 * puts the record back for the next visit. The Play methods only show a step and leave the record
 * alone. Each looks up the panel and the hero's model when called and skips whichever is absent.
 */
#include "board/MapTile_Jail.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/IDiceRollStateMachine.h"
#include "board/IJailPanel.h"
#include "characters/model/DromakBehaviour.h"
#include "core/ServiceLocator.h"
#include "engine/animation/Animator.h"
#include "engine/task/Task.h"
#include "platform/MSound.h"

// Both names are hashed once at start-up, and PlayCage takes the hash instead of the name.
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

namespace {

IJailPanel* HudJailPanel() {
  const auto hud = LocatedService<IBoardHud>();
  return hud ? hud->JailPanel() : nullptr;
}

// The hero's character on the board, when the game, its hero and the hero's model exist.
DromakBehaviour* JailedHeroModel() {
  HeroBehaviour* hero = Game::inst ? Game::inst->hero.get() : nullptr;
  return hero ? hero->Model() : nullptr;
}

}  // namespace

void MapTile_Jail::PlayLockVisualsAndPanel() {
  if (IJailPanel* panel = HudJailPanel()) panel->ShowJail();
  PlayCage(LockStateHash);
  if (DromakBehaviour* hero = JailedHeroModel()) hero->TriggerJailCharacterLock();
  PlaySound(jailedSound);
}

void MapTile_Jail::PlayEscape() {
  if (IJailPanel* panel = HudJailPanel()) {
    panel->PlayJailSuccessPopup();
    panel->HideJail();
  }
  PlaySound(escapeSound);
  PlayCage(UnlockStateHash);
  if (DromakBehaviour* hero = JailedHeroModel()) hero->TriggerJailCharacterUnlock();
}

// Both numbers come from the caller and are shown as given: with maxDiceRolls at 3, a failStep of
// 1 and 2 rolls left show the popup for step 1 and attempts of 2 out of 3.
void MapTile_Jail::PlayFail(std::int32_t failStep, std::int32_t diceRollsLeft) {
  if (IJailPanel* panel = HudJailPanel()) {
    panel->PlayJailFailPopup(failStep);
    panel->SetJailAttempts(diceRollsLeft, maxDiceRolls);
  }
  PlaySound(failedSound);
}

void MapTile_Jail::SetPanelAttempts(std::int32_t left, std::int32_t max) {
  if (IJailPanel* panel = HudJailPanel()) panel->SetJailAttempts(left, max);
}

engine::Task<> MapTile_Jail::PlayPayAndUnlock(Currency price) {
  PlaySound(failedSound);
  // The payment can outlast the tile, so a checked reference is taken before the wait and tested
  // after it.
  const engine::Ref<MapTile_Jail> self(this);
  if (const engine::Ref<IJailPanel> panel(HudJailPanel()); panel) {
    // The release is shown as the last failed try: the popup gets the highest step and the panel
    // shows no attempts left.
    panel->PlayJailFailPopup(maxDiceRolls);
    panel->SetJailAttempts(0, maxDiceRolls);
    engine::Task<> pay = panel->PayJailPrice(price);
    co_await pay;
    // The panel may have gone during the payment, so it is tested again before it is hidden.
    if (panel) panel->HideJail();
  }
  if (!self) co_return;
  self->PlayCage(UnlockStateHash);
  if (DromakBehaviour* hero = JailedHeroModel()) hero->TriggerJailCharacterUnlock();
}

void MapTile_Jail::PlayCage(int stateHash) {
  if (cageAnimator) cageAnimator->Play(stateHash);
}

void MapTile_Jail::PlaySound(const std::string& name) {
  if (!name.empty()) MSound::Play(name);
}
