/*
 * Fills an item row with an amount and a picture, then activates it; a missing visual only
 * activates the row.
 */
#include "ui/modal/ItemAmountView.h"

#include "economy/visuals/ItemCommonVisualData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void ItemAmountView::Show(const std::shared_ptr<const ItemCommonVisualData>& visual) {
  if (visual) {
    if (amountText) amountText->SetText(visual->Amount);
    if (icon) {
      SpriteRef sprite;
      if (visual->Icons) {
        auto it = visual->Icons->find(iconSize);
        // Without the wanted or the default size the sprite stays empty, and the icon is hidden
        // instead of keeping an earlier picture.
        if (it == visual->Icons->end()) it = visual->Icons->find(EItemSize::Default);
        if (it != visual->Icons->end()) sprite = it->second;
      }
      icon->SetSprite(sprite);
      icon->gameObject().SetActive(sprite != nullptr);
    }
  }
  gameObject().SetActive(true);
}

void ItemAmountView::Hide() {
  gameObject().SetActive(false);
}
