#pragma once

#include <memory>

#include "backend/IFutureTimestampSanitizer.h"
#include "backend/IServerTimeAnalytics.h"
#include "backend/IServerTimeSanitization.h"
#include "core/IServerClock.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Once per run, when the player data is ready and the server clock has synced (whichever comes later),
// pulls every saved timestamp that lies ahead of the server time by more than the clock's tolerance back to
// it, then logs and reports what each store changed. A run that never syncs sanitizes nothing.
class ServerTimeSanitizationController final : public IServerTimeSanitization,
                                               public IInitializable,
                                               public engine::IDisposable {
 public:
  static constexpr const char* LogTag = "[ServerClock]";

  using Inject =
      engine::di::Deps<IServerClock, engine::di::List<IFutureTimestampSanitizer>, IServerTimeAnalytics>;
  using Interfaces = engine::di::Implements<IServerTimeSanitization, IInitializable, engine::IDisposable>;
  ServerTimeSanitizationController(std::shared_ptr<IServerClock> clock,
                                   engine::di::List<IFutureTimestampSanitizer> sanitizers,
                                   std::shared_ptr<IServerTimeAnalytics> analytics)
      : _clock(std::move(clock)), _sanitizers(std::move(sanitizers)), _analytics(std::move(analytics)) {}

  void Initialize() override;
  void Dispose() override;
  void MarkDataReady() override;
  bool IsDataReady() const override { return _dataReady; }

 private:
  void Run();

  std::shared_ptr<IServerClock> _clock;
  engine::di::List<IFutureTimestampSanitizer> _sanitizers;
  std::shared_ptr<IServerTimeAnalytics> _analytics;
  bool _dataReady = false;
  bool _done = false;
  engine::SubscriptionToken _syncedSubscription = 0;
};
