#include "characters/DromakBundleAggregator.h"

#include <fmt/format.h>

#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "engine/Log.h"
#include "engine/task/Task.h"

engine::Task<DromakSORef> DromakBundleAggregator::GetDromakSkin(std::string skinId) {
  if (auto it = cache_.find(skinId); it != cache_.end()) co_return it->second;
  // A warning: no skin asset is built yet, so every launch misses the hero's and the cards' skins.
  engine::Log::Warning("DromakBundleAggregator: No dromak skin found for id " + skinId);
  co_return nullptr;
}

std::string DromakBundleAggregator::SkinIdOf(std::int32_t characterId, std::int32_t skinNumber) const {
  auto dromak = templates_ ? templates_->FindAnyDromakTemplate(characterId) : nullptr;
  if (!dromak) {
    engine::Log::Error(
        fmt::format("DromakBundleAggregator: No template found for dromak id {0}", characterId));
    return {};
  }
  if (skinNumber < 0 || skinNumber >= static_cast<std::int32_t>(dromak->DromakSkins.size())) {
    engine::Log::Error(fmt::format("DromakBundleAggregator: Invalid skin index {0} for dromak id {1}",
                                   skinNumber, characterId));
    return {};
  }
  const std::string& skinId = dromak->DromakSkins[static_cast<std::size_t>(skinNumber)];
  if (skinId.empty())
    engine::Log::Error(fmt::format("DromakBundleAggregator: Empty skin id for dromak {0} at index {1}",
                                   characterId, skinNumber));
  return skinId;
}

engine::Task<DromakSORef> DromakBundleAggregator::GetDromakSkin(std::int32_t characterId,
                                                                std::int32_t skinNumber) {
  const std::string skinId = SkinIdOf(characterId, skinNumber);
  if (skinId.empty()) co_return nullptr;
  engine::Task<DromakSORef> skin = GetDromakSkin(skinId);
  DromakSORef found = co_await skin;
  if (!found)
    engine::Log::Warning(fmt::format("DromakBundleAggregator: No dromak found for id {0}", characterId));
  co_return found;
}

engine::Task<DromakSORef> DromakBundleAggregator::GetHeroSkin(std::int32_t skinNumber) {
  return GetDromakSkin(-1, skinNumber);
}

engine::Task<> DromakBundleAggregator::PreloadHeroSkinAsync(std::int32_t skinNumber) {
  engine::Task<DromakSORef> skin = GetHeroSkin(skinNumber);
  co_await skin;
}

engine::Task<> DromakBundleAggregator::PreloadNeededSkinsAsync() {
  std::vector<std::string> needed;
  if (storage_ && templates_)
    for (const DromakCard& card : storage_->DromakCards()) {
      if (card.isEnemy) continue;
      auto dromak = templates_->FindAnyDromakTemplate(card.ID);
      if (dromak && !dromak->DromakSkins.empty() && !cache_.contains(dromak->DromakSkins.front()))
        needed.push_back(dromak->DromakSkins.front());
    }
  engine::Task<> preload = PreloadSkinsAsync(std::move(needed));
  co_await preload;
}

engine::Task<> DromakBundleAggregator::PreloadSkinsAsync(std::vector<std::string> skinIds) {
  for (std::string& skinId : skinIds) {
    engine::Task<DromakSORef> skin = GetDromakSkin(std::move(skinId));
    co_await skin;
  }
}
