#include "core/TimeProvider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/MFormat.h"
#include "core/TimeManager.h"
#include "engine/rx/Sources.h"
#include "engine/task/Waits.h"

namespace {

const engine::TimeSpan kTickPeriod = engine::TimeSpan::FromTicks(engine::TicksPerSecond);
const engine::TimeSpan kOneDay = engine::TimeSpan::FromTicks(engine::TicksPerDay);

}  // namespace

TimeProvider::TimeProvider(std::shared_ptr<ITimeProviderStorage> storage,
                           std::shared_ptr<IServerClock> serverClock)
    : _storage(std::move(storage)), _serverClock(std::move(serverClock)) {}

TimeProvider::~TimeProvider() {
  Dispose();
}

void TimeProvider::Initialize() {
  for (const std::string& key : _storage->AllKeys()) EnsureRuntimeState(key);
  _startCts = std::make_unique<engine::CancellationTokenSource>();
  StartAsync(_startCts->Token()).Forget();
}

void TimeProvider::Dispose() {
  if (_startCts) {
    _startCts->Cancel();
    _startCts->Dispose();
    _startCts.reset();
  }
  _disposables.Dispose();
  for (auto& [key, timeLeft] : _timeLeftByKey) timeLeft->Dispose();
  for (auto& [key, expired] : _expiredByKey) expired->Dispose();
  _timeLeftByKey.clear();
  _expiredByKey.clear();
}

engine::Task<> TimeProvider::StartAsync(engine::CancellationToken token) {
  co_await _serverClock->WaitForBootSyncAsync(token);
  // Only the token is touched after a wait: a cancelled start may outlive the provider.
  if (token.IsCancellationRequested()) co_return;
  const bool cancelled = co_await engine::NextFrame(token).SuppressCancellation();
  if (cancelled) co_return;
  StartTicking();
}

void TimeProvider::StartTicking() {
  _disposables.Add(engine::rx::Interval(kTickPeriod).Subscribe([this](std::int64_t) { UpdateAll(); }));
  TryStartEvent(ETimeProviderEvent::UtcDay, TimeManager::UtcNow().Date(), kOneDay);
  SubscribeDayRollover();
}

void TimeProvider::SubscribeDayRollover() {
  _disposables.Add(
      OnEventExpired(ETimeProviderEvent::UtcDay).First().Subscribe([this] { OnDayRolledOver(); }));
}

void TimeProvider::OnDayRolledOver() {
  _onePerDayEvents.clear();
  // The day may end on the exact tick of midnight, where the old day does not read as expired yet and a
  // plain start would keep it: the new day replaces it here in any case.
  const std::string key = KeyOf(ETimeProviderEvent::UtcDay);
  _storage->Remove(key);
  ReleaseRuntimeState(key);
  TryStartEvent(key, TimeManager::UtcNow().Date(), kOneDay);
  SubscribeDayRollover();
}

void TimeProvider::UpdateAll() {
  // A copy, since an expiry may change the events; kept from tick to tick, so a tick allocates nothing.
  _storage->CopyKeys(_tickKeys);
  for (const std::string& key : _tickKeys) UpdateEvent(key);
}

void TimeProvider::UpdateEvent(const std::string& key) {
  EventModel model;
  if (!_storage->TryGet(key, model)) return;
  EnsureRuntimeState(key);
  // Held here: an expiry handler may restart the event and release this pair while it is being raised.
  const std::shared_ptr<TimeLeftProperty> timeLeft = _timeLeftByKey.at(key);
  const std::shared_ptr<ExpirySignal> expired = _expiredByKey.at(key);
  const engine::TimeSpan left = model.EndTime() - TimeManager::UtcNow();
  if (left > engine::TimeSpan::Zero()) {
    timeLeft->SetValue(left);
  } else if (timeLeft->Value() > engine::TimeSpan::Zero()) {
    // Only an event seen running fires: one that ran out while the game was closed stays silent.
    EndEvent(timeLeft, expired);
  }
}

void TimeProvider::EndEvent(const std::shared_ptr<TimeLeftProperty>& timeLeft,
                            const std::shared_ptr<ExpirySignal>& expired) {
  // An observer may restart the event (the day rollover does, and so may a view that sees zero left); the old
  // pair is released only after every observer has heard the end, else those after the restarting one would
  // miss the zero and the expiry.
  struct EndingScope {
    TimeProvider& self;
    explicit EndingScope(TimeProvider& provider) : self(provider) { ++self._endingDepth; }
    ~EndingScope() {
      if (--self._endingDepth > 0) return;
      for (auto& released : std::exchange(self._timeLeftReleasedWhileEnding, {})) released->Dispose();
      for (auto& released : std::exchange(self._expiredReleasedWhileEnding, {})) released->Dispose();
    }
  } scope{*this};
  timeLeft->SetValue(engine::TimeSpan::Zero());
  expired->OnNext();
}

