/*
 * Holds analytics calls back until the consents are applied, then passes them to the providers.
 * The Log methods wrap their arguments in a closure for Gate, which queues it or runs it; the
 * closure calls Send, which walks the providers. NotifyConsentsApplied raises a flag that nothing
 * here lowers again and empties the queue. Queue and flags are plain members without a lock, so
 * calls must not overlap across threads.
 */
#include "platform/AnalyticsEventDispatcher.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <utility>

#include "core/qa/QaTraceValues.h"
#include "engine/Log.h"
#include "platform/AnalyticsClassName.h"
#include "platform/AnalyticsDetails.h"
#include "platform/IAnalyticsController.h"
#include "platform/IAnalyticsDebugSettings.h"

AnalyticsEventDispatcher::AnalyticsEventDispatcher(std::vector<std::shared_ptr<IAnalyticsController>> analyticsController,
                                                   std::shared_ptr<IAnalyticsDebugSettings> debugSettings)
    : _analyticsController(std::move(analyticsController)), _debugSettings(std::move(debugSettings)) {}

// Without bound settings the answer is false. The switch is read anew for each sandbox call.
bool AnalyticsEventDispatcher::SandboxAllowed() const {
  try {
    return _debugSettings && _debugSettings->AllowSandboxEvents();
  } catch (const std::exception& e) {
    engine::Log::Error("[AnalyticsEventDispatcher] AllowSandboxEvents failed: " + engine::ExceptionFullText(e));
    return false;
  }
}

void AnalyticsEventDispatcher::LogEvent(const std::string& eventName) {
  QA_TRACE(QaTraceValues::Analytics(eventName, nullptr, false));
  // The outer closure may run long after this method returns, so it owns its copy of the name; the
  // inner one runs only inside Send and can hold references.
  Gate([this, eventName] { Send("LogEvent", [&](IAnalyticsController& p) { p.LogEvent(eventName); }); });
}

void AnalyticsEventDispatcher::LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) {
  std::optional<Analytics::Shared::AdDetailsData> copy;
  // Null must survive the queue: the optional then stays empty and the providers get nullptr
  // again, not a default object.
  if (detailsData) copy = *detailsData;
  Gate([this, copy = std::move(copy)] {
    Send("LogAdImpression", [&](IAnalyticsController& p) { p.LogAdImpression(copy ? &*copy : nullptr); });
  });
}

void AnalyticsEventDispatcher::LogCrashEvent(const std::string& message) {
  Gate([this, message] { Send("LogCrashEvent", [&](IAnalyticsController& p) { p.LogCrashEvent(message); }); });
}

void AnalyticsEventDispatcher::LogMorrelEvent(const std::string& eventName,
                                              const std::vector<AnalyticsParameter>& parameters, bool force) {
  QA_TRACE(QaTraceValues::Analytics(eventName, &parameters, false));
  Gate([this, eventName, parameters, force] {
    Send("LogPublisherEvent", [&](IAnalyticsController& p) { p.LogPublisherEvent(eventName, parameters, force); });
  });
}

void AnalyticsEventDispatcher::LogEvent(const std::string& eventName,
                                        const std::vector<AnalyticsParameter>& parameters) {
  LogEvent(eventName, parameters, false);
}

void AnalyticsEventDispatcher::LogEvent(const std::string& eventName,
                                        const std::vector<AnalyticsParameter>& parameters, bool isSandbox) {
  // Checked when the event is logged, not when it is sent: an event let into the queue still goes
  // out if the switch is turned off meanwhile. A dropped event returns before the trace.
  if (isSandbox && !SandboxAllowed()) return;
  QA_TRACE(QaTraceValues::Analytics(eventName, &parameters, isSandbox));
  Gate([this, eventName, parameters, isSandbox] {
    Send("LogEvent", [&](IAnalyticsController& p) { p.LogEvent(eventName, parameters, isSandbox); });
  });
}

void AnalyticsEventDispatcher::LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchaseData) {
  if (purchaseData.IsSandbox && !SandboxAllowed()) return;
  Gate([this, purchase = purchaseData] {
    Send("LogPurchase", [&](IAnalyticsController& p) { p.LogPurchase(purchase); });
  });
}

void AnalyticsEventDispatcher::NotifyConsentsApplied() {
  // Set before the flush, so that a provider logging during it waits behind the queue through Gate
  // and does not reach Enqueue, which may drop the oldest call.
  _consentsApplied = true;
  // Sent now: a queue waiting for the next call would die with the app if none came.
  FlushIfNeeded();
}

void AnalyticsEventDispatcher::Gate(Deferred call) {
  if (!_consentsApplied) {
    Enqueue(std::move(call));
    return;
  }
  FlushIfNeeded();
  // A call made by a provider while the queue is sent waits behind it, so the order of calls holds.
  if (_flushing) {
    // Bypasses Enqueue, so the limit does not apply here; the loop already running in
    // FlushIfNeeded picks the call up.
    _pendingEvents.push_back(std::move(call));
    return;
  }
  call();
}

void AnalyticsEventDispatcher::Enqueue(Deferred call) {
  // With 256 calls waiting, the 257th pushes out the first and the size stays 256.
  if (_pendingEvents.size() >= MaxQueuedEvents) {
    _pendingEvents.pop_front();
    if (!_dropWarningLogged) {
      _dropWarningLogged = true;
      engine::Log::Warning(std::string("AnalyticsEventDispatcher: pre-consent очередь переполнена ") +
                           fmt::format("({}), старейшие события отбрасываются.", MaxQueuedEvents));
    }
  }
  _pendingEvents.push_back(std::move(call));
}

void AnalyticsEventDispatcher::FlushIfNeeded() {
  if (_flushing) return;
  _flushing = true;
  while (!_pendingEvents.empty()) {
    // Taken off the queue before it runs, because it may append to the queue. With A and B waiting
    // and A causing C, the order sent is A, B, C.
    Deferred next = std::move(_pendingEvents.front());
    _pendingEvents.pop_front();
    next();
  }
  _flushing = false;
}

// ProviderCall returns nothing, so a provider's false answer is neither logged nor retried.
void AnalyticsEventDispatcher::Send(const char* operation, const ProviderCall& call) {
  for (const std::shared_ptr<IAnalyticsController>& provider : _analyticsController) {
    if (!provider) continue;
    try {
      call(*provider);
    } catch (const std::exception& e) {
      engine::Log::Error(fmt::format("[{}] {} failed in {}: {}", "AnalyticsEventDispatcher", operation,
                                     AnalyticsClassName(*provider), engine::ExceptionFullText(e)));
    } catch (...) {
      engine::Log::Error(fmt::format("[{}] {} failed in {}: {}", "AnalyticsEventDispatcher", operation,
                                     AnalyticsClassName(*provider), "unknown error"));
    }
  }
}
