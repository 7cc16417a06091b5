/*
 * Declares the guard that startup steps run through, with three ways to handle trouble: a wait
 * bounded by a timeout, a retry that asks the user, and a bounded number of best-effort attempts.
 * Steps with a result pass through one type-erased retry, so a single virtual method can serve
 * every result type. Reports, stage changes and the state of the retry prompt leave through three
 * separate events. The watchdog arrives through Construct, after the constructor has taken the
 * popup controller.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "startup/foundation/StartupWatchdog.h"

#include "ui/IModalPopupController.h"

// The one stage guard of the app. Every timer and pause counts real time and ends in the frame's update
// pass; durations are whole milliseconds of a monotonic stopwatch.
class StartupStageGuard final : public IStartupStageGuard {
 public:
  static constexpr std::int64_t DefaultStageTimeoutSeconds = 60;
  static constexpr std::int32_t DefaultBestEffortAttempts = 3;
  static constexpr const char* RetryPromptDescriptionKey = "PopupInfo/retry_popup_description";
  static constexpr const char* RetryPromptConfirmKey = "PopupInfo/retry_popup_ok";
  static constexpr std::int64_t RetryPromptFallbackSeconds = 2;

  using Inject = engine::di::Deps<engine::di::Optional<IModalPopupController>>;
  using Interfaces = engine::di::Implements<IStartupStageGuard>;

  // Without a popup controller the retry prompt is a 2 s pause.
  explicit StartupStageGuard(std::shared_ptr<IModalPopupController> modalPopupController);
  // The watchdog comes after construction: it is paused while the retry prompt is up.
  void Construct(engine::di::Optional<IStartupWatchdog> watchdog);
  using InjectMethod = engine::di::Method<&StartupStageGuard::Construct>;

  using IStartupStageGuard::RunBestEffortAsync;
  using IStartupStageGuard::RunWithRetryAsync;

  // Gives a reference to the live member, so a caller that needs the name of a past stage must
  // copy it.
  const std::string& CurrentStage() const override { return _currentStage; }
  engine::Event<const StartupStageReport&>& OnSomethingWrong() override { return _onSomethingWrong; }
  engine::Event<const std::string&>& OnStageChanged() override { return _onStageChanged; }
  engine::Event<bool, const std::string&>& OnRetryPromptStateChanged() override {
    return _onRetryPromptStateChanged;
  }

  // The name is optional, so a caller can pass no stage at all, which is distinct from passing an
  // empty name.
  void MarkStage(std::optional<std::string> stageName) override;
  engine::Task<bool> RunWithTimeoutAsync(engine::Task<> task, std::string stageName, engine::TimeSpan timeout = {},
                                         bool throwOnTimeout = false) override;
  engine::Task<bool> WaitUntilWithTimeoutAsync(std::function<bool()> predicate, std::string stageName,
                                               engine::TimeSpan timeout = {}) override;
  // Declaring this name here would hide the base class's other overloads; the using-declarations
  // above keep them callable on this type.
  engine::Task<> RunWithRetryAsync(CancellableFactory taskFactory, std::string stageName,
                                   engine::TimeSpan attemptTimeout = {},
                                   engine::CancellationToken token = {}) override;
  // Default arguments of a virtual method come from the static type of the caller's pointer, so
  // this 3 must agree with the interface's default as well as with DefaultBestEffortAttempts.
  engine::Task<bool> RunBestEffortAsync(CancellableFactory taskFactory, std::string stageName,
                                        engine::TimeSpan attemptTimeout = {}, std::int32_t maxAttempts = 3,
                                        engine::CancellationToken token = {}) override;

  // The pause after a failed best-effort attempt: min(30, 2^min(attempt - 1, 5)) seconds.
  static engine::TimeSpan BackoffDelay(std::int32_t attempt);

 protected:
  // The result travels as shared_ptr<void>, and isAcceptable judges it without this class knowing
  // its type.
  engine::Task<std::shared_ptr<void>> RunWithRetryErasedAsync(ErasedFactory taskFactory,
                                                              ErasedAcceptance isAcceptable, std::string stageName,
                                                              engine::TimeSpan attemptTimeout,
                                                              engine::CancellationToken token) override;

 private:
  void Raise(const StartupStageReport& report);
  void RaiseTimeout(const std::string& stageName, std::int64_t elapsedMs);
  void RaiseRetryAttempt(const std::string& stageName, std::int32_t attempt, std::int64_t elapsedMs,
                         const std::string& reason, std::exception_ptr error);
  void RaiseGiveUp(const std::string& stageName, std::int32_t attempts);
  engine::Task<> BackoffAsync(std::int32_t attempt, engine::CancellationToken token);
  engine::Task<> AwaitUserConfirmRetryAsync(std::string stageName, engine::CancellationToken token);

  std::shared_ptr<IModalPopupController> _modalPopupController;
  // Empty until Construct has run.
  std::shared_ptr<IStartupWatchdog> _watchdog;
  std::string _currentStage = "boot";
  engine::Event<const StartupStageReport&> _onSomethingWrong;
  engine::Event<const std::string&> _onStageChanged;
  engine::Event<bool, const std::string&> _onRetryPromptStateChanged;
};
