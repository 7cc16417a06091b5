/*
 * Hands the popup's steps to the fight end window: the window is drawn before the show, and its
 * story's task is returned after it, so the caller can wait for the end. Without a window or end
 * data both steps finish at once.
 */
#include "economy/presentation/FightEndSubview.h"

#include "economy/presentation/FightEndWindowView.h"
#include "engine/task/Task.h"

engine::Task<> FightEndSubview::BeforeShow(const ResultViewData&, const std::shared_ptr<const FightEndVisual>& data) {
  if (fightEndWindowView && data && data->EndData) fightEndWindowView->Show(*data->EndData);
  return engine::CompletedTask();
}

engine::Task<> FightEndSubview::AfterShow(const ResultViewData&, const std::shared_ptr<const FightEndVisual>& data) {
  if (!fightEndWindowView || !data || !data->EndData) return engine::CompletedTask();
  return fightEndWindowView->PlayLevelRoutine(*data->EndData, data->Rewards);
}

engine::Task<> FightEndSubview::BeforeHide() {
  if (fightEndWindowView) fightEndWindowView->Hide();
  return engine::CompletedTask();
}
