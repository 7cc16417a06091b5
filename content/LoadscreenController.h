#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/ERemoteConfigs.h"
#include "content/ILoadscreenController.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"

#include "config/IRemoteConfigs.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "core/ILocalization.h"
#include "startup/foundation/ILoadingScreenView.h"
#include "startup/foundation/IStartupStageGuard.h"

// Drives the boot's loading screen with one progress value that never moves back. Real progress
// (configuration files read, high-priority bytes downloaded) feeds it; a staged curve and a slow drift keep
// it moving while nothing measurable happens, each start-up stage caps it, 2.5 s without real activity
// stalls the invented movement, and a visible retry prompt freezes it. Tips rotate every 8 s. Times are
// wall-clock milliseconds; its waits count frame time.
class LoadscreenController final : public ILoadscreenController, public engine::IDisposable {
 public:
  static constexpr float StartVisibleProgress = 0.015f;
  static constexpr float ConfigsStageProgressMax = 0.12f;
  static constexpr float AddressablesStageProgressMax = 0.72f;
  static constexpr float PostLoginAddressablesStageProgressMax = 0.95f;
  static constexpr float InitStageProgressMax = 0.97f;
  static constexpr float MaxProgressBeforeDone = 0.97f;
  static constexpr float VisualCatchupUnitsPerSecond = 0.15f;
  static constexpr float IdleDriftFastUnitsPerSecond = 0.02f;
  static constexpr float IdleDriftSlowUnitsPerSecond = 0.004f;
  static constexpr float FinalSlowdownStartProgress = 0.85f;
  static constexpr float FinalSlowdownEndMultiplier = 0.2f;
  static constexpr float FrameDeltaMinSeconds = 0.016f;
  static constexpr std::int64_t FakeProgressStallTimeoutMs = 2500;
  static constexpr float Stage1EndSeconds = 3, Stage2EndSeconds = 8, Stage3EndSeconds = 16, Stage4EndSeconds = 30,
                         Stage5EndSeconds = 54;
  static constexpr float Stage1TargetProgress = 0.18f, Stage2TargetProgress = 0.45f, Stage3TargetProgress = 0.75f,
                         Stage4TargetProgress = 0.9f;
  static constexpr std::int64_t FinalProgressRampDurationMs = 1500;
  static constexpr std::int64_t FinalProgressRampMinDurationMs = 250;
  static constexpr std::int64_t FinalProgressRampMaxDurationMs = 600;
  static constexpr std::int64_t FinalProgressHoldDurationMs = 150;
  static constexpr int MinDisplayedPercent = 1;
  static constexpr int DromakWidsomCount = 29;
  static constexpr int DromakWisdomChangeRate = 8;
  static constexpr const char* WisdomsLoadingWisdomKey = "Wisdoms/loading.wisdom.";
  static constexpr std::int64_t MaxShownSpeed = 209'715'200;

  using Inject = engine::di::Deps<IRemoteAssetsManager, ILoadingScreenView, ILocalization,
                                  engine::di::Optional<IStartupStageGuard>, engine::di::Optional<ICdnRouteResolver>,
                                  engine::di::Optional<IRemoteConfigs>>;
  using Interfaces = engine::di::Implements<ILoadscreenController, engine::IDisposable>;

  // Subscribes to the configuration-file progress, the retry prompt and the language, and starts the tips.
  LoadscreenController(std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                       std::shared_ptr<ILoadingScreenView> loadingScreenView,
                       std::shared_ptr<ILocalization> localization,
                       std::shared_ptr<IStartupStageGuard> startupStageGuard,
                       std::shared_ptr<ICdnRouteResolver> cdnRouteResolver,
                       std::shared_ptr<IRemoteConfigs> remoteConfigs);
  ~LoadscreenController() override;

  void ShowLoadingProgress() override;
  engine::Task<> Hide() override;
  void Dispose() override;

  float DisplayedProgress() const { return _displayedProgress; }
  int WisdomIndex() const { return _wisdomIndex; }
  bool IsProgressRunning() const { return _cts.has_value(); }

  // "p%" of the progress times 100 cut towards zero, never below 1 % nor above 100 %.
  static std::string FormatProgressPercent(float progress);
  static float ResolveStageProgressCap(std::string_view stageName);
  static float GetStagedProgress(float elapsedSeconds);
  static float GetCatchupRateMultiplier(float displayed, float target);
  // Bytes per second: a drop weighs the new sample 0.2, a jump 0.7, else `smoothing`; at most 200 MiB/s.
  static std::int64_t SmoothSpeed(std::int64_t instant, std::int64_t last, float smoothing);
  // The completion ramp from `start`: 1500 ms for a ramp from 0, between 250 and 600 ms.
  static std::int64_t RampDurationMs(float start);

 private:
  static std::int64_t NowMs();
  float GetIdleDriftRate() const;
  bool IsFakeProgressStalled(std::int64_t now, const std::optional<OverallProgress>& info) const;
  bool InventedMovementAllowed(std::int64_t now, const std::optional<OverallProgress>& info) const;
  void Present();
  void UpdateStageProgressCap();
  void OnStorageConfigFilesProgress(ERemoteConfigs config, std::int32_t completed, std::int32_t total);
  void OnRetryPromptStateChanged(bool isVisible, const std::string& stage);
  void OnLanguageChange();
  void StartWisdomRotation();
  void ApplyWisdomText();
  void CancelProgressLoop();
  void CancelWisdomRotation();
  engine::Task<> ShowLoadingProgressAsync(engine::CancellationToken token);
  engine::Task<> DromakWisdomChanging(engine::CancellationToken token);
  engine::Task<> CompleteAndStopWithHoldAsync();
  engine::Task<> HideWithCompletionAsync();

  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<ILoadingScreenView> _loadingScreenView;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IStartupStageGuard> _startupStageGuard;
  std::shared_ptr<ICdnRouteResolver> _cdnRouteResolver;
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;

  std::optional<engine::CancellationTokenSource> _cts;
  std::optional<engine::CancellationTokenSource> _wisdomCts;
  int _wisdomIndex = -1;
  std::int64_t _lastLoadedAmount = 0;
  std::int64_t _lastSpeed = 0;
  float _smoothing = 0.2f;
  float _displayedProgress = 0;
  float _elapsedLoadingSeconds = 0;
  bool _isRetryPromptVisible = false;
  bool _hasSeenTrueProgress = false;
  bool _allowFakeProgress = true;
  float _configsProgress = 0;
  std::string _configsStatusLine;
  bool _isCompletingLoadscreen = false;
  bool _isHidingLoadscreen = false;
  std::int64_t _lastRealActivityMs = 0;
  float _currentStageProgressCap = 0;
  float _lastResolvedStartupStageCap = -1;

  engine::SubscriptionToken _configsSubscription = 0;
  engine::SubscriptionToken _retryPromptSubscription = 0;
  engine::SubscriptionToken _languageSubscription = 0;
};
