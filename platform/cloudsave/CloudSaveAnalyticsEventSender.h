#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "platform/cloudsave/ICloudSaveAnalyticsEventSender.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// Turns each cloud-save fact into its named event and hands it to the analytics dispatcher, looked up at
// the first event; without one the events are dropped quietly.
class CloudSaveAnalyticsEventSender final : public ICloudSaveAnalyticsEventSender {
 public:
  using Dispatcher = engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>;
  using Inject = engine::di::Deps<Dispatcher>;
  using Interfaces = engine::di::Implements<ICloudSaveAnalyticsEventSender>;

  explicit CloudSaveAnalyticsEventSender(Dispatcher analyticsEventDispatcher);

  void LogWaitWindowShown() override;
  void LogWaitWindowKeepLocal(float waitSeconds) override;
  void LogWaitWindowCloudAnswered(float waitSeconds) override;
  void LogKnownSaveShown() override;
  void LogKnownSaveKeepLocal() override;
  void LogKnownSaveLoadCloud() override;
  void LogGameCenterError(const std::string& stage, EGameCenterError error,
                          const std::optional<std::string>& errorName) override;
  void LogGameCenterConflictResolved(bool remoteWasNewer) override;
  void LogGameCenterPayloadSize(std::int32_t syncInputBytes) override;

  // Whole seconds, halves to the even neighbour.
  static std::int32_t WholeSeconds(float waitSeconds);

 private:
  std::shared_ptr<IAnalyticsEventDispatcher> DispatcherOrNull();
  void Send(const std::string& eventName);
  void Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);

  Dispatcher _analyticsEventDispatcher;
};
