#pragma once

#include <memory>

#include "core/IGameTime.h"
#include "core/IServerClock.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"

// The game time over the server clock: the game clock's time, verified while the clock is synced, and a
// Verified event after every sync.
class ServerGameTime final : public IGameTime, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IServerClock>;
  using Interfaces = engine::di::Implements<IGameTime, engine::IDisposable>;
  explicit ServerGameTime(std::shared_ptr<IServerClock> clock);
  ~ServerGameTime() override;

  engine::DateTime UtcNow() const override;
  bool IsVerified() const override;
  engine::Event<>& Verified() override { return _verified; }
  void Dispose() override;

 private:
  std::shared_ptr<IServerClock> _clock;
  engine::Event<> _verified;
  engine::SubscriptionToken _syncedSubscription = 0;
};
