#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/IDromakBundleAggregator.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "engine/di/Deps.h"

// Least form until DromakBundleRefs exists. No skin id names a skin asset yet, so every skin lookup ends with
// a warning and none; the template, index and skin id checks are the full ones, and their failures are
// errors.
class DromakBundleAggregator final : public IDromakBundleAggregator {
 public:
  using Inject = engine::di::Deps<IDromakTemplatesProvider, IDromaksStorage>;

  DromakBundleAggregator(std::shared_ptr<IDromakTemplatesProvider> templates,
                         std::shared_ptr<IDromaksStorage> storage)
      : templates_(std::move(templates)), storage_(std::move(storage)) {}

  engine::Task<DromakSORef> GetDromakSkin(std::string skinId) override;
  engine::Task<DromakSORef> GetDromakSkin(std::int32_t characterId, std::int32_t skinNumber = 0) override;
  engine::Task<DromakSORef> GetHeroSkin(std::int32_t skinNumber) override;
  engine::Task<> PreloadHeroSkinAsync(std::int32_t skinNumber) override;
  engine::Task<> PreloadNeededSkinsAsync() override;
  engine::Task<> PreloadSkinsAsync(std::vector<std::string> skinIds) override;

 private:
  // The skin id at `skinNumber` of the character's template; empty, after logging the case, when missing.
  std::string SkinIdOf(std::int32_t characterId, std::int32_t skinNumber) const;

  std::shared_ptr<IDromakTemplatesProvider> templates_;
  std::shared_ptr<IDromaksStorage> storage_;
  std::map<std::string, DromakSORef> cache_;
};
