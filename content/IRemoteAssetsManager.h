#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"

// Bytes of the high-priority content groups in flight.
struct OverallProgress {
  std::int64_t TotalBytes = 0;
  std::int64_t DownloadedBytes = 0;
};

// Loads the game's assets by reference and keeps them, counted, until they are released; knows which
// content groups (labels) are loaded.
class IRemoteAssetsManager {
 public:
  virtual ~IRemoteAssetsManager() = default;

  // The labels that the content catalogue does not know.
  virtual engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(
      std::vector<std::string> labels) = 0;
  // Every label's group is loaded; a label never requested is not loaded, and no labels gives false.
  virtual bool IsGroupLoaded(const std::vector<std::string>& labels) const = 0;
  // Loads one content group; fails when the catalogue does not know the label.
  virtual engine::Task<> LoadGroupAsync(std::string label) = 0;
  // The asset behind the reference (cached ones are shared and counted once more), or an invalid
  // template when the load failed.
  virtual engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool quietFailure) = 0;
  // Drops one count of the cached asset; an unknown reference is ignored.
  virtual void ReleaseAsset(const AssetReference& reference) = 0;
  // Lets the loaded content group of a label go: it counts as not loaded until it is loaded again. Content
  // that keeps no groups has nothing to let go.
  virtual void ReleaseGroup(const std::string& label) { static_cast<void>(label); }

  // The download of the high-priority groups in flight; none while nothing downloads.
  virtual std::optional<OverallProgress> GetOverallProgress() const { return std::nullopt; }

  // The label of a group that finished loading.
  engine::Event<const std::string&> OnGroupLoaded;
};
