/*
 * Fills and runs a window that shows one piece of furniture at a time, with its level, bonus,
 * picture and upgrade button. OnShow, the arrow buttons and any later redraw go through Draw,
 * which records the item in _furniture, destroys the rows and icons of the previous draw, and then
 * hands over to DrawStats and DrawAsync. The picture arrives later, so _drawVersion ties each load
 * to the draw that asked for it. A click on the main button buys at the price captured when the
 * item was drawn.
 */
#include "features/homeinterior/ui/FurnitureWindowView.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <sstream>
#include <utility>

#include "board/IBoardHud.h"
#include "board/IWarehouseRefresh.h"
#include "core/ILocalization.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "core/VezaExtensions.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "economy/currency/ModifierStackInfoData.h"
#include "engine/Log.h"
#include "engine/math/Color.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/FurnitureImagesDB.h"
#include "features/homeinterior/FurniturePurchase.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/IHomeController.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"
#include "features/homeinterior/ui/FurnitureStatIconItem.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/drawers/MDrawer.h"

namespace furniture_window_view {

// Null when the service is absent or is another implementation of the interface, so callers carry
// their own fallback text.
std::shared_ptr<HomeInteriorLocalizationProvider> Texts() {
  return std::dynamic_pointer_cast<HomeInteriorLocalizationProvider>(
      LocatedService<IHomeInteriorLocalizationProvider>());
}

// Without a localization service the key itself becomes the text.
std::string Localized(const char* key) {
  const auto localization = LocatedService<ILocalization>();
  return localization ? localization->Get(key) : std::string(key);
}

// Destroys the whole game object behind each component, not just the component, and empties the
// list so that no entry refers to a destroyed object. Entries that are already null are skipped.
template <typename T>
void DestroyAllAndClear(std::vector<engine::Ref<T>>& list) {
  for (auto& each : list)
    if (each) engine::Object::Destroy(&each->gameObject());
  list.clear();
}

}  // namespace furniture_window_view

// Steps through a ring in either direction. The remainder in C++ keeps the sign of the dividend,
// hence the added count: index 0, dir -1, count 5 gives -1, then 4, then 4. From index 4 with dir
// 1 the result is 0. An empty ring gives -1, which also avoids a division by zero.
std::int32_t WrapFurnitureIndex(std::int32_t index, std::int32_t dir, std::int32_t count) {
  if (count <= 0) return -1;
  return ((index + dir) % count + count) % count;
}

void FurnitureStatIconItem::Init(const std::string& icon, float value) {
  if (iconText) iconText->SetText(icon);
  if (valueText) valueText->SetText(engine::text::Format(engine::CultureInfo::Current(), "+{0}%", value));
}

void FurnitureWindowView::Init() {
  // The handlers hold a Ref rather than a bare this, and test it on each click in case the window
  // is gone by then.
  const engine::Ref<FurnitureWindowView> self(this);
  if (prevButton) prevButton->OnClickSet([self] {
    if (self) self->GetNextFurniture(-1);
  });
  if (nextButton) nextButton->OnClickSet([self] {
    if (self) self->GetNextFurniture(1);
  });
  if (sliderButton) sliderButton->onClick.AddListener([self] {
    if (self) self->ToggleTooltip();
  });
  HideTooltip();
  UIWindow::Init();
}

void FurnitureWindowView::OnShow() {
  Draw(data.furniture);
  if (OverlayUI* overlay = OverlayUI::Current()) overlay->DrawCardUI(true);
  UIWindow::OnShow();
}

// The overlay is left alone if the window was never initialised. Otherwise the card UI comes back
// only when the home controller exists and reports its screen as not visible.
void FurnitureWindowView::OnHide() {
  if (didInit)
    if (OverlayUI* overlay = OverlayUI::Current()) {
      const auto home = LocatedService<IHomeController>();
      overlay->DrawCardUI(home && !home->IsHomeScreenVisible());
    }
  HideTooltip();
  UIWindow::OnHide();
}

void FurnitureWindowView::HideTooltip() {
  if (tooltip) tooltip->SetActive(false);
}

// The icons are rebuilt at each opening, so they match the furniture shown at that moment.
void FurnitureWindowView::ToggleTooltip() {
  if (!tooltip) return;
  const bool show = !tooltip->activeSelf();
  tooltip->SetActive(show);
  if (show) FillTooltipWithStats();
}

