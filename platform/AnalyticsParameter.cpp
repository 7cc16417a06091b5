/*
 * Turns a parameter list into event data, in list order; a null list gives empty data.
 */
#include "startup/foundation/AnalyticsParameter.h"

AnalyticsParameterExtensions::EventData AnalyticsParameterExtensions::ToEventData(
    const std::vector<AnalyticsParameter>* parameters) {
  EventData data;
  if (!parameters) return data;
  for (const AnalyticsParameter& p : *parameters) data.Set(p.Key, p.Value);
  return data;
}
