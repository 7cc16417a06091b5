#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/IContentPopups.h"
#include "content/IDemandLoader.h"
#include "content/ILoadingSpinner.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/di/Deps.h"

// Makes a feature's content groups ready under a cover: input locked and the priority-load mark raised at
// once, the spinner at once when something must be downloaded or after 0.5 s otherwise; the load retries
// with back-off until every label is in. A cover still waiting after 60 s of real time ends and asks the
// player whether to try again; declined, it fails with a time-out.
class DemandLoader final : public IDemandLoader {
 public:
  static constexpr float CachedLoadSpinnerDelaySeconds = 0.5f;
  static constexpr float CoverTimeLimitSeconds = 60;

  using Inject = engine::di::Deps<IRemoteAssetsManager, ILoadingSpinner, engine::di::Lazy<IContentPopups>>;
  using Interfaces = engine::di::Implements<IDemandLoader>;

  DemandLoader(std::shared_ptr<IRemoteAssetsManager> remoteAssets, std::shared_ptr<ILoadingSpinner> spinner,
               engine::di::Lazy<IContentPopups> popups);

  engine::Task<> EnsureReadyAsync(std::vector<std::string> labels) override;
  engine::Task<> LoadGuardedAsync(std::vector<std::string> labels,
                                  std::function<engine::Task<>()> loadAsync) override;
  engine::Task<> OpenGuardedAsync(std::vector<std::string> labels,
                                  std::function<engine::Task<>()> openAsync) override;
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                         std::function<void()> open) override;

 private:
  // The waiting part of a cover; it ends early once `stopped` turns true.
  using Wait = std::function<engine::Task<>(std::shared_ptr<bool> stopped)>;

  std::vector<std::string> Pending(const std::vector<std::string>& labels) const;
  engine::Task<bool> NeedsNetworkAsync(std::vector<std::string> pending);
  // Covers `wait` (time-limited) and then `after` (not limited).
  engine::Task<> CoverAsync(std::vector<std::string> pending, Wait wait, std::function<engine::Task<>()> after);
  engine::Task<> LoadUntilReadyAsync(std::vector<std::string> labels, std::shared_ptr<bool> stopped);
  engine::Task<> LoadThenWaitReadyAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                        std::shared_ptr<bool> stopped);
  static engine::Task<> ShowSpinnerLaterAsync(std::shared_ptr<ILoadingSpinner> spinner, std::shared_ptr<bool> shown,
                                              engine::CancellationToken token);
  engine::Task<bool> AskRetryAsync();

  std::shared_ptr<IRemoteAssetsManager> _remoteAssets;
  std::shared_ptr<ILoadingSpinner> _spinner;
  engine::di::Lazy<IContentPopups> _popups;
};
