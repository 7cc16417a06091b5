#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "content/ContentOperation.h"
#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Object;
}  // namespace engine

// Builds a data asset from the content of its file; throws on content it cannot understand.
using DataAssetReader = std::function<std::shared_ptr<engine::Object>(const engine::Json& content)>;

// Priority of remote content.
DROMAK_ENUM(EAddressablePriority, std::int32_t, High = 0, Medium = 1, Low = 2)
DROMAK_ENUM(EGroupState, std::int32_t, None = 0, Loading = 1, Loaded = 2, Failed = 3, Released = 4)

// One label ever requested and the bundles it needs.
struct GroupInfo {
  // Trimmed.
  std::string Label;
  EGroupState State = EGroupState::None;
  // Of the latest load request.
  EAddressablePriority Priority = EAddressablePriority::Low;
  // The combined bundle operation while the group is held.
  ContentOperationHandle DownloadHandle;
  // Bytes still to download as probed before the download (raised, never lowered, while loading).
  std::int64_t TotalBytes = 0;
  std::int64_t DownloadedBytes = 0;
  // 0 to 1; 1 when the probe found nothing to download and once loaded.
  float Progress = 0;
  std::exception_ptr LastError;

  // "[Group 'start' High] Loading 1024/4096 (25%)"
  std::string ToString() const;
};

// The download of the watched (high-priority) groups, built on request.
struct OverallProgress {
  float Progress = 0;
  std::int64_t TotalBytes = 0;
  // At most TotalBytes.
  std::int64_t DownloadedBytes = 0;
  // The watched groups in label order (ordinal); the load screen asks every frame, so one flat list.
  std::vector<std::shared_ptr<const GroupInfo>> Groups;
};

// The one gateway to remote content: label groups loaded with a priority, blocking phases, priority loads,
// overall progress, waits, release, and single assets shared through a counted cache.
class IRemoteAssetsManager {
 public:
  virtual ~IRemoteAssetsManager() = default;

  // Bytes the labels still have to download together.
  virtual engine::Task<std::int64_t> GetGroupsDownloadSizeAsync(std::vector<std::string> labels);
  // Loads the labels' groups; completes when every label that needed loading has ended and fails when
  // any of them failed.
  virtual engine::Task<> LoadGroupsAsync(std::vector<std::string> labels, EAddressablePriority priority,
                                         bool yieldToPriorityLoads) = 0;
  // The labels that the content catalogue cannot resolve.
  virtual engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string> labels) = 0;
  // The asset is cached and its load done.
  virtual bool IsLoaded(const AssetReference& reference) const;
  // Every label's group is loaded (true for no labels). One label is asked as a list of one: a second
  // overload for a single text would make every braced call ambiguous.
  virtual bool IsGroupLoaded(const std::vector<std::string>& labels) const = 0;
  // The download of the high-priority groups; none when there are none or all are loaded.
  virtual std::optional<OverallProgress> GetOverallProgress() const { return std::nullopt; }
  // The asset behind the reference (cached ones are shared and counted once more), or an invalid
  // template when the load failed.
  virtual engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool quietFailure) = 0;
  // The data asset behind the reference: built by `read` from its file on the first load, then shared and
  // counted like any other asset; none when it cannot be had, logged as a failed load is (an empty
  // reference logs "ArgumentNullException(reference)"). The last release destroys the asset, so whoever
  // still holds it sees it gone. A manager that carries no data assets answers none.
  virtual engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference,
                                                                      bool quietFailure, DataAssetReader read);
  // Lets a label's group go: it counts as not loaded until it is loaded again.
  virtual void ReleaseGroup(const std::string& label) { static_cast<void>(label); }
  void ReleaseGroup(const std::vector<std::string>& labels) {
    for (const auto& label : labels) ReleaseGroup(label);
  }
  // Drops one count of the cached asset; an unknown reference is ignored.
  virtual void ReleaseAsset(const AssetReference& reference) = 0;
  // Waits, without starting anything, until some load request loads the label.
  virtual engine::Task<> WaitForGroupAsync(std::string label);
  virtual bool HasPriorityLoad() const { return false; }
  virtual void PushPriorityLoad() {}
  virtual void PopPriorityLoad() {}
  // For a start flow that will not run a High load: background work stops waiting for one.
  virtual void ReleaseBootHold() {}

  engine::Event<const std::map<std::string, std::exception_ptr>&> OnGroupsLoadFailed;
  // A label that a load request found loaded or loaded.
  engine::Event<const std::string&> OnGroupLoaded;
};
