#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/currency/CurrencyContainer.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/homeinterior/Furniture.h"
#include "ui/UIScreen.h"

class FurnitureStatIconItem;
class IGoodsController;
class MButton_Click;
class MDrawerWithEffect;
namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

// The window of one furniture item: its name, picture and level, its bonus now and after the next step, the
// goods a goods-price bonus touches, and the main button that buys or upgrades it for roubles. Paging moves
// through the items of the same room.
class FurnitureWindowView : public UIWindow<FurnitureWindowData> {
 public:
  static constexpr const char* homeLevelKey = "Main/home.lvl";
  static constexpr const char* NotEnoughMapIdKey = "Main/not_enough_map_id";

  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> maxLevelText;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Slider> progressSlider;
  engine::Ref<engine::GameObject> levelContainer;
  engine::Ref<engine::RectTransform> statContainerT;
  engine::Ref<engine::RectTransform> statIconsContainerT;
  // Inactive templates of the bonus row, a goods icon and a tooltip icon.
  engine::Ref<MDrawerWithEffect> statDrawerPrefab;
  engine::Ref<FurnitureStatIconItem> statIconPrefab;
  engine::Ref<engine::ui::Text> tooltipStatIconPrefab;
  engine::Ref<MButton_Click> mainButton;
  engine::Ref<MButton_Click> prevButton;
  engine::Ref<MButton_Click> nextButton;
  engine::Ref<engine::ui::Button> sliderButton;
  engine::Ref<engine::GameObject> tooltip;
  engine::Ref<engine::RectTransform> tooltipStatIconsContainerT;
  engine::Ref<engine::GameObject> _lock;
  engine::Ref<engine::GameObject> priceContainer;

  // Runtime state.
  engine::Ref<Furniture> _furniture;
  std::int32_t _drawVersion = 0;
  std::vector<engine::Ref<MDrawerWithEffect>> drawers;
  std::vector<engine::Ref<FurnitureStatIconItem>> statIcons;
  std::vector<engine::Ref<engine::ui::Text>> tooltipStatIcons;

  // Fills the window; the picture arrives on its own.
  void Draw(engine::Ref<Furniture> item);
  // Checks the step's condition and the balance, pays, then raises the level.
  void BuyFurntiture(const CurrencyContainer& price, engine::Ref<Furniture> item);
  void GetNextFurniture(std::int32_t dir);
  void SetUpgradeAvailableView(bool isAvailable);
  void ToggleTooltip();
  void FillTooltipWithStats();
  void HideTooltip();

 protected:
  void Init() override;
  void OnShow() override;
  void OnHide() override;

 private:
  static engine::Task<> DrawAsync(engine::Ref<FurnitureWindowView> self, engine::Ref<Furniture> item,
                                  std::int32_t version);
  void DrawStats(const Furniture& item, std::int32_t level, std::int32_t max);
  // Every distinct goods icon of the item's goods-price key, in the key's order; empty for other kinds.
  std::vector<std::int32_t> GoodsIconIds(const Furniture& item) const;
};

// The position of the item `dir` steps from `index` in a room of `count` items, wrapping both ways.
std::int32_t WrapFurnitureIndex(std::int32_t index, std::int32_t dir, std::int32_t count);
