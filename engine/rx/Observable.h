#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Exception.h"
#include "engine/MainThread.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace engine::rx {

// The value of streams that only say "it happened".
struct Unit {
  friend constexpr bool operator==(Unit, Unit) { return true; }
};

// There is no error channel: an observer's exception propagates to whoever emitted the value.
template <typename T>
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnNext(const T& value) = 0;
  virtual void OnCompleted() = 0;
};

template <typename T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

// What Subscribe takes for values: a callback of the value, or of nothing on a Unit stream.
template <typename F, typename T>
concept ValueCallback = std::invocable<F&, const T&>;
template <typename F, typename T>
concept SignalCallback = std::same_as<T, Unit> && std::invocable<F&>;
template <typename F, typename T>
concept ObserverCallback = ValueCallback<F, T> || SignalCallback<F, T>;

template <typename T>
class IObservable {
 public:
  virtual ~IObservable() = default;
  virtual Disposable Subscribe(ObserverPtr<T> observer) = 0;
};

template <typename T>
class Observable;

namespace detail {

template <typename T>
class AnonymousObservable final : public IObservable<T> {
 public:
  using SubscribeFn = std::function<Disposable(ObserverPtr<T>)>;
  explicit AnonymousObservable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}
  Disposable Subscribe(ObserverPtr<T> observer) override {
    auto handle = subscribe_(std::move(observer));
    return handle ? handle : EmptyDisposable();
  }

 private:
  SubscribeFn subscribe_;
};

template <typename T>
class AnonymousObserver final : public IObserver<T> {
 public:
  AnonymousObserver(std::function<void(const T&)> onNext, std::function<void()> onCompleted)
      : onNext_(std::move(onNext)), onCompleted_(std::move(onCompleted)) {}
  void OnNext(const T& value) override {
    if (onNext_) onNext_(value);
  }
  void OnCompleted() override {
    if (onCompleted_) onCompleted_();
  }

 private:
  std::function<void(const T&)> onNext_;
  std::function<void()> onCompleted_;
};

// The observer an operator puts between its source and its downstream. Once it is disposed or has
// completed it forwards nothing and lets go of the downstream observer.
template <typename In, typename Out>
class Sink : public IObserver<In>, public engine::IDisposable {
 public:
  explicit Sink(ObserverPtr<Out> downstream) : downstream_(std::move(downstream)) {}

  void SetUpstream(Disposable upstream) { upstream_.Set(std::move(upstream)); }
  void Dispose() override {
    downstream_.reset();
    upstream_.Dispose();
  }
  void OnCompleted() override {
    if (auto downstream = Detach()) downstream->OnCompleted();
  }

 protected:
  bool Stopped() const { return !downstream_; }
  void Forward(const Out& value) {
    // A local copy: the downstream may dispose this sink while it handles the value.
    if (auto downstream = downstream_) downstream->OnNext(value);
  }
  // Ends the subscription before the last calls, so a throwing downstream cannot leave it half-open.
  ObserverPtr<Out> Detach() {
    auto downstream = std::exchange(downstream_, nullptr);
    upstream_.Dispose();
    return downstream;
  }

 private:
  ObserverPtr<Out> downstream_;
  SingleAssignmentDisposable upstream_;
};

template <typename T, typename S>
Disposable Attach(const Observable<T>& source, const std::shared_ptr<S>& sink) {
  sink->SetUpstream(source.Subscribe(ObserverPtr<T>(sink)));
  return sink;
}

template <typename T>
class WhereSink final : public Sink<T, T> {
 public:
  WhereSink(ObserverPtr<T> downstream, std::shared_ptr<const std::function<bool(const T&)>> predicate)
      : Sink<T, T>(std::move(downstream)), predicate_(std::move(predicate)) {}
  void OnNext(const T& value) override {
    if (!this->Stopped() && (*predicate_)(value)) this->Forward(value);
  }

 private:
  std::shared_ptr<const std::function<bool(const T&)>> predicate_;
};

template <typename T, typename R, typename F>
class SelectSink final : public Sink<T, R> {
 public:
  SelectSink(ObserverPtr<R> downstream, std::shared_ptr<const F> selector)
      : Sink<T, R>(std::move(downstream)), selector_(std::move(selector)) {}
  void OnNext(const T& value) override {
    if (!this->Stopped()) this->Forward((*selector_)(value));
  }

 private:
  std::shared_ptr<const F> selector_;
};

