#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class MButton_Click;
class MapTile_Kiosk;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

DROMAK_ENUM(TileStatType, int, Simple = 0, Upgradeable = 1)

// One upgrade level's value and the price of reaching the next.
template <typename T>
struct UpgradeableValue {
  T value{};
  CurrencyContainer price;
};

// A stat of a tile for a tile stat row: its label, its value and the next level's value.
template <typename T>
struct TileStat {
  virtual ~TileStat() = default;
  std::string label;
  T value{};
  T valueNext{};
};

// A stat with an upgrade button: the current and the next level (the same record at the last level).
template <typename T>
struct TileStat_Upgradeable : TileStat<T> {
  std::shared_ptr<UpgradeableValue<T>> upgradeable;
  std::shared_ptr<UpgradeableValue<T>> upgradeableNext;
  std::function<void()> OnUpgrade;
};

// A row showing one tile stat, with an optional upgrade button.
template <typename T>
class TileStatDrawer : public engine::Component {
 public:
  TileStatType type = TileStatType::Simple;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<MButton_Click> upgradeButton;
  T value{};
  T valueNext{};
  bool isMaxedOut = false;

  // Fills the row from the record and draws it. An upgradeable record (exactly that class) sets the
  // button's price and click and decides the maxed-out flag; a plain one leaves the flag as it was.
  void Show(const TileStat<T>& tileStat);
  virtual void Draw() {}
};

// The value with short thousands and, unless maxed out (value equals the next), " +<difference>" in green.
class TileStatDrawer_Int : public TileStatDrawer<std::int32_t> {
 public:
  void Draw() override;
};

// The amounts and, unless maxed out, " +<difference of the amounts>" in green.
class TileStatDrawer_Currency : public TileStatDrawer<CurrencyContainer> {
 public:
  void Draw() override;
};

// The goods icon and level block of the kiosk window.
class KioskInfoDrawer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Image>> goodsImages;
  std::vector<engine::Ref<engine::ui::Text>> levelTexts;

  // Every image shows the kiosk's goods icon; every text the short level text with the kiosk's level.
  void Draw(const MapTile_Kiosk& kiosk);
};

// A pooled row layout of a stat name, a value and an upgrade button; it has no behaviour of its own.
class KioskUpgradeDrawer : public PoolObject {
 public:
  engine::Ref<engine::ui::Text> statNameText;
  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<MButton_Click> upgradeButton;
};
