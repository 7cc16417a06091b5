#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "core/EItemType.h"
#include "engine/di/Deps.h"
#include "ui/ColorPresetBundle.h"
#include "economy/presentation/IItemTilesView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ColorPresetBundle;
class ItemAmountView;
class ItemCommonVisualData;
namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// What one tile draws: the item, an optional price and a drop chance (0: none to show).
class ItemFlexViewParams {
 public:
  std::shared_ptr<const ItemCommonVisualData> Item;
  std::shared_ptr<const ItemCommonVisualData> Price;
  std::int32_t DropChance = 0;
  bool ShowDropChance = true;
};

// The icon and title of a tile. Goods icons are tinted with the print colour, everything else is white.
class ItemRootView : public engine::Component {
 public:
  bool _showTitle = true;
  engine::Ref<engine::ui::Text> _title;
  engine::Ref<engine::ui::Image> _iconImage;
  std::shared_ptr<const ColorPresetBundle> _colorPresetBundle;
  std::set<EItemType> _requireColor{EItemType::Goods};

  // The shared colour settings, from the container when the tile is built through it.
  void Construct(engine::di::Optional<ColorPresetBundle> colorPresetBundle) {
    if (colorPresetBundle) _colorPresetBundle = std::move(colorPresetBundle);
  }
  using InjectMethod = engine::di::Method<&ItemRootView::Construct>;

  // An absent record is logged and changes nothing; a record without a Default icon hides the icon.
  void Draw(const std::shared_ptr<const ItemCommonVisualData>& item);
  void Hide();
};

// A drop chance as "35%" with a bar filled to 0.35.
class ChanceView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _chance;
  engine::Ref<engine::ui::Image> _fillablePercentImage;

  void Draw(std::int32_t dropChance);
  void Hide();
};

// The rarity badge of a tile.
class RarityDetailsView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _rarityImage;

  void Show(std::shared_ptr<engine::Sprite> icon);
  void Hide();
};

// One item tile made of optional parts, switched on in its template.
class ItemFlexView : public engine::Component, public IItemTileView {
 public:
  bool _showAmount = true;
  bool _showPrice = false;
  bool _showChance = true;
  bool _showRootItem = true;
  bool _rarityDetails = true;
  engine::Ref<ChanceView> _chanceView;
  engine::Ref<ItemAmountView> _amountView;
  engine::Ref<ItemRootView> _itemRootView;
  engine::Ref<ItemAmountView> _priceView;
  engine::Ref<RarityDetailsView> _rarityDetailsView;

  void Show(const ItemFlexViewParams& viewParams);
  // In order: the root part, the amount, the price, the chance (shown when not 0 and allowed), the rarity
  // badge (shown when the record has one); then the tile is activated.
  void DrawDetails(const std::shared_ptr<const ItemCommonVisualData>& item,
                   const std::shared_ptr<const ItemCommonVisualData>& price, std::int32_t dropChance,
                   bool showDropChance);
  void HideAmount();
  void Hide();
  // The record alone, other fields at their defaults.
  void ShowItem(const std::shared_ptr<const ItemCommonVisualData>& item) override {
    ItemFlexViewParams params;
    params.Item = item;
    Show(params);
  }
  void HideItem() override { Hide(); }
};
