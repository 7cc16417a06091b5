#pragma once

#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "fight/IFightAllyResultsController.h"

// Keeps the after-fight lines of the squad's last fight for the result screens; emptied at disposal.
class FightAllyResultsController final : public IFightAllyResultsController, public engine::IDisposable {
 public:
  using Interfaces = engine::di::Implements<IFightAllyResultsController, engine::IDisposable>;

  const std::vector<AllyAfterFightDifference>& Differences() const override { return _differences; }
  // Keeps a copy: the caller's list may change or go.
  void SetDifferences(const std::vector<AllyAfterFightDifference>& differences) override {
    _differences = differences;
  }
  void Dispose() override { _differences.clear(); }

 private:
  std::vector<AllyAfterFightDifference> _differences;
};
