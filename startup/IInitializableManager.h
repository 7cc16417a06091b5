#pragma once

#include "engine/task/TaskFwd.h"

// Brings the app-wide services to life in three phases: the config data providers, the services, and
// the services that need the configuration. Each phase runs once.
class IInitializableManager {
 public:
  virtual ~IInitializableManager() = default;

  // Completes when phase 3 has ended, or at once when a member list cannot be resolved.
  virtual engine::Task<> InitializationCompleted() const = 0;
  // Phase 2.
  virtual void Initialize() = 0;
  // Phase 1, every member in one go.
  virtual void InitializeConfigDataProviders() = 0;
  // Phase 1, one member per main-loop update.
  virtual engine::Task<> InitializeConfigDataProvidersAsync() = 0;
  // Phase 3, then the timing report and the completion.
  virtual void ConfigRequiredInitialize() = 0;
};
