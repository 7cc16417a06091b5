#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "board/MapBehaviour.h"
#include "board/MapTile_Earning.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/TaskFwd.h"
#include "fight/MobData.h"

class GoodInfo;
class IGoodsController;
class ObjectProgressbar;
struct KioskInfo;
namespace engine {
class GameObject;
class Sprite;
class WorldText;
}  // namespace engine

// The trade tile ("T" ids): bought in its window or won in a claim fight, it then pays its fee whenever
// the hero passes it, keeps a stock of one kind of goods that is sold on each lap, and rises in level
// with its Capacity and Sales upgrade steps. An enemy attack can capture it; a captured kiosk pays
// nothing and loses goods each lap until a fight wins it back. Its building row is looked up by its id at
// each use; without one it logs, pays nothing and holds nothing.
class MapTile_Kiosk : public MapTile_Earning {
 public:
  ETileType type() const override { return ETileType::Trade; }

  // Scene parts: the level (empty while neutral) and the goods stock over the capacity (hidden while neutral).
  engine::Ref<engine::WorldText> levelText;
  engine::Ref<ObjectProgressbar> goodsBar;

  // The building row; none (with the error line when `report`) for an id without one.
  std::shared_ptr<const KioskInfo> Info(bool report = true) const;
  // The goods this kiosk sells; empty without a building row.
  std::string GoodsID() const;
  // The goods record; none, with the error line, without a building row.
  std::shared_ptr<const GoodInfo> GetGoodsInfo() const;
  std::shared_ptr<engine::Sprite> GetGoodSprite() const;
  std::string kioskNameLocalized() const;
  BannerImage GetBannerImage() const override;

  // 1 plus (step − 1) over every recorded upgrade step.
  std::int32_t level() const;
  std::int32_t Level() const override { return level(); }
  // `Levels` of the tile's buildings row; 0 without one.
  std::int32_t MaxLevel() const;
  bool IsLevelMax() const { return level() >= MaxLevel(); }
  // The Capacity and Sales tables at their steps (a missing step reads as the first); 0 without a row.
  std::int32_t GetCapacity() const;
  std::int32_t GetSales() const;
  std::int32_t FreeSpace() const { return GetCapacity() - GoodsCount(); }
  // The stock, the capacity, the sales and the level, read together from one look at the tile's record and
  // its building row (a window row shows all four).
  struct StockReading {
    std::int32_t count = 0;
    std::int32_t capacity = 0;
    std::int32_t sales = 0;
    std::int32_t level = 1;
  };
  StockReading ReadStock() const;

  std::int32_t GoodsCount() const;
  void SetGoodsCount(std::int32_t count);
  std::optional<::MobData> GetMobData() const;
  void SetMobData(std::optional<::MobData> gang);

  // Goods. BuyGoods pays the goods' buy price for `count` units unless the kiosk is full (an over-full
  // count is trimmed to the capacity), the goods have no record or the balance is short. A rouble-only
  // price is paid quietly (the warehouse window reports its roubles in one sum); a price in another
  // currency raises its currency events at once, since that sum carries only roubles.
  bool BuyGoods(std::int32_t count);
  // The same at a unit price the caller read for a run of purchases (a buy-all pays one kiosk after another
  // at the goods' price of that moment).
  bool BuyGoods(std::int32_t count, const std::optional<CurrencyContainer>& unitPrice);
  static bool PaysGoodsWithEvents(const CurrencyContainer& price);
  // Applies `count` limited to what the kiosk holds (below) and its free space (above); answers that.
  std::int32_t AddGoods(std::int32_t count);
  // The lap sale of the Sales amount, and of everything; both answer how many went.
  std::int32_t SellGoods();
  std::int32_t SellAllGoods();
  // The lap loss of a captured kiosk: up to the Sales amount.
  void LoseGoods();

  // The income per lap: the goods sell price times the Sales step (allMax) or the goods held up to that
  // step, plus the fee of the level, adjusted. Nothing unless acquired with a Sales step.
  CurrencyContainer GetIncomeMax(bool allMax) const;

  // States and gangs.
  void BuyTile(bool animateStateChange, bool showWindow) override;
  void AcquireTile(bool animateStateChange, bool showWindow) override;
  void ReclaimTile(bool animateStateChange, bool showWindow) override;
  void OnAcquired(ETileState oldState, bool animate, bool openWindow) override;
  // A claim gang from the kiosk's presets, unless it holds one already and `overwrite` is off.
  void GenerateMobData(bool overwrite);

  // Display.
  void InitAfterDeserialize() override;
  // The side of the kiosk on which its enemy character stands.
  ESide mobDromakESide() const { return _mobDromakSide; }
  // The enemy character standing beside a captured kiosk; empty while none is shown.
  engine::Ref<engine::GameObject> mobDromak() const { return _mobDromak; }
  void AnimateSlide(float progress) override;

 protected:
  void OnCreated() override;
  void OnEnable() override;
  void OnDraw() override;
  using MapTile::SetTileState;
  void SetTileState(ETileState state, bool animate, bool showWindow) override;
  std::shared_ptr<TileData> CreateTileDataInner() const override { return std::make_shared<KioskTileData>(); }
  bool HasBuildingRecord(bool report) const override { return Info(report) != nullptr; }
  CurrencyContainer LevelFee() const override;
  EMechanicDetail FeeMechanicDetail() const override { return EMechanicDetail::Kiosk; }
  const char* KindName() const override { return "kiosk"; }
  const char* ClassName() const override { return "MapTile_Kiosk"; }
  void OpenTileWindow(IBoardHud& ui) override;

 private:
  void DrawMobDromak(bool draw);
  // Puts the shown character in its captured pose.
  void PoseMobDromak();
  engine::Routine PoseMobDromakNextFrame();
  static engine::Task<> ShowMobDromak(engine::Ref<MapTile_Kiosk> self, std::int32_t cardID, float angle,
                                      engine::Vector2 offset);
  CurrencyContainer Fee(const KioskInfo& info) const;
  std::int32_t Step(EStatType stat) const;

  std::shared_ptr<IGoodsController> _goodsController;
  ESide _mobDromakSide = ESide::Up;
  engine::Ref<engine::GameObject> _mobDromak;
  bool _mobDromakBeingMade = false;
};
