/*
 * Forwards both card requests to the character visuals; the portrait lookup takes the id as
 * decimal text, so 12 becomes "12".
 */
#include "economy/visuals/DromakCardPortraitProvider.h"

#include <string>

#include "engine/task/Task.h"

engine::Task<std::shared_ptr<engine::Sprite>> DromakCardPortraitProvider::GetCardPortrait(std::int32_t dromakId) {
  return _visuals->GetConcreteDromakCardSprite(std::to_string(dromakId));
}

engine::Task<DromakSORef> DromakCardPortraitProvider::GetCardSkin(std::int32_t dromakId) {
  return _visuals->GetDromakVisualData(dromakId);
}
