#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/collections/OrderedDictionary.h"
#include "engine/numeric/Value.h"

// One event parameter: a name and a boxed value, which may be null. Senders put in 32-bit integers,
// booleans, texts and members of EMechanicName, EMechanicDetail and ERarity; each provider renders them
// its own way (enumeration members by name). A parameter list keeps its order, and keys may repeat.
struct AnalyticsParameter {
  std::string Key;
  engine::Value Value;

  AnalyticsParameter() = default;
  AnalyticsParameter(std::string key, engine::Value value) : Key(std::move(key)), Value(std::move(value)) {}
};

class AnalyticsParameterExtensions {
 public:
  using EventData = engine::OrderedDictionary<std::string, engine::Value>;

  // Key to value, in list order; a repeated key keeps the value of its last occurrence (at the place of
  // its first) and null values stay. A null list gives an empty dictionary.
  static EventData ToEventData(const std::vector<AnalyticsParameter>* parameters);
  static EventData ToEventData(const std::vector<AnalyticsParameter>& parameters) {
    return ToEventData(&parameters);
  }
};
