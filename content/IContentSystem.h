#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "content/ContentOperation.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"

// Where a resource is and what it needs: an asset with the bundles it depends on, or a bundle, whose
// internal id is its baked URL.
struct ResourceLocation {
  static constexpr const char* AssetBundleType = "AssetBundle";

  std::string PrimaryKey;
  std::string InternalId;
  std::string ResourceType;
  std::vector<ResourceLocation> Dependencies;
};

// The asset-bundle content system the asset manager loads through.
class IContentSystem {
 public:
  virtual ~IContentSystem() = default;
  // The locations of the assets under a label or key; an empty list when the catalogue knows none,
  // nothing when the look-up itself failed.
  virtual engine::Task<std::optional<std::vector<ResourceLocation>>> LoadResourceLocationsAsync(std::string key) = 0;
  // Bytes the keys' bundles still have to download together (bundles shared by several keys count once);
  // throws when a needed bundle cannot be had at all.
  virtual engine::Task<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys) = 0;
  // Fetches one bundle into the bundle cache (at once when it is cached or built in).
  virtual ContentOperationHandle ProvideBundle(const ResourceLocation& bundle) = 0;
  // The asset behind the reference; fails when it cannot be loaded.
  virtual engine::Task<engine::Template> LoadTemplateAsync(AssetReference reference) = 0;
  virtual engine::Task<std::shared_ptr<const engine::Json>> LoadDataAsync(AssetReference reference) = 0;
};
