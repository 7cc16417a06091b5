#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IServerClock.h"
#include "core/ITimeProvider.h"
#include "core/ITimeProviderStorage.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"

// Keeps the saved timed events ticking: once the server clock's boot sync is over it refreshes every event's
// time left each second, fires expiries, and runs `UtcDay` over the current UTC day of game time, clearing
// the once-per-day flags when the day rolls over. All times are TimeManager::UtcNow. Main thread only.
class TimeProvider final : public ITimeProvider,
                           public IConfigRequiredInitializer,
                           public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<ITimeProviderStorage, IServerClock>;
  using Interfaces = engine::di::Implements<ITimeProvider, IConfigRequiredInitializer, engine::IDisposable>;

  TimeProvider(std::shared_ptr<ITimeProviderStorage> storage, std::shared_ptr<IServerClock> serverClock);
  ~TimeProvider() override;
  TimeProvider(const TimeProvider&) = delete;
  TimeProvider& operator=(const TimeProvider&) = delete;

  using ITimeProvider::GetEndTime;
  using ITimeProvider::GetTimeLeft;
  using ITimeProvider::IsExpired;
  using ITimeProvider::OnEventExpired;
  using ITimeProvider::TryLoadEvent;
  using ITimeProvider::TryStartEvent;

  // Called once, in the start-up's third phase. The ticking starts on the frame after the boot sync.
  void Initialize() override;
  // Stops an unfinished start and releases every subscription, time left and expiry signal.
  void Dispose() override;

  void TryStartEvent(const std::string& key, engine::DateTime startTimeUtc,
                     engine::TimeSpan duration) override;
  bool TryLoadEvent(const std::string& key, bool& isExpired) override;
  bool OnePerDayEventUsed(const std::string& key) const override;
  void MarkOnePerDayEventUsed(const std::string& key) override;
  TimeLeft GetTimeLeft(const std::string& key) override;
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string& key) override;
  bool IsExpired(const std::string& key) const override;
  engine::DateTime GetEndTime(const std::string& key) const override;
  std::string FormatTimerString(engine::TimeSpan duration) const override;
  std::string FormatTimerString(float seconds) const override;

 private:
  using TimeLeftProperty = engine::rx::ReactiveProperty<engine::TimeSpan>;
  using ExpirySignal = engine::rx::Subject<engine::rx::Unit>;

  engine::Task<> StartAsync(engine::CancellationToken token);
  void StartTicking();
  void SubscribeDayRollover();
  void OnDayRolledOver();

  // Sets the time left to zero and fires the expiry, keeping both alive until every observer has heard them.
  void EndEvent(const std::shared_ptr<TimeLeftProperty>& timeLeft,
                const std::shared_ptr<ExpirySignal>& expired);
  void UpdateAll();
  void UpdateEvent(const std::string& key);
  // A fresh pair for the key, time left = end - now, after releasing an earlier pair.
  void CreateRuntimeState(const std::string& key, engine::DateTime endTime);
  // Creates the pair when one of the two is missing and the key is stored.
  void EnsureRuntimeState(const std::string& key);
  void ReleaseRuntimeState(const std::string& key);
  // Disposes and forgets the key's entry, or defers the disposal while an end is being delivered.
  template <class Map, class Deferred>
  void ReleaseFrom(Map& byKey, Deferred& releasedWhileEnding, const std::string& key);

  std::shared_ptr<ITimeProviderStorage> _storage;
  std::shared_ptr<IServerClock> _serverClock;
  std::unordered_map<std::string, std::shared_ptr<TimeLeftProperty>> _timeLeftByKey;
  std::unordered_map<std::string, std::shared_ptr<ExpirySignal>> _expiredByKey;
  std::unordered_map<std::string, bool> _onePerDayEvents;
  std::unique_ptr<engine::CancellationTokenSource> _startCts;
  engine::rx::CompositeDisposable _disposables;
  // Non-zero while an event's end is delivered; pairs released meanwhile are disposed when it is over.
  int _endingDepth = 0;
  std::vector<std::shared_ptr<TimeLeftProperty>> _timeLeftReleasedWhileEnding;
  std::vector<std::shared_ptr<ExpirySignal>> _expiredReleasedWhileEnding;
  // The keys one tick walks, kept between ticks for their storage.
  std::vector<std::string> _tickKeys;
};
