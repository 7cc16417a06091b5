#pragma once

#include "content/IMapVisualProvider.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"

// Least form until the district map art lands: no banner set is loaded, so every banner is none.
class MapVisualProvider final : public IMapVisualProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetBannerSprite(std::int32_t, EItemType) override {
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
  }
};
