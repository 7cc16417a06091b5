#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/MapTile_Earning.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/scene/Object.h"

struct BusinessInfo;
namespace engine {
class GameObject;
class WorldText;
}  // namespace engine

// The business tile ("B" ids): bought in its window, it then pays its fee whenever the hero passes it,
// raised by the fee-income modifiers; its level is raised in its window. It holds no goods, has no gang
// and is never captured. Its building row is looked up by its id at each use; without one it logs and
// pays nothing.
class MapTile_Business : public MapTile_Earning {
 public:
  ETileType type() const override { return ETileType::Business; }

  // Scene parts, shown while the business is not neutral: its level and the outline that marks it owned.
  engine::Ref<engine::WorldText> levelText;
  engine::Ref<engine::GameObject> outline;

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

  // The adjusted fee of the level (without the modifier stack and board events); nothing unless acquired.
  virtual CurrencyContainer GetIncomeMax() const;

  void BuyTile(bool animateStateChange, bool showWindow) override;
  void AcquireTile(bool animateStateChange, bool showWindow) override;

  void InitAfterDeserialize() override { Draw(); }

 protected:
  void OnDraw() override;
  std::shared_ptr<TileData> CreateTileDataInner() const override {
    return std::make_shared<BusinessTileData>();
  }
  bool HasBuildingRecord(bool report) const override { return Info(report) != nullptr; }
  CurrencyContainer LevelFee() const override;
  // The fee-income modifier stack, which kiosk fees skip.
  CurrencyContainer ApplyFeeModifiers(CurrencyContainer fee) const override;
  EMechanicDetail FeeMechanicDetail() const override { return EMechanicDetail::Business; }
  const char* KindName() const override { return "business"; }
  const char* ClassName() const override { return "MapTile_Business"; }
  void OpenTileWindow(IBoardHud& ui) override;

 private:
  CurrencyContainer Fee(const BusinessInfo& info) const;
};
