#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "characters/DromakSO.h"
#include "engine/task/TaskFwd.h"

// The characters' skin assets by skin id, character and hero skin number, cached once loaded.
class IDromakBundleAggregator {
 public:
  virtual ~IDromakBundleAggregator() = default;
  // None, with the warning "DromakBundleAggregator: No dromak skin found for id " and the id, when it is
  // not found.
  virtual engine::Task<DromakSORef> GetDromakSkin(std::string skinId) = 0;
  // The skin at that index of the character template's skin list; none, with the error of the case, when
  // the template, the index, the skin id or the skin is missing.
  virtual engine::Task<DromakSORef> GetDromakSkin(std::int32_t characterId, std::int32_t skinNumber = 0) = 0;
  // The hero template's skin at that index.
  virtual engine::Task<DromakSORef> GetHeroSkin(std::int32_t skinNumber) = 0;
  virtual engine::Task<> PreloadHeroSkinAsync(std::int32_t skinNumber) = 0;
  // Loads the skins the player's characters need that are not cached yet.
  virtual engine::Task<> PreloadNeededSkinsAsync() = 0;
  virtual engine::Task<> PreloadSkinsAsync(std::vector<std::string> skinIds) = 0;
};
