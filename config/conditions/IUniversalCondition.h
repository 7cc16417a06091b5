#pragma once

#include "config/conditions/EConditionType.h"

struct UniversalConditionsData;

// Evaluates every condition row of one type against the live player data.
class IUniversalCondition {
 public:
  virtual ~IUniversalCondition() = default;
  virtual EConditionType Type() const = 0;
  virtual bool IsSatisfied(const UniversalConditionsData& row) = 0;
  // Reads the row's item and operator into the parsed form its checks use, once; the controller calls it
  // as it loads the table, so that no check parses. A check of a row not read yet reads it first.
  virtual void Prepare(const UniversalConditionsData& row) { (void)row; }
};
