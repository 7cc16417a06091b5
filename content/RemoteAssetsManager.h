#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/di/Deps.h"

// The asset manager over the content the build carries (data/content/catalog.json).
// Least form until CdnUrlRouter exists. Groups are loaded from the catalogue, with no priority phases or
// routes, and never block a load.
class RemoteAssetsManager final : public IRemoteAssetsManager {
 public:
  using Interfaces = engine::di::Implements<IRemoteAssetsManager>;

  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string> labels) override;
  bool IsGroupLoaded(const std::vector<std::string>& labels) const override;
  engine::Task<> LoadGroupAsync(std::string label) override;
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool quietFailure) override;
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool quietFailure,
                                                              DataAssetReader read) override;
  void ReleaseAsset(const AssetReference& reference) override;
  // Least form until CdnUrlRouter exists. The group is forgotten and loads again from the catalogue on its
  // next request; its assets stay cached while their own references hold them.
  void ReleaseGroup(const std::string& label) override;
  // Least form until CdnUrlRouter exists. The catalogue's groups load from disk at once, so nothing is ever
  // in flight.
  std::optional<OverallProgress> GetOverallProgress() const override { return std::nullopt; }

  // References held for `key` (0 when it is not cached).
  int ReferenceCount(const std::string& key) const;

 private:
  struct Cached {
    // One of the two, by the catalogue entry's kind.
    engine::Template asset;
    std::shared_ptr<engine::Object> data;
    int references = 0;
  };
  static void ReportFailedLoad(const std::string& key, bool quietFailure, const std::string& failure);

  std::map<std::string, Cached, std::less<>> cache_;
  std::set<std::string, std::less<>> loadedGroups_;
};