// Yields icons only for a goods price modifier; any other modifier, or none, gives an empty list.
// Goods that share an icon appear once, in order of first appearance: three ids with icons 4, 7, 4
// give 4, 7. Ids unknown to the controller are skipped.
std::vector<std::int32_t> FurnitureWindowView::GoodsIconIds(const Furniture& item) const {
  std::vector<std::int32_t> icons;
  const auto info = item.GetModifierInfo();
  // The cast pointer looks into the object held by info, so info has to stay in scope while goods
  // is used.
  const auto* goods = dynamic_cast<const MSI_GoodsPrice*>(info.get());
  const auto controller = LocatedService<IGoodsController>();
  if (!goods || !controller) return icons;
  std::stringstream list(goods->goodsID);
  std::string id;
  while (std::getline(list, id, ',')) {
    const auto good = controller->GetGood(id);
    if (good && std::find(icons.begin(), icons.end(), good->iconID) == icons.end()) icons.push_back(good->iconID);
  }
  return icons;
}

void FurnitureWindowView::FillTooltipWithStats() {
  // Clearing comes before the checks, so old icons vanish even when nothing new can be built.
  furniture_window_view::DestroyAllAndClear(tooltipStatIcons);
  if (!_furniture || !tooltipStatIconPrefab || !tooltipStatIconsContainerT) return;
  for (const std::int32_t icon : GoodsIconIds(*_furniture)) {
    engine::ui::Text& text = engine::Instantiate(*tooltipStatIconPrefab, tooltipStatIconsContainerT.get());
    text.gameObject().SetActive(true);
    text.SetText(MFormat::GoodsIcon(icon, true));
    tooltipStatIcons.emplace_back(&text);
  }
}

// A null item leaves the previous content, _furniture and the version untouched.
void FurnitureWindowView::Draw(engine::Ref<Furniture> item) {
  if (!item) return;
  const std::int32_t version = ++_drawVersion;
  // Must be set before DrawStats, because SetUpgradeAvailableView takes the button labels from
  // this field.
  _furniture = item;
  furniture_window_view::DestroyAllAndClear(drawers);
  furniture_window_view::DestroyAllAndClear(statIcons);
  const std::int32_t max = item->GetMaxLevel();
  const std::int32_t level = item->Level();
  // Level 0 means not bought yet; the level texts and slider are then not refreshed, as their
  // container is hidden.
  const bool bought = level > 0;
  if (levelContainer) levelContainer->SetActive(bought);
  const engine::CultureInfo& culture = engine::CultureInfo::Current();
  if (bought) {
    const auto texts = furniture_window_view::Texts();
    if (levelText)
      levelText->SetText(engine::text::Format(culture, texts ? texts->LevelShortLocalized() : "{0}", level));
    if (maxLevelText)
      maxLevelText->SetText("/" + engine::text::Format(culture, furniture_window_view::Localized(homeLevelKey), max));
    if (progressSlider) {
      progressSlider->SetMaxValue(static_cast<float>(max));
      progressSlider->SetValue(static_cast<float>(level));
    }
  }
  if (nameText) nameText->SetText(item->info ? item->info->localizedName() : std::string());
  DrawStats(*item, level, max);
  engine::Task<> picture = DrawAsync(engine::Ref<FurnitureWindowView>(this), item, version);
  picture.Forget();
}

// Takes self and item by value, so the coroutine frame keeps its own copies across the wait.
engine::Task<> FurnitureWindowView::DrawAsync(engine::Ref<FurnitureWindowView> self, engine::Ref<Furniture> item,
                                              std::int32_t version) {
  const InteriorManager* manager = item->room ? item->room->interiorManager : nullptr;
  const std::shared_ptr<FurnitureImagesDB> images = manager ? manager->furnitureImagesDB : nullptr;
  if (!images || !item->info) co_return;
  // Pictures count from 0 and levels from 1: level 3 loads picture 2, while levels 0 and 1 both
  // load picture 0.
  engine::Task<std::shared_ptr<engine::Sprite>> load =
      images->GetSprite(item->info->FurnitureType, std::max(item->Level() - 1, 0));
  std::shared_ptr<engine::Sprite> sprite = co_await load;
  // A newer draw, or a window or picture gone meanwhile, drops this picture.
  if (!self || self->_drawVersion != version || !self->image || !sprite) co_return;
  self->image->SetSprite(std::move(sprite));
}

