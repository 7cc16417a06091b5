/*
 * Declares a counter without a number of its own: each addition reads the count from the shared
 * statistics and writes it back.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "economy/currency/ISessionTicketsCounter.h"
#include "engine/di/Deps.h"
#include "core/IPlayerStatsStorage.h"

// Keeps the session's ticket count in the statistic TicketsEarnedLastSession.
class SessionTicketsCounter final : public ISessionTicketsCounter {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage>;
  using Interfaces = engine::di::Implements<ISessionTicketsCounter>;

  // The statistics must not be null, as AddTicketsEarned uses them unchecked.
  explicit SessionTicketsCounter(std::shared_ptr<IPlayerStatsStorage> stats) : _stats(std::move(stats)) {}

  void AddTicketsEarned(std::int32_t amount) override;

 private:
  std::shared_ptr<IPlayerStatsStorage> _stats;
};
