/*
 * Runs the tweens. Once a frame the manager's Step passes the scaled or unscaled time to its
 * top-level tweens; Tween::Step uses up the delay and calls Goto, which walks the loops, calls the
 * virtual Render and fires the callbacks. A Sequence is a tween whose Render drives its children
 * through Goto, so the manager skips and unlists nested tweens. Killing just sets a flag and
 * notifies; the manager drops killed tweens after its stepping pass. Callbacks may kill the
 * running tween, hence the repeated checks of `killed_`.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Exception.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/scene/Object.h"

namespace engine::tween {

// ---------------------------------------------------------------------------------------------- Tween

Tween::Tween() : createdFrame_(Time::frameCount()) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Any negative count is stored as -1, meaning endless, and 0 is raised to 1, so later code can
  // treat `loops_ < 0` as the endless test.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // EaseOf prefers the curve, so it has to be cleared for the new ease to take effect.
  curve_.reset();
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  curve_ = std::move(curve);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  target_ = &target;
  // The token lets the tween notice the object's destruction without touching the object.
  targetLife_ = target.LifeToken();
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  target_ = target;
  // A plain pointer serves as a key for kills and queries. Dropping the old token means this
  // target is not treated as dead.
  targetLife_.reset();
  return *this;
}

Tween& Tween::SetId(const void* id) {
  // Pointer and string ids share one field, so the later SetId replaces the earlier.
  id_ = id;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  onStart_ = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  onStepComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  onKill_ = std::move(fn);
  return *this;
}

// Covers all loops but leaves out the delay, which Step counts separately and Sequence adds
// itself.
double Tween::FullDuration() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(Duration()) * loops_;
}

float Tween::EaseOf(float linear) const {
  if (curve_) return curve_->Evaluate(linear);
  return Evaluate(ease_, linear);
}

bool Tween::TargetDead() const {
  return targetLife_ && !targetLife_->alive;
}

void Tween::EnsureStarted() {
  if (started_) return;
  // Set before the calls below, so an onStart_ callback that completes this tween does not start
  // it a second time.
  started_ = true;
  Startup();
  if (onStart_) onStart_();
}

// Advances by `dt` seconds. Paused, completed and killed tweens stay as they are, apart from a
// kept one whose target has died.
void Tween::Step(double dt) {
  // A kept tween (completed, not auto-killed) ends with its target, so it does not stay listed after it.
  if (!killed_ && completed_ && !autoKill_ && TargetDead()) {
    FinishKill();
    return;
  }
  if (killed_ || !playing_ || completed_) return;
  // Never write to a destroyed object: the tween ends as if killed.
  if (TargetDead()) {
    FinishKill();
    return;
  }
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return;
    // Time beyond the delay goes to the tween itself: with a delay of 0.5, 0.4 elapsed and a step
    // of 0.3, it starts at 0.2.
    dt = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
  }
  EnsureStarted();
  // onStart_ may have killed the tween.
  if (killed_) return;
  Goto(position_ + dt, true);
}

// Moves to an absolute position and fires what that causes. `crossing` is false when a parent
// plays backwards, which keeps timed callbacks silent. With a duration of 2 and 3 loops, position
// 5 is loop 2 at time 1.
void Tween::Goto(double position, bool crossing) {
  const double full = FullDuration();
  const double d = Duration();
  position = std::clamp(position, 0.0, full);
  position_ = position;
  const bool atEnd = loops_ >= 0 && position >= full;
  int loop = 0;
  double loopTime = 0;
  if (d <= 0) {
    loop = loops_ > 0 ? loops_ - 1 : 0;
  } else if (atEnd) {
    // The end belongs to the last loop at its full time. Dividing would give the start of a loop
    // that does not exist: position 6 above would be loop 3 at 0.
    loop = loops_ - 1;
    loopTime = d;
  } else {
    loop = static_cast<int>(std::floor(position / d));
    loopTime = position - loop * d;
  }
  // With Yoyo the odd loops run backwards, counting from 0.
  const auto backwards = [this](int l) { return loopType_ == LoopType::Yoyo && (l % 2) == 1; };

  int finished = 0;
  if (currentLoop_ < 0) {
    currentLoop_ = 0;
    // Minus one lies before any callback time, so a callback at time 0 counts as crossed; Crossed
    // excludes its lower bound.
    lastLoopTime_ = -1;
    OnLoopBegin(0);
  }
  // A long step may pass several loops. Each is rendered to its end, so its timed callbacks still
  // fire and nested tweens finish. With duration 1, going from 0.5 to 2.5 ends loops 0 and 1, then
  // shows loop 2 at 0.5.
  while (currentLoop_ < loop) {
    Render(d, backwards(currentLoop_));
    if (crossing && !backwards(currentLoop_)) Crossed(lastLoopTime_, d);
    if (killed_) return;
    ++finished;
    ++currentLoop_;
    lastLoopTime_ = -1;
    OnLoopBegin(currentLoop_);
  }
  Render(loopTime, backwards(loop));
  if (crossing && !backwards(loop)) Crossed(lastLoopTime_, loopTime);
  lastLoopTime_ = loopTime;
  if (killed_) return;

  // `completed_` keeps a tween that is moved to its end again from completing twice.
  const bool completesNow = atEnd && !completed_;
  if (completesNow) ++finished;
  if (onUpdate_) onUpdate_();
  completedLoops_ += finished;
  // Once per loop finished in this call, so a long step may call it several times.
  for (int i = 0; i < finished && onStepComplete_; ++i) onStepComplete_();
  if (!completesNow) return;
  // Set before onComplete_, so a callback that calls Complete on this tween has no effect.
  completed_ = true;
  if (onComplete_) onComplete_();
  if (done_) done_->TrySetResult();
  // A nested tween is left alive, because its sequence may rewind and play it again.
  if (autoKill_ && !parent_) FinishKill();
}

// The one place where a tween dies. The flag goes up first, so a callback that kills it again
// returns at once. Code awaiting completion is released too, even if the tween never reached its
// end.
void Tween::FinishKill() {
  if (killed_) return;
  killed_ = true;
  if (done_) done_->TrySetResult();
  if (killDone_) killDone_->TrySetResult();
  KillNested();
  if (onKill_) onKill_();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  // An endless tween has no end to jump to, so it is killed where it stands.
  if (complete && !completed_ && loops_ >= 0) {
    EnsureStarted();
    if (!killed_) Goto(FullDuration(), true);
  }
  // Does nothing if completing has already auto-killed the tween.
  FinishKill();
}

// Jumps to the end even while paused or still in its delay, firing the callbacks on the way.
void Tween::Complete() {
  if (killed_ || completed_ || loops_ < 0) return;
  EnsureStarted();
  if (!killed_) Goto(FullDuration(), true);
}

void Tween::Pause() {
  playing_ = false;
}

void Tween::Play() {
  playing_ = true;
}

// Returns to the beginning but keeps the start values already read, and onStart_ does not fire
// again. Whether it is playing stays unchanged.
void Tween::Rewind(bool includeDelay) {
  if (includeDelay) delayElapsed_ = 0;
  position_ = 0;
  completed_ = false;
  completedLoops_ = 0;
  currentLoop_ = -1;
  lastLoopTime_ = -1;
  // A resolved result cannot be used again, so the next wait makes a new one. A pending one stays,
  // and its waiters get the next completion.
  if (done_ && done_->IsCompleted()) done_.reset();
  // Before the start there is no start value to show, so nothing is written.
  if (started_) Render(0, false);
}

void Tween::Restart(bool includeDelay) {
  if (killed_) return;
  Rewind(includeDelay);
  playing_ = true;
}

// Unlike Restart, clears `started_`, so Startup runs again and reads new start values, and draws
// nothing now. The tween must be owned by a shared_ptr, as shared_from_this requires.
bool Tween::Replay() {
  if (killed_ || parent_) return false;
  delayElapsed_ = 0;
  position_ = 0;
  completedLoops_ = 0;
  currentLoop_ = -1;
  lastLoopTime_ = -1;
  started_ = false;
  playing_ = true;
  completed_ = false;
  // Makes the manager wait for the next frame, as with a new tween.
  createdFrame_ = Time::frameCount();
  if (done_ && done_->IsCompleted()) done_.reset();
  TweenManager::Instance().AddOnce(shared_from_this());
  return true;
}

Task<> Tween::AwaitForCompletion() {
  if (!done_) done_.emplace();
  // Waiting on a tween that is already over finishes at once; a killed one counts as over.
  if (killed_ || completed_) done_->TrySetResult();
  return done_->Task();
}

Task<> Tween::AwaitForKill() {
  if (!killDone_) killDone_.emplace();
  if (killed_) killDone_->TrySetResult();
  return killDone_->Task();
}

// ------------------------------------------------------------------------------------------- Sequence

Sequence::Sequence() = default;
Sequence::~Sequence() = default;

// Takes a fresh tween into the sequence. The manager still lists it from its creation, and setting
// `parent_` makes the manager skip and then remove it.
void Sequence::Adopt(const TweenPtr& tween) {
  if (!tween) throw ArgumentNull("tween");
  if (tween->parent_ || tween->started_ || tween->killed_)
    throw InvalidOperation("A tween that started, was killed or is nested already cannot join a sequence.");
  tween->parent_ = this;
  // An endless child would give the sequence an infinite length, so it plays once.
  if (tween->loops_ < 0) tween->loops_ = 1;
}

Sequence& Sequence::Insert(float time, TweenPtr tween) {
  Adopt(tween);
  const double start = std::max(0.0f, time);
  // Measured now, so a delay or loop count changed later is not counted. A tween at time 1 with
  // delay 0.5, duration 2 and 2 loops ends at 5.5.
  duration_ = std::max(duration_, start + tween->delay_ + tween->FullDuration());
  items_.push_back({std::move(tween), start});
  return *this;
}

Sequence& Sequence::Append(TweenPtr tween) {
  // Remembered so that Join can start at the same time. Several Joins after one Append all line up
  // with it.
  lastAppendStart_ = duration_;
  return Insert(static_cast<float>(duration_), std::move(tween));
}

Sequence& Sequence::Join(TweenPtr tween) {
  return Insert(static_cast<float>(lastAppendStart_), std::move(tween));
}

void Sequence::Shift(double by) {
  for (auto& item : items_) item.start += by;
  for (auto& cb : callbacks_) cb.time += by;
  duration_ += by;
  lastAppendStart_ += by;
}

Sequence& Sequence::Prepend(TweenPtr tween) {
  Adopt(tween);
  // The existing items move first; the new one goes in afterwards at 0 and must not be shifted
  // with them.
  Shift(tween->delay_ + tween->FullDuration());
  items_.insert(items_.begin(), {std::move(tween), 0.0});
  // A Join after this starts together with the prepended tween.
  lastAppendStart_ = 0;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Leaves the last append start alone, so a Join still lines up with the tween before the gap.
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  Shift(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(static_cast<float>(duration_), std::move(fn));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
  const double at = std::max(0.0f, time);
  // Keeps the list sorted by time. upper_bound places a callback after those with an equal time,
  // so they fire in the order they were added.
  auto pos = std::upper_bound(callbacks_.begin(), callbacks_.end(), at,
                              [](double t, const Callback& c) { return t < c.time; });
  callbacks_.insert(pos, {at, std::move(fn)});
  duration_ = std::max(duration_, at);
  return *this;
}

void Sequence::Render(double loopTime, bool backwards) {
  // A backward loop is the same timeline read from its far end.
  const double t = backwards ? duration_ - loopTime : loopTime;
  const auto renderItem = [&](Item& item) {
    Tween& child = *item.tween;
    if (child.killed_) return;
    // The child's delay is taken off here because the manager does not step nested tweens. With
    // start 1 and delay 0.5, time 2 is 0.5 into the child.
    const double local = t - item.start - child.delay_;
    // A child not yet reached is left alone, so it reads its start value when its turn comes,
    // after earlier items have moved things.
    if (local < 0 && !child.started_) return;
    const double full = child.FullDuration();
    // A finished child is not written again while time stays past its end.
    if (child.completed_ && local >= full) return;
    child.EnsureStarted();
    if (child.killed_) return;
    child.Goto(std::min(std::max(local, 0.0), full), !backwards);
  };
  if (backwards) {
    // Reverse order lets the earlier item write last, so its value wins where two items drive the
    // same property.
    for (auto it = items_.rbegin(); it != items_.rend() && !killed_; ++it) renderItem(*it);
  } else {
    for (std::size_t i = 0; i < items_.size() && !killed_; ++i) renderItem(items_[i]);
  }
}

// Fires callbacks after `from` and up to `to` inclusive, so neighbouring steps neither repeat nor
// miss one. Stepping from 0.4 to 0.6 fires a callback at 0.5.
void Sequence::Crossed(double from, double to) {
  for (std::size_t i = 0; i < callbacks_.size() && !killed_; ++i) {
    const auto& cb = callbacks_[i];
    if (cb.time > from && cb.time <= to && cb.fn) cb.fn();
  }
}

// Rewinds from the last item to the first, so the earliest item's start value is the one left on a
// shared property.
void Sequence::OnLoopBegin(int loop) {
  if (loop == 0) return;
  // A restart loop plays the children from their start values again.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->Rewind(false);
}

// The children go back first, then the base resets this sequence's own counters and renders time
// 0.
void Sequence::Rewind(bool includeDelay) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->Rewind(false);
  Tween::Rewind(includeDelay);
}

void Sequence::KillNested() {
  for (auto& item : items_) item.tween->FinishKill();
}

// -------------------------------------------------------------------------------------- TweenManager

TweenManager& TweenManager::Instance() {
  // The frame loop and every tween live on the main thread.
  static TweenManager manager;
  return manager;
}

void TweenManager::EnsureAttached() {
  Player* player = Player::Current();
  // Comes first, so tweens of an earlier player are cleared before the list is attached to a new
  // one.
  DropIfDetached();
  // Without a player the tween is still listed; it waits until a later Add finds one.
  if (!player || attached_) return;
  attached_ = true;
  auto anchor = std::make_shared<int>(0);
  anchor_ = anchor;
  ScheduleDriver(*player, std::move(anchor));
}

// Tweens step in the frame loop's tween stage, right after the update task pass. The anchor lives as long
// as the hook, which dies with the player.
void TweenManager::ScheduleDriver(Player& player, std::shared_ptr<int> anchor) {
  player.tweenUpdate.Add([anchor = std::move(anchor)] {
    TweenManager::Instance().Step(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount());
  });
}

void TweenManager::Add(const TweenPtr& tween) {
  EnsureAttached();
  tweens_.push_back(tween);
}

void TweenManager::AddOnce(const TweenPtr& tween) {
  EnsureAttached();
  // A kept tween may still be in the list, and a second entry would step it twice a frame.
  if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
}

void TweenManager::Step(double scaledDelta, double unscaledDelta, int frame) {
  // Fixed before the loop, so tweens added by callbacks wait for the next step. Indexing and the
  // shared_ptr copy stay valid if the vector grows meanwhile.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenPtr t = tweens_[i];
    // A tween takes its first step in the frame after it was created or replayed.
    if (t->parent_ || t->killed_ || t->createdFrame_ >= frame) continue;
    // A throwing callback is logged; the other tweens still step.
    try {
      t->Step(t->unscaled_ ? unscaledDelta : scaledDelta);
    } catch (...) {
      LogHookFailure("Tween", std::current_exception());
    }
  }
  // Removed after the loop, so the indexes above do not shift while stepping.
  std::erase_if(tweens_, [](const TweenPtr& t) { return t->parent_ || t->killed_; });
  // By index over the hooks there at the start: a hook added meanwhile runs from the next step, and the
  // deque keeps the running one in place while it is added.
  const std::size_t hooks = afterStep_.size();
  for (std::size_t i = 0; i < hooks; ++i) {
    try {
      afterStep_[i]();
    } catch (...) {
      LogHookFailure("Animators", std::current_exception());
    }
  }
}

namespace {

template <typename Match>
int KillWhere(const std::vector<TweenPtr>& tweens, Match match, bool complete) {
  // Callbacks may add or kill tweens: the matches are taken first, and each is checked again when its turn
  // comes. Most calls match nothing, so the list is not copied for them.
  std::vector<TweenPtr> matches;
  for (const auto& t : tweens)
    if (t->IsActive() && !t->IsNested() && match(*t)) matches.push_back(t);
  int n = 0;
  for (const auto& t : matches) {
    if (!t->IsActive() || t->IsNested()) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

}  // namespace

void TweenManager::DropIfDetached() {
  // Tweens left by a frame loop that is gone: their callbacks may point at what died with it.
  if (attached_ && anchor_.expired()) {
    Clear();
    attached_ = false;
  }
}

// Matches the target or a pointer id by address alone; the key is not dereferenced.
int TweenManager::Kill(const void* key, bool complete) {
  DropIfDetached();
  return KillWhere(
      tweens_,
      [key](const Tween& t) {
        const auto* id = std::get_if<const void*>(&t.id());
        return t.target() == key || (id && *id == key);
      },
      complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
  DropIfDetached();
  return KillWhere(
      tweens_,
      [&id](const Tween& t) {
        const auto* tag = std::get_if<std::string>(&t.id());
        return tag && *tag == id;
      },
      complete);
}

int TweenManager::KillAll(bool complete) {
  DropIfDetached();
  return KillWhere(
      tweens_, [](const Tween&) { return true; }, complete);
}

int TweenManager::Complete(const void* key) {
  DropIfDetached();
  // Completion callbacks may add tweens and reallocate the list, so the loop runs over a copy.
  const auto snapshot = tweens_;
  int n = 0;
  for (const auto& t : snapshot) {
    if (!t->IsActive() || t->IsNested() || t->target() != key) continue;
    t->Complete();
    ++n;
  }
  return n;
}

int TweenManager::ActiveCount() const {
  // A const query cannot clear the list, so tweens left from a player that is gone are counted as
  // none.
  if (anchor_.expired()) return 0;
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->IsActive() && !t->IsNested(); }));
}

int TweenManager::PlayingCount() const {
  if (anchor_.expired()) return 0;
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](auto& t) { return t->IsPlaying() && !t->IsNested(); }));
}

// Counts the playing tweens that can finish without outside help: endless ones are left out, and
// while the time scale is 0 so are those on scaled time.
int TweenManager::EndingPlayingCount() const {
  if (anchor_.expired()) return 0;
  const bool scaledTimeRuns = Time::timeScale() > 0;
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [scaledTimeRuns](auto& t) {
    return t->IsPlaying() && !t->IsNested() && t->Loops() != -1 && (scaledTimeRuns || t->unscaled_);
  }));
}

bool TweenManager::IsTweening(const void* key) const {
  if (anchor_.expired()) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [key](auto& t) { return t->IsPlaying() && !t->IsNested() && t->target() == key; });
}

void TweenManager::AddAfterStepHook(std::function<void()> hook) {
  afterStep_.push_back(std::move(hook));
}

void TweenManager::Clear() {
  tweens_.clear();
}

// ------------------------------------------------------------------------------------------ Factories

namespace detail {
void Register(const TweenPtr& tween) {
  TweenManager::Instance().Add(tween);
}
}  // namespace detail

std::shared_ptr<Tweener<float>> To(std::function<float()> get, std::function<void(float)> set, float end,
                                   float duration) {
  return To<float>(
      std::move(get), [set = std::move(set)](const float& v) { set(v); }, end, duration);
}

std::shared_ptr<Tweener<float>> ToInt(std::function<int()> get, std::function<void(int)> set, int end,
                                      float duration) {
  // Runs on floats and rounds on each write. In the default rounding mode halves go to the even
  // number, so 2.5 writes 2. Whole numbers beyond 2^24 may lose exactness in the conversion to
  // float.
  return To<float>([get = std::move(get)] { return static_cast<float>(get()); },
                   [set = std::move(set)](const float& v) { set(static_cast<int>(std::nearbyint(v))); },
                   static_cast<float>(end), duration);
}

namespace {
// The timeline of a delayed call: nothing to write, a fixed length.
class Interval final : public Tween {
 public:
  explicit Interval(float seconds) : seconds_(std::max(0.0f, seconds)) {}
  float Duration() const override { return seconds_; }

 protected:
  void Render(double, bool) override {}

 private:
  float seconds_;
};
}  // namespace

// Listed while still empty, but first stepped in the next frame, so items added during this frame
// are in place by then.
SequencePtr MakeSequence() {
  auto s = std::make_shared<Sequence>();
  detail::Register(s);
  return s;
}

TweenPtr DelayedCall(float seconds, std::function<void()> fn, bool unscaledTime) {
  auto t = std::make_shared<Interval>(seconds);
  // The call is the completion callback, so a plain kill drops it and a kill with `complete` runs
  // it early. Even with 0 seconds it waits for the next frame's step.
  t->SetUpdate(unscaledTime).OnComplete(std::move(fn));
  detail::Register(t);
  return t;
}

int Kill(const void* targetOrId, bool complete) {
  return TweenManager::Instance().Kill(targetOrId, complete);
}
int Kill(const std::string& id, bool complete) {
  return TweenManager::Instance().Kill(id, complete);
}
int KillAll(bool complete) {
  return TweenManager::Instance().KillAll(complete);
}

}  // namespace engine::tween
