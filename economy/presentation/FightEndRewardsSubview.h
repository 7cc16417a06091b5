#pragma once

#include <memory>

#include "economy/presentation/LootSubview.h"
#include "economy/visuals/DromakVisual.h"

class ComplexItemView;

// Least form until FightEndSubview exists. A finished fight shows its titles and its rewards (money, goods,
// authority) as a grid of item tiles; the squad row and its after-fight story are not drawn.
class FightEndRewardsSubview : public LootSubview<FightEndVisual> {
 public:
  engine::Ref<ComplexItemView> _complexItemView;

 protected:
  engine::Task<> BeforeShow(const ResultViewData& viewData, const std::shared_ptr<const FightEndVisual>& data) override;
  engine::Task<> BeforeHide() override;
};
