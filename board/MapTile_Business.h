#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/MapTile.h"
#include "economy/currency/CurrencyContainer.h"

class IAuthorityController;
struct BusinessInfo;

// The business tile ("B" ids): bought in its window, it then pays its fee whenever the hero passes it,
// raised by the fee-income modifiers; its level is raised in its window. It holds no goods, has no gang
// and is never captured. Its building row is looked up by its id at each use; without one it logs and
// pays nothing.
class MapTile_Business : public MapTile {
 public:
  ETileType type() const override { return ETileType::Business; }
  bool drawable() const override { return true; }

  // The building row; none (with the error line when `report`) for an id without one.
  std::shared_ptr<const BusinessInfo> Info(bool report = true) const;
  std::string businessNameLocalized() const;
  BannerImage GetBannerImage() const override;

  // The record's level; setting it redraws the tile.
  std::int32_t level() const;
  void SetLevel(std::int32_t value);
  std::int32_t Level() const override { return level(); }
  // The UpgradePrice table's top level; 0 without a row.
  std::int32_t MaxLevel() const;
  bool isMaxLevel() const { return level() >= MaxLevel(); }

  void OnPassThrough() override;
  CurrencyContainer AdjustIncome(const CurrencyContainer& income) const;
  // The adjusted fee of the level (without the modifier stack and board events); nothing unless acquired.
  virtual CurrencyContainer GetIncomeMax() const;

  void BuyTile(bool animateStateChange, bool showWindow) override;
  void AcquireTile(bool animateStateChange, bool showWindow) override;

  void Init() override;
  void InitAfterDeserialize() override { Draw(); }
  void ShowTileUI(bool show) override;
  void OpenWindow() override;

 protected:
  void OnCreated() override;
  void OnDraw() override;
  std::shared_ptr<TileData> CreateTileDataInner() const override {
    return std::make_shared<BusinessTileData>();
  }

 private:
  CurrencyContainer Fee(const BusinessInfo& info) const;

  std::shared_ptr<IAuthorityController> _authorityController;
};
