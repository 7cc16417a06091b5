/*
 * Moves a loading bar towards real progress, fills quiet spells with invented movement and ends
 * with a short ramp to 100%. ShowLoadingProgress starts a detached loop that about ten times a
 * second reads the download totals, picks a target under the current stage cap and steps the bar
 * towards it. Configuration, retry-prompt and language events work on the same fields between
 * passes, and Present sends the result to the view. Hide stops the tips and the loop before it
 * runs the ramp, then hides the view. A filled cancellation source marks the loop or the tips as
 * running.
 */
#include "content/LoadscreenController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "config/IRemoteConfigs.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "engine/Time.h"
#include "engine/random/Random.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "core/ILocalization.h"
#include "startup/foundation/ILoadingScreenView.h"
#include "startup/foundation/IStartupStageGuard.h"

namespace {

float Lerp(float from, float to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

// Fast at first, slow at the end: halfway through the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way
// is done.
float EaseOutCubic(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float rest = 1 - t;
  return 1 - rest * rest * rest;
}

float MoveTowards(float current, float target, float maxDelta) {
  // Landing exactly on the target keeps the bar from overshooting and swinging around it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

engine::Wait WaitMs(std::int64_t ms, engine::CancellationToken token = {}) {
  return engine::Delay(engine::TimeSpan::FromMilliseconds(static_cast<double>(ms)), engine::TimeKind::Scaled,
                       std::move(token));
}

}  // namespace

LoadscreenController::LoadscreenController(std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                           std::shared_ptr<ILoadingScreenView> loadingScreenView,
                                           std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<IStartupStageGuard> startupStageGuard,
                                           std::shared_ptr<ICdnRouteResolver> cdnRouteResolver,
                                           std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteAssetsManager(std::move(remoteAssetsManager)),
      _loadingScreenView(std::move(loadingScreenView)),
      _localization(std::move(localization)),
      _startupStageGuard(std::move(startupStageGuard)),
      _cdnRouteResolver(std::move(cdnRouteResolver)),
      _remoteConfigs(std::move(remoteConfigs)) {
  if (_remoteConfigs)
    _configsSubscription =
        _remoteConfigs->OnStorageConfigFilesProgress().Subscribe(this, &LoadscreenController::OnStorageConfigFilesProgress);
  if (_startupStageGuard)
    _retryPromptSubscription =
        _startupStageGuard->OnRetryPromptStateChanged().Subscribe(this, &LoadscreenController::OnRetryPromptStateChanged);
  if (_localization)
    _languageSubscription = _localization->OnLanguageChange().Subscribe(this, &LoadscreenController::OnLanguageChange);
  StartWisdomRotation();
}

LoadscreenController::~LoadscreenController() {
  Dispose();
}

void LoadscreenController::Dispose() {
  // Token 0 stands for no subscription, so a second call, such as the destructor's after an
  // explicit Dispose, unsubscribes nothing twice.
  if (_remoteConfigs && _configsSubscription != 0)
    _remoteConfigs->OnStorageConfigFilesProgress().Unsubscribe(_configsSubscription);
  if (_startupStageGuard && _retryPromptSubscription != 0)
    _startupStageGuard->OnRetryPromptStateChanged().Unsubscribe(_retryPromptSubscription);
  if (_localization && _languageSubscription != 0) _localization->OnLanguageChange().Unsubscribe(_languageSubscription);
  _configsSubscription = _retryPromptSubscription = _languageSubscription = 0;
  CancelProgressLoop();
  CancelWisdomRotation();
}

std::int64_t LoadscreenController::NowMs() {
  return engine::Clock::UtcNow().Ticks() / 10'000;
}

std::string LoadscreenController::FormatProgressPercent(float progress) {
  const int percent = std::clamp(static_cast<int>(progress * 100.0f), MinDisplayedPercent, 100);
  return fmt::format("{}%", percent);
}

// The first match wins, so a name holding both addressables_missing and remote_configs gets 0.95.
// An empty name counts as the configuration stage (0.12); an unknown one gets the highest cap,
// 0.97.
float LoadscreenController::ResolveStageProgressCap(std::string_view stageName) {
  if (stageName.empty()) return ConfigsStageProgressMax;
  if (ContainsIgnoreCase(stageName, "addressables_missing") || ContainsIgnoreCase(stageName, "dromak_visual_prewarm"))
    return PostLoginAddressablesStageProgressMax;
  if (ContainsIgnoreCase(stageName, "addressables_start")) return AddressablesStageProgressMax;
  if (ContainsIgnoreCase(stageName, "remote_configs")) return ConfigsStageProgressMax;
  return InitStageProgressMax;
}

// Piecewise linear curve through the stage targets: 5.5 s is halfway between 3 and 8 s, so it
// gives 0.18 + 0.5 * 0.27 = 0.315. From 54 s on it rests at 0.97, because Lerp clamps.
float LoadscreenController::GetStagedProgress(float e) {
  if (e <= Stage1EndSeconds) return Lerp(0, Stage1TargetProgress, e / Stage1EndSeconds);
  if (e <= Stage2EndSeconds)
    return Lerp(Stage1TargetProgress, Stage2TargetProgress, (e - Stage1EndSeconds) / (Stage2EndSeconds - Stage1EndSeconds));
  if (e <= Stage3EndSeconds)
    return Lerp(Stage2TargetProgress, Stage3TargetProgress, (e - Stage2EndSeconds) / (Stage3EndSeconds - Stage2EndSeconds));
  if (e <= Stage4EndSeconds)
    return Lerp(Stage3TargetProgress, Stage4TargetProgress, (e - Stage3EndSeconds) / (Stage4EndSeconds - Stage3EndSeconds));
  return Lerp(Stage4TargetProgress, MaxProgressBeforeDone, (e - Stage4EndSeconds) / (Stage5EndSeconds - Stage4EndSeconds));
}

// Slows the bar over the last stretch, judged by the larger of shown and target value. At 0.925,
// halfway from 0.85 to 1, the factor is 0.6.
float LoadscreenController::GetCatchupRateMultiplier(float displayed, float target) {
  const float m = std::max(displayed, target);
  if (m < FinalSlowdownStartProgress) return 1;
  if (m >= 1) return FinalSlowdownEndMultiplier;
  return Lerp(1, FinalSlowdownEndMultiplier, (m - FinalSlowdownStartProgress) / (1 - FinalSlowdownStartProgress));
}

// With a last speed of 1000, a sample of 400 is a drop and gives 880, 3000 is a jump and gives
// 2400, and 1500 with smoothing 0.2 gives 1100.
std::int64_t LoadscreenController::SmoothSpeed(std::int64_t instant, std::int64_t last, float smoothing) {
  // Single precision, as the shown speeds were tuned with.
  const float now = static_cast<float>(instant);
  const float before = static_cast<float>(last);
  float speed;
  if (now < before * 0.5f)
    speed = 0.2f * now + 0.8f * before;
  else if (now > before * 2)
    speed = 0.7f * now + 0.3f * before;
  else
    speed = smoothing * now + (1 - smoothing) * before;
  // Tested before the cast, because converting a float too large for the integer type is
  // undefined.
  if (speed >= static_cast<float>(MaxShownSpeed)) return MaxShownSpeed;
  return std::clamp(static_cast<std::int64_t>(speed), std::int64_t{0}, MaxShownSpeed);
}

std::int64_t LoadscreenController::RampDurationMs(float start) {
  return std::clamp(static_cast<std::int64_t>((1 - start) * static_cast<float>(FinalProgressRampDurationMs)),
                    FinalProgressRampMinDurationMs, FinalProgressRampMaxDurationMs);
}

float LoadscreenController::GetIdleDriftRate() const {
  return _displayedProgress < 0.9f ? IdleDriftFastUnitsPerSecond : IdleDriftSlowUnitsPerSecond;
}

bool LoadscreenController::IsFakeProgressStalled(std::int64_t now, const std::optional<OverallProgress>& info) const {
  const bool noDownload = !info || info->TotalBytes < 1;
  // Past the configuration stage with nothing to download, the drift carries the bar up to the cap.
  if (noDownload && _currentStageProgressCap > 0.121f) return false;
  // In whole milliseconds this means at least 2500, so exactly 2.5 s of silence already stalls.
  return now - _lastRealActivityMs > FakeProgressStallTimeoutMs - 1;
}

// After the first real byte _allowFakeProgress no longer matters here and only the stall can stop
// the drift. The loop checks for a visible retry prompt itself.
bool LoadscreenController::InventedMovementAllowed(std::int64_t now, const std::optional<OverallProgress>& info) const {
  return (_allowFakeProgress || _hasSeenTrueProgress) && !IsFakeProgressStalled(now, info);
}

void LoadscreenController::Present() {
  _configsStatusLine = FormatProgressPercent(_displayedProgress);
  if (_loadingScreenView) _loadingScreenView->ShowLoadingProgress(_displayedProgress, _configsStatusLine);
}

// Raises the cap to that of the current start-up stage and never lowers it. The first call only
// records the stage's cap; a higher one later counts as real activity and nudges the bar.
void LoadscreenController::UpdateStageProgressCap() {
  const float cap =
      ResolveStageProgressCap(_startupStageGuard ? std::string_view(_startupStageGuard->CurrentStage()) : std::string_view());
  _currentStageProgressCap = std::max(_currentStageProgressCap, cap);
  if (_lastResolvedStartupStageCap < 0) {
    _lastResolvedStartupStageCap = cap;
    return;
  }
  if (cap <= _lastResolvedStartupStageCap + 0.0001f) return;
  _lastResolvedStartupStageCap = cap;
  _lastRealActivityMs = NowMs();
  // From 0.10 with a new cap of 0.72 the bar jumps to 0.14; from 0.70 it stops at 0.72. The outer
  // max keeps a bar already past the cap where it is.
  _displayedProgress = std::max(_displayedProgress, std::min(cap, _displayedProgress + 0.04f));
  Present();
}

void LoadscreenController::OnStorageConfigFilesProgress(ERemoteConfigs, std::int32_t completed, std::int32_t total) {
  if (_isRetryPromptVisible) return;
  const float f = total < 1 ? 0.0f : std::clamp(static_cast<float>(completed) / static_cast<float>(total), 0.0f, 1.0f);
  _configsProgress = f;
  // Three of four files give 0.015 + 0.75 * 0.105, about 0.094. A count that starts over can't
  // pull the bar back, thanks to the max.
  _displayedProgress = std::max(_displayedProgress, Lerp(StartVisibleProgress, ConfigsStageProgressMax, f));
  _lastRealActivityMs = NowMs();
  Present();
}

void LoadscreenController::OnRetryPromptStateChanged(bool isVisible, const std::string&) {
  _isRetryPromptVisible = isVisible;
  // Came up before any real byte: from now on only real progress moves the bar, until a byte arrives.
  if (isVisible && !_hasSeenTrueProgress) _allowFakeProgress = false;
}

void LoadscreenController::OnLanguageChange() {
  if (!_loadingScreenView || !_loadingScreenView->IsActive()) return;
  ApplyWisdomText();
  Present();
}

void LoadscreenController::ShowLoadingProgress() {
  if (_cts) return;
  if (_loadingScreenView && !_loadingScreenView->IsActive()) _loadingScreenView->SetActive(true);
  if (_displayedProgress <= 0) {
    _displayedProgress = StartVisibleProgress;
    _configsProgress = std::max(_configsProgress, StartVisibleProgress);
    _lastRealActivityMs = NowMs();
  }
  if (_configsStatusLine.empty()) _configsStatusLine = FormatProgressPercent(_displayedProgress);
  if (_loadingScreenView) _loadingScreenView->ShowLoadingProgress(_displayedProgress, _configsStatusLine);
  if (!_wisdomCts) StartWisdomRotation();
  _cts.emplace();
  ShowLoadingProgressAsync(_cts->Token()).Forget();
}

engine::Task<> LoadscreenController::ShowLoadingProgressAsync(engine::CancellationToken token) {
  _lastLoadedAmount = 0;
  _lastSpeed = 0;
  std::int64_t lastTime = NowMs();
  while (!token.IsCancellationRequested()) {
    UpdateStageProgressCap();
    const float cap = _currentStageProgressCap;
    const std::optional<OverallProgress> info =
        _remoteAssetsManager ? _remoteAssetsManager->GetOverallProgress() : std::nullopt;
    if (info && info->TotalBytes > 0) {
      const std::int64_t now = NowMs();
      // The floor keeps the speed division finite when two passes share a millisecond or the clock
      // steps back.
      const float dt = std::max(FrameDeltaMinSeconds, static_cast<float>(now - lastTime) / 1000.0f);
      _elapsedLoadingSeconds += dt;
      const std::int64_t downloaded = info->DownloadedBytes;
      if (_isRetryPromptVisible) {
        // Bytes that arrive behind the prompt make no speed spike afterwards.
        _lastLoadedAmount = downloaded;
        _lastSpeed = 0;
        lastTime = now;
        co_await WaitMs(100, token);
        continue;
      }
      const std::int64_t delta = std::max<std::int64_t>(0, downloaded - _lastLoadedAmount);
      if (delta > 0) {
        _lastRealActivityMs = now;
        _hasSeenTrueProgress = true;
      }
      const auto instant = static_cast<std::int64_t>(static_cast<float>(delta) / dt);
      const std::int64_t speed = SmoothSpeed(instant, _lastSpeed, _smoothing);
      const bool invented = InventedMovementAllowed(now, info);
      // The division runs in double because a float holds every whole number only up to about 16.7
      // million, and byte counts can go beyond that.
      float real = info->TotalBytes < 1
                       ? 0.0f
                       : static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(info->TotalBytes));
      if (invented) real = std::max(real, GetStagedProgress(_elapsedLoadingSeconds));
      float target = std::min(real, cap);
      // The drift lets the bar creep on even when real progress lags behind it: at 0.5, a 0.1 s
      // pass aims for at least 0.502. The inner min keeps the drift under the stage cap.
      if (invented) target = std::max(target, std::min(cap, _displayedProgress + dt * GetIdleDriftRate()));
      const float step =
          dt * VisualCatchupUnitsPerSecond * GetCatchupRateMultiplier(_displayedProgress, target);
      // A 0.1 s pass moves the bar at most 0.015, and less beyond 0.85. When the target falls
      // behind the bar, the outer max holds the bar still.
      _displayedProgress =
          std::clamp(std::max(_displayedProgress, MoveTowards(_displayedProgress, target, step)), 0.0f, 1.0f);
      Present();
      if (_loadingScreenView)
        _loadingScreenView->SetDownloadProgress(downloaded, info->TotalBytes, speed,
                                                _cdnRouteResolver ? _cdnRouteResolver->CurrentProviderDisplayCode()
                                                                  : std::string());
      _lastLoadedAmount = downloaded;
      _lastSpeed = speed;
      lastTime = now;
    } else {
      if (_loadingScreenView) _loadingScreenView->ClearDownloadProgress();
      const std::int64_t now = NowMs();
      if (!_isRetryPromptVisible && InventedMovementAllowed(now, info)) {
        const float dt = static_cast<float>(now - lastTime) / 1000.0f;
        if (dt > 0) {
          _elapsedLoadingSeconds += dt;
          // The staged curve knows nothing of stage caps: after 5.5 s it says 0.315 even under a
          // cap of 0.12, so the result is cut to the cap below.
          const float target = std::max(GetStagedProgress(_elapsedLoadingSeconds),
                                        std::min(cap, _displayedProgress + dt * GetIdleDriftRate()));
          _displayedProgress =
              std::max(_displayedProgress, MoveTowards(_displayedProgress, target, dt * VisualCatchupUnitsPerSecond));
          _displayedProgress = std::min(_displayedProgress, cap);
          Present();
        }
      }
      // Moves on even while the prompt is up or the movement has stalled, so that time isn't made
      // up in one jump afterwards.
      lastTime = now;
    }
    co_await WaitMs(100, token);
  }
}

void LoadscreenController::StartWisdomRotation() {
  _wisdomCts.emplace();
  DromakWisdomChanging(_wisdomCts->Token()).Forget();
}

engine::Task<> LoadscreenController::DromakWisdomChanging(engine::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    _wisdomIndex = engine::Random::Range(0, DromakWidsomCount);
    ApplyWisdomText();
    co_await WaitMs(DromakWisdomChangeRate * 1000, token);
  }
}

void LoadscreenController::ApplyWisdomText() {
  // An index of -1 means that no tip has been picked yet. Index 7 looks up the key ending in
  // wisdom.7.
  if (_wisdomIndex < 0 || !_loadingScreenView || !_localization) return;
  _loadingScreenView->SetWisdomText(_localization->Get(WisdomsLoadingWisdomKey + std::to_string(_wisdomIndex)));
}

void LoadscreenController::CancelProgressLoop() {
  if (!_cts) return;
  // The member is emptied before the cancel, so code that runs during the cancel sees no loop, and
  // a new one it starts isn't cleared here.
  engine::CancellationTokenSource source = *_cts;
  _cts.reset();
  source.Cancel();
}

void LoadscreenController::CancelWisdomRotation() {
  if (!_wisdomCts) return;
  engine::CancellationTokenSource source = *_wisdomCts;
  _wisdomCts.reset();
  source.Cancel();
}

engine::Task<> LoadscreenController::Hide() {
  CancelWisdomRotation();
  return HideWithCompletionAsync();
}

engine::Task<> LoadscreenController::HideWithCompletionAsync() {
  // A Hide during a running one returns at once, without waiting for the screen to go.
  if (_isHidingLoadscreen) co_return;
  _isHidingLoadscreen = true;
  std::exception_ptr failure;
  try {
    engine::Task<> completion = CompleteAndStopWithHoldAsync();
    co_await completion;
    if (_loadingScreenView) _loadingScreenView->Hide();
  } catch (...) {
    // Kept until the flag is cleared; leaving the method straight away would make every later Hide
    // return early. On failure of the ramp the view isn't hidden.
    failure = std::current_exception();
  }
  _isHidingLoadscreen = false;
  if (failure) std::rethrow_exception(failure);
}

engine::Task<> LoadscreenController::CompleteAndStopWithHoldAsync() {
  if (_isCompletingLoadscreen) {
    while (_isCompletingLoadscreen) co_await WaitMs(10);
    co_return;
  }
  _isCompletingLoadscreen = true;
  std::exception_ptr failure;
  try {
    // The loop must stop first, since both it and the ramp write _displayedProgress.
    CancelProgressLoop();
    co_await engine::NextFrame();
    const float start = std::clamp(_displayedProgress, 0.0f, 1.0f);
    const std::int64_t duration = RampDurationMs(start);
    const std::int64_t t0 = NowMs();
    for (;;) {
      const float t =
          std::clamp(static_cast<float>(NowMs() - t0) / static_cast<float>(duration), 0.0f, 1.0f);
      // From 0.5, half the time gives 0.5 + 0.5 * 0.875 = 0.9375.
      _displayedProgress = Lerp(start, 1, EaseOutCubic(t));
      _configsProgress = _displayedProgress;
      Present();
      if (t >= 1) {
        _configsStatusLine = "100%";
        if (_loadingScreenView) _loadingScreenView->ShowLoadingProgress(1, _configsStatusLine);
        co_await WaitMs(FinalProgressHoldDurationMs);
        break;
      }
      co_await WaitMs(16);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // ShowLoadingProgress may have started a new loop during the ramp, as the first cancel left _cts
  // empty; this ends it.
  CancelProgressLoop();
  _isCompletingLoadscreen = false;
  if (failure) std::rethrow_exception(failure);
}
