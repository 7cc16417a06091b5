#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"

#include "startup/foundation/IStartupStageGuard.h"

// Leaves a black-box crumb for every start-up stage the guard names; the crumb reaches analytics as
// "startup_stage_enter". Subscribed from Initialize to Dispose.
class StartupAnalyticsReporter final : public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IStartupStageGuard>;
  using Interfaces = engine::di::Implements<engine::IDisposable>;

  explicit StartupAnalyticsReporter(std::shared_ptr<IStartupStageGuard> stageGuard);
  ~StartupAnalyticsReporter() override;

  void Initialize();
  using InjectMethod = engine::di::Method<&StartupAnalyticsReporter::Initialize>;
  void Dispose() override;
  // An empty stage name is recorded as "unknown".
  void OnStageChanged(const std::string& stageName);

 private:
  std::shared_ptr<IStartupStageGuard> _stageGuard;
  engine::SubscriptionToken _subscription = 0;
};
