/*
 * Puts the building's icon on the image, or a null sprite when there is no building.
 */
#include "economy/presentation/BuildingLootSubview.h"

#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"

engine::Task<> BuildingLootSubview::BeforeShow(const ResultViewData&, const std::shared_ptr<const BuildingVisual>& data) {
  if (_icon) _icon->SetSprite(data ? data->Icon : nullptr);
  return engine::CompletedTask();
}
