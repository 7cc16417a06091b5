/*
 * Draws the reward's card into the slot's drawer; if the visual, its card data, the slot or the
 * drawer is missing, nothing is redrawn.
 */
#include "economy/presentation/DromakLootSubview.h"

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakCardSlot.h"

engine::Task<> DromakLootSubview::BeforeShow(const ResultViewData&, const std::shared_ptr<const DromakVisual>& data) {
  if (data && data->CardDrawerData && _dromakCardSlot)
    if (DromakCardDrawer* drawer = _dromakCardSlot->Drawer()) drawer->Draw(*data->CardDrawerData);
  return engine::CompletedTask();
}
