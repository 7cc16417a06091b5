#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "board/MapTile.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"

class IBoardHud;
class IAuthorityController;

// What the kiosk and the business share as earning tiles: the fee paid when the hero passes an acquired
// tile (the fee of its level, adjusted by authority and a double roll, then by the kind's own factors and
// the running change-fee board events, each step truncated), the tile panel that opens the tile's window,
// and the window guard: a tile without its building record logs and opens nothing.
class MapTile_Earning : public MapTile {
 public:
  bool drawable() const override { return true; }

  void OnPassThrough() override;
  // Each amount × the authority profit factor, then × 2 after a double roll, truncated at each step.
  CurrencyContainer AdjustIncome(const CurrencyContainer& income) const;

  void Init() override;
  void ShowTileUI(bool show) override;
  void OpenWindow() override;

 protected:
  void OnCreated() override;
  // Whether the tile has its building record; without one the error line is logged when `report`.
  virtual bool HasBuildingRecord(bool report) const = 0;
  // The Fee table at the tile's level; empty without a record.
  virtual CurrencyContainer LevelFee() const = 0;
  // The kind's own factor on a passing fee, after the adjustment.
  virtual CurrencyContainer ApplyFeeModifiers(CurrencyContainer fee) const { return fee; }
  // The kind as the currency context names it, and as the window line names it.
  virtual EMechanicDetail FeeMechanicDetail() const = 0;
  virtual const char* KindName() const = 0;
  // Opens the HUD's window of the kind with a fresh record naming this tile.
  virtual void OpenTileWindow(IBoardHud& ui) = 0;
  virtual const char* ClassName() const = 0;

  std::shared_ptr<IAuthorityController> _authorityController;
};
