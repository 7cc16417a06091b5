/*
 * Draws one item record into a tile made of separate parts, each a component that fills its own
 * widgets and switches its own object on or off. Show unpacks its parameters into DrawDetails,
 * which calls a part only if its flag is on and its reference is set. A part whose flag is off is
 * left as it stands, neither drawn nor hidden, so its starting state has to come from the
 * template.
 */
#include "economy/presentation/ItemFlexView.h"

#include <string>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ColorPresetBundle.h"
#include "ui/items/ItemAmountView.h"
#include "ui/items/ItemCommonVisualData.h"

void ItemRootView::Draw(const std::shared_ptr<const ItemCommonVisualData>& item) {
  if (!item) {
    engine::Log::Error("[ItemRootView] No item to draw");
    return;
  }
  if (_iconImage) {
    SpriteRef icon;
    if (item->Icons)
      if (auto it = item->Icons->find(EItemSize::Default); it != item->Icons->end()) icon = it->second;
    _iconImage->SetSprite(icon);
    _iconImage->gameObject().SetActive(icon != nullptr);
    const bool tinted = _requireColor.contains(item->ItemType) && _colorPresetBundle;
    // White is written back explicitly, since a reused tile may still carry the tint of the goods
    // it drew before.
    _iconImage->SetColor(tinted ? _colorPresetBundle->GetMainColor(EMainColors::OldPrint) : engine::Color{1, 1, 1, 1});
  }
  if (_showTitle && _title) _title->SetText(item->LocalizedName);
  gameObject().SetActive(true);
}

void ItemRootView::Hide() {
  gameObject().SetActive(false);
}

void ChanceView::Draw(std::int32_t dropChance) {
  if (_chance) _chance->SetText(std::to_string(dropChance) + "%");
  // The cast comes before the division because 35 / 100 in integers would give an empty bar.
  if (_fillablePercentImage) _fillablePercentImage->SetFillAmount(static_cast<float>(dropChance) / 100.0f);
  gameObject().SetActive(true);
}

void ChanceView::Hide() {
  gameObject().SetActive(false);
}

void RarityDetailsView::Show(std::shared_ptr<engine::Sprite> icon) {
  if (_rarityImage) _rarityImage->SetSprite(std::move(icon));
  gameObject().SetActive(true);
}

void RarityDetailsView::Hide() {
  gameObject().SetActive(false);
}

void ItemFlexView::Show(const ItemFlexViewParams& viewParams) {
  DrawDetails(viewParams.Item, viewParams.Price, viewParams.DropChance, viewParams.ShowDropChance);
}

void ItemFlexView::DrawDetails(const std::shared_ptr<const ItemCommonVisualData>& item,
                               const std::shared_ptr<const ItemCommonVisualData>& price, std::int32_t dropChance,
                               bool showDropChance) {
  if (_showRootItem && _itemRootView) _itemRootView->Draw(item);
  if (_showAmount && _amountView) _amountView->Show(item);
  if (_showPrice && _priceView) _priceView->Show(price);
  if (_showChance && _chanceView) {
    // The chance is hidden rather than skipped, so a reused tile does not keep the last item's
    // percentage.
    if (dropChance != 0 && showDropChance)
      _chanceView->Draw(dropChance);
    else
      _chanceView->Hide();
  }
  if (_rarityDetails && _rarityDetailsView) {
    if (item && item->RarityIcon)
      _rarityDetailsView->Show(item->RarityIcon);
    else
      _rarityDetailsView->Hide();
  }
  gameObject().SetActive(true);
}

// Call this after Show, which draws the amount again whenever _showAmount is on.
void ItemFlexView::HideAmount() {
  if (_amountView) _amountView->Hide();
}

void ItemFlexView::Hide() {
  gameObject().SetActive(false);
}
