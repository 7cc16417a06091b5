/*
 * Looks up GameUI and Game anew on each call and keeps no pointer between calls, so the raid code
 * can ask at any time, even before a HUD exists.
 */
#include "hud/HudRaidEntry.h"

#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "features/raids/ui/RaidButtonView.h"
#include "hud/GameUI.h"

bool HudRaidEntry::HudExists() const { return GameUI::inst() != nullptr; }

bool HudRaidEntry::IsGameReady() const { return Game::inst && Game::GameIsReady(); }

RaidButtonView* HudRaidEntry::GetRaidButtonView() const {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->raidButtonView.get() : nullptr;
}

std::optional<EGameUIState> HudRaidEntry::State() const {
  const GameUI* hud = GameUI::inst();
  return hud ? std::optional<EGameUIState>(hud->state) : std::nullopt;
}

void HudRaidEntry::SetState(EGameUIState state) {
  if (GameUI* hud = GameUI::inst()) hud->SetGameUIState(state);
}

bool HudRaidEntry::CanOpenRaid() const {
  const Game* game = Game::inst.get();
  // A missing game or hero refuses the raid just as a hero in any state but None does.
  if (!game || !game->hero || game->hero->state != EHeroState::None) return false;
  return !GameUI::IsSpecialDiceMechanicActive();
}
