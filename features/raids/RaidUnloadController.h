/*
 * Declares the delayed unloading of raid content, with the scheduler key, delay and labels it
 * works by. Initialize must run for the scene events to drive it, and Dispose ends both the
 * subscriptions and the pending unload. Two flags carry its state: one for being subscribed, and
 * one, shared with scheduled callbacks, for being alive.
 */
#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

class IDistrictContentContext;
class IFeatureUnloadScheduler;
class IRaidLocationController;
class IRaidScreenController;
class IRemoteAssetsManager;
class IScenesController;
class IViewProvider;

// Frees the raid's loaded content 20 s of real time after the raid scene was left, unless a raid is entered
// again first; while a raid screen is still open the teardown waits another 20 s.
class RaidUnloadController final : public IInitializable, public engine::IDisposable {
 public:
  // Scheduling and cancelling must use the same key, or entering a raid would not stop the pending
  // unload.
  static constexpr const char* UnloadKey = "raid_resources";
  static constexpr float UnloadDelaySeconds = 20.0f;
  // The asset group that Teardown releases; its log message spells the same text out by hand, so a
  // change here does not reach it.
  static constexpr const char* RaidLabel = "feature_raid";
  static constexpr const char* PurgeReason = "raid_teardown";

  using Inject = engine::di::Deps<IScenesController, IFeatureUnloadScheduler, IRemoteAssetsManager,
                                  IRaidLocationController, IRaidScreenController, IViewProvider,
                                  engine::di::Optional<IDistrictContentContext>>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  // The purge context is the optional last dependency: when it is null the releases still happen
  // and just the final purge is skipped.
  RaidUnloadController(std::shared_ptr<IScenesController> scenesController,
                       std::shared_ptr<IFeatureUnloadScheduler> unloadScheduler,
                       std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                       std::shared_ptr<IRaidLocationController> raidLocationController,
                       std::shared_ptr<IRaidScreenController> raidScreenController,
                       std::shared_ptr<IViewProvider> viewProvider,
                       std::shared_ptr<IDistrictContentContext> purge = nullptr);
  ~RaidUnloadController() override;

  void Initialize() override;
  void Dispose() override;
  void ScheduleUnload();
  void CancelScheduledUnload();
  // Can also be called directly, without the delay; the checks for an active scene and open
  // screens still apply.
  void Teardown();

 private:
  std::shared_ptr<IScenesController> _scenesController;
  std::shared_ptr<IFeatureUnloadScheduler> _unloadScheduler;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IRaidLocationController> _raidLocationController;
  std::shared_ptr<IRaidScreenController> _raidScreenController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IDistrictContentContext> _purge;
  // Held by shared pointer because a scheduled callback may outlive this object and must still be
  // able to read it.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _subscribed = false;
};
