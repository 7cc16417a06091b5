#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/windows/TileWindow.h"
#include "content/AssetReference.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/scene/Object.h"

class BannerDrawer;
class ColorPresetBundle;
class IGoodsController;
class MButton_Hold;
class MContainer;
class MDrawer;
class MapTile_Kiosk;
class MapTile_Warehouse;
class WarehouseGoodsPrices;
struct WarehouseInfo;
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Scrollbar;
}  // namespace ui
}  // namespace engine

// The warehouse a window shows; every opener makes a fresh one.
struct WarehouseWindowData : WindowData {
  engine::Ref<MapTile_Warehouse> warehouse;
  // False draws every kiosk's buy button disabled and its price tinted.
  bool interactable = true;
};

// The window of a warehouse: one row per owned kiosk selling one of the warehouse's goods (its goods in
// order, then board order), each with its stock and a button that buys one unit, and a hold-to-repeat
// button that buys one unit for every owned kiosk of the first goods. Units are paid without a currency
// event each; the roubles spent while the window is open are reported once, when it closes, or sooner
// when the app is paused or quits.
class WarehouseWindow : public TileWindow<WarehouseWindowData> {
 public:
  static constexpr const char* LevelShortKey = "Main/level_short";
  static constexpr const char* BuyAllButtonId = "warehouse_button_buy_all";

  engine::Ref<engine::RectTransform> goodsGroupContainerT;
  engine::Ref<engine::ui::Scrollbar> scrollRect;
  engine::Ref<engine::GameObject> noGoodsDrawer;
  engine::Ref<engine::ui::Image> goodsImage;
  engine::Ref<engine::ui::Text> buyPriceText;
  engine::Ref<MButton_Hold> buyAllButton;
  engine::Ref<engine::GameObject> topGroup;
  float _soundIntervalSeconds = 0.025f;
  std::vector<engine::Ref<MContainer>> kioskContainersT;
  engine::Ref<BannerDrawer> bannerDrawer;
  std::shared_ptr<const ColorPresetBundle> _colorPresetBundle;
  std::optional<AssetReference> buyGoodsSoundRef;
  engine::Ref<MDrawer> drawerPrefab;
  // The row of each listed kiosk, in the order drawn.
  std::vector<std::pair<engine::Ref<MapTile_Kiosk>, engine::Ref<MDrawer>>> drawersDict;
  // The listed kiosks, fixed when the window opens.
  std::vector<engine::Ref<MapTile_Kiosk>> acquiredKiosks;
  std::int32_t _buyedInInteraction = 0;
  // Roubles paid without an event since the window opened.
  std::int32_t _spentInInteraction = 0;
  float _lastSoundPlayTime = -999;
  std::shared_ptr<IGoodsController> _goodsController;

  MButton_Hold* BuyAllButton() const { return buyAllButton.get(); }
  // With an empty id the first row's buy button; otherwise the button of the row of that kiosk tile.
  MButton* TryGetBuyButton(const std::string& kioskId) const;
  void ResetBuyAllButton();
  // Buys one unit for the kiosk; false when it could not be paid.
  bool BuyGoods(MapTile_Kiosk& kiosk);
  // Updates every row and the buy-all button in place.
  void Refresh();
  void Draw() override;

  // Builds the closed window under `layer`.
  static WarehouseWindow& Build(engine::Transform& layer);

 protected:
  void Awake() override;
  void Init() override;
  void OnShow() override;
  void OnHide() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  std::shared_ptr<const WarehouseInfo> Info() const;
  // The listed kiosks in draw order: the warehouse's goods in order, each with its kiosks in board order.
  std::vector<MapTile_Kiosk*> ListedKiosks(const WarehouseInfo& info) const;
  // What a row is drawn from. A refresh leaves a row as it stands while these are unchanged: a buy-all
  // repeat fills the first goods' kiosks only.
  struct RowState {
    std::int32_t count = 0;
    std::int32_t capacity = 0;
    std::int32_t sales = 0;
    std::int32_t level = 0;
    // The goods' unit buy price.
    CurrencyContainer price;
    // False when the goods have no row: the row is drawn disabled.
    bool hasRow = false;
    bool windowInteractable = false;
    friend bool operator==(const RowState&, const RowState&) = default;
  };
  // A drawn row: the state it was drawn from and its texts, which a refresh makes anew only when what
  // they show changed.
  struct DrawnRow {
    // The goods the row's kiosk sells, read once when the row is made.
    std::string goodsID;
    RowState state;
    std::string name;
    std::string buyLabel;
    std::string priceLabel;
  };
  RowState StateOf(const MapTile_Kiosk& kiosk, const CurrencyContainer& price, bool hasRow) const;
  // The row's values for `state`; `fresh` makes every text anew, otherwise those of `drawn` whose inputs are
  // unchanged are kept. `drawn` then holds the state and the texts.
  std::vector<std::any> RowValues(MapTile_Kiosk& kiosk, const RowState& state, DrawnRow& drawn, bool fresh);
  // Draws the row from the state: its values, its bar's fill and colour.
  void FillRow(MDrawer& row, MapTile_Kiosk& kiosk, const RowState& state, DrawnRow& drawn, bool first);
  void DrawBuyAllButton(const WarehouseInfo& info, WarehouseGoodsPrices& prices);
  void BuyAll();
  void PlayBuySound();
  // Reports the roubles paid quietly so far as one spending and starts the count again.
  void ReportSpending();
  bool HasGoodsRow(const std::string& goodsID) const;

  // How each row of drawersDict was last drawn, in the same order.
  std::vector<DrawnRow> _drawnRows;
};
