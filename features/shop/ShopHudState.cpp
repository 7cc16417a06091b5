#include "features/shop/ShopHudState.h"

#include "board/IBoardHud.h"
#include "characters/DromakManager.h"

void ShopHudState::SetGameUIState(EGameUIState state) {
  if (const auto& hud = _hud.Value()) hud->SetGameUIState(state);
}

std::int32_t ShopHudState::MaxPlayerPower() const {
  // The manager stands on the game root; before it exists there is no squad to measure.
  DromakManager* manager = DromakManager::inst.get();
  return manager ? manager->GetMaxPlayerEDPS() : 0;
}