void TimeProvider::CreateRuntimeState(const std::string& key, engine::DateTime endTime) {
  ReleaseRuntimeState(key);
  _timeLeftByKey[key] = std::make_shared<TimeLeftProperty>(endTime - TimeManager::UtcNow());
  _expiredByKey[key] = std::make_shared<ExpirySignal>();
}

void TimeProvider::EnsureRuntimeState(const std::string& key) {
  if (_timeLeftByKey.contains(key) && _expiredByKey.contains(key)) return;
  EventModel model;
  if (!_storage->TryGet(key, model)) return;
  CreateRuntimeState(key, model.EndTime());
}

void TimeProvider::ReleaseRuntimeState(const std::string& key) {
  ReleaseFrom(_timeLeftByKey, _timeLeftReleasedWhileEnding, key);
  ReleaseFrom(_expiredByKey, _expiredReleasedWhileEnding, key);
}

template <class Map, class Deferred>
void TimeProvider::ReleaseFrom(Map& byKey, Deferred& releasedWhileEnding, const std::string& key) {
  const auto found = byKey.find(key);
  if (found == byKey.end()) return;
  if (_endingDepth > 0)
    releasedWhileEnding.push_back(found->second);
  else
    found->second->Dispose();
  byKey.erase(found);
}

void TimeProvider::TryStartEvent(const std::string& key, engine::DateTime startTimeUtc,
                                 engine::TimeSpan duration) {
  EventModel stored;
  if (_storage->TryGet(key, stored)) {
    if (!IsExpired(key)) {
      EnsureRuntimeState(key);
      UpdateEvent(key);
      return;
    }
    _storage->Remove(key);
    ReleaseRuntimeState(key);
  }
  const EventModel model{startTimeUtc, duration};
  _storage->Add(key, model);
  CreateRuntimeState(key, model.EndTime());
  UpdateEvent(key);
}

bool TimeProvider::TryLoadEvent(const std::string& key, bool& isExpired) {
  EventModel model;
  if (!_storage->TryGet(key, model)) {
    isExpired = false;
    return false;
  }
  EnsureRuntimeState(key);
  isExpired = IsExpired(key);
  return true;
}

bool TimeProvider::OnePerDayEventUsed(const std::string& key) const {
  const auto found = _onePerDayEvents.find(key);
  return found != _onePerDayEvents.end() && found->second;
}

void TimeProvider::MarkOnePerDayEventUsed(const std::string& key) {
  _onePerDayEvents[key] = true;
}

ITimeProvider::TimeLeft TimeProvider::GetTimeLeft(const std::string& key) {
  EventModel model;
  if (!_storage->TryGet(key, model)) return std::make_shared<TimeLeftProperty>(engine::TimeSpan::Zero());
  EnsureRuntimeState(key);
  return _timeLeftByKey.at(key);
}

engine::rx::Observable<engine::rx::Unit> TimeProvider::OnEventExpired(const std::string& key) {
  EventModel model;
  if (!_storage->TryGet(key, model)) return {};
  EnsureRuntimeState(key);
  return _expiredByKey.at(key)->AsObservable();
}

bool TimeProvider::IsExpired(const std::string& key) const {
  EventModel model;
  if (!_storage->TryGet(key, model)) return true;
  return TimeManager::UtcNow() > model.EndTime();
}

engine::DateTime TimeProvider::GetEndTime(const std::string& key) const {
  EventModel model;
  if (!_storage->TryGet(key, model)) return TimeManager::UtcNow();
  return model.EndTime();
}

std::string TimeProvider::FormatTimerString(engine::TimeSpan duration) const {
  const double seconds = std::floor(duration.TotalSeconds());
  // The timer text counts whole seconds in an int; longer spans show the longest it can.
  const int clamped = seconds >= static_cast<double>(std::numeric_limits<int>::max())
                          ? std::numeric_limits<int>::max()
                          : static_cast<int>(std::max(0.0, seconds));
  return MFormat::Time(clamped);
}

std::string TimeProvider::FormatTimerString(float seconds) const {
  return FormatTimerString(engine::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}
