#pragma once

#include "config/conditions/EConditionType.h"

struct UniversalConditionsData;

// Evaluates every condition row of one type against the live player data.
class IUniversalCondition {
 public:
  virtual ~IUniversalCondition() = default;
  virtual EConditionType Type() const = 0;
  virtual bool IsSatisfied(const UniversalConditionsData& row) = 0;
};