template <typename T>
class TakeSink final : public Sink<T, T> {
 public:
  TakeSink(ObserverPtr<T> downstream, int count) : Sink<T, T>(std::move(downstream)), remaining_(count) {}
  void OnNext(const T& value) override {
    if (this->Stopped()) return;
    if (--remaining_ > 0) {
      this->Forward(value);
      return;
    }
    auto downstream = this->Detach();
    downstream->OnNext(value);
    downstream->OnCompleted();
  }

 private:
  int remaining_;
};

template <typename T>
class ObserveOnMainThreadSink final : public Sink<T, T>,
                                      public std::enable_shared_from_this<ObserveOnMainThreadSink<T>> {
 public:
  using Sink<T, T>::Sink;
  // These may run on any thread; the posted work runs on the main one, where disposal happens too.
  void OnNext(const T& value) override {
    if (stopped_.load(std::memory_order_acquire)) return;
    engine::MainThread::Post([self = this->shared_from_this(), value] {
      if (!self->Stopped()) self->Forward(value);
    });
  }
  void OnCompleted() override {
    if (stopped_.load(std::memory_order_acquire)) return;
    engine::MainThread::Post([self = this->shared_from_this()] { self->Sink<T, T>::OnCompleted(); });
  }
  void Dispose() override {
    stopped_.store(true, std::memory_order_release);
    Sink<T, T>::Dispose();
  }

 private:
  std::atomic<bool> stopped_{false};
};

// Settles a task with the first value. Every way of ending (value, completion, cancellation) first ends
// the subscription and the token registration, so the awaiter resumes with nothing left attached.
template <typename T>
class FirstValueSink final : public IObserver<T>, public std::enable_shared_from_this<FirstValueSink<T>> {
 public:
  explicit FirstValueSink(engine::TaskCompletionSource<T> completion) : completion_(std::move(completion)) {}

  void OnNext(const T& value) override {
    if (Finish()) completion_.TrySetResult(value);
  }
  void OnCompleted() override {
    if (Finish()) completion_.TrySetException(engine::InvalidOperation("Sequence contains no elements."));
  }
  void Fail(std::exception_ptr error) {
    if (Finish()) completion_.TrySetException(std::move(error));
  }
  void SetUpstream(Disposable upstream) { upstream_.Set(std::move(upstream)); }

  void WatchCancellation(const engine::CancellationToken& token) {
    if (done_ || !token.CanBeCanceled()) return;
    std::weak_ptr<FirstValueSink> weak = this->shared_from_this();
    // Cancel may come from any thread; the subscription is ended on the main one, inline when cancelled
    // there.
    registration_ = token.Register([weak, token] {
      engine::MainThread::RunOrPost([weak, token] {
        if (const auto self = weak.lock(); self && self->Finish()) self->completion_.TrySetCanceled(token);
      });
    });
  }

 private:
  bool Finish() {
    if (done_) return false;
    done_ = true;
    upstream_.Dispose();
    registration_.Dispose();
    return true;
  }

  engine::TaskCompletionSource<T> completion_;
  SingleAssignmentDisposable upstream_;
  engine::CancellationTokenRegistration registration_;
  bool done_ = false;
};

}  // namespace detail

// A cold stream handle: each Subscribe subscribes through the operator chain to the source. A default
// Observable never emits. Main thread only, except that ObserveOnMainThread accepts values from any thread.
template <typename T>
class Observable {
 public:
  using SubscribeFn = std::function<Disposable(ObserverPtr<T>)>;

  Observable() = default;
  explicit Observable(std::shared_ptr<IObservable<T>> source) : source_(std::move(source)) {}

  static Observable Create(SubscribeFn subscribe) {
    return Observable(std::make_shared<detail::AnonymousObservable<T>>(std::move(subscribe)));
  }

  Disposable Subscribe(ObserverPtr<T> observer) const {
    if (!source_ || !observer) return EmptyDisposable();
    return source_->Subscribe(std::move(observer));
  }

  // onNext takes the value; on a Unit stream it may take nothing.
  template <ObserverCallback<T> OnNext>
  Disposable Subscribe(OnNext onNext, std::function<void()> onCompleted = {}) const {
    std::function<void(const T&)> next;
    if constexpr (ValueCallback<OnNext, T>)
      next = std::move(onNext);
    else
      next = [fn = std::move(onNext)](const T&) mutable { fn(); };
    return Subscribe(ObserverPtr<T>(
        std::make_shared<detail::AnonymousObserver<T>>(std::move(next), std::move(onCompleted))));
  }

