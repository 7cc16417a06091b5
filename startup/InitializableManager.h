#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/Time.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskCompletionSource.h"
#include "startup/IInitializableManager.h"
#include "startup/foundation/Initializables.h"

// One member's run: its class name (without namespace) and the milliseconds its call took.
struct TimedStep {
  std::string Name;
  std::int64_t Ms = 0;
};

// Runs the three phases when the remote configuration first becomes usable (inside its fetch-done
// event), so the boot's own later phase calls find them done. Members run in the container's binding
// order; a failing member is logged and recorded, and its phase goes on.
class InitializableManager final : public IInitializableManager {
 public:
  static constexpr std::size_t MaxDetailLength = 170;

  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Lazy<engine::di::List<IInitializable>>,
                                  engine::di::Lazy<engine::di::List<IConfigDataProviderInitializer>>,
                                  engine::di::Lazy<engine::di::List<IConfigRequiredInitializer>>>;
  using Interfaces = engine::di::Implements<IInitializableManager>;

  InitializableManager(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                       engine::di::Lazy<engine::di::List<IInitializable>> services,
                       engine::di::Lazy<engine::di::List<IConfigDataProviderInitializer>> dataProviders,
                       engine::di::Lazy<engine::di::List<IConfigRequiredInitializer>> configRequired);
  ~InitializableManager() override;

  engine::Task<> InitializationCompleted() const override { return completion_.Task(); }
  void Initialize() override;
  void InitializeConfigDataProviders() override;
  engine::Task<> InitializeConfigDataProvidersAsync() override;
  void ConfigRequiredInitialize() override;

  // The steps sorted by duration (largest first) as "name:ms" joined by commas, entries under 1 ms left
  // out, cut before the entry that would make it longer than MaxDetailLength. Sorts `steps` in place.
  static std::string FormatTop(std::vector<TimedStep>& steps);

 private:
  void OnFetchDone(bool success, std::int32_t durationMs);
  template <typename L>
  bool TryResolve(const L& lazy, const typename L::ValueType*& list);
  template <typename List, typename Call>
  void RunPhase(const List& list, std::vector<TimedStep>& steps, Call call);
  void Track(std::vector<TimedStep>& steps, const std::string& name, const std::function<void()>& call);
  void ReportTimings();
  void Complete();

  std::shared_ptr<IRemoteConfigs> remoteConfigs_;
  engine::di::Lazy<engine::di::List<IInitializable>> services_;
  engine::di::Lazy<engine::di::List<IConfigDataProviderInitializer>> dataProviders_;
  engine::di::Lazy<engine::di::List<IConfigRequiredInitializer>> configRequired_;
  engine::TaskCompletionSource<> completion_;
  std::vector<TimedStep> dataSteps_;
  std::vector<TimedStep> initSteps_;
  engine::Stopwatch wallClock_;
  bool dataStarted_ = false;
  bool initStarted_ = false;
  bool configRequiredStarted_ = false;
  engine::SubscriptionToken fetchDoneToken_ = 0;
};
