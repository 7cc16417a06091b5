#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

class IAnalyticsController;
class IAnalyticsDebugSettings;

// Hands every analytics call to every provider, in binding order. Until the consents are applied, calls wait
// in a queue of at most 256 (the oldest dropped first, with one warning per run); the notice sends the queue
// in order. A queued call owns copies of its arguments, so a caller may reuse or drop its objects at once.
// A provider that throws loses only its own delivery: the error is logged and the next provider served.
// Sandbox calls are dropped at the entrance while the developer switch does not allow them.
class AnalyticsEventDispatcher final : public IAnalyticsEventDispatcher {
 public:
  static constexpr std::size_t MaxQueuedEvents = 256;

  using Inject = engine::di::Deps<engine::di::List<IAnalyticsController>, engine::di::Optional<IAnalyticsDebugSettings>>;
  using Interfaces = engine::di::Implements<IAnalyticsEventDispatcher>;

  AnalyticsEventDispatcher(std::vector<std::shared_ptr<IAnalyticsController>> analyticsController,
                           std::shared_ptr<IAnalyticsDebugSettings> debugSettings);

  void LogEvent(const std::string& eventName) override;
  void LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) override;
  void LogCrashEvent(const std::string& message) override;
  void LogMorrelEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                      bool force) override;
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                bool isSandbox) override;
  void LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchaseData) override;
  void NotifyConsentsApplied() override;

  bool ConsentsApplied() const { return _consentsApplied; }
  std::size_t QueuedCount() const { return _pendingEvents.size(); }

 private:
  using Deferred = std::function<void()>;
  using ProviderCall = std::function<void(IAnalyticsController&)>;

  bool SandboxAllowed() const;
  // Sends at once once the consents are applied (after what waits), else queues.
  void Gate(Deferred call);
  void Enqueue(Deferred call);
  void FlushIfNeeded();
  void Send(const char* operation, const ProviderCall& call);

  std::vector<std::shared_ptr<IAnalyticsController>> _analyticsController;
  std::shared_ptr<IAnalyticsDebugSettings> _debugSettings;
  std::deque<Deferred> _pendingEvents;
  bool _consentsApplied = false;
  bool _dropWarningLogged = false;
  bool _flushing = false;
};