// Expects Draw to have emptied drawers and statIcons, since it only appends to them.
void FurnitureWindowView::DrawStats(const Furniture& item, std::int32_t level, std::int32_t max) {
  const std::int32_t current = item.PercentAtLevel(level);
  if (level > 0 && statIconPrefab && statIconsContainerT)
    for (const std::int32_t icon : GoodsIconIds(item)) {
      FurnitureStatIconItem& made = engine::Instantiate(*statIconPrefab, statIconsContainerT.get());
      made.gameObject().SetActive(true);
      made.Init(MFormat::GoodsIcon(icon, true), static_cast<float>(current));
      statIcons.emplace_back(&made);
    }
  // An item not bought, or one without goods icons, hides both the icon container and the button
  // that opens the tooltip.
  if (statIconsContainerT) statIconsContainerT->gameObject().SetActive(!statIcons.empty());
  if (sliderButton) sliderButton->gameObject().SetActive(!statIcons.empty());

  const engine::CultureInfo& culture = engine::CultureInfo::Current();
  std::string value = engine::text::Format(culture, "{0}%", current);
  // Below the maximum the next level's percent follows in green: with 10 now and 15 next, the row
  // reads 10%, an arrow, then 15%.
  if (level < max) {
    const engine::Color green = VezaDB::Color(VezaDB::TEXT_GREEN);
    const std::string next = engine::text::Format(culture, "<sprite name=\"Arrow_Green\" color=#{0}>{1}%",
                                                  engine::ColorToHex(green.r, green.g, green.b),
                                                  item.PercentAtLevel(level + 1));
    value += VezaExtensions::Color(next, green);
  }
  if (statDrawerPrefab && statContainerT) {
    MDrawerWithEffect& row = engine::Instantiate(*statDrawerPrefab, statContainerT.get());
    const auto info = item.GetModifierInfo();
    row.Init({info ? info->localizedDesc() : std::string(), value});
    row.Draw();
    row.gameObject().SetActive(true);
    drawers.emplace_back(&row);
  }

  if (level < max) {
    // Runs after the row was added to drawers, otherwise the new row would miss its effect state.
    SetUpgradeAvailableView(item.IsUnlocked());
    if (mainButton) {
      mainButton->SetInteractable(true);
      // The price at index level pays for the step to level + 1, so an unbought item uses
      // prices[0]. The check against max keeps the index below max, and prices needs that many
      // entries.
      const CurrencyContainer price = item.info->prices[static_cast<std::size_t>(level)];
      const engine::Ref<FurnitureWindowView> self(this);
      const engine::Ref<Furniture> shown(const_cast<Furniture*>(&item));
      // Price and item are captured together, so a click buys what this draw showed even if
      // _furniture changes.
      mainButton->OnClickSet([self, price, shown] {
        if (self) self->BuyFurntiture(price, shown);
      });
    }
    return;
  }
  const auto texts = furniture_window_view::Texts();
  if (mainButton) {
    mainButton->SetTextList(std::vector<std::string>{texts ? texts->MaxLocalized() : "Main/max", ""});
    mainButton->SetInteractable(false);
    // Drops the handler of an earlier draw, which still holds an older price and item.
    mainButton->OnClickSet(nullptr);
  }
  if (_lock) _lock->SetActive(false);
}

// Switches labels, lock, price and row effects together; whether the button reacts to clicks is
// decided in DrawStats.
void FurnitureWindowView::SetUpgradeAvailableView(bool isAvailable) {
  if (mainButton && _furniture) mainButton->SetTextList(FurnitureStepLabels(*_furniture, isAvailable));
  if (_lock) _lock->SetActive(!isAvailable);
  if (priceContainer) priceContainer->SetActive(isAvailable);
  for (auto& row : drawers)
    if (row) row->SetEffectActive(isAvailable);
}

// A failed purchase returns early, leaving the window open and unchanged.
void FurnitureWindowView::BuyFurntiture(const CurrencyContainer& price, engine::Ref<Furniture> item) {
  if (!BuyFurnitureStep(price, item)) return;
  Show(false);
  RedrawAfterFurnitureStep();
}

void FurnitureWindowView::GetNextFurniture(std::int32_t dir) {
  HideTooltip();
  if (!_furniture || !_furniture->room) return;
  const InteriorRoom& room = *_furniture->room;
  const std::int32_t at = WrapFurnitureIndex(room.GetIndex(_furniture.get()), dir,
                                             static_cast<std::int32_t>(room.furnitureObjects.size()));
  if (Furniture* next = room.GetFurnitureByIndex(at)) {
    // Stored in data as well, because OnShow draws from there.
    data.furniture = engine::Ref<Furniture>(next);
    Draw(data.furniture);
  }
}
