#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/tween/Ease.h"

namespace engine {
class Object;
class Player;
namespace detail {
struct Life;
}
}  // namespace engine

namespace engine::tween {

enum class LoopType { Restart, Yoyo };

// What kill-by-id matches: nothing, an object's address, or a tag.
using TweenId = std::variant<std::monostate, const void*, std::string>;

class Sequence;
class TweenManager;

// A timed animation on the frame loop. Built by the factories (`To`, `DOMove`, `MakeSequence`...) and
// configured by chaining; it starts at its first step, in the frame after it was made. Main thread only.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- Settings (before the tween starts) ---
  Tween& SetDelay(float seconds);
  // -1 = endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease ease);
  // The curve maps the linear share to the eased share.
  Tween& SetEase(AnimationCurve curve);
  Tween& SetUpdate(bool unscaledTime);
  // Kill-by-target key; a scene object's destruction kills the tween at its next step.
  Tween& SetTarget(const Object& target);
  Tween& SetTarget(const void* target);
  Tween& SetId(const void* id);
  Tween& SetId(std::string id);
  // Off: the tween stays alive after completing, so it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  Tween& SetRelative(bool relative = true);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // --- Control ---
  // Stops where it stands (on-kill runs); with `complete`, jumps to the end first (on-complete runs).
  void Kill(bool complete = false);
  // Jumps to the end and runs on-complete.
  void Complete();
  void Pause();
  void Play();
  // Back to the start values captured at start-up and playing again (delay included).
  void Restart(bool includeDelay = true);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_ && !completed_; }
  bool IsComplete() const { return completed_; }
  bool IsNested() const { return parent_ != nullptr; }
  // Seconds of one loop, without the delay.
  virtual float Duration() const = 0;
  // The whole run without the delay; infinity for endless loops.
  double FullDuration() const;
  int Loops() const { return loops_; }
  int CompletedLoops() const { return completedLoops_; }
  float Elapsed() const { return static_cast<float>(position_); }
  float Delay() const { return delay_; }

  // Completes when the tween completes or is killed; a kill is not an error.
  Task<> AwaitForCompletion();
  Task<> AwaitForKill();

  const TweenId& id() const { return id_; }
  const void* target() const { return target_; }

 protected:
  Tween();
  float EaseOf(float linear) const;
  // Writes the pose for a time inside one loop.
  virtual void Render(double loopTime, bool backwards) = 0;
  // Captures start values (relative tweens add to them).
  virtual void Startup() {}
  // Forward crossing of [from, to] inside one loop: sequences run their callbacks.
  virtual void Crossed(double from, double to) { static_cast<void>(from), static_cast<void>(to); }
  // A new loop begins (restart loops rewind sequence children).
  virtual void OnLoopBegin(int loop) { static_cast<void>(loop); }
  virtual void KillNested() {}
  // Back to the start of the first loop, writing the captured start values if it started.
  virtual void Rewind(bool includeDelay);
  // Plays the tween again as a new one would play: it waits for the next frame, captures its start values
  // anew at its first step and completes anew (an earlier completion's awaiters stay done). It is listed
  // with the manager again if the manager dropped it. For tweens kept for replays (auto-kill off), so a
  // replay makes no tween; false when it was killed or is nested.
  bool Replay();

  bool relative_ = false;

 private:
  friend class Sequence;
  friend class TweenManager;

  // Frame-loop step by `dt` seconds of its time kind.
  void Step(double dt);
  // Moves to `position` (from the start of the first loop, delay excluded), writing and calling back.
  void Goto(double position, bool crossing);
  void EnsureStarted();
  void FinishKill();
  bool TargetDead() const;

  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Unset;
  std::optional<AnimationCurve> curve_;
  bool unscaled_ = false;
  bool autoKill_ = true;
  const void* target_ = nullptr;
  std::shared_ptr<const detail::Life> targetLife_;
  TweenId id_;

  std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

  Sequence* parent_ = nullptr;
  int createdFrame_ = 0;
  double delayElapsed_ = 0;
  double position_ = 0;
  int completedLoops_ = 0;
  int currentLoop_ = -1;
  double lastLoopTime_ = -1;
  bool started_ = false;
  bool playing_ = true;
  bool completed_ = false;
  bool killed_ = false;
  std::optional<TaskCompletionSource<void>> done_;
  std::optional<TaskCompletionSource<void>> killDone_;
};

using TweenPtr = std::shared_ptr<Tween>;

