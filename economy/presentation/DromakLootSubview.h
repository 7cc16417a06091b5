/*
 * Ties the character visual type to the generic loot subview, whose before-show step draws through
 * a referenced card slot.
 */
#pragma once

#include "economy/presentation/LootSubview.h"
#include "economy/visuals/DromakVisual.h"

class DromakCardSlot;

// Draws a character reward as its card.
class DromakLootSubview : public LootSubview<DromakVisual> {
 public:
  engine::Ref<DromakCardSlot> _dromakCardSlot;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const DromakVisual>& data) override;
};
