#include "board/TileIncome.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "platform/MSound.h"
#include "ui/IAuthorityController.h"

namespace TileIncome {

CurrencyContainer Adjust(const CurrencyContainer& income, const IAuthorityController* authority) {
  CurrencyContainer adjusted = income * (authority ? authority->GetProfitPercent() : 1.0f);
  if (HeroRolledDouble()) adjusted = adjusted * 2.0f;
  return adjusted;
}

// Least form until the world popups land: the pool has no "popup_vovurido" to show the text, so only the
// sound plays.
void ShowFee(const MapTile& tile, const CurrencyContainer&) {
  MSound::Play("fee_income_0", tile.position);
}

bool HeroRolledDouble() {
  const auto* game = Game::inst.get();
  return game && game->hero && game->hero->hasRolledDouble;
}

}  // namespace TileIncome
