#include "board/TileIncome.h"

#include <fmt/format.h>

#include <string>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "platform/MSound.h"
#include "player/IAuthorityController.h"

namespace TileIncome {

CurrencyContainer Adjust(const CurrencyContainer& income, const IAuthorityController* authority) {
  CurrencyContainer adjusted = income * (authority ? authority->GetProfitPercent() : 1.0f);
  if (HeroRolledDouble()) adjusted = adjusted * 2.0f;
  return adjusted;
}

// Least form until WorldPopup exists. The pool has no "popup_vovurido" to show the text, so the text it would
// show is logged and the sound plays.
void ShowFee(const MapTile& tile, const CurrencyContainer& fee) {
  std::string amounts;
  for (const auto& [type, currency] : fee.dict)
    if (currency.amount != 0)
      amounts += fmt::format("{0}+{1} {2}", amounts.empty() ? "" : ", ", currency.amount,
                             engine::Enum::ToString(type));
  engine::Log::Info(fmt::format("[TileIncome] {0} pays {1}", tile.tileID, amounts));
  MSound::Play("fee_income_0", tile.position);
}

bool HeroRolledDouble() {
  const auto* game = Game::inst.get();
  return game && game->hero && game->hero->hasRolledDouble;
}

}  // namespace TileIncome
