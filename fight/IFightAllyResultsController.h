#pragma once

#include <vector>

#include "fight/AllyAfterFightDifference.h"

// Keeps the after-fight lines of the squad for the result screens.
class IFightAllyResultsController {
 public:
  virtual ~IFightAllyResultsController() = default;
  virtual const std::vector<AllyAfterFightDifference>& Differences() const = 0;
  virtual void SetDifferences(const std::vector<AllyAfterFightDifference>& differences) = 0;
};
