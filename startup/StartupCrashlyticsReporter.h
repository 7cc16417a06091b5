#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"

#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "startup/foundation/IStartupStageGuard.h"

// Turns every problem report of the stage guard into one line for the analytics providers' crash logs.
// Subscribed from Initialize to Dispose; never lets an error reach the guard.
class StartupCrashlyticsReporter final : public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IStartupStageGuard, engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>>;
  using Interfaces = engine::di::Implements<engine::IDisposable>;

  StartupCrashlyticsReporter(std::shared_ptr<IStartupStageGuard> stageGuard,
                             engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>> dispatcher);
  ~StartupCrashlyticsReporter() override;

  void Initialize();
  using InjectMethod = engine::di::Method<&StartupCrashlyticsReporter::Initialize>;
  void Dispose() override;
  void OnOnSomethingWrong(const StartupStageReport& report);

  // "startup_stage_timeout ...", "startup_stage_retry ..." or "startup_stage_giveup ...".
  static std::string Format(const StartupStageReport& r);

 private:
  std::shared_ptr<IStartupStageGuard> _stageGuard;
  engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>> _dispatcher;
  engine::SubscriptionToken _subscription = 0;
};
