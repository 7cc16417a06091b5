/*
 * Writes each analytics call to the send log instead of handing it to an SDK; crash messages go to
 * the engine log. The calls differ in how they build their entries: event parameters go through
 * the shared conversion, while ad impressions and purchases list their fields by hand under a
 * fixed event name. No state is kept, so calls may come in any order.
 */
#include "platform/DummyAnalyticsController.h"

#include "engine/Log.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsSendLogger.h"

namespace {

constexpr const char* kDummyProviderName = "DummyAnalyticsController";

}  // namespace

// The null pointer stands for an event without parameters; the cast gives it the exact pointer
// type the log call takes.
bool DummyAnalyticsController::LogEvent(const std::string& eventName) {
  AnalyticsSendLogger::LogSendWithPrefix(Prefix, kDummyProviderName, eventName,
                                         static_cast<const AnalyticsSendLogger::ObjectParams*>(nullptr));
  return true;
}

// Null details are accepted: all six keys are still written, each with an empty value, so the
// logged entry keeps its shape.
bool DummyAnalyticsController::LogAdImpression(const Analytics::Shared::AdDetailsData* d) {
  const AnalyticsSendLogger::ObjectParams entries{
      {"AdPlatform", d ? engine::Value(d->AdPlatform) : engine::Value()},
      {"AdSource", d ? engine::Value(d->AdSource) : engine::Value()},
      {"AdUnitName", d ? engine::Value(d->AdUnitName) : engine::Value()},
      {"AdFormat", d ? engine::Value(d->AdFormat) : engine::Value()},
      {"Value", d ? engine::Value(d->Value) : engine::Value()},
      {"Currency", d ? engine::Value(d->Currency) : engine::Value()}};
  AnalyticsSendLogger::LogSendWithPrefix(Prefix, kDummyProviderName, "LogAdImpression", &entries);
  return true;
}

bool DummyAnalyticsController::LogCrashEvent(const std::string& message) {
  // Written also where the send log is off: a crash report should never vanish silently.
  engine::Log::Info(std::string(Prefix) + message);
  return true;
}

bool DummyAnalyticsController::LogPublisherEvent(const std::string& eventName,
                                                 const std::vector<AnalyticsParameter>& parameters, bool) {
  const AnalyticsSendLogger::ObjectParams entries = AnalyticsParameterExtensions::ToEventData(parameters);
  AnalyticsSendLogger::LogSendWithPrefix(Prefix, kDummyProviderName, eventName, &entries);
  return true;
}

bool DummyAnalyticsController::LogEvent(const std::string& eventName,
                                        const std::vector<AnalyticsParameter>& parameters) {
  // Goes through the three-argument overload, so the "purchase" rule there holds for this call
  // too.
  return LogEvent(eventName, parameters, false);
}

bool DummyAnalyticsController::LogEvent(const std::string& eventName,
                                        const std::vector<AnalyticsParameter>& parameters, bool) {
  // An event named exactly "purchase" is refused before anything is logged, and false tells the
  // caller it was not taken. LogPurchase is the call that writes purchases.
  if (eventName == "purchase") return false;
  const AnalyticsSendLogger::ObjectParams entries = AnalyticsParameterExtensions::ToEventData(parameters);
  AnalyticsSendLogger::LogSendWithPrefix(Prefix, kDummyProviderName, eventName, &entries);
  return true;
}

bool DummyAnalyticsController::LogPurchase(const Analytics::Data::PurchaseIAPDetails& p) {
  const AnalyticsSendLogger::ObjectParams entries{{"ProductId", engine::Value(p.ProductId)},
                                                  {"IsoCurrencyCode", engine::Value(p.IsoCurrencyCode)},
                                                  {"LocalizedPrice", p.LocalizedPrice},
                                                  {"OrderId", engine::Value(p.OrderId)},
                                                  {"IsSandbox", p.IsSandbox}};
  AnalyticsSendLogger::LogSendWithPrefix(Prefix, kDummyProviderName, "LogPurchase", &entries);
  return true;
}
