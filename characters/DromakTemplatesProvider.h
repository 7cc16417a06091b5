#pragma once

#include <fmt/format.h>

#include "characters/IDromakTemplatesProvider.h"
#include "engine/Log.h"

// Least form until DromakRarityDetailsProvider exists. The hero's template (id -1) only, so that the starting card
// can be granted; no template is available to random draws.
class DromakTemplatesProvider final : public IDromakTemplatesProvider {
 public:
  static constexpr std::int32_t HeroId = -1;

  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t dromakID) const override {
    if (dromakID == HeroId) return _hero;
    if (dromakID != -100)
      engine::Log::Error(fmt::format("Dromak template not found for dromakID = {0}", dromakID));
    return nullptr;
  }
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool) const override { return _available; }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return _available; }

 private:
  std::shared_ptr<const DromakInfoData> _hero =
      std::make_shared<const DromakInfoData>(DromakInfoData{HeroId, ERarity::Common, {"hero_0"}});
  std::shared_ptr<const DromakTemplateList> _available = std::make_shared<const DromakTemplateList>();
};
