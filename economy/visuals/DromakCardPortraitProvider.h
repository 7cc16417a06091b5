/*
 * Adapts the character visuals to the interface that cards use for portraits and skins. It keeps
 * no results of its own, so each request goes on to the wrapped provider.
 */
#pragma once

#include <memory>

#include "characters/IDromakCardPortraitProvider.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/di/Deps.h"

// Card portraits read from the character visuals.
class DromakCardPortraitProvider final : public IDromakCardPortraitProvider {
 public:
  using Inject = engine::di::Deps<IDromakVisualProvider>;
  explicit DromakCardPortraitProvider(std::shared_ptr<IDromakVisualProvider> visuals) : _visuals(std::move(visuals)) {}

  engine::Task<std::shared_ptr<engine::Sprite>> GetCardPortrait(std::int32_t dromakId) override;
  engine::Task<DromakSORef> GetCardSkin(std::int32_t dromakId) override;

 private:
  // Dereferenced without a check on each call, so it must not be null.
  std::shared_ptr<IDromakVisualProvider> _visuals;
};
