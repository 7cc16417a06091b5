/*
 * Switches the panel's object on or off and mirrors that state in `IsShown`.
 */
#include "ui/components/ProductInfoDrawer.h"

#include "engine/scene/GameObject.h"

void ProductInfoDrawer::Show(bool show) {
  gameObject().SetActive(show);
  IsShown = show;
}

void ProductInfoDrawer::Draw(const ShopData&) {}

void ProductInfoDrawer_Case::Draw(const ShopData&) {}
