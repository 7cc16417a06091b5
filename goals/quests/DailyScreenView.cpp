/*
 * Shows the task's picture from the database the base window's loader supplies, and lets a tester
 * complete the task and see the window reopened.
 */
#include "goals/quests/DailyScreenView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/VezaDB.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "goals/dailies/DailiesCheats.h"

engine::Task<> DailyScreenView::SetImage(ScreenWithRewardsData data) {
  engine::Ref<QuestScreenView> self(this);
  engine::Task<std::shared_ptr<const DailyImagesDB>> load = LoadImagesDbAsync<DailyImagesDB>(self);
  const std::shared_ptr<const DailyImagesDB> database = co_await load;
  if (!self || !self->questImage || !database) co_return;
  // The picture keeps the colour the template gave it.
  auto sprite = database->GetSprite(data.image);
  // Tested before the move below empties the pointer; without a picture the image object is
  // hidden.
  self->questImage->gameObject().SetActive(sprite != nullptr);
  self->questImage->SetSprite(std::move(sprite));
}

void DailyScreenView::DevCompleteItem() {
  ScreenWithRewardsData data = currentData();
  const DailyRef daily = DailiesCheats::Cmd_DailiesComplete(data.Id);
  // Limits the shown progress to the 0 to 1 range, so 1.4 becomes 1. When no task comes back, the
  // window reopens with its former progress.
  if (daily) data.progress = std::clamp(daily->Progress(), 0.0f, 1.0f);
  Open(std::move(data));
}
