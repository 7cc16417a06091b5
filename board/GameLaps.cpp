// The board facts the game root answers: laps, the income per lap, monopolies, the boss flags and the
// developer moves.

#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Plain.h"

CurrencyContainer Game::GetRoundIncomeMax(bool allMax) const {
  // Both currencies stay present when zero: the jail price and the bonus read them by type.
  auto income = CurrencyContainer::RUB_USD(0, 0);
  const auto* board = map.get();
  if (!board) return income;
  for (auto* kiosk : board->GetTiles<MapTile_Kiosk>(ETileType::Trade)) income = income + kiosk->GetIncomeMax(allMax);
  for (auto* business : board->GetTiles<MapTile_Business>(ETileType::Business))
    income = income + business->GetIncomeMax();
  return income;
}