  Observable Where(std::function<bool(const T&)> predicate) const {
    auto shared = std::make_shared<const std::function<bool(const T&)>>(std::move(predicate));
    return Create([source = *this, shared](ObserverPtr<T> observer) {
      return detail::Attach(source, std::make_shared<detail::WhereSink<T>>(std::move(observer), shared));
    });
  }

  template <typename F, typename R = std::decay_t<std::invoke_result_t<const F&, const T&>>>
  Observable<R> Select(F selector) const {
    auto shared = std::make_shared<const F>(std::move(selector));
    return Observable<R>::Create([source = *this, shared](ObserverPtr<R> observer) {
      return detail::Attach(source,
                            std::make_shared<detail::SelectSink<T, R, F>>(std::move(observer), shared));
    });
  }

  // The first `count` values, then completion and the end of the upstream subscription.
  Observable Take(int count) const {
    if (count < 0) throw engine::ArgumentError("Take: count must not be negative.");
    return Create([source = *this, count](ObserverPtr<T> observer) -> Disposable {
      if (count == 0) {
        observer->OnCompleted();
        return EmptyDisposable();
      }
      return detail::Attach(source, std::make_shared<detail::TakeSink<T>>(std::move(observer), count));
    });
  }

  // The first value, then completion. A source that completes without a value completes it empty.
  Observable First() const { return Take(1); }
  Observable First(std::function<bool(const T&)> predicate) const {
    return Where(std::move(predicate)).Take(1);
  }

  // Each value and the completion are posted to the next update task pass, also when they come from the
  // main thread, so a subscriber never runs inside the emitter's call.
  Observable ObserveOnMainThread() const {
    return Create([source = *this](ObserverPtr<T> observer) {
      return detail::Attach(source,
                            std::make_shared<detail::ObserveOnMainThreadSink<T>>(std::move(observer)));
    });
  }

  // A task with the first value. It fails with InvalidOperation when the stream completes empty, and is
  // cancelled when `token` is (inside Cancel on the main thread); the subscription ends with the task.
  engine::Task<T> FirstAsync(engine::CancellationToken token = {}) const {
    if (token.IsCancellationRequested()) return engine::Task<T>::FromCanceled(token);
    engine::TaskCompletionSource<T> completion;
    auto task = completion.Task();
    auto sink = std::make_shared<detail::FirstValueSink<T>>(completion);
    try {
      sink->SetUpstream(Subscribe(ObserverPtr<T>(sink)));
    } catch (...) {
      sink->Fail(std::current_exception());
    }
    sink->WatchCancellation(token);
    return task;
  }
  // The first value as well: the awaited streams are one-shot signals.
  engine::Task<T> ToTask(engine::CancellationToken token = {}) const { return FirstAsync(std::move(token)); }

  const Observable& AsObservable() const { return *this; }

 private:
  std::shared_ptr<IObservable<T>> source_;
};

// Gives a stream owner (subject, reactive property) the operators of its Observable.
template <typename Derived, typename T>
class ObservableOperators {
 public:
  Disposable Subscribe(ObserverPtr<T> observer) const { return Self().Subscribe(std::move(observer)); }
  template <ObserverCallback<T> OnNext>
  Disposable Subscribe(OnNext onNext, std::function<void()> onCompleted = {}) const {
    return Self().Subscribe(std::move(onNext), std::move(onCompleted));
  }
  Observable<T> Where(std::function<bool(const T&)> predicate) const {
    return Self().Where(std::move(predicate));
  }
  template <typename F>
  auto Select(F selector) const {
    return Self().Select(std::move(selector));
  }
  Observable<T> Take(int count) const { return Self().Take(count); }
  Observable<T> First() const { return Self().First(); }
  Observable<T> First(std::function<bool(const T&)> predicate) const {
    return Self().First(std::move(predicate));
  }
  Observable<T> ObserveOnMainThread() const { return Self().ObserveOnMainThread(); }
  engine::Task<T> FirstAsync(engine::CancellationToken token = {}) const {
    return Self().FirstAsync(std::move(token));
  }
  engine::Task<T> ToTask(engine::CancellationToken token = {}) const {
    return Self().ToTask(std::move(token));
  }

 protected:
  ~ObservableOperators() = default;

 private:
  Observable<T> Self() const { return static_cast<const Derived&>(*this).AsObservable(); }
};

}  // namespace engine::rx
