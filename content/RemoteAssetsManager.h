#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/IContentSystem.h"
#include "content/IRemoteAssetsManager.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "content/cdn/ICdnUrlRouter.h"
#include "engine/Exception.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

// A load request that ended with failed groups: names them and carries each group's failure.
class AddressableGroupsLoadError : public engine::Exception {
 public:
  AddressableGroupsLoadError(const std::string& message, std::vector<std::exception_ptr> inner)
      : engine::Exception(message, inner.empty() ? nullptr : inner.front()), _inner(std::move(inner)) {}
  std::string TypeName() const override { return "AggregateException"; }
  const std::vector<std::exception_ptr>& InnerExceptions() const { return _inner; }

 private:
  std::vector<std::exception_ptr> _inner;
};

// One loaded single asset, shared by every outstanding LoadAssetAsync result of its key.
struct AssetEntry {
  ContentOperationHandle Handle;
  int RefCount = 0;
  // One of the two, by what was loaded.
  engine::Template Result;
  std::shared_ptr<engine::Object> Data;
};

// The gateway to remote content over the content system. Created eagerly: it installs the URL rewrite
// of the content route as the content system's location-id transform and holds background work back
// (the boot hold) until the first High request, or 30 s of real time. Label downloads run at most 4 at a
// time per request (2 when the launch address holds "par2"), are joined across requests, and only High
// groups (and those loaded under a blocking phase holding them or a priority load) keep their bundles.
class RemoteAssetsManager final : public IRemoteAssetsManager,
                                  public engine::IDisposable,
                                  public std::enable_shared_from_this<RemoteAssetsManager> {
 public:
  static constexpr int MaxParallelGroups = 4;
  static constexpr float BootHoldFallbackSeconds = 30;
  static constexpr float StalledGroupWaitSeconds = 20;

  using Inject = engine::di::Deps<engine::di::Optional<ICdnRouteResolver>, engine::di::Optional<ICdnUrlRouter>,
                                  engine::di::Optional<IContentSystem>>;
  // Not bound as engine::IDisposable: the destructor disposes it, so containers that resolve their one
  // disposable service keep it.
  using Interfaces = engine::di::Implements<IRemoteAssetsManager>;

  // Without a route (tests, tools) nothing is held back, content stays on its baked URLs and the route
  // counts as resolved; without a content system the build's own content is served, with no network.
  RemoteAssetsManager(std::shared_ptr<ICdnRouteResolver> cdnRouteResolver = nullptr,
                      std::shared_ptr<ICdnUrlRouter> cdnUrlRouter = nullptr,
                      std::shared_ptr<IContentSystem> contentSystem = nullptr);
  ~RemoteAssetsManager() override;

  engine::Task<std::int64_t> GetGroupsDownloadSizeAsync(std::vector<std::string> labels) override;
  engine::Task<> LoadGroupsAsync(std::vector<std::string> labels, EAddressablePriority priority,
                                 bool yieldToPriorityLoads) override;
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string> labels) override;
  bool IsLoaded(const AssetReference& reference) const override;
  bool IsGroupLoaded(const std::vector<std::string>& labels) const override;
  std::optional<OverallProgress> GetOverallProgress() const override;
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool quietFailure) override;
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool quietFailure,
                                                              DataAssetReader read) override;
  void ReleaseGroup(const std::string& label) override;
  using IRemoteAssetsManager::ReleaseGroup;
  void ReleaseAsset(const AssetReference& reference) override;
  engine::Task<> WaitForGroupAsync(std::string label) override;
  bool HasPriorityLoad() const override { return _priorityLoadDepth > 0; }
  void PushPriorityLoad() override { ++_priorityLoadDepth; }
  void PopPriorityLoad() override {
    if (_priorityLoadDepth > 0) --_priorityLoadDepth;
  }
  void ReleaseBootHold() override;
  void Dispose() override;

  // Missing list entries and blanks dropped, each trimmed, duplicates dropped keeping the first (ordinal).
  static std::vector<std::string> DistinctLabels(const std::vector<std::string>& labels);

  engine::Event<> OnAllGroupsLoaded;
  engine::Event<> OnAllAssetsReady;

  // Introspection for tests and the console.
  const GroupInfo* FindGroup(const std::string& label) const;
  // References held for `key` (0 when it is not cached).
  int ReferenceCount(const std::string& key) const;
  bool IsBootHoldActive() const { return _bootHoldActive; }
  int BlockingPhaseDepth() const { return _blockingPhaseDepth; }
  int MaxParallelGroupsInForce() const { return _maxParallelGroups; }

 private:
  enum class AssetKind { Template, Data };

  engine::Task<> RunGroupsAsync(std::vector<std::string> labels, EAddressablePriority priority,
                                bool yieldToPriorityLoads);
  engine::Task<> StartOrJoinLabelDownload(const std::string& label);
  static engine::Task<> LabelDownloadAsync(std::shared_ptr<RemoteAssetsManager> self, std::string label,
                                           engine::TaskCompletionSource<> done);
  engine::Task<ContentOperationHandle> StartBundleGroupLoadAsync(std::string label);
  engine::Task<bool> NeedsDownloadAsync(std::vector<std::string> labels);
  engine::Task<std::vector<std::string>> FilterResolvableLabelsAsync(std::vector<std::string> labels);
  bool HeldBackByBlockingPhase(const std::string& label) const;
  // Loaded, or probed with nothing to download.
  bool IsLabelLoaded(const std::string& label) const;
  std::shared_ptr<GroupInfo> GetOrCreateGroup(const std::string& label);
  static engine::Task<> ReleaseBootHoldOnTimeoutAsync(std::weak_ptr<bool> alive, RemoteAssetsManager* self);
  // Warns while `waiting` holds, 20 s after a load of the label was asked for.
  static engine::Task<> WarnOnStalledGroupWaitAsync(std::weak_ptr<bool> alive, RemoteAssetsManager* self,
                                                    std::string label, std::shared_ptr<const bool> waiting);
  void DropBootHold();
  std::string DownloadDetail() const;
  ECdnProvider CurrentProvider() const;
  engine::Task<> ResolveRouteAsync();
  void SafeInvokeSuccess();
  void SafeInvokeGroupLoaded(const std::string& label);
  void SafeInvokeFailures(const std::map<std::string, std::exception_ptr>& failures);

  // Single assets: counts one more result of `key` when it ends cached.
  engine::Task<bool> AcquireAssetAsync(AssetReference reference, bool quietFailure, AssetKind kind,
                                       DataAssetReader read);
  engine::Task<AssetEntry> LoadEntryAsync(AssetReference reference, AssetKind kind, DataAssetReader read);
  static void ReportAssetLoadFailed(const std::string& key, const std::string& reason, bool quiet);

  std::map<std::string, std::shared_ptr<GroupInfo>, std::less<>> _groups;
  std::map<std::string, engine::Task<>, std::less<>> _inflightLabels;
  // Every label a load has been asked for since it was last released, loaded or not.
  std::set<std::string, std::less<>> _requestedLabels;
  std::map<std::string, AssetEntry, std::less<>> _assetCache;
  std::map<std::string, engine::TaskCompletionSource<bool>, std::less<>> _inflightAssets;
  int _maxParallelGroups = MaxParallelGroups;
  int _activeAssetLoads = 0;
  std::int64_t _totalDownloadSize = 0;
  int _priorityLoadDepth = 0;
  int _blockingPhaseDepth = 0;
  bool _bootHoldActive = false;
  std::map<std::string, int, std::less<>> _blockingPhaseLabels;
  std::shared_ptr<ICdnRouteResolver> _cdnRouteResolver;
  std::shared_ptr<ICdnUrlRouter> _cdnUrlRouter;
  std::shared_ptr<IContentSystem> _contentSystem;
  // Gone with the manager: background waits that hold no reference check it before they go on.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
