#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"

namespace engine {
class Sprite;
}

// A district's banner art in one language: sprite lists indexed by banner id. A data asset of the
// catalogue, read from {"kioskIcons": [sprite names], "warehouseIcons": [...], "businessIcons": [...]}.
class LocalizedBannerAssetPack final : public engine::Object {
 public:
  explicit LocalizedBannerAssetPack(std::string name = "LocalizedBannerAssetPack") : Object(std::move(name)) {}

  std::vector<std::shared_ptr<engine::Sprite>> kioskIcons;
  std::vector<std::shared_ptr<engine::Sprite>> warehouseIcons;
  std::vector<std::shared_ptr<engine::Sprite>> businessIcons;

  // Throws on content without the three lists.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);
};

// Per district one reference of its banner pack in Russian and one in English (list position = district
// index). Read from {"_mapAssetPacksRu": [keys], "_mapAssetPacksEn": [keys]}.
class MapAssetPackReferenceBundle {
 public:
  MapAssetPackReferenceBundle() = default;
  MapAssetPackReferenceBundle(std::vector<AssetReference> ru, std::vector<AssetReference> en)
      : _mapAssetPacksRu(std::move(ru)), _mapAssetPacksEn(std::move(en)) {}

  // The shipped bundle; an unreadable file is logged and gives an empty bundle (no districts).
  static std::shared_ptr<MapAssetPackReferenceBundle> Load(const std::string& path);

  // The number of districts: the entries of the Russian list.
  std::int32_t GetMapsCount() const { return static_cast<std::int32_t>(_mapAssetPacksRu.size()); }
  // The Russian list's entry for language index 0, the English list's for any other; throws
  // ArgumentOutOfRange for an index outside the list.
  const AssetReference& GetBannerAssetPack(std::int32_t locale, std::int32_t mapIndex) const;

 private:
  std::vector<AssetReference> _mapAssetPacksRu;
  std::vector<AssetReference> _mapAssetPacksEn;
};
