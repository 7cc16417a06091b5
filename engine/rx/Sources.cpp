#include "engine/rx/Sources.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Exception.h"
#include "engine/Player.h"
#include "engine/task/WaitDuration.h"

namespace engine::rx {

namespace {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b)
    return std::numeric_limits<std::int64_t>::max();
  return a + b;
}

Player& RequirePlayer(const char* source) {
  Player* player = Player::Current();
  if (!player) throw InvalidOperation(std::string("rx::") + source + " needs a running Player.");
  return *player;
}

// Each subscription is polled once per update pass until it ends; the observer is dropped on the end.
template <typename T>
class PolledSubscription : public engine::IDisposable {
 public:
  explicit PolledSubscription(ObserverPtr<T> observer) : observer_(std::move(observer)) {}
  void Dispose() override { observer_.reset(); }

 protected:
  // Answers whether the subscription is still on after the value; a throwing observer ends it (the pass
  // logs the error).
  bool Emit(const T& value) {
    auto observer = observer_;
    try {
      observer->OnNext(value);
    } catch (...) {
      observer_.reset();
      throw;
    }
    return observer_ != nullptr;
  }
  void Complete() {
    if (auto observer = std::exchange(observer_, nullptr)) observer->OnCompleted();
  }

  ObserverPtr<T> observer_;
};

// Due times are offsets from the subscription, counted like the engine's delays: frame time from the frame
// after the subscribing one, real time live.
class TimerSubscription final : public PolledSubscription<std::int64_t> {
 public:
  TimerSubscription(ObserverPtr<std::int64_t> observer, TimeKind kind, TimeSpan due,
                    std::optional<TimeSpan> period)
      : PolledSubscription(std::move(observer)),
        nextDue_(std::max<std::int64_t>(0, due.Ticks())),
        start_(nextDue_, kind) {
    if (period) period_ = std::max<std::int64_t>(0, period->Ticks());
  }

  bool Poll() {
    if (!observer_) return true;
    if (!IsDue()) return false;
    if (!Emit(count_++)) return true;
    if (!period_) {
      Complete();
      return true;
    }
    nextDue_ = SaturatingAdd(nextDue_, *period_);
    return false;
  }

 private:
  bool IsDue() const { return start_.ReachedAt(nextDue_); }

  std::int64_t nextDue_;
  // Every due time counts from the subscription, so periods do not drift.
  engine::detail::Deadline start_;
  std::optional<std::int64_t> period_;
  std::int64_t count_ = 0;
};

class EveryUpdateSubscription final : public PolledSubscription<std::int64_t> {
 public:
  using PolledSubscription::PolledSubscription;
  bool Poll() { return !observer_ || !Emit(count_++); }

 private:
  std::int64_t count_ = 0;
};

class NextFrameSubscription final : public PolledSubscription<Unit> {
 public:
  explicit NextFrameSubscription(ObserverPtr<Unit> observer)
      : PolledSubscription(std::move(observer)), frame_(Time::frameCount()) {}
  bool Poll() {
    if (!observer_) return true;
    // Subscribed before this frame's update pass: that pass is still this frame.
    if (Time::frameCount() <= frame_) return false;
    if (Emit(Unit{})) Complete();
    return true;
  }

 private:
  int frame_;
};

template <typename S, typename T, typename... Args>
Disposable StartPolling(const char* name, ObserverPtr<T> observer, Args&&... args) {
  Player& player = RequirePlayer(name);
  auto subscription = std::make_shared<S>(std::move(observer), std::forward<Args>(args)...);
  player.Schedule(PlayerLoopTiming::Update, [subscription] { return subscription->Poll(); });
  return subscription;
}

Observable<std::int64_t> MakeTimer(const char* name, TimeSpan due, std::optional<TimeSpan> period,
                                   TimeKind kind) {
  return Observable<std::int64_t>::Create([name, due, period, kind](ObserverPtr<std::int64_t> observer) {
    return StartPolling<TimerSubscription>(name, std::move(observer), kind, due, period);
  });
}

}  // namespace

Observable<std::int64_t> Interval(TimeSpan period, TimeKind kind) {
  return MakeTimer("Interval", period, period, kind);
}

Observable<std::int64_t> Timer(TimeSpan dueTime, TimeKind kind) {
  return MakeTimer("Timer", dueTime, std::nullopt, kind);
}

Observable<std::int64_t> Timer(TimeSpan dueTime, TimeSpan period, TimeKind kind) {
  return MakeTimer("Timer", dueTime, period, kind);
}

Observable<std::int64_t> EveryUpdate() {
  return Observable<std::int64_t>::Create([](ObserverPtr<std::int64_t> observer) {
    return StartPolling<EveryUpdateSubscription>("EveryUpdate", std::move(observer));
  });
}

Observable<Unit> NextFrame() {
  return Observable<Unit>::Create([](ObserverPtr<Unit> observer) {
    return StartPolling<NextFrameSubscription>("NextFrame", std::move(observer));
  });
}

}  // namespace engine::rx
