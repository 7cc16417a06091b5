/*
 * Works out what an earning tile pays and shows the payment. Adjust applies the authority factor
 * and the double-roll bonus, while ShowFee writes the log line, raises the popup and plays the
 * sound without changing the amounts it is given.
 */
#include "board/TileIncome.h"

#include <fmt/format.h>

#include <string>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "core/MFormat.h"
#include "core/Pool.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "platform/MSound.h"
#include "player/IAuthorityController.h"
#include "ui/components/WorldPopup.h"

namespace TileIncome {

// The factors are applied in two steps, so an already truncated amount is doubled: 7 at a factor
// of 1.25 gives 8, then 16, not 17. Without an authority controller the factor is 1.
CurrencyContainer Adjust(const CurrencyContainer& income, const IAuthorityController* authority) {
  CurrencyContainer adjusted = income * (authority ? authority->GetProfitPercent() : 1.0f);
  if (HeroRolledDouble()) adjusted = adjusted * 2.0f;
  return adjusted;
}

// The popup rises from the tile's world position; the log line keeps the fee readable in a headless run.
void ShowFee(const MapTile& tile, const CurrencyContainer& fee) {
  std::string amounts;
  for (const auto& [type, currency] : fee.dict)
    if (currency.amount != 0)
      amounts += fmt::format("{0}+{1} {2}", amounts.empty() ? "" : ", ", currency.amount,
                             engine::Enum::ToString(type));
  engine::Log::Info(fmt::format("[TileIncome] {0} pays {1}", tile.tileID, amounts));
  // Without a popup from the pool just the floating text is lost; the log line and the sound
  // remain.
  if (WorldPopup* popup = Pool::Get<WorldPopup>(WorldPopup::FeeSubtype)) {
    PopupData data;
    data.text = "+" + MFormat::CurrencyContainer(fee, true, true, false);
    data.position = tile.transform().position();
    popup->Show(data);
  }
  MSound::Play("fee_income_0", tile.position);
}

bool HeroRolledDouble() {
  const auto* game = Game::inst.get();
  return game && game->hero && game->hero->hasRolledDouble;
}

}  // namespace TileIncome
