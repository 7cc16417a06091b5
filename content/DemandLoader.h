#pragma once

#include <memory>

#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/di/Deps.h"

// The on-demand loader over the asset manager's groups. Least form until LoadingSpinner exists. The loads run
// without the full loader's delayed waiting cover.
class DemandLoader final : public IDemandLoader {
 public:
  using Inject = engine::di::Deps<IRemoteAssetsManager>;
  using Interfaces = engine::di::Implements<IDemandLoader>;

  explicit DemandLoader(std::shared_ptr<IRemoteAssetsManager> assets) : assets_(std::move(assets)) {}

  engine::Task<> EnsureReadyAsync(std::vector<std::string> labels) override;
  engine::Task<> LoadGuardedAsync(std::vector<std::string> labels,
                                  std::function<engine::Task<>()> loadAsync) override;
  engine::Task<> OpenGuardedAsync(std::vector<std::string> labels,
                                  std::function<engine::Task<>()> openAsync) override;
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                         std::function<void()> open) override;

 private:
  // The labels, in order, that are not blank and not loaded yet.
  std::vector<std::string> PendingLabels(std::vector<std::string> labels) const;

  std::shared_ptr<IRemoteAssetsManager> assets_;
};
