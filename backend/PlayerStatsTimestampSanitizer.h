#pragma once

#include <memory>

#include "backend/IFutureTimestampSanitizer.h"
#include "core/IPlayerStatsStorage.h"
#include "engine/di/Deps.h"

// Every date statistic of the player, in the statistics' order; each one ahead is set to the server time
// (the storage reports the change with the old and new value).
class PlayerStatsTimestampSanitizer final : public IFutureTimestampSanitizer {
 public:
  static constexpr const char* SourceName = "player_stats";

  using Inject = engine::di::Deps<IPlayerStatsStorage>;
  using Interfaces = engine::di::Implements<IFutureTimestampSanitizer>;
  explicit PlayerStatsTimestampSanitizer(std::shared_ptr<IPlayerStatsStorage> storage)
      : _storage(std::move(storage)) {}

  FutureTimestampReport Sanitize(engine::DateTime serverNow, engine::TimeSpan tolerance) override;

 private:
  std::shared_ptr<IPlayerStatsStorage> _storage;
};
