#include "goals/quests/DailyScreenView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/VezaDB.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "goals/EDailyType.h"
#include "goals/IDailyManager.h"

namespace daily_screen_view {

// Least form until DailiesCheats exists. The active task with the id, searched in the daily list and then
// in the weekly one, reads as done and the manager re-checks it; none with the id is an error line.
DailyRef CompleteDaily(const std::string& id) {
  IDailyManager* manager = IDailyManager::Current();
  if (!manager) return nullptr;
  for (const EDailyType type : {EDailyType::Common, EDailyType::Weekly})
    for (const DailyRef& daily : manager->GetDailies(type))
      if (daily && daily->info.DailyID == id) {
        daily->IsCompletedByCheat = true;
        manager->UpdateDaily(daily);
        return daily;
      }
  engine::Log::Error("[DailiesCheats]: No active daily with id " + id);
  return nullptr;
}

}  // namespace daily_screen_view

engine::Task<> DailyScreenView::SetImage(ScreenWithRewardsData data) {
  engine::Ref<QuestScreenView> self(this);
  engine::Task<std::shared_ptr<const DailyImagesDB>> load = LoadImagesDbAsync<DailyImagesDB>(self);
  const std::shared_ptr<const DailyImagesDB> database = co_await load;
  if (!self || !self->questImage || !database) co_return;
  // The picture keeps the colour the template gave it.
  auto sprite = database->GetSprite(data.image);
  self->questImage->gameObject().SetActive(sprite != nullptr);
  self->questImage->SetSprite(std::move(sprite));
}

void DailyScreenView::DevCompleteItem() {
  ScreenWithRewardsData data = currentData();
  const DailyRef daily = daily_screen_view::CompleteDaily(data.Id);
  if (daily) data.progress = std::clamp(daily->Progress(), 0.0f, 1.0f);
  Open(std::move(data));
}
