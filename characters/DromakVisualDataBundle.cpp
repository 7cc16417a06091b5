#include "characters/DromakVisualDataBundle.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"

engine::Task<std::shared_ptr<engine::Sprite>> DromakVisualDataBundle::GetCharacterSprite(
    std::string id) const {
  using Result = engine::Task<std::shared_ptr<engine::Sprite>>;
  if (id == "hint") return Result::FromResult(nullptr);
  for (const Entry& entry : entries_) {
    if (entry.Id != id) continue;
    if (entry.Sprite) return Result::FromResult(entry.Sprite);
    break;
  }
  engine::Log::Error(fmt::format("{0}: Character icon for {1} doesnt exist.", name_, id));
  return Result::FromResult(nullptr);
}
