#include "economy/presentation/FightEndRewardsSubview.h"

#include "economy/presentation/ComplexItemView.h"
#include "engine/task/Task.h"

engine::Task<> FightEndRewardsSubview::BeforeShow(const ResultViewData&,
                                                  const std::shared_ptr<const FightEndVisual>& data) {
  if (!_complexItemView) return engine::CompletedTask();
  // A fight without rewards (a defeat, a trophy of nothing) shows an empty grid, not the last one.
  if (data && data->Rewards)
    _complexItemView->Show(data->Rewards);
  else
    _complexItemView->Show(std::make_shared<const ItemCommonVisualDataList>());
  return engine::CompletedTask();
}

engine::Task<> FightEndRewardsSubview::BeforeHide() {
  if (_complexItemView) _complexItemView->Hide();
  return engine::CompletedTask();
}
