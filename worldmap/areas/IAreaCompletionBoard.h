#pragma once

#include <cstdint>
#include <optional>

#include "economy/currency/Currency.h"

// What the district completion screen and the profile show of the board: its kiosks and businesses, the
// acquired ones among them, and the lap income they bring.
struct AreaBoardFigures {
  std::int32_t acquiredTrade = 0;
  std::int32_t allTrade = 0;
  std::int32_t acquiredBusiness = 0;
  std::int32_t allBusiness = 0;
  // The first currency of the lap income of the acquired kiosks and businesses.
  Currency roundIncome;
};

// The board as the completion screen reads and drives it; the board implements it, the screens find it
// through the service locator.
class IAreaCompletionBoard {
 public:
  virtual ~IAreaCompletionBoard() = default;
  virtual bool HasBoard() const = 0;
  // None while no board exists.
  virtual std::optional<AreaBoardFigures> Figures() const = 0;
  // The hero token stands still in its card-viewing state while the screen is open, and goes back after.
  virtual void PushHeroViewingCard() = 0;
  virtual void RollBackHeroState() = 0;
};
