/*
 * Ties the building visual type to the generic loot subview, with a before-show step that draws
 * into one image reference and tolerates an empty one.
 */
#pragma once

#include "economy/presentation/LootSubview.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Image;
}

// Draws a building as its banner picture.
class BuildingLootSubview : public LootSubview<BuildingVisual> {
 public:
  engine::Ref<engine::ui::Image> _icon;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const BuildingVisual>& data) override;
};
