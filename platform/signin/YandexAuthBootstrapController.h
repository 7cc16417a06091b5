#pragma once

#include <memory>

#include "backend/auth/AuthFlowResults.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"

class IYandexAuthFlowService;
class IAppLifecycleEvents;
class MetaProfileAnalytics;

// Restores the web games platform session silently once per run, at start-up. While the restore fails for
// a passing reason it is tried again after waits of 5, 10, 20, 40 and then 60 s (twelve timed attempts),
// at once whenever the app regains focus, and afterwards on focus only; a session set by another road ends
// the retries.
class YandexAuthBootstrapController final : public IInitializable {
 public:
  static constexpr double RestoreRetryBaseSeconds = 5.0;
  static constexpr double RestoreRetryMaxSeconds = 60.0;
  static constexpr int RestoreRetryAttempts = 12;

  using Inject = engine::di::Deps<IYandexAuthFlowService, IAppLifecycleEvents, MetaProfileAnalytics>;
  using Interfaces = engine::di::Implements<IInitializable>;
  YandexAuthBootstrapController(std::shared_ptr<IYandexAuthFlowService> flow,
                                std::shared_ptr<IAppLifecycleEvents> lifecycle,
                                std::shared_ptr<MetaProfileAnalytics> analytics);

  // Starts the restore without waiting for it.
  void Initialize() override;

  static bool IsRetryable(EYandexAuthResult status);

 private:
  engine::Task<void> BootstrapAuthAsync();
  engine::Task<YandexAuthFlowResult> RetryRestoreAsync(YandexAuthFlowResult last);

  std::shared_ptr<IYandexAuthFlowService> _flow;
  std::shared_ptr<IAppLifecycleEvents> _lifecycle;
  std::shared_ptr<MetaProfileAnalytics> _analytics;
  bool _focusRetryRequested = false;
};
