#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "characters/DromakSO.h"
#include "engine/task/TaskFwd.h"

// The characters' skin assets by skin id, character and hero skin number, loaded through the remote content
// manager and cached for the run (each cached skin holds one reference there), and the preloads that make
// the skins the player can meet present.
class IDromakBundleAggregator {
 public:
  virtual ~IDromakBundleAggregator() = default;
  // None, with the error "DromakBundleAggregator: No dromak skin found for id " and the id, when it cannot be
  // had.
  virtual engine::Task<DromakSORef> GetDromakSkin(std::string skinId) = 0;
  // The skin is cached.
  virtual bool IsSkinAvailable(const std::string& skinId) const = 0;
  // The skin at that index of the character template's skin list; none, with the error of the case, when
  // the template, the index, the skin id or the skin is missing.
  virtual engine::Task<DromakSORef> GetDromakSkin(std::int32_t characterId, std::int32_t skinNumber = 0) = 0;
  // The skin ids of every template available now, repeats included.
  virtual const std::vector<std::string>& SkinsPlayerAlreadyNeed() const = 0;
  // Makes every skin of SkinsPlayerAlreadyNeed present, retrying downloads until they arrive; a skin the
  // content cannot give is left out, logged once.
  virtual engine::Task<> PreloadNeededSkinsAsync() = 0;
  // The hero template's skin at that index.
  virtual engine::Task<DromakSORef> GetHeroSkin(std::int32_t skinNumber) = 0;
  virtual engine::Task<> PreloadHeroSkinAsync(std::int32_t skinNumber) = 0;
  virtual engine::Task<> PreloadSkinsAsync(std::vector<std::string> skinIds) = 0;
};
