#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Object;
}  // namespace engine

// Builds a data asset from the content of its file; throws on content it cannot understand.
using DataAssetReader = std::function<std::shared_ptr<engine::Object>(const engine::Json& content)>;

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
  // The data asset behind the reference: built by `read` from its file on the first load, then shared and
  // counted like any other asset; none when it cannot be had, logged as a failed load is (an empty
  // reference logs "ArgumentNullException(reference)"). The last release destroys the asset, so whoever
  // still holds it sees it gone. A manager that carries no data assets answers none.
  virtual engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference,
                                                                      bool quietFailure, DataAssetReader read);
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