// A tween between a start value (captured at start-up) and an end value, through getter and setter.
template <typename T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Writes the value at the eased share `e` between start and end (punch and shake replace this).
  using Mixer = std::function<T(const T& start, const T& end, float e, float linear)>;

  Tweener(Getter get, Setter set, T end, float duration, Mixer mix)
      : get_(std::move(get)),
        set_(std::move(set)),
        end_(std::move(end)),
        duration_(duration),
        mix_(std::move(mix)) {}

  float Duration() const override { return duration_; }
  const T& StartValue() const { return start_; }
  const T& EndValue() const { return endActual_; }
  // From this value instead of the one captured at start-up.
  Tweener& From(T start) {
    from_ = std::move(start);
    return *this;
  }

 protected:
  void Startup() override {
    start_ = from_ ? *from_ : get_();
    endActual_ = relative_ ? Add(start_, end_) : end_;
  }
  void Render(double loopTime, bool backwards) override {
    float linear = duration_ > 0 ? static_cast<float>(loopTime / duration_) : 1.0f;
    if (linear > 1.0f) linear = 1.0f;
    if (backwards) linear = 1.0f - linear;
    set_(mix_(start_, endActual_, EaseOf(linear), linear));
  }

 private:
  static T Add(const T& a, const T& b) {
    if constexpr (requires { a + b; })
      return a + b;
    else
      return b;
  }

  Getter get_;
  Setter set_;
  T end_;
  T start_{};
  T endActual_{};
  std::optional<T> from_;
  float duration_;
  Mixer mix_;
};

// Tweens laid out on one timeline, with callbacks at times. A child starts when the sequence reaches it.
class Sequence final : public Tween {
 public:
  Sequence();
  ~Sequence() override;

  Sequence& Append(TweenPtr tween);
  // Starts together with the last appended (or joined) tween.
  Sequence& Join(TweenPtr tween);
  Sequence& Insert(float time, TweenPtr tween);
  Sequence& Prepend(TweenPtr tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float time, std::function<void()> fn);
  Sequence& PrependCallback(std::function<void()> fn) { return InsertCallback(0, std::move(fn)); }

  float Duration() const override { return static_cast<float>(duration_); }

 protected:
  void Render(double loopTime, bool backwards) override;
  void Crossed(double from, double to) override;
  void OnLoopBegin(int loop) override;
  void KillNested() override;
  void Rewind(bool includeDelay) override;

 private:
  struct Item {
    TweenPtr tween;
    double start;
  };
  struct Callback {
    double time;
    std::function<void()> fn;
  };
  void Adopt(const TweenPtr& tween);
  void Shift(double by);

  std::vector<Item> items_;
  std::vector<Callback> callbacks_;
  double duration_ = 0;
  double lastAppendStart_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

// The live tweens of the running frame loop. Steps once a frame after the update-stage task pass, in
// creation order; scaled tweens by the scaled delta, unscaled ones by the unscaled delta.
class TweenManager {
 public:
  static TweenManager& Instance();

  void Add(const TweenPtr& tween);
  // Adds `tween` unless it is listed already (a kept tween played again).
  void AddOnce(const TweenPtr& tween);
  // One frame: `frame` is the frame count (tweens made in this frame wait for the next).
  void Step(double scaledDelta, double unscaledDelta, int frame);

  // Kills every top-level tween whose target or id is `key`; answers how many.
  int Kill(const void* key, bool complete = false);
  int Kill(const std::string& id, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(const void* key);
  int PlayingCount() const;
  // The playing top-level tweens that move on to their end: endless loops are left out, and so are tweens
  // on scaled time while the time scale is 0 (a paused fight's).
  int EndingPlayingCount() const;
  int ActiveCount() const;
  bool IsTweening(const void* key) const;

  // Runs `hook` once a frame right after the tweens step (animators use it).
  void AddAfterStepHook(std::function<void()> hook);

  // Hooks this manager into the current player if it is not there yet (done by every factory).
  void EnsureAttached();
  void Clear();

 private:
  void DropIfDetached();
  static void ScheduleDriver(Player& player, std::shared_ptr<int> anchor);

  std::vector<TweenPtr> tweens_;
  std::deque<std::function<void()>> afterStep_;
  std::weak_ptr<int> anchor_;
  bool attached_ = false;
};

// --- Factories ---
template <typename T>
std::shared_ptr<Tweener<T>> To(std::function<T()> get, std::function<void(const T&)> set, T end,
                               float duration);
std::shared_ptr<Tweener<float>> To(std::function<float()> get, std::function<void(float)> set, float end,
                                   float duration);
// Interpolates in float and writes the value rounded half to even on every step.
std::shared_ptr<Tweener<float>> ToInt(std::function<int()> get, std::function<void(int)> set, int end,
                                      float duration);
SequencePtr MakeSequence();
// A callback after `seconds`; the returned tween can be killed.
TweenPtr DelayedCall(float seconds, std::function<void()> fn, bool unscaledTime = false);

// Kills by target or id (see TweenManager::Kill).
int Kill(const void* targetOrId, bool complete = false);
inline int Kill(const Object& target, bool complete = false) {
  return Kill(static_cast<const void*>(&target), complete);
}
int Kill(const std::string& id, bool complete = false);
int KillAll(bool complete = false);

namespace detail {
void Register(const TweenPtr& tween);
template <typename T>
T Lerp(const T& a, const T& b, float e) {
  return a + (b - a) * e;
}
}  // namespace detail

template <typename T>
std::shared_ptr<Tweener<T>> To(std::function<T()> get, std::function<void(const T&)> set, T end,
                               float duration) {
  auto t = std::make_shared<Tweener<T>>(
      std::move(get), std::move(set), std::move(end), duration,
      [](const T& a, const T& b, float e, float) { return detail::Lerp(a, b, e); });
  detail::Register(t);
  return t;
}

}  // namespace engine::tween
