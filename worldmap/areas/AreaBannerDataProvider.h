#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "content/SpriteAsset.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "worldmap/areas/AreaBannerReference.h"

namespace engine {
class Sprite;
}  // namespace engine

// A district banner is a sprite content asset.
using AreaBannerSprite = SpriteAsset;

// The districts' banners by map index: a data asset the area screens hold directly.
//
//   {"name": "AreaBannerDataProvider",
//    "_areaBanners": [{"MapIndex": 0, "AssetReference": "area_banner_0"}, null]}
//
// A banner is loaded through the remote content service on first demand and held, one hold per map index,
// until `ReleaseBanners`, which the area windows call as they close and the world map as it closes;
// requests for an index share its hold and the load in flight. Always held through a shared pointer (a load
// in flight keeps the provider alive). Main thread only.
class AreaBannerDataProvider final : public engine::Object, public std::enable_shared_from_this<AreaBannerDataProvider> {
 public:
  // The shipped provider, under the content folder.
  static constexpr const char* FileName = "area_banners.json";

  explicit AreaBannerDataProvider(std::string name = "AreaBannerDataProvider") : Object(std::move(name)) {}

  // One entry per district; a null entry or one without a key counts as missing.
  std::vector<std::optional<AreaBannerReference>> _areaBanners;

  // Throws FormatError naming the file when it cannot be read.
  static std::shared_ptr<AreaBannerDataProvider> Load(const std::string& path);
  // The shipped provider; an unreadable file is logged and gives one without banners.
  static std::shared_ptr<AreaBannerDataProvider> LoadShipped();

  // The district's banner sprite, or none (logged) when it has no banner or the load fails.
  engine::Task<std::shared_ptr<engine::Sprite>> GetAreaBannerSprite(int mapIndex);
  // Gives every held banner back; a load still in flight gives its banner back when it arrives.
  void ReleaseBanners();

  // Whether a banner of the index is held now.
  bool HoldsBanner(int mapIndex) const;

 private:
  struct Hold {
    ::AssetReference reference;
    std::shared_ptr<AreaBannerSprite> banner;
  };

  // The lookup from map index to reference, rebuilt from `_areaBanners` unless it holds the index.
  void EnsureBannerLookup(int mapIndex);
  engine::Task<> LoadBanner(int mapIndex, ::AssetReference reference);
  void Drop(int mapIndex);

  std::optional<std::map<int, ::AssetReference>> _bannerLookup;
  std::map<int, Hold> _holds;
  std::map<int, std::shared_ptr<engine::Task<>>> _loading;
  // Ends with every release, so a load that arrives after one gives its banner back.
  std::uint32_t _epoch = 0;
};
