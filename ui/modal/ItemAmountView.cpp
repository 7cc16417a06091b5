#include "ui/modal/ItemAmountView.h"

#include "engine/scene/GameObject.h"

void ItemAmountView::Show(const std::shared_ptr<const ItemCommonVisualData>& visual) {
  static_cast<void>(visual);
  gameObject().SetActive(true);
}

void ItemAmountView::Hide() { gameObject().SetActive(false); }
