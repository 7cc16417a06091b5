#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/IMapVisualProvider.h"

// Least form until MapAssetPackReferenceBundle exists. One banner set for every district and language, read
// from the shipped content ("banners.json": the sprite names of "kioskIcons", "businessIcons" and
// "warehouseIcons", each list indexed by banner id) the first time a banner is asked for.
class MapVisualProvider final : public IMapVisualProvider {
 public:
  static constexpr const char* BannerSetFileName = "banners.json";

  MapVisualProvider();
  explicit MapVisualProvider(std::string bannerSetPath);

  engine::Task<std::shared_ptr<engine::Sprite>> GetBannerSprite(std::int32_t bannerId, EItemType type) override;

 private:
  struct BannerSet {
    std::vector<std::string> kioskIcons;
    std::vector<std::string> businessIcons;
    std::vector<std::string> warehouseIcons;
  };

  // Reads the set once; an unreadable file is logged and leaves no set.
  const BannerSet* Banners();

  std::string bannerSetPath_;
  bool read_ = false;
  std::optional<BannerSet> banners_;
};
